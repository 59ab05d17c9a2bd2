#include <gtest/gtest.h>

#include <cerrno>

#include "platform/files/atomic_file.h"
#include "platform/files/seqfile.h"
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

namespace {

class SeqFile : public ::testing::Test {
protected:
    TempDir dir;
    PathResolver r;
    SequentialFiles files{&r};
    std::string path(std::string_view name) { return dir.str() + "\\" + std::string(name); }

    // Every Input # field of a file, read until EOF.
    std::vector<std::string> allFields(std::string_view content) {
        writeFile(dir / "f.dat", content);
        files.open(1, path("f.dat"), OpenMode::Input);
        std::vector<std::string> out;
        while (!files.eof(1)) out.push_back(files.input(1));
        files.close(1);
        return out;
    }
};

using Fields = std::vector<std::string>;

}  // namespace

TEST_F(SeqFile, DelimitedFieldSyntax) {
    struct Case {
        const char* content;
        Fields fields;
    } cases[] = {
        {"one,two\r\n", {"one", "two"}},
        {"   one,   two  \r\n", {"one", "two"}},                        // blanks around unquoted fields
        {"\"Ana, B\",2,5\r\n", {"Ana, B", "2", "5"}},                   // quoted with a comma
        {"\" lead and trail \" ,x\r\n", {" lead and trail ", "x"}},     // quotes keep blanks
        {"\"12\",012\r\n", {"12", "12"}},                                // quoted text is not a number
        {"007,+3,-0,1.50,.5,5.,-2.250,1e3\n", {"7", "3", "0", "1.5", "0.5", "5", "-2.25", "1000"}},
        {"12abc,7:30,1.2.3,-,1e999\n", {"12abc", "7:30", "1.2.3", "-", "1e999"}},  // not numbers: kept as written
        {"a,,b\n", {"a", "", "b"}},                                      // an empty field
        {"\\NEM2\\LEV\n40\n20\r\n200\r150\n", {"\\NEM2\\LEV", "40", "20", "200", "150"}},  // LF, CR LF, CR
        {"\"x\"junk,y\n", {"x", "y"}},                                   // text after a closing quote
        {"\"unclosed,z\nnext\n", {"unclosed,z", "next"}},               // a missing quote ends at the line end
        {"last", {"last"}},                                              // no final line end
        {"a\n\nb\n", {"a", "", "b"}},                                    // an empty line is one empty field
        {"Миша,7\n", {"Миша", "7"}},
        {"\xCC\xE8\xF8\xE0,7\n", {"Миша", "7"}},                         // not UTF-8: code page 1251
    };
    for (const auto& c : cases) EXPECT_EQ(allFields(c.content), c.fields) << c.content;
    EXPECT_EQ(splitFields("\"Ana, B\", 2 ,5"), (Fields{"Ana, B", "2", "5"}));
    EXPECT_EQ(splitFields("a,"), (Fields{"a", ""}));
    EXPECT_EQ(splitFields(""), (Fields{""}));
}

TEST_F(SeqFile, AFieldEndingALineConsumesTheLineEnd) {
    // A scene script: six fields, then step lines read whole.
    writeFile(dir / "LEV.SCR", "\"\\NEM2\\LEV\",40,20,\r\n200,150,4\r\n1x100\r\n  2x100 , \"q\"\r\n");
    files.open(1, path("lev.scr"), OpenMode::Input);
    EXPECT_EQ(files.input(1), "\\NEM2\\LEV");
    EXPECT_EQ(files.inputInt16(1), 40);
    EXPECT_EQ(files.inputInt16(1), 20);
    EXPECT_EQ(files.input(1), "");  // the trailing comma leaves an empty field before the line end
    EXPECT_EQ(files.inputInt16(1), 200);
    EXPECT_EQ(files.inputInt16(1), 150);
    EXPECT_EQ(files.inputByte(1), 4);
    EXPECT_EQ(files.lineInput(1), "1x100");
    EXPECT_EQ(files.lineInput(1), "  2x100 , \"q\"");  // nothing trimmed
    EXPECT_TRUE(files.eof(1));                           // the final line end makes no extra record
    EXPECT_EQ(errorOf([&] { files.lineInput(1); }), err::InputPastEnd);
    EXPECT_EQ(errorOf([&] { files.input(1); }), err::InputPastEnd);
    files.close(1);
}

TEST_F(SeqFile, ReadingErrors) {
    struct Case {
        const char* content;
        int fieldsToRead;  // name, class, figure, name, class, ...
        int number;
    } cases[] = {
        {"\"Ana\",2\r\n", 3, err::InputPastEnd},       // the file ends inside a record
        {"\"Ana\",2,5\r\n   ", 4, err::InputPastEnd},  // only blanks after the last record
        {"\"Ana\",x,5\r\n", 2, err::TypeMismatch},
        {"\"Ana\",,5\r\n", 2, err::TypeMismatch},      // an empty field is no number
        {"\"Ana\",256,5\r\n", 2, err::Overflow},
        {"\"Ana\",-1,5\r\n", 2, err::Overflow},
        {"\"Ana\",2.5,5\r\n", 3, 0},                    // a fraction rounds (to 2)
    };
    for (const auto& c : cases) {
        writeFile(dir / "deti.dat", c.content);
        files.open(1, path("DETI.DAT"), OpenMode::Input);
        const int n = errorOf([&] {
            for (int k = 0; k < c.fieldsToRead; ++k) {
                if (k % 3 == 0) {
                    files.input(1);
                } else {
                    files.inputByte(1);
                }
            }
        });
        EXPECT_EQ(n, c.number) << c.content;
        files.close(1);
    }
    EXPECT_EQ(errorOf([&] { files.open(1, path("missing.dat"), OpenMode::Input); }), err::FileNotFound);
    EXPECT_EQ(errorOf([&] { files.open(1, path("nope\\x.dat"), OpenMode::Input); }), err::PathNotFound);
    EXPECT_EQ(errorOf([&] { files.open(1, path("..\\x.dat"), OpenMode::Input); }), err::PathFileAccess);
    EXPECT_EQ(errorOf([&] { files.open(1, path("nope\\x.dat"), OpenMode::Output); }), err::PathNotFound);
    EXPECT_EQ(errorOf([&] { files.input(2); }), err::BadFileNameOrNumber);
    EXPECT_FALSE(files.isOpen(1));
}

TEST_F(SeqFile, WriteThenReadBack) {
    writeFile(dir / "DETI.DAT", "\"Old\",1,1\r\n");
    files.open(1, path("deti.dat"), OpenMode::Output);
    files.write(1, {"Ana, B", 2, 5});
    files.write(1, {"Миша", 3, 11});
    files.write(1, {" x ", 1.5, -2});
    EXPECT_EQ(errorOf([&] { files.write(1, {"say \"hi\"", 1, 1}); }), err::IllegalCall);
    EXPECT_EQ(readFile(dir / "DETI.DAT"), "\"Old\",1,1\r\n");  // nothing on disk before Close
    files.close(1);
    EXPECT_EQ(listing(dir.path()), "DETI.DAT");  // replaced, not a second file
    EXPECT_EQ(readFile(dir / "DETI.DAT"), "\"Ana, B\",2,5\r\n\"Миша\",3,11\r\n\" x \",1.5,-2\r\n");
    EXPECT_EQ(allFields(readFile(dir / "DETI.DAT")), (Fields{"Ana, B", "2", "5", "Миша", "3", "11", " x ", "1.5", "-2"}));

    // An empty list is an empty file.
    files.open(1, path("deti.dat"), OpenMode::Output);
    files.close(1);
    EXPECT_EQ(readFile(dir / "DETI.DAT"), "");
    files.open(1, path("deti.dat"), OpenMode::Input);
    EXPECT_TRUE(files.eof(1));
    files.close(1);
}

TEST_F(SeqFile, AFailedCloseRaisesAndKeepsTheOldFile) {
    writeFile(dir / "deti.dat", "\"Old\",1,1\r\n");
    files.open(1, path("deti.dat"), OpenMode::Output);
    files.write(1, {"New", 2, 2});
    {
        ScopedWriteFunction full([](int, const void*, std::size_t) -> ssize_t {
            errno = ENOSPC;
            return -1;
        });
        EXPECT_EQ(errorOf([&] { files.close(1); }), 61);
    }
    EXPECT_FALSE(files.isOpen(1));
    EXPECT_EQ(readFile(dir / "deti.dat"), "\"Old\",1,1\r\n");
    EXPECT_EQ(listing(dir.path()), "deti.dat");
}

TEST_F(SeqFile, TheFileTableSharesOneNumberAndRefusesAReuse) {
    writeFile(dir / "a.scr", "x\n");
    files.open(1, path("a.scr"), OpenMode::Input);
    EXPECT_EQ(errorOf([&] { files.open(1, path("a.scr"), OpenMode::Input); }), err::FileAlreadyOpen);
    EXPECT_EQ(files.freeFile(), 2);
    EXPECT_EQ(errorOf([&] { files.write(1, {"x"}); }), err::BadFileMode);
    EXPECT_EQ(errorOf([&] { files.open(0, path("a.scr"), OpenMode::Input); }), err::BadFileNameOrNumber);
    files.open(2, path("b.dat"), OpenMode::Output);
    files.write(2, {"b"});
    EXPECT_TRUE(files.closeAll());
    EXPECT_EQ(readFile(dir / "b.dat"), "\"b\"\r\n");
}
