/*
 * Feeds argument lists to parseOptions and checks both outcomes, a filled Options or an
 * OptionsError. Good input is judged by the resulting fields, with defaults kept for whatever the
 * arguments leave out. Bad input must throw, and the message must name the offending argument.
 */
#include "platform/backend/options.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Options, DefaultsMatchTheUsualDisplay) {
    Options o = parseOptions({});
    EXPECT_EQ(o.screen.width, 1024);
    EXPECT_EQ(o.screen.height, 768);
    EXPECT_EQ(o.screen.bitsPerPixel, 24);
    EXPECT_EQ(o.screen.planes, 1);
    EXPECT_EQ(o.screen.twipsPerPixel, 15);
    EXPECT_FALSE(o.fullscreen || o.headless || o.help);
    EXPECT_FALSE(o.windir || o.seed);
}

TEST(Options, GoodValues) {
    struct Case {
        std::vector<std::string> args;
        int width, height, bits, twips;
    };
    // A colour count becomes a depth by its power of two: 256 is 2 to the 8th, so 8 bits, and
    // 4294967296 is 2 to the 32nd, so 32.
    const Case cases[] = {
        {{"--screen", "640x480"}, 640, 480, 24, 15},
        {{"--screen=800x600"}, 800, 600, 24, 15},
        {{"--screen", "1280X1024"}, 1280, 1024, 24, 15},
        {{"--colors", "256"}, 1024, 768, 8, 15},
        {{"--colors", "32768"}, 1024, 768, 15, 15},
        {{"--colors=65536"}, 1024, 768, 16, 15},
        {{"--colors", "4294967296"}, 1024, 768, 32, 15},
        {{"--twips", "12"}, 1024, 768, 24, 12},
        {{"--screen", "640x480", "--screen", "800x600"}, 800, 600, 24, 15},  // last one wins
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0] + (c.args.size() > 1 ? " " + c.args[1] : ""));
        Options o = parseOptions(c.args);
        EXPECT_EQ(o.screen.width, c.width);
        EXPECT_EQ(o.screen.height, c.height);
        EXPECT_EQ(o.screen.bitsPerPixel, c.bits);
        EXPECT_EQ(o.screen.twipsPerPixel, c.twips);
    }
}

TEST(Options, FlagsAndTextValues) {
    // The first entry is the program's name and must be skipped, because a bare word is refused as
    // an argument.
    const char* argv[] = {"zoo", "--fullscreen", "--headless", "--windir", "/tmp/My Zoo", "--seed=42", "--help"};
    Options o = parseOptions(7, argv);
    EXPECT_TRUE(o.fullscreen);
    EXPECT_TRUE(o.headless);
    EXPECT_TRUE(o.help);
    EXPECT_EQ(o.windir, "/tmp/My Zoo");
    EXPECT_EQ(o.seed, 42u);
    // The largest unsigned 64-bit value still fits; one more is among the refused values below.
    EXPECT_EQ(parseOptions({"--seed", "18446744073709551615"}).seed, 18446744073709551615u);
}

TEST(Options, BadValuesAreRefusedNamingTheOption) {
    struct Case {
        std::vector<std::string> args;
        const char* mentions;
    };
    // Several rows sit just past a limit: 639 and 479 are one short of 640x480, and 8589934592 is
    // 2 to the 33rd, one bit over the 32 accepted above. A following option is not swallowed as a
    // value, so --screen before --fullscreen lacks one.
    const Case cases[] = {
        {{"--screen", "639x480"}, "--screen"},
        {{"--screen", "640x479"}, "--screen"},
        {{"--screen", "800"}, "--screen"},
        {{"--screen", "800x600x2"}, "--screen"},
        {{"--screen", "-800x600"}, "--screen"},
        {{"--screen", "99999x99999"}, "--screen"},
        {{"--screen"}, "--screen"},
        {{"--screen", "--fullscreen"}, "--screen"},
        {{"--colors", "1000"}, "--colors"},
        {{"--colors", "1"}, "--colors"},
        {{"--colors", "8589934592"}, "--colors"},
        {{"--colors", "256k"}, "--colors"},
        {{"--twips", "0"}, "--twips"},
        {{"--twips", "15.5"}, "--twips"},
        {{"--seed", "-1"}, "--seed"},
        {{"--seed", "18446744073709551616"}, "--seed"},
        {{"--windir="}, "--windir"},
        {{"--fullscreen=yes"}, "--fullscreen"},
        {{"--fulscreen"}, "--fulscreen"},
        {{"data"}, "data"},
    };
    for (const Case& c : cases) {
        std::string line;
        for (const auto& a : c.args) line += a + " ";
        SCOPED_TRACE(line);
        // ADD_FAILURE does not throw or return here, so the remaining rows still run after one is
        // wrongly accepted.
        try {
            parseOptions(c.args);
            ADD_FAILURE() << "accepted";
        } catch (const OptionsError& e) {
            EXPECT_NE(std::string(e.what()).find(c.mentions), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace platform
