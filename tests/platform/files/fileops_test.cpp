/*
 * Runs the classic file statements Kill, FileCopy and SetAttr, and the lock that admits one
 * running instance, against real temporary folders. Paths mix the folder's Linux name with
 * backslashes and often the wrong case, and a PathResolver is handed to each statement to find the
 * real entry. Results are read back as listings, contents and mode bits, failures as error
 * numbers.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/files/fileops.h"
#include "platform/runtime/runtime_error.h"
#include "support/error_of.h"
#include "support/files.h"
#include "support/temp_dir.h"

using namespace platform;
using namespace platform::files;
using zoo_test::listing;
using zoo_test::readFile;
using zoo_test::errorOf;
using zoo_test::TempDir;
using zoo_test::writeFile;

TEST(FileOps, KillWavPatternStaysInOneFolderAndSparesOtherSounds) {
    TempDir t;
    for (const char* n : {"ZVUK.WAV", "anim1.wav", "Mix.Wav", "pruvodce.zvk", "LEKARNA.ZVK", "a.wav.zvk",
                          "b.wave", "deti.dat", "sub/inner.wav"})
        writeFile(t / n, "x");
    std::filesystem::create_directory(t / "folder.wav");
    PathResolver r;
    // The pattern must cover the whole name, so a.wav.zvk and b.wave stay. A folder is spared even
    // when its name matches, and sub is not entered.
    Kill(t.str() + "\\*.WAV", r);
    EXPECT_EQ(listing(t.path()), "LEKARNA.ZVK a.wav.zvk b.wave deti.dat folder.wav pruvodce.zvk sub");
    EXPECT_EQ(listing(t / "sub"), "inner.wav");
    // Nothing left to match, a missing folder, a single missing file.
    EXPECT_EQ(errorOf([&] { Kill(t.str() + "\\*.WAV", r); }), err::FileNotFound);
    EXPECT_EQ(errorOf([&] { Kill(t.str() + "\\nope\\*.WAV", r); }), err::PathNotFound);
    EXPECT_EQ(errorOf([&] { Kill(t.str() + "\\x.wav", r); }), err::FileNotFound);
    Kill(t.str() + "\\DETI.DAT", r);
    EXPECT_FALSE(std::filesystem::exists(t / "deti.dat"));
}

TEST(FileOps, PatternMatchingIgnoresCase) {
    // A star may stand for nothing, so .wav matches, while a question mark takes exactly one
    // character: ANIM?.wav accepts ANIM1.WAV but not ANIM10.WAV. Case is ignored beyond ASCII too,
    // as the Cyrillic row needs.
    struct Case {
        const char *name, *pattern;
        bool match;
    } cases[] = {{"a.wav", "*.WAV", true},     {"A.WAV", "*.wav", true},    {"a.zvk", "*.WAV", false},
                 {"a.wavx", "*.WAV", false},   {".wav", "*.WAV", true},     {"ANIM1.WAV", "ANIM?.wav", true},
                 {"ANIM10.WAV", "ANIM?.wav", false}, {"Ёлка.wav", "ёлка.*", true}, {"x", "*", true}};
    for (const auto& c : cases) EXPECT_EQ(matchesPattern(c.name, c.pattern), c.match) << c.name << " " << c.pattern;
}

TEST(FileOps, CopyOverwritesAndSetAttrClearsReadOnly) {
    TempDir t;
    writeFile(t / "ZIRAFY/ANIM1.WAV", "new sound");
    ::chmod((t / "ZIRAFY/ANIM1.WAV").c_str(), 0444);  // as from a read-only medium
    writeFile(t / "anim1.wav", "old");
    ::chmod((t / "anim1.wav").c_str(), 0444);
    PathResolver r;
    // The target is write-protected and spelled in another case, yet the copy must succeed and
    // leave one entry, not two.
    FileCopy(t.str() + "\\zirafy\\anim1.wav", t.str() + "\\ANIM1.WAV", r);
    EXPECT_EQ(listing(t.path()), "ZIRAFY anim1.wav");  // the copy replaced the other spelling
    EXPECT_EQ(readFile(t / "anim1.wav"), "new sound");
    struct stat st;
    ASSERT_EQ(::stat((t / "anim1.wav").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0222, 0u);  // the copy is read-only like its source

    SetAttr(t.str() + "\\ANIM1.WAV", kAttrNormal, r);
    ASSERT_EQ(::stat((t / "anim1.wav").c_str(), &st), 0);
    EXPECT_NE(st.st_mode & S_IWUSR, 0u);

    EXPECT_EQ(errorOf([&] { FileCopy(t.str() + "\\zirafy\\none.wav", t.str() + "\\x.wav", r); }), err::FileNotFound);
    EXPECT_EQ(errorOf([&] { FileCopy(t.str() + "\\zirafy\\anim1.wav", t.str() + "\\no\\x.wav", r); }),
              err::PathNotFound);
    EXPECT_EQ(errorOf([&] { SetAttr(t.str() + "\\none.wav", kAttrNormal, r); }), err::FileNotFound);
}

TEST(FileOps, ASecondInstanceIsRefused) {
    TempDir t;
    const char* saved = std::getenv("XDG_RUNTIME_DIR");
    // The text is copied because setenv may invalidate what getenv returned; later on, saved is
    // only tested for null.
    const std::string savedValue = saved ? saved : "";
    ::setenv("XDG_RUNTIME_DIR", t.str().c_str(), 1);

    ASSERT_TRUE(acquireInstanceLock("zoo-test"));
    EXPECT_TRUE(acquireInstanceLock("zoo-test"));  // held already by this process
    EXPECT_TRUE(std::filesystem::exists(t / "zoo-test.lock"));
    auto otherProcessGetsIt = [] {
        // The child leaves through _exit, so it neither runs the exit handlers inherited from the
        // test program nor flushes its buffered output a second time.
        const pid_t pid = ::fork();
        if (pid == 0) {
            releaseInstanceLock();  // forget the inherited descriptor, as a new program would
            ::_exit(acquireInstanceLock("zoo-test") ? 1 : 0);
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        // Status 1 means that the child got the lock; WIFEXITED keeps a child killed by a signal
        // from counting.
        return WIFEXITED(status) && WEXITSTATUS(status) == 1;
    };
    // The release inside the child must not free the lock that the parent still holds.
    EXPECT_FALSE(otherProcessGetsIt());
    releaseInstanceLock();
    EXPECT_FALSE(std::filesystem::exists(t / "zoo-test.lock"));  // nothing left behind
    EXPECT_TRUE(otherProcessGetsIt());

    if (saved) {
        ::setenv("XDG_RUNTIME_DIR", savedValue.c_str(), 1);
    } else {
        ::unsetenv("XDG_RUNTIME_DIR");
    }
}
