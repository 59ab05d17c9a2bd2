// The hospital scene reader: the six fields in any layout, the step lines, and the
// line each fault is reported on.
#include <gtest/gtest.h>

#include "app/skripty/scena.h"

namespace {

using zoo::skripty::KrokSceny;
using zoo::skripty::precti_scenu;

TEST(SceneScriptReader, TheFieldsReadAlikeInEveryLayout) {
    // A comma and a line end separate the six fields alike, the name may be quoted, and blanks
    // around values are dropped. Rounding shows in 40.5 to 40, 19.5 to 20 and 250.4 to 250. The
    // last step needs no line end.
    const char* podoby[] = {
        "\\NEM2\\LEV,40,20,200,150,4\r\n1x100\r\n2x100\r\n3x250\r\n",
        "\"\\NEM2\\LEV\",40,20,200,150,4\r\n1x100\r\n2x100\r\n3x250",
        "\\NEM2\\LEV\r\n40\r\n20\r\n200\r\n150\r\n4\r\n1x100\r\n2x100\r\n3x250\r\n",
        "  \\NEM2\\LEV ,  40, 20,200 ,150,4\n1x100\n 2 x 100\n3x250.4\n",
        "\\NEM2\\LEV,40.5,19.5,200,150,4\r1x100\r2x100\r3x250\r",  // halves to even
    };
    for (const char* p : podoby) {
        SCOPED_TRACE(p);
        const auto v = precti_scenu(p);
        // The first fault is only looked up when there is one; on success the list must not be
        // indexed.
        EXPECT_TRUE(v.ok()) << (v.ok() ? "" : v.chyby[0].zprava);
        EXPECT_EQ(v.scena.jmeno, "\\NEM2\\LEV");
        EXPECT_EQ(v.scena.left, 40);
        EXPECT_EQ(v.scena.top, 20);
        EXPECT_EQ(v.scena.width, 200);
        EXPECT_EQ(v.scena.height, 150);
        EXPECT_EQ(v.scena.pozadi, 4);
        EXPECT_EQ(v.scena.kroky, (std::vector<KrokSceny>{{1, 100}, {2, 100}, {3, 250}}));
    }
}

TEST(SceneScriptReader, StepLines) {
    struct Pripad {
        const char* krok;
        // Frame 0 can mark a fault because "0x100" is itself refused. A duration of 0 can't, since
        // "1x0" is a valid step.
        int snimek, trvani;  // 0, 0: the line is at fault
    };
    // The rows sit on the limits: frames 1 to 255, durations 0 to 32767. Whatever follows the
    // second number is ignored, as in "7x100 ms", but the separator must be a small x.
    const Pripad pripady[] = {
        {"12x150", 12, 150},   {"1x0", 1, 0},          {"255x32767", 255, 32767}, {"2.5x100", 2, 100},
        {"3.5x99.5", 4, 100},  {"7x100 ms", 7, 100},   {"7x100x3", 7, 100},       {"0x100", 0, 0},
        {"256x100", 0, 0},     {"1x-1", 0, 0},         {"1x32768", 0, 0},         {"x100", 0, 0},
        {"12x", 0, 0},         {"12X150", 0, 0},       {"", 0, 0},                {"  ", 0, 0},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.krok);
        const auto v = precti_scenu(std::string("\\DEKUJEM\\PTAK,1,2,3,4,0\r\n") + p.krok + "\r\n");
        if (p.snimek) {
            EXPECT_TRUE(v.ok()) << (v.ok() ? "" : v.chyby[0].zprava);
            EXPECT_EQ(v.scena.kroky, (std::vector<KrokSceny>{{p.snimek, p.trvani}}));
        } else {
            ASSERT_FALSE(v.ok());
            EXPECT_EQ(v.chyby[0].radek, 2);
            // A step at fault is reported and not stored.
            EXPECT_TRUE(v.scena.kroky.empty());
        }
    }
}

TEST(SceneScriptReader, FaultsNameTheirLine) {
    struct Pripad {
        const char* skript;
        // Lines count from 1, and 0 marks a fault of the script as a whole, such as having no
        // step.
        int radek;      // of the first fault
        const char* co; // a word the message holds
    };
    const Pripad pripady[] = {
        {"\\NEM2\\LEV,40,20,200,150,4\r\n", 0, "no step"},
        {"\\NEM2\\LEV,40,20,200,150,4", 0, "no step"},
        {"\\NEM2\\LEV,40,20\r\n200\r\n", 0, "field 5"},          // ends before its six fields
        {"\\NEM2\\LEV\r\n40\r\nX\r\n200,150,4\r\n1x1\r\n", 3, "field 3"},
        {"\\NEM2\\LEV,40,20,200,150,256\r\n1x1\r\n", 1, "background"},
        {"\\NEM2\\LEV,40,20,200,150,-1\r\n1x1\r\n", 1, "background"},
        {"\\NEM2\\LEV,40000,20,200,150,0\r\n1x1\r\n", 1, "left"},
        {"\\NEM2\\LEV,40,20,200,150,0\r\n1x100\r\n\r\n2x100\r\n", 3, "has no \"x\""},  // a blank line
        {"\\NEM2\\LEV,40,20,200,150,0\r\n1x100\r\n2y100\r\n", 3, "has no \"x\""},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.skript);
        const auto v = precti_scenu(p.skript);
        ASSERT_FALSE(v.ok());
        EXPECT_EQ(v.chyby[0].radek, p.radek);
        // Only a fragment is searched for, so the rest of the message can be reworded freely.
        EXPECT_NE(v.chyby[0].zprava.find(p.co), std::string::npos) << v.chyby[0].zprava;
    }
}

TEST(SceneScriptReader, AtMost255Steps) {
    std::string s = "\\NEM1\\HAD,0,0,10,10,0\r\n";
    for (int i = 0; i < 255; ++i) s += "1x1\r\n";
    EXPECT_TRUE(precti_scenu(s).ok());
    EXPECT_EQ(precti_scenu(s).scena.kroky.size(), 255u);
    s += "1x1\r\n";
    const auto v = precti_scenu(s);
    ASSERT_EQ(v.chyby.size(), 1u);
    EXPECT_EQ(v.chyby[0].radek, 0);
}

}  // namespace
