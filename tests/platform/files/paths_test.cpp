/*
 * Checks how Windows-style paths find real files on a case-sensitive file system, and which error
 * number results when they do not. Tests that need files build a small tree in a TempDir and
 * compare the resolved path, or the error seen by errorOf, with the expected one. The rest cover
 * the choice of the Windows directory and the mapping from errno values.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/files/paths.h"
#include "platform/runtime/runtime_error.h"
#include "support/error_of.h"
#include "support/files.h"
#include "support/temp_dir.h"

using namespace platform;
using namespace platform::files;
using zoo_test::errorOf;
using zoo_test::TempDir;
using zoo_test::writeFile;

TEST(Paths, ProgramPathsResolveWithoutRegardToCase) {
    TempDir t;
    writeFile(t / "HRY/game1.dat", "x");
    writeFile(t / "INTRO/STARS.WAV", "x");
    writeFile(t / "jmena/Posuvnik.16M", "x");
    writeFile(t / "Ученики/Список.txt", "x");
    const std::string root = t.str();
    PathResolver r;
    // The result carries the spelling on disk, not the one asked for. A drive letter is dropped,
    // so D: before the root changes nothing, and a doubled separator counts as one.
    struct Case {
        std::string in;
        std::filesystem::path out;
    } cases[] = {
        {root + "\\hry\\game1.dat", t / "HRY/game1.dat"},
        {root + "\\HRY\\GAME1.DAT", t / "HRY/game1.dat"},
        {root + "/Hry/Game1.Dat", t / "HRY/game1.dat"},
        {"D:" + root + "\\intro\\stars.wav", t / "INTRO/STARS.WAV"},
        {root + "\\JMENA\\posuvnik.16m", t / "jmena/Posuvnik.16M"},
        {root + "\\.\\hry\\\\game1.dat", t / "HRY/game1.dat"},
        {root + "\\УЧЕНИКИ\\список.TXT", t / "Ученики/Список.txt"},
    };
    for (const auto& c : cases) EXPECT_EQ(r.resolveExisting(c.in), c.out) << c.in;

    // Relative paths start from the resolver's base.
    EXPECT_EQ(PathResolver(t.path()).resolveExisting("hry\\GAME1.dat"), t / "HRY/game1.dat");
}

TEST(Paths, ErrorsTellAMissingFileFromAMissingFolder) {
    TempDir t;
    writeFile(t / "HRY/game1.dat", "x");
    const std::string root = t.str();
    PathResolver r;
    // A parent step is refused even where it would lead back to a real file. The last row passes
    // the length 15, which is 14 visible characters plus the zero byte; without it the string
    // would end before that byte and name an existing file.
    struct Case {
        std::string in;
        int number;
    } cases[] = {
        {root + "\\hry\\game99.dat", err::FileNotFound},
        {root + "\\nope\\game1.dat", err::PathNotFound},
        {root + "\\hry\\game1.dat\\x", err::PathNotFound},  // a file used as a folder
        {root + "\\hry\\..\\hry\\game1.dat", err::PathFileAccess},
        {"..\\etc\\passwd", err::PathFileAccess},
        {"ERROR\\INTRO\\INTRO.16M", err::PathNotFound},  // the root of a missing setting
        {root + std::string("\\hry\\game1.dat\0.txt", 15), err::BadFileNameOrNumber},
    };
    for (const auto& c : cases) EXPECT_EQ(errorOf([&] { r.resolveExisting(c.in); }), c.number) << c.in;
    EXPECT_EQ(errorOf([&] { r.resolveDirectory(root + "\\hry\\game1.dat"); }), err::PathNotFound);
    EXPECT_EQ(errorOf([&] { r.resolveForWrite(root + "\\nope\\deti.dat"); }), err::PathNotFound);
}

TEST(Paths, WritingReplacesTheEntryOfAnotherCase) {
    TempDir t;
    writeFile(t / "DETI.DAT", "old");
    PathResolver r;
    EXPECT_EQ(r.resolveForWrite(t.str() + "\\deti.dat"), t / "DETI.DAT");
    // No entry matches in any case, so the name is kept as typed.
    EXPECT_EQ(r.resolveForWrite(t.str() + "\\Vysledky.dat"), t / "Vysledky.dat");
    // With both spellings present the exact one wins.
    writeFile(t / "deti.dat", "new");
    EXPECT_EQ(r.resolveForWrite(t.str() + "\\deti.dat"), t / "deti.dat");
    EXPECT_EQ(r.resolveExisting(t.str() + "\\DETI.DAT"), t / "DETI.DAT");
}

TEST(Paths, WindowsDirectoryFollowsOptionThenEnvironment) {
    // Kept as optional strings, so that a variable that was unset is later unset again and not
    // left empty.
    const char* names[] = {"ZOO_WINDIR", "XDG_CONFIG_HOME", "HOME"};
    std::vector<std::optional<std::string>> saved;
    for (const char* n : names) saved.push_back(std::getenv(n) ? std::optional<std::string>(std::getenv(n)) : std::nullopt);

    ::setenv("ZOO_WINDIR", "/w/env", 1);
    ::setenv("XDG_CONFIG_HOME", "/w/xdg", 1);
    ::setenv("HOME", "/w/home", 1);
    // The order is the option, ZOO_WINDIR, zoo under XDG_CONFIG_HOME, then .config/zoo under HOME.
    // All are set at first, and each step takes away the current winner to reveal the next.
    EXPECT_EQ(windowsDirectoryFor(std::string_view("/w/opt")), "/w/opt");
    EXPECT_EQ(windowsDirectoryFor(std::nullopt), "/w/env");
    ::unsetenv("ZOO_WINDIR");
    EXPECT_EQ(windowsDirectoryFor(std::nullopt), "/w/xdg/zoo");
    ::setenv("XDG_CONFIG_HOME", "relative", 1);  // not absolute: ignored
    EXPECT_EQ(windowsDirectoryFor(std::nullopt), "/w/home/.config/zoo");

    // The checks above are EXPECTs, which do not return on a mismatch, so the environment is
    // restored even then.
    for (std::size_t i = 0; i < saved.size(); ++i) {
        if (saved[i]) {
            ::setenv(names[i], saved[i]->c_str(), 1);
        } else {
            ::unsetenv(names[i]);
        }
    }

    PathResolver r;
    r.setWindowsDirectory("/w/win");
    // A bare name goes into the Windows directory, while a full path comes back unchanged.
    EXPECT_EQ(r.profilePath("TOVIKAR.INI"), "/w/win/TOVIKAR.INI");
    EXPECT_EQ(r.profilePath("C:\\zoo\\VYSLEDKY.DAT"), "C:\\zoo\\VYSLEDKY.DAT");
}

TEST(Paths, LinuxErrorsMapToClassicNumbers) {
    // The errno alone does not settle the number: ENOENT gives 53 for a file but 76 for a folder,
    // and EACCES gives 75 when reading but 70 when writing.
    struct Case {
        int e;
        bool writing, folder;
        int number;
    } cases[] = {
        {ENOENT, false, false, 53}, {ENOENT, false, true, 76}, {EIO, false, false, 57},
        {ENOMEDIUM, false, false, 71}, {ENXIO, false, false, 71}, {EACCES, false, false, 75},
        {EACCES, true, false, 70},  {EROFS, true, false, 75},  {ENOSPC, true, false, 61},
    };
    for (const auto& c : cases) EXPECT_EQ(errorNumberForErrno(c.e, c.writing, c.folder), c.number) << c.e;
}
