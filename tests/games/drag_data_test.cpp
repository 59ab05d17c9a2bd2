// The data files of the drag-and-mark games: what each loader keeps of a file, and
// whether a store can fill a round.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "games/drag/liche_slovo.h"
#include "games/drag/poradi.h"
#include "games/drag/skupiny.h"
#include "games/drag/slabiky.h"
#include "games/drag/spatne_slovo.h"
#include "games/data_hry.h"

namespace {

class DataFiles : public ::testing::Test {
protected:
    void SetUp() override {
        std::string t = (std::filesystem::temp_directory_path() / "zoo-drag-XXXXXX").string();
        ASSERT_TRUE(::mkdtemp(t.data()));
        dir_ = t;
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    // Writes the file and returns its program path.
    std::string file(const std::string& text) {
        std::ofstream(dir_ / "game.dat", std::ios::binary) << text;
        return (dir_ / "game.dat").string();
    }
    std::filesystem::path dir_;
};

TEST_F(DataFiles, LoadersKeepTheirTablesSizeDropACutRecordAndEmptyABadNumber) {
    // Words: more lines than the table are ignored.
    std::string s;
    for (int i = 1; i <= 110; ++i) s += "w" + std::to_string(i) + "\r\n";
    auto w = zoo::hra3::nacti_data(file(s));
    ASSERT_EQ(w.size(), 108u);
    EXPECT_EQ(w[107], "w108");
    // Whole lines, blanks and commas kept; a short file leaves the rest empty.
    w = zoo::hra3::nacti_data(file(" ice cream, \"x\"\r\n\r\nend"));
    EXPECT_EQ(w[0], " ice cream, \"x\"");
    EXPECT_EQ(w[1], "");
    EXPECT_EQ(w[2], "end");
    EXPECT_EQ(w[3], "");

    auto p5 = zoo::hra5::nacti_data(file("\"cat\",1\r\n\"dog\",5\r\n\"pig\",2.5\r\n\"cow\",x\r\n\"hen\",3\r\n\"owl\""));
    ASSERT_EQ(p5.size(), 102u);
    EXPECT_EQ(p5[0].slovo, "cat");
    EXPECT_EQ(p5[0].slabik, 1);
    for (int k : {1, 2, 3}) EXPECT_TRUE(p5[k].prazdna()) << k;
    EXPECT_EQ(p5[4].slovo, "hen");
    EXPECT_TRUE(p5[5].prazdna());  // cut off by the end of the file

    auto p9 = zoo::hra9::nacti_data(file("\"taxi\",9\r\n\"ship\",11\r\n\"red\",0\r\n\"blue\",10"));
    EXPECT_EQ(p9[0].skupina, 9);
    EXPECT_TRUE(p9[1].prazdna());
    EXPECT_TRUE(p9[2].prazdna());
    EXPECT_EQ(p9[3].skupina, 10);

    auto p13 = zoo::hra13::nacti_data(file("\"fruit\",\"chair\",\"apple\",\"pear\",\"plum\",\"lemon\"\r\n\"pets\",\"lion\",\"cat\""));
    ASSERT_EQ(p13.size(), 46u);
    EXPECT_TRUE(p13[0].pouzitelna());
    EXPECT_FALSE(p13[1].pouzitelna());

    auto p15 = zoo::hra15::nacti_data(file("\"hause\",\"We live in a big hause\",\"house\"\r\n\"goed\",\"I goed, yes\""));
    ASSERT_EQ(p15.size(), 100u);
    EXPECT_TRUE(p15[0].pouzitelna());
    EXPECT_EQ(p15[0].radek(), "We live in a big hause. ");
    EXPECT_FALSE(p15[1].pouzitelna());
}

TEST_F(DataFiles, AMissingFileIsUnusable) {
    EXPECT_THROW(zoo::hra9::nacti_data((dir_ / "none.dat").string()), zoo::NepouzitelnaData);
}

// --- whether a round can be dealt -------------------------------------------------

std::vector<zoo::hra5::polozka> syllables(const std::array<int, 4>& perBlock) {
    std::vector<zoo::hra5::polozka> v(102);
    for (int b = 0; b < 4; ++b)
        for (int k = 0; k < perBlock[b]; ++k)
            v[zoo::hra5::kBloky[b].od - 1 + k] = {"b" + std::to_string(b) + "w" + std::to_string(k), b + 1};
    return v;
}

TEST(DrawRules, SyllablesNeedThreeWordsPerBlockBeyondThoseEarlierBlocksMayTake) {
    EXPECT_TRUE(zoo::hra5::lze_rozdat(syllables({3, 3, 3, 3})));
    EXPECT_FALSE(zoo::hra5::lze_rozdat(syllables({30, 31, 32, 2})));  // a block of two words
    EXPECT_FALSE(zoo::hra5::lze_rozdat(syllables({30, 0, 32, 9})));
    // Block 2 holds only block 1's words: block 1 may have dealt them all.
    auto v = syllables({3, 0, 3, 3});
    for (int k = 0; k < 3; ++k) v[30 + k] = {v[k].slovo, 2};
    EXPECT_FALSE(zoo::hra5::lze_rozdat(v));
    v[33] = {"x", 2}, v[34] = {"y", 2}, v[35] = {"z", 2};
    EXPECT_TRUE(zoo::hra5::lze_rozdat(v));
}

std::vector<zoo::hra9::polozka> groups(int perGroup) {
    std::vector<zoo::hra9::polozka> v(150);
    int k = 0;
    for (int g = 1; g <= 10; ++g)
        for (int i = 0; i < perGroup; ++i) v[k++] = {"g" + std::to_string(g) + "w" + std::to_string(i), g};
    return v;
}

TEST(DrawRules, WordGroupsNeedFourWordsOfTheirOwnPerGroup) {
    EXPECT_TRUE(zoo::hra9::lze_rozdat(groups(4)));
    auto v = groups(4);
    v[3] = {};  // group 1 keeps three
    EXPECT_FALSE(zoo::hra9::lze_rozdat(v));
    v[3] = {"g2w0", 1};  // a word group 2 has too: the pool may hold it for group 2
    EXPECT_FALSE(zoo::hra9::lze_rozdat(v));
}

TEST(DrawRules, OddWordNeedsTenUsableItemsWithDifferentGroupWords) {
    std::vector<zoo::hra13::polozka> v(46);
    for (int i = 0; i < 10; ++i)
        v[i] = {"g" + std::to_string(i), "odd", {"m1", "m2", "m3", "m4"}};
    EXPECT_TRUE(zoo::hra13::lze_rozdat(v));
    v[9].skupina = "g0";
    EXPECT_FALSE(zoo::hra13::lze_rozdat(v));
    v[9] = {"g9", "m1x", {"m1", "m2", "m3", "m4"}};  // m1 inside m1x: a row never built
    EXPECT_FALSE(zoo::hra13::lze_rozdat(v));
}

TEST(DrawRules, UsableOddWordItems) {
    struct Case {
        zoo::hra13::polozka p;
        bool ok;
    } cases[] = {
        {{"fruit", "chair", {"apple", "pear", "plum", "lemon"}}, true},
        {{"", "chair", {"apple", "pear", "plum", "lemon"}}, false},
        {{"fruit", "", {"apple", "pear", "plum", "lemon"}}, false},
        {{"fruit", "pear", {"apple", "pear", "plum", "lemon"}}, false},
        {{"fruit", "apples", {"apple", "pear", "plum", "lemon"}}, false},
        {{"fruit", "a,b", {"apple", "pear", "plum", "lemon"}}, false},
        {{"fruit", " chair", {"apple", "pear", "plum", "lemon"}}, false},
        {{"fruit", "arm chair", {"apple", "pear", "plum", "lemon"}}, true},
    };
    for (const auto& c : cases) EXPECT_EQ(c.p.pouzitelna(), c.ok) << c.p.liche;
}

TEST(DrawRules, WrongWordNeedsRowsLeftAfterNineSentencesRuledOthersOut) {
    std::vector<zoo::hra15::polozka> v(100);
    for (int i = 0; i < 10; ++i) v[i] = {"x" + std::to_string(i), "a x" + std::to_string(i) + " b", "y"};
    EXPECT_TRUE(zoo::hra15::lze_rozdat(v));
    v[9] = {"b", "a b", "y"};  // "b" stands in every sentence
    EXPECT_FALSE(zoo::hra15::lze_rozdat(v));
    v[10] = {"q", "a q", "y"};  // whichever nine are dealt, one is left
    EXPECT_TRUE(zoo::hra15::lze_rozdat(v));
}

}  // namespace
