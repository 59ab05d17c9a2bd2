// The rounds of the drag-and-mark games, the answer lines of the word groups and
// the row tests, on stores the tests build.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "games/drag/liche_slovo.h"
#include "games/drag/poradi.h"
#include "games/drag/skupiny.h"
#include "games/drag/slabiky.h"
#include "games/drag/spatne_slovo.h"
#include "platform/runtime/random.h"

namespace {

TEST(Rounds, AlphabeticalDealsTenDifferentWordsAndNeverAnEmptyEntry) {
    std::vector<std::string> v(108);
    // Twelve filled entries among 108, but only eleven different words, since i = 0 and i = 11
    // both give "w0". A draw that took entries without looking at their text could repeat "w0" or
    // return a blank.
    for (int i = 0; i < 12; ++i) v[i * 9] = "w" + std::to_string(i % 11);
    for (int seed = 0; seed < 50; ++seed) {
        platform::setRandomSeed(seed);
        auto r = zoo::hra3::vyber_otazky(v);
        std::set<std::string> s(r.begin(), r.end());
        EXPECT_EQ(s.size(), 10u);
        EXPECT_FALSE(s.count(""));
    }
}

TEST(Rounds, AlphabeticalRowTestIgnoresOnlyLetterCase) {
    EXPECT_TRUE(zoo::hra3::radek_spravne("Apple", "Apple"));
    EXPECT_TRUE(zoo::hra3::radek_spravne("apple", "Apple"));
    EXPECT_FALSE(zoo::hra3::radek_spravne("apple ", "apple"));
    // A prefix is not enough: the whole word has to match, just as the trailing blank above counts
    // as a difference.
    EXPECT_FALSE(zoo::hra3::radek_spravne("app", "apple"));
}

TEST(Rounds, SyllablesDealThreeWordsOfEachCountAndOnlyAnExactSymbolIsRight) {
    std::vector<zoo::hra5::polozka> v(102);
    // The block limits count from 1 and include both ends, hence v[k - 1]. Every third entry stays
    // empty, so the draw meets gaps inside each block.
    for (int b = 0; b < 4; ++b)
        for (int k = zoo::hra5::kBloky[b].od; k <= zoo::hra5::kBloky[b].po; ++k)
            if (k % 3) v[k - 1] = {"w" + std::to_string(k), b + 1};
    for (int seed = 0; seed < 50; ++seed) {
        platform::setRandomSeed(seed);
        auto r = zoo::hra5::vyber_otazky(v);
        std::map<int, int> count;
        std::set<std::string> s;
        for (const auto& p : r) ++count[p.slabik], s.insert(p.slovo);
        // Comparing the whole map also catches a stray key: one empty entry dealt would add a
        // count outside 1 to 4.
        EXPECT_EQ(count, (std::map<int, int>{{1, 3}, {2, 3}, {3, 3}, {4, 3}}));
        EXPECT_EQ(s.size(), 12u);
    }
    EXPECT_TRUE(zoo::hra5::slovo_spravne(3, 3));
    EXPECT_FALSE(zoo::hra5::slovo_spravne(3, 2));
    // Zero against zero is wrong although the two are equal, so a plain comparison of the numbers
    // would not do.
    EXPECT_FALSE(zoo::hra5::slovo_spravne(0, 0));
}

// Five words for each of the ten groups, packed from the start: group g fills indexes 5(g - 1) to
// 5g - 1, so "g3w0" is at 10. The last 100 entries stay empty.
std::vector<zoo::hra9::polozka> groupStore() {
    std::vector<zoo::hra9::polozka> v(150);
    int k = 0;
    for (int g = 1; g <= 10; ++g)
        for (int i = 0; i < 5; ++i) v[k++] = {"g" + std::to_string(g) + "w" + std::to_string(i), g};
    return v;
}

// With five words a group and at most three of them in the pool, at least two remain from which a
// prompt can be taken.
TEST(Rounds, WordGroupsPoolHoldsAtMostThreeOfAGroupAndPromptsComeFromTheirGroup) {
    auto v = groupStore();
    for (int seed = 0; seed < 50; ++seed) {
        platform::setRandomSeed(seed);
        auto r = zoo::hra9::vyber_otazky(v);
        std::map<int, int> count;
        std::set<std::string> pool;
        for (const auto& p : r.bazen) ++count[p.skupina], pool.insert(p.slovo);
        EXPECT_EQ(pool.size(), 10u);
        for (auto [g, n] : count) EXPECT_LE(n, 3) << g;
        for (int i = 0; i < 10; ++i) {
            // Prompt i belongs to group i + 1. The prefix is two characters long, and three for
            // the last row, where "g10" is compared.
            EXPECT_EQ(r.zadani[i].substr(0, 2 + (i == 9)), "g" + std::to_string(i + 1)) << r.zadani[i];
            // Prompt i is checked against pool places 0 to i only; the test says nothing about a
            // match with a later place.
            for (int j = 0; j <= i; ++j) EXPECT_NE(r.zadani[i], r.bazen[j].slovo);
        }
    }
}

// Every character 10 pixels wide.
int width10(const std::string& s) { return static_cast<int>(s.size()) * 10; }

TEST(AnswerLines, WordsJoinAndComeBack) {
    using zoo::hra9::pridej;
    // A line ends in one blank. Adding a word turns that blank into ", " and puts a new one at the
    // end, so code that reads or builds a line has to count on it.
    EXPECT_EQ(pridej("", "cat"), "cat ");
    EXPECT_EQ(pridej("cat ", "dog"), "cat, dog ");
    EXPECT_EQ(pridej("cat, dog ", "pig"), "cat, dog, pig ");
    EXPECT_EQ(zoo::hra9::slova("cat, dog, pig "), (std::vector<std::string>{"cat", "dog", "pig"}));

    // "first, second, third ": first 0..50, ", " 50..70, second 70..130, third 150..200.
    const std::string line = "first, second, third ";
    struct Case {
        int x;
        const char* word;  // nullptr: nothing taken
        const char* rest;
    } cases[] = {
        {0, "first", "second, third "},   {50, "first", "second, third "}, {60, nullptr, ""},
        {70, "second", "first, third "},  {130, "second", "first, third "}, {140, nullptr, ""},
        {150, "third", "first, second "}, {200, "third", "first, second "}, {201, nullptr, ""},
    };
    // Both edges of a word belong to it: 50 still takes "first" and 70 already takes "second",
    // while 60 falls on the separator. Taking the middle word joins its neighbours again with a
    // single ", ".
    for (const auto& c : cases) {
        // The width function is passed in, so the pixel positions can be worked out by hand
        // without a font.
        auto r = zoo::hra9::vezmi_zpet(line, c.x, width10);
        if (!c.word) {
            EXPECT_FALSE(r) << c.x;
            continue;
        }
        ASSERT_TRUE(r) << c.x;
        EXPECT_EQ(r->slovo, c.word);
        EXPECT_EQ(r->novy_radek, c.rest);
    }
    auto only = zoo::hra9::vezmi_zpet("cat ", 5, width10);
    ASSERT_TRUE(only);
    // Taking the last word leaves an empty line, not a lone blank, so the next word added starts
    // afresh as in pridej("", "cat").
    EXPECT_EQ(only->novy_radek, "");
    EXPECT_FALSE(zoo::hra9::vezmi_zpet("", 0, width10));
}

TEST(AnswerLines, ALineIsRightOnlyWithEveryPoolWordOfItsGroupAsAWordOfItsOwn) {
    // Row 0 answers for group 1, whose pool words are "cat" and "dog"; "red" belongs to row 1. The
    // order of words on the line does not matter.
    zoo::hra9::kolo k;
    k.bazen[0] = {"cat", 1};
    k.bazen[4] = {"dog", 1};
    k.bazen[7] = {"red", 2};
    EXPECT_TRUE(zoo::hra9::radek_spravne("dog, cat ", k, 0));
    EXPECT_FALSE(zoo::hra9::radek_spravne("dog ", k, 0));
    // "cat" left in the pool: "cats" on the line does not stand for it.
    EXPECT_FALSE(zoo::hra9::radek_spravne("cats, dog ", k, 0));
    EXPECT_FALSE(zoo::hra9::radek_spravne("red ", k, 0));
    EXPECT_TRUE(zoo::hra9::radek_spravne("cat ", k, 2));  // a group without pool words
    // The answer lists the group's words in pool order, with a blank on either side.
    EXPECT_EQ(zoo::hra9::spravna_odpoved(k, 0), " cat, dog ");
    EXPECT_EQ(zoo::hra9::spravna_odpoved(k, 2), "");
}

// Twelve usable items at indexes 0, 3, ... 33 with empty ones between. The "zz" prefix keeps the
// odd word from being part of a member, which would make the item unusable.
std::vector<zoo::hra13::polozka> oddStore() {
    std::vector<zoo::hra13::polozka> v(46);
    for (int i = 0; i < 12; ++i) {
        std::string g = std::to_string(i);
        v[i * 3] = {"group" + g, "zz" + g, {"a" + g, "b" + g, "c" + g, "d" + g}};
    }
    return v;
}

TEST(Rounds, OddWordRowsHoldTheirItemsFiveWordsAndTheGroupWordsAreShuffled) {
    auto v = oddStore();
    for (int seed = 0; seed < 30; ++seed) {
        platform::setRandomSeed(seed);
        auto r = zoo::hra13::vyber_otazky(v);
        // Both lists hold item numbers counted from 1. Equal multisets mean that each row's group
        // word is somewhere on the screen, whatever the order.
        std::multiset<int> rows(r.polozka_radku.begin(), r.polozka_radku.end());
        std::multiset<int> groups(r.polozka_skupiny.begin(), r.polozka_skupiny.end());
        EXPECT_EQ(rows, groups);
        EXPECT_EQ(std::set<int>(rows.begin(), rows.end()).size(), 10u);
        for (int i = 0; i < 10; ++i) {
            const auto& p = v[r.polozka_radku[i] - 1];
            std::vector<std::string> w{p.cleny[0], p.cleny[1], p.cleny[2], p.cleny[3], p.liche};
            std::vector<std::string> got;
            std::string t = r.radek[i];
            ASSERT_EQ(t.back(), ' ');
            // The closing blank has to go before the split, or the last word would be "d0 " and
            // match nothing.
            t.pop_back();
            for (std::size_t a = 0;;) {
                std::size_t b = t.find(", ", a);
                got.push_back(t.substr(a, b == std::string::npos ? b : b - a));
                if (b == std::string::npos) break;
                a = b + 2;
            }
            // The place of the odd word in the row is free, so both lists are sorted before they
            // are compared.
            std::sort(w.begin(), w.end());
            std::sort(got.begin(), got.end());
            EXPECT_EQ(got, w);
        }
    }
}

// The first number is the item whose group word was put on the row, the second the row's own item.
// Item 1 is "group0" with "zz0"; item 4 is the next filled one, at index 3.
TEST(Rounds, OddWordRowTestAndAnswer) {
    auto v = oddStore();
    EXPECT_TRUE(zoo::hra13::radek_spravne(1, 1, "zz0 ", v));
    EXPECT_FALSE(zoo::hra13::radek_spravne(1, 1, "zz0 a0 ", v));
    EXPECT_FALSE(zoo::hra13::radek_spravne(1, 1, "", v));
    EXPECT_FALSE(zoo::hra13::radek_spravne(4, 1, "zz0 ", v));
    // The answer names only what was wrong: here the group word, next both parts joined by ", ",
    // then the odd word alone.
    EXPECT_EQ(zoo::hra13::spravna_odpoved(4, 1, "zz0 ", v), "group word - group0");
    EXPECT_EQ(zoo::hra13::spravna_odpoved(4, 1, "", v), "group word - group0, odd - zz0");
    EXPECT_EQ(zoo::hra13::spravna_odpoved(1, 1, "a0 ", v), "odd - zz0");
}

TEST(Rounds, WrongWordNeverDealsAWrongWordThatAnEarlierSentenceHolds) {
    std::vector<zoo::hra15::polozka> v(100);
    for (int i = 0; i < 30; ++i) v[i * 3] = {"w" + std::to_string(i), "a w" + std::to_string(i) + " b", "r"};
    // The search is for a substring, so order matters: once "a w12 b" is dealt "w1" is ruled out,
    // but "a w1 b" does not rule out "w12".
    v[1] = {"w1", "w1 w2", "r"};  // rules out w2 ("w2" and "w12" ... hold "w1" and "w2")
    for (int seed = 0; seed < 30; ++seed) {
        platform::setRandomSeed(seed);
        auto r = zoo::hra15::vyber_otazky(v);
        // Each sentence here holds its own wrong word, so this check also fails if one item is
        // dealt twice.
        for (int i = 0; i < 10; ++i)
            for (int j = 0; j < i; ++j)
                EXPECT_EQ(v[r[j] - 1].radek().find(v[r[i] - 1].spatne), std::string::npos) << seed;
    }
}

TEST(Rounds, WrongWordRowTest) {
    const zoo::hra15::polozka p{"hause", "We live in a big hause", "house"};
    struct Case {
        const char* typed;
        const char* underlined;
        bool right;
        const char* listAfter;
    } cases[] = {
        {"house", "hause ", true, "hause "},
        {"  HoUsE ", "hause ", true, "hause "},
        {"house", "hause. ", true, "hause"},      // the last word, with its period
        {"houses", "hause. ", false, "hause"},
        {"house", "Hause ", false, "Hause "},     // the underline is case-sensitive
        {"house", "big hause ", false, "big hause "},
        {"house", "", false, ""},
    };
    for (const auto& c : cases) {
        // The row test changes the list it is given, so each case needs its own copy. "hause. "
        // comes back as "hause", even when the typed word is wrong.
        std::string list = c.underlined;
        EXPECT_EQ(zoo::hra15::radek_spravne(c.typed, list, p), c.right) << c.typed << "|" << c.underlined;
        EXPECT_EQ(list, c.listAfter);
    }
    EXPECT_EQ(zoo::hra15::spravna_odpoved("houses", "big ", p), "right word - house, wrong word - hause");
    // The typed word passes despite its blank and capitals, so only the underlined part is
    // corrected.
    EXPECT_EQ(zoo::hra15::spravna_odpoved(" HOUSE", "big ", p), "wrong word - hause");
}

}  // namespace
