// The player list file: what a line must hold to be read, how many are read,
// and what the name box takes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "world/frm_jmena.h"

namespace {

using zoo::Hrac;

// Keeps only the names, in file order, so a comparison shows which lines survived and in what
// sequence.
std::vector<std::string> names(const std::vector<Hrac>& v) {
    std::vector<std::string> n;
    for (const Hrac& h : v) n.push_back(h.jmeno);
    return n;
}

TEST(PlayerFile, ALineWithoutAWholeRecordIsSkippedAndTheOthersRead) {
    // The second field must be 1 to 4 and the third 0 to 11, so 0, 5, -1 and 12 each fall just
    // outside. A blank name, a fraction and a missing or extra field also drop the line.
    const char* bad[] = {
        "\"Eva\",5,1",   "\"Eva\",0,1",   "\"Eva\",2,12",  "\"Eva\",-1,3", "\"Eva\",2.5,3",
        "\"Eva\",x,3",   "\"Eva\",2",     "\"Eva\",2,3,4", "\"   \",2,3",  "\"\",2,3",
        "",              "garbage",       ",,",
    };
    for (const char* line : bad) {
        // The good lines around it carry both extremes, 1,0 and 4,11, and Cyril comes last to
        // catch a reader that stops at the bad line.
        const std::string file = "\"Ana\",1,0\r\n\"Bob\",4,11\r\n" + std::string(line) + "\r\n\"Cyril\",3,7\r\n";
        EXPECT_EQ(names(zoo::precti_seznam(file)), (std::vector<std::string>{"Ana", "Bob", "Cyril"}))
            << "bad line: " << line;
    }
}

TEST(PlayerFile, FieldsAreReadAsWrittenAndOnlyTwentyFourPlayers) {
    const std::vector<Hrac> players = {{"Ana, B", 2, 5}, {" Bob", 1, 0}, {"Маша", 4, 11}, {"Tom [2]", 3, 7}};
    const std::string text = zoo::zapis_seznam(players);
    // Quoted name 8, fields 4, line end 2: 14 characters.
    EXPECT_EQ(text.substr(0, 14), "\"Ana, B\",2,5\r\n");
    EXPECT_EQ(zoo::precti_seznam(text), players);

    // LF-only and CR-only line ends of a hand-edited file read the same.
    EXPECT_EQ(zoo::precti_seznam("\"A\",1,0\n\"B\",2,1\r\"C\",3,2"),
              (std::vector<Hrac>{{"A", 1, 0}, {"B", 2, 1}, {"C", 3, 2}}));

    std::string thirty;
    for (int i = 1; i <= 30; ++i) thirty += "\"P" + std::to_string(i) + "\",1,0\r\n";
    const auto read = zoo::precti_seznam(thirty);
    // Stops here on a wrong count, since back() on an empty vector is undefined.
    ASSERT_EQ(read.size(), 24u);
    EXPECT_EQ(read.back().jmeno, "P24");
}

TEST(PlayerFile, NameBoxCharacters) {
    const struct {
        char32_t c;
        bool taken;
    } cases[] = {
        {U'a', true},   {U' ', true},    {U',', true},   {U'Ж', true},  {U'č', true},  {U'\'', true},
        {U'"', false},  {U'[', false},   {U']', false},  {U'\t', false}, {U'\r', false}, {U'\n', false},
        {0x7F, false},  {0x85, false},   {0xDC9A, false},
    };
    // The cast makes a failure print the code as a number.
    for (const auto& c : cases) EXPECT_EQ(zoo::povoleny_znak(c.c), c.taken) << static_cast<unsigned>(c.c);
}

}  // namespace
