// The shared routines: the settings value, waiting, blanks.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "app/spolecne.h"
#include "platform/backend/headless_backend.h"
#include "platform/files/paths.h"
#include "platform/runtime/event_loop.h"
#include "support/files.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;
using namespace zoo;

namespace {

// Points the default path resolver at a temporary folder, so that the settings file read is the
// one the test wrote.
class Settings : public ::testing::Test {
protected:
    void SetUp() override {
        // Kept before it is replaced, because TearDown has to put it back for later tests.
        previous_ = platform::files::defaultResolver().windowsDirectory();
        platform::files::defaultResolver().setWindowsDirectory(dir_);
    }
    void TearDown() override {
        platform::files::defaultResolver().setWindowsDirectory(previous_);
    }
    void write(const std::string& text) { zoo_test::writeFile(dir_ / "tovikar.ini", text); }
    zoo_test::TempDir temp_{"settings"};
    // Must stay below temp_: members are initialised in the order of declaration, and dir_ takes
    // its value from temp_.
    fs::path dir_ = temp_.path(), previous_;
};

TEST_F(Settings, ValueIsReadWithoutLeadingBlanksAndMissingReadsError) {
    struct Case {
        const char* file;  // nullptr: no settings file at all
        const char* expected;
    };
    // A missing file and a missing section both read "ERROR", but a key with no value reads as
    // empty. Section and key match in any case, and trailing backslashes are kept.
    const Case cases[] = {
        {nullptr, "ERROR"},
        {"[Other]\r\nHD=/x\r\n", "ERROR"},
        {"[Pelinka tovikar]\r\nHD=   /zoo\\\r\n", "/zoo\\"},
        {"[PELINKA TOVIKAR]\r\nhd=/zoo\\\\\r\n", "/zoo\\\\"},
        {"[Pelinka tovikar]\r\nHD=\r\n", ""},
    };
    for (const auto& c : cases) {
        // Without this the file of the previous row would still be there for a row that wants
        // none.
        fs::remove(dir_ / "tovikar.ini");
        if (c.file) write(c.file);
        EXPECT_EQ(nacti_nastaveni("Pelinka tovikar", "HD"), c.expected) << (c.file ? c.file : "(none)");
    }
}

TEST(Blanks, RunsCollapseToOneBlank) {
    EXPECT_EQ(odstran_dvojite_mezery("a    b  c"), "a b c");
    // Blanks at the ends are shortened like the others, not trimmed away.
    EXPECT_EQ(odstran_dvojite_mezery(" a b "), " a b ");
    EXPECT_EQ(odstran_dvojite_mezery("  "), " ");
    EXPECT_EQ(odstran_dvojite_mezery(""), "");
}

TEST(Waiting, WaitsOutItsTimeInAFewTurnsAndZeroStillYields) {
    platform::HeadlessBackend backend;
    platform::EventLoop loop(backend);
    // pockej takes no loop as an argument, so the current one must be set before it is called.
    platform::setCurrentLoop(&loop);
    int ticks = 0;
    platform::Lifetime owner;
    loop.post(owner, [&] { ++ticks; });

    const auto start = loop.now();
    pockej(0);
    EXPECT_EQ(ticks, 1);  // the yield ran the posted work
    EXPECT_GE(loop.now() - start, 1);

    const auto before = loop.turns();
    const auto t0 = loop.now();
    pockej(12000);
    EXPECT_GT(loop.now() - t0, 12000);
    // A wait of 12000 in under 20 turns means that the loop sleeps through it and doesn't spin.
    EXPECT_LT(loop.turns() - before, 20u);
    // The loop is a local variable, so the global pointer to it must be cleared before it goes.
    platform::setCurrentLoop(nullptr);
}

}  // namespace
