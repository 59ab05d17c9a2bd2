// The pen and eraser rules of the odd-word and wrong-word games: which word a
// click hits, the underlined list, and where the line and the eraser's strip lie.
#include <gtest/gtest.h>

#include "games/drag/pero.h"

namespace {

// Every character is 10 wide, so an edge is ten times its index: in "cat, dog" the d is character
// 5 and dog starts at 50.
int width10(const std::string& s) { return static_cast<int>(s.size()) * 10; }

struct Hit {
    int x;
    const char* word;  // nullptr: no word
};

// The failure text's z->slovo is evaluated only when EXPECT_FALSE fails, which means z holds a
// word, so an empty result is not dereferenced.
void expectHits(const std::string& row, const zoo::pravidla_pera& p, std::initializer_list<Hit> hits) {
    for (const Hit& h : hits) {
        auto z = zoo::slovo_na_x(row, h.x, width10, p);
        if (!h.word)
            EXPECT_FALSE(z) << row << " @" << h.x << " hit " << z->slovo;
        else
            EXPECT_EQ(z ? z->slovo : "<none>", h.word) << row << " @" << h.x;
    }
}

TEST(Pen, OddWordRowsHitWordsBetweenCommasEdgesIncluded) {
    // "cat, dog, pig ": cat 0..30, ", " 30..50, dog 50..80, pig 100..130, blank behind.
    expectHits("cat, dog, pig ", zoo::pero_hra13(),
               {{0, "cat"}, {30, "cat"}, {40, nullptr}, {50, "dog"}, {80, "dog"}, {90, nullptr},
                {100, "pig"}, {130, "pig"}, {135, nullptr}, {500, nullptr}});
    // A last word with a blank ends at it.
    expectHits("cat, ice cream ", zoo::pero_hra13(), {{60, "ice"}, {90, nullptr}});
    // 60 falls inside dog, characters 5 to 7, so od is its left edge 50 and po its right edge 80,
    // without the blank behind.
    auto z = zoo::slovo_na_x("cat, dog ", 60, width10, zoo::pero_hra13());
    ASSERT_TRUE(z);
    EXPECT_EQ(z->od, 50);
    EXPECT_EQ(z->po, 80);
}

// Only blanks divide words here, so the period belongs to "home." and 119 still hits it, while
// both edges, 70 and 120, are outside.
TEST(Pen, WrongWordSentencesHitWordsBetweenBlanksEdgesExcluded) {
    // "I goed home. ": I 0..10, goed 20..60, home. 70..120.
    expectHits("I goed home. ", zoo::pero_hra15(),
               {{0, nullptr}, {5, "I"}, {10, nullptr}, {15, nullptr}, {20, nullptr}, {21, "goed"}, {59, "goed"},
                {60, nullptr}, {71, "home."}, {119, "home."}, {120, nullptr}, {125, nullptr}, {400, nullptr}});
}

TEST(Pen, UnderlinedListsKeepWordsOnceAndTheEraserTakesOneWithItsBlank) {
    const auto& a = zoo::pero_hra13();
    const auto& b = zoo::pero_hra15();
    EXPECT_TRUE(zoo::je_podtrzeno("pear ", "pear", a));
    EXPECT_TRUE(zoo::je_podtrzeno("pears ", "pear", a));  // a piece of the list
    // Under these rules a whole word must match, so "pears " does not count as holding "pear".
    EXPECT_FALSE(zoo::je_podtrzeno("pears ", "pear", b));
    EXPECT_TRUE(zoo::je_podtrzeno("pear ", "pear", b));
    EXPECT_TRUE(zoo::je_podtrzeno("big pear ", "pear", b));
    EXPECT_FALSE(zoo::je_podtrzeno("", "pear", b));

    // Each listed word is followed by one blank, which goes with the word. "big bi " without "bi"
    // must leave "big ": cutting at the first "bi" found would damage "big" instead.
    struct Case {
        const zoo::pravidla_pera* p;
        const char* list;
        const char* word;
        const char* after;  // nullptr: not held
    } cases[] = {
        {&a, "cat dog ", "cat", "dog "}, {&a, "cat dog ", "dog", "cat "}, {&a, "cat ", "dog", nullptr},
        {&b, "cat dog ", "cat", "dog "}, {&b, "cat dog ", "dog", "cat "}, {&b, "cat. dog ", "dog", "cat. "},
        {&b, "big bi ", "bi", "big "},   {&b, "big ", "bi", nullptr},
    };
    for (const auto& c : cases) {
        auto r = zoo::bez_slova(c.list, c.word, *c.p);
        if (!c.after)
            EXPECT_FALSE(r) << c.list << "-" << c.word;
        else
            EXPECT_EQ(r.value_or("<none>"), c.after) << c.list << "-" << c.word;
    }
}

TEST(Pen, TheUnderlineStopsBeforeAFinalPeriodOnlyInSentences) {
    zoo::zasazene_slovo z{"home.", 70, 120};
    // The period of "home." is 10 wide, so the line ends at 120 - 10 = 110; the odd-word rules
    // keep the full 120.
    auto l15 = zoo::cara(z, width10, zoo::pero_hra15());
    EXPECT_EQ(l15.x1, 70);
    EXPECT_EQ(l15.x2, 110);
    EXPECT_EQ(l15.y, 2);
    EXPECT_EQ(zoo::cara(z, width10, zoo::pero_hra13()).x2, 120);
    EXPECT_EQ(zoo::cara({"go", 0, 20}, width10, zoo::pero_hra15()).x2, 20);
    // The strip reaches past the word on both sides (69 to 122 around 70 to 120) and covers rows
    // -1 to 3, which include the underline at y = 2.
    auto s = zoo::pruh_gumy(z);
    EXPECT_EQ(s.x, 69);
    EXPECT_EQ(s.y, -1);
    EXPECT_EQ(s.w, 53);
    EXPECT_EQ(s.h, 5);
}

}  // namespace
