/*
 * Exercises reading, writing, deleting and batch editing of sectioned key=value files against real
 * files in a temporary directory. The fixture points a path resolver at that directory, so the
 * bare settings name is found there, while the other tests pass full paths. A test usually lays
 * down exact bytes, calls the profile functions and then compares the returned text or the whole
 * file, so line ends, order and spelling are checked along with the values. Write calls report 0
 * for failure and non-zero for success. Disk faults are simulated by replacing the function that
 * the atomic writer calls to store bytes.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include "platform/files/atomic_file.h"
#include "platform/files/profile.h"
#include "platform/runtime/text.h"
#include "support/error_of.h"
#include "support/files.h"
#include "support/temp_dir.h"

using namespace platform::files;
using zoo_test::listing;
using zoo_test::readFile;
using zoo_test::TempDir;
using zoo_test::writeFile;

namespace {

// nacti_nastaveni: a buffer of 255 blanks, trimmed, last character dropped.
std::string settingsValue(const PathResolver& r) {
    std::string buffer(255, ' ');
    // The default ERROR comes back when the file, the section or the key is missing.
    GetPrivateProfileString("Pelinka tovikar", "HD", "ERROR", buffer, 255, "TOVIKAR.INI", r);
    std::string t = platform::text::Trim(buffer);
    // Trim does not count NUL as a blank, so the NUL ending the value is the last character left:
    // "D:\zoo", NUL and 248 blanks shrink to seven characters, and six are returned. An empty
    // value leaves the NUL alone and gives "".
    return t.substr(0, t.size() - 1);
}

class Profile : public ::testing::Test {
protected:
    TempDir dir;
    PathResolver r;
    // Built from dir, so dir must stay declared above it: members are initialised in declaration
    // order.
    std::string ini = (dir / "VYSLEDKY.DAT").string();
    void SetUp() override { r.setWindowsDirectory(dir.path()); }
    // With an empty default, a missing key and a key with an empty value look the same to the
    // caller.
    std::string get(std::string_view section, std::string_view key) {
        return getProfileString(section, key, "", ini, 255, r);
    }
};

}  // namespace

// Section and key match without regard to case, and blanks or one pair of quotes around the value
// are dropped. A key that is present but empty gives "", not the default.
TEST_F(Profile, SettingsReadAsTheStartUpReadsThem) {
    struct Case {
        const char* file;  // nullptr: no settings file
        std::string value;
    } cases[] = {
        {nullptr, "ERROR"},
        {"[Pelinka tovikar]\r\nHD=D:\\zoo\r\n", "D:\\zoo"},
        {"[pelinka TOVIKAR]\r\nhd =   /opt/zoo  \r\n", "/opt/zoo"},
        {"[Pelinka tovikar]\r\nHD=\r\n", ""},
        {"[Pelinka tovikar]\r\nHD=\"C:\\zoo\"\r\n", "C:\\zoo"},
        {"[Other]\r\nHD=x\r\n", "ERROR"},
        {"[Pelinka tovikar]\nXX=1\n", "ERROR"},
    };
    for (const auto& c : cases) {
        // Clears what the previous row left; without it the row with no file would read old
        // settings. Removing a file that does not exist is no error.
        std::filesystem::remove(dir / "tovikar.ini");
        if (c.file) writeFile(dir / "tovikar.ini", c.file);  // found without regard to case
        EXPECT_EQ(settingsValue(r), c.value) << (c.file ? c.file : "(no file)");
    }
}

TEST_F(Profile, BufferModelAndThe254CharacterCut) {
    const std::string longValue(300, 'v');
    writeFile(ini, "[s]\r\nlong=" + longValue + "\r\nshort=abc\r\nru=Привет\r\n");

    std::string buffer(255, ' ');
    // The result counts the characters copied without the closing NUL: 300 are cut to 254 so that
    // the NUL fits into 255.
    EXPECT_EQ(GetPrivateProfileString("s", "long", "", buffer, 255, ini, r), 254);
    EXPECT_EQ(buffer, std::string(254, 'v') + '\0');

    buffer.assign(255, ' ');
    EXPECT_EQ(GetPrivateProfileString("s", "short", "", buffer, 255, ini, r), 3);
    // Nothing behind the NUL is touched: 3 characters, 1 NUL and 251 old blanks make up the 255.
    EXPECT_EQ(buffer, "abc" + std::string(1, '\0') + std::string(251, ' '));

    // Sizes count characters, so a Cyrillic value fits as it would in 1251.
    buffer.assign(8, ' ');
    EXPECT_EQ(GetPrivateProfileString("s", "ru", "", buffer, 8, ini, r), 6);
    // The six letters take twelve bytes but count as six; with the NUL they fill 7 of the 8 places
    // and one blank survives.
    EXPECT_EQ(buffer, "Привет" + std::string(1, '\0') + " ");
    // A size of 4 leaves room for three characters and the NUL.
    EXPECT_EQ(getProfileString("s", "ru", "", ini, 4, r), "При");

    // No key: every key name, NUL after each, a final NUL; cut with two NULs.
    buffer.assign(255, ' ');
    // The names with one NUL each make 5 + 6 + 3 = 14; the final NUL is not counted.
    EXPECT_EQ(GetPrivateProfileString("s", std::nullopt, "", buffer, 255, ini, r), 14);
    EXPECT_EQ(buffer.substr(0, 15), std::string("long\0short\0ru\0\0", 15));
    buffer.assign(255, ' ');
    // When the list is cut the result is the size less the two NULs, 8 - 2 = 6, and the last name
    // may be incomplete.
    EXPECT_EQ(GetPrivateProfileString("s", std::nullopt, "", buffer, 8, ini, r), 6);
    EXPECT_EQ(buffer.substr(0, 8), std::string("long\0s\0\0", 8));
    EXPECT_EQ(getProfileKeys("S", ini, r), (std::vector<std::string>{"long", "short", "ru"}));
}

// The steps build on one another: each starts from the file the step before it left, and the first
// one creates the file. An existing section or key keeps its spelling when it is addressed in
// another case.
TEST_F(Profile, WritesCreateReplaceAndDelete) {
    struct Step {
        // No value deletes the key, and no key deletes the whole section even if a value is given.
        // A NUL inside a value is dropped, so the three characters 2, NUL, 3 are stored as 23.
        std::optional<std::string> section, key, value;
        std::string fileAfter;
    } steps[] = {
        {"Ana", "Leky", "abc", "[Ana]\r\nLeky=abc\r\n"},
        {"Ana", "CRC1", "294", "[Ana]\r\nLeky=abc\r\nCRC1=294\r\n"},
        {"ANA", "leky", "xyz", "[Ana]\r\nLeky=xyz\r\nCRC1=294\r\n"},
        {"Миша", "Leky", "1", "[Ana]\r\nLeky=xyz\r\nCRC1=294\r\n[Миша]\r\nLeky=1\r\n"},
        {"МИША", "Vylecena", std::string("2\0" "3", 3),
         "[Ana]\r\nLeky=xyz\r\nCRC1=294\r\n[Миша]\r\nLeky=1\r\nVylecena=23\r\n"},
        {"ana", "crc1", std::nullopt, "[Ana]\r\nLeky=xyz\r\n[Миша]\r\nLeky=1\r\nVylecena=23\r\n"},
        {"мИША", std::nullopt, std::nullopt, "[Ana]\r\nLeky=xyz\r\n"},
        {"Ana", std::nullopt, "ignored", ""},
    };
    for (const auto& s : steps) {
        EXPECT_NE(WritePrivateProfileString(s.section, s.key, s.value, ini, r), 0);
        EXPECT_EQ(readFile(ini), s.fileAfter);
    }
    EXPECT_EQ(get("Ana", "Leky"), "");

    // Names and values that the format cannot hold are refused, file untouched.
    writeFile(ini, "[a]\r\nk=v\r\n");
    EXPECT_EQ(WritePrivateProfileString(std::nullopt, "k", "v", ini, r), 0);
    // The line would become k=2=v, where the key can no longer be told from the value.
    EXPECT_EQ(WritePrivateProfileString("a", "k=2", "v", ini, r), 0);
    // The text after the break would become a line of its own.
    EXPECT_EQ(WritePrivateProfileString("a", "k", "line\r\nbreak", ini, r), 0);
    EXPECT_EQ(readFile(ini), "[a]\r\nk=v\r\n");
    // Deleting from a missing file creates nothing.
    EXPECT_NE(WritePrivateProfileString("a", std::nullopt, std::nullopt, (dir / "none.ini").string(), r), 0);
    // The deletion above still reports success, so its result does not tell whether there was
    // anything to delete.
    EXPECT_FALSE(std::filesystem::exists(dir / "none.ini"));
}

// A section name runs to the line's last "]": a name holding brackets is a
// section of its own for reads, writes and deletions alike.
TEST_F(Profile, BracketedSectionNamesAreKeptApart) {
    // If the second header were read only to its first bracket, it would be another Ana section.
    writeFile(ini, "[Ana]\r\nLeky=ana\r\n[Ana]x]\r\nLeky=bracketed\r\n");
    EXPECT_EQ(get("Ana]x", "Leky"), "bracketed");
    EXPECT_EQ(get("Ana", "Leky"), "ana");
    // The brackets belong to the name here, so the header written is [[Ana]] and the plain Ana
    // section stays as it was.
    EXPECT_NE(WritePrivateProfileString("[Ana]", "Leky", "both", ini, r), 0);
    EXPECT_NE(WritePrivateProfileString("Ana]x", "Leky", "saved", ini, r), 0);
    EXPECT_EQ(get("[Ana]", "Leky"), "both");
    EXPECT_NE(WritePrivateProfileString("Ana]x", std::nullopt, std::nullopt, ini, r), 0);
    EXPECT_EQ(readFile(ini), "[Ana]\r\nLeky=ana\r\n[[Ana]]\r\nLeky=both\r\n");
}

// Sections whose names differ only in case: the one spelled exactly as asked is
// found first; the classic write reaches the other spelling where there is no
// such section, the own-section calls never do.
TEST_F(Profile, ASectionSpelledExactlyWinsAndOwnSectionsKeepApart) {
    writeFile(ini, "[Ana]\r\nLeky=ana\r\n");
    // No section is spelled ANA yet, so the read falls back to a match without regard to case.
    EXPECT_EQ(get("ANA", "Leky"), "ana");
    // Adds a second section instead of changing Ana. The CRC1 edit has no value and finds nothing
    // to delete, so it leaves no line.
    EXPECT_NE(writeOwnProfileSection("ANA", {{"Leky", "ANA"}, {"CRC1", std::nullopt}}, ini, r), 0);
    EXPECT_EQ(readFile(ini), "[Ana]\r\nLeky=ana\r\n[ANA]\r\nLeky=ANA\r\n");
    EXPECT_EQ(get("ANA", "Leky"), "ANA");
    EXPECT_EQ(get("Ana", "Leky"), "ana");
    EXPECT_EQ(get("ana", "Leky"), "ana");  // neither spelled so: the first
    // An exact ANA section exists by now, so the classic write goes there although Ana comes first
    // in the file.
    EXPECT_NE(WritePrivateProfileString("ANA", "CRC1", "1", ini, r), 0);
    EXPECT_EQ(get("Ana", "CRC1"), "");
    EXPECT_NE(deleteOwnProfileSection("ana", ini, r), 0);  // none spelled so
    EXPECT_NE(deleteOwnProfileSection("Ana", ini, r), 0);
    EXPECT_EQ(readFile(ini), "[ANA]\r\nLeky=ANA\r\nCRC1=1\r\n");
    // The classic deletion takes every spelling.
    writeFile(ini, "[Ana]\r\nLeky=1\r\n[ANA]\r\nLeky=2\r\n");
    EXPECT_NE(WritePrivateProfileString("ana", std::nullopt, std::nullopt, ini, r), 0);
    EXPECT_EQ(readFile(ini), "");
}

// A rewrite changes the edited entries and turns every line end into CR LF, adding one at the end
// of the file; the text of all other lines is kept.
TEST_F(Profile, LinesItDoesNotUnderstandSurviveARewrite) {
    const std::string garbage = std::string("junk before any section\r") +  // CR only
                                "[Ana]\n" +                                      // LF only
                                "no equals sign here\r\n" + std::string(5000, 'g') + "\r\n" +
                                std::string("nul\0inside=1", 12) + "\r\n" + "Leky=old\r\n" + "\r\n" +
                                "; comment\r\n" + "[Bob]\r\nx=1";  // no final line end
    writeFile(ini, garbage);
    EXPECT_EQ(get("Ana", "Leky"), "old");
    EXPECT_EQ(get("Bob", "x"), "1");
    EXPECT_NE(WritePrivateProfileString("Ana", "Leky", "new", ini, r), 0);
    // A new key goes right after the section's last key line, ahead of the blank line and the
    // comment.
    EXPECT_NE(WritePrivateProfileString("Ana", "CRC1", "7", ini, r), 0);
    EXPECT_EQ(readFile(ini), std::string("junk before any section\r\n[Ana]\r\nno equals sign here\r\n") +
                                 std::string(5000, 'g') + "\r\n" + std::string("nul\0inside=1", 12) +
                                 "\r\nLeky=new\r\nCRC1=7\r\n\r\n; comment\r\n[Bob]\r\nx=1\r\n");
}

TEST_F(Profile, ACode1251FileIsReadAndRewrittenAsUtf8) {
    writeFile(ini, "[\xCC\xE8\xF8\xE0]\r\nLeky=1\r\n");  // [Миша] in code page 1251
    // The lower-case name can match only if the header is decoded before the names are compared.
    EXPECT_EQ(get("миша", "Leky"), "1");
    EXPECT_NE(WritePrivateProfileString("Миша", "CRC1", "49", ini, r), 0);
    EXPECT_EQ(readFile(ini), "[Миша]\r\nLeky=1\r\nCRC1=49\r\n");
}

TEST_F(Profile, AFailedWriteLeavesTheOldFileWhole) {
    const std::string old = "[Ana]\r\nLeky=" + std::string(4000, 'a') + "\r\n";
    writeFile(ini, old);
    struct Fault {
        const char* what;
        int errnum;
        std::size_t okBytes;  // bytes accepted before the failure
    } faults[] = {{"disk full midway", ENOSPC, 1000}, {"I/O error at once", EIO, 0}, {"short then full", ENOSPC, 1}};
    for (const auto& f : faults) {
        // The count runs on across both calls below: with 1000 bytes allowed, the first call
        // stores 1000 and then fails, and the batch fails at its first write.
        std::size_t written = 0;
        ScopedWriteFunction hook([&](int fd, const void* p, std::size_t n) -> ssize_t {
            if (written >= f.okBytes) {
                errno = f.errnum;
                return -1;
            }
            // Accepting only the rest of the allowance makes a short write, which the writer must
            // follow with another call before it meets the error.
            const std::size_t take = std::min(n, f.okBytes - written);
            written += take;
            return ::write(fd, p, take);
        });
        EXPECT_EQ(WritePrivateProfileString("Ana", "Leky", std::string(4000, 'b'), ini, r), 0) << f.what;
        EXPECT_EQ(writeProfileBatch("Ana", {{"CRC1", "1"}, {"CRC2", "2"}}, ini, r), 0) << f.what;
        EXPECT_EQ(readFile(ini), old) << f.what;
        EXPECT_EQ(listing(dir.path()), "VYSLEDKY.DAT") << f.what;  // no temporary file left behind
    }
    // The lambda limits the hook to this one call and still hands the result out.
    const WriteResult w = [&] {
        ScopedWriteFunction hook([](int, const void*, std::size_t) -> ssize_t {
            errno = ENOSPC;
            return -1;
        });
        return writeFileAtomic(ini, "x");
    }();
    EXPECT_FALSE(w.ok);
    // The error number must be that of the failed write, whatever clean-up followed it.
    EXPECT_EQ(w.errnum, ENOSPC);
    EXPECT_NE(w.message.find("VYSLEDKY.DAT"), std::string::npos);
}

TEST_F(Profile, ABatchEndsExactlyAsSeparateWrites) {
    const std::string start = "[Bob]\r\nLeky=1\r\n\r\n[ana]\r\nCRC2=old\r\nx=1\r\n";
    // Leky comes twice, so the later value has to win, and the list mixes replacing, adding and
    // deleting.
    const std::vector<ProfileEdit> edits = {
        {"Leky", "L"}, {"CRC1", "76"}, {"x", std::nullopt}, {"Vylecena", "V"}, {"CRC2", "86"}, {"Leky", "L2"}};
    // Ana matches the existing [ana] section; the other name is not in the file, so its section
    // must be created and the deletion of x finds nothing.
    for (const char* section : {"Ana", "Nový"}) {
        writeFile(ini, start);
        for (const auto& e : edits) WritePrivateProfileString(section, e.key, e.value, ini, r);
        const std::string separate = readFile(ini);
        // The batch must begin from the same bytes as the separate writes, not from their result.
        writeFile(ini, start);
        EXPECT_NE(writeProfileBatch(section, edits, ini, r), 0);
        EXPECT_EQ(readFile(ini), separate) << section;
    }
}

TEST_F(Profile, AFileInAMissingFolderReadsAsDefaultAndIsNotWritten) {
    const std::string missing = (dir / "nope" / "x.ini").string();
    EXPECT_EQ(getProfileString("a", "b", "dflt", missing, 255, r), "dflt");
    // A write creates a missing file but not a missing folder.
    EXPECT_EQ(WritePrivateProfileString("a", "b", "c", missing, r), 0);
}
