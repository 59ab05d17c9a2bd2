/*
 * Pins down the text helpers with tables of inputs and expected results: numbers to and from text,
 * rounding, trimming, letter case, ordering, character positions and code page 1251. The helpers
 * are called directly and the tests share no state, so they can run in any order. Strings are
 * UTF-8 unless a row spells out raw bytes, and several rows fix what happens to bytes that are not
 * valid UTF-8.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/runtime/text.h"

using namespace platform::text;

// Blanks inside a number are skipped, so " 1 2 3" is 123. D marks an exponent as E does, an
// exponent without digits is ignored, a comma ends the number, and a value too large for a double
// becomes infinity.
TEST(Text, ValReadsUpToTheFirstCharacterThatCannotContinueTheNumber) {
    struct Case {
        const char* in;
        double out;
    } cases[] = {
        {"", 0},          {"99", 99},       {"  42abc", 42},   {"1.5", 1.5},     {"-3", -3},
        {"+7", 7},        {".5", 0.5},      {"5.", 5},         {"12x150", 12},   {" 1 2 3", 123},
        {"1e3", 1000},    {"2D2", 200},     {"1e", 1},         {"abc", 0},       {"-", 0},
        {"3,5", 3},       {"0.333", 0.333}, {"\t8\n", 8},      {"1.2.3", 1.2},   {"1e400", HUGE_VAL},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(Val(c.in), c.out) << '"' << c.in << '"';
}

TEST(Text, StrIsPlainDecimalWithoutBlank) {
    EXPECT_EQ(Str(3LL), "3");
    EXPECT_EQ(Str(-7LL), "-7");
    EXPECT_EQ(Str(3.0), "3");
    EXPECT_EQ(Str(1.5), "1.5");
    EXPECT_EQ(Str(0.25), "0.25");
    EXPECT_EQ(Str(-0.0), "0");
    // Fifteen significant digits are kept.
    EXPECT_EQ(Str(1.0 / 3.0), "0.333333333333333");
    EXPECT_EQ(Str(123456789012.0), "123456789012");
}

TEST(Text, RoundsHalvesToEven) {
    // Only exact halves go to the even neighbour: 269.5 gives 270 but 190.5 gives 190, while
    // 2.5001 goes up to 3. For -0.5 the sign of the zero does not matter, as 0.0 and -0.0 compare
    // equal.
    struct Case {
        double in, out;
    } cases[] = {{269.5, 270}, {190.5, 190}, {0.5, 0},   {1.5, 2},   {2.5, 2},     {-0.5, 0},
                 {-1.5, -2},   {462.5, 462}, {2.4999, 2}, {2.5001, 3}, {-2.6, -3}, {7, 7}};
    for (const auto& c : cases) EXPECT_EQ(roundHalfEven(c.in), c.out) << c.in;
    // The value does not fit a long long, and converting it directly would be undefined behaviour;
    // the result is held at the largest integer.
    EXPECT_EQ(roundToInteger(1e30), std::numeric_limits<long long>::max());
}

TEST(Text, TrimTouchesBlanksOnly) {
    const std::string withNul = std::string("  HD\\zoo") + '\0' + "   ";
    // Trimming stops at the NUL: the three blanks behind it go, the NUL stays.
    EXPECT_EQ(Trim(withNul), std::string("HD\\zoo") + '\0');
    EXPECT_EQ(LTrim("  a  "), "a  ");
    EXPECT_EQ(RTrim("  a  "), "  a");
    EXPECT_EQ(Trim("\ta\t"), "\ta\t");
    EXPECT_EQ(Trim("    "), "");
}

TEST(Text, CaseOfLatinCzechAndCyrillicLetters) {
    // Each pair is checked in both directions, so it may hold only letters that map one to one.
    // The last row has no letters and must come back unchanged.
    struct Case {
        const char *lower, *upper;
    } cases[] = {
        {"zirafy", "ZIRAFY"},
        {"příliš žluťoučký kůň úpěl ďábelské ódy", "PŘÍLIŠ ŽLUŤOUČKÝ KŮŇ ÚPĚL ĎÁBELSKÉ ÓDY"},
        {"съешь же ещё этих мягких булок", "СЪЕШЬ ЖЕ ЕЩЁ ЭТИХ МЯГКИХ БУЛОК"},
        {"ґєії ўђљњћџ", "ҐЄІЇ ЎЂЉЊЋЏ"},
        {"àéîõüÿ", "ÀÉÎÕÜŸ"},
        {"1,2 - ×÷", "1,2 - ×÷"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UCase(c.lower), c.upper);
        EXPECT_EQ(LCase(c.upper), c.lower);
    }
    // Bytes that are not UTF-8 pass through untouched.
    EXPECT_EQ(UCase("a\xFF" "b"), "A\xFF" "B");
}

TEST(Text, NoCaseComparisonOrdersLikeTheSortedList) {
    EXPECT_TRUE(equalNoCase("Наташа", "НАТАША"));
    EXPECT_TRUE(equalNoCase("Žofie", "žOFIE"));
    // A trailing blank counts as a difference.
    EXPECT_FALSE(equalNoCase("Ana", "Ana "));
    EXPECT_LT(compareNoCase("car", "Carpet"), 0);  // a beginning comes first
    EXPECT_GT(compareNoCase("Banana", "apple"), 0);
    EXPECT_EQ(compareNoCase("Apple", "aPPLE"), 0);

    std::vector<std::string> words = {"cat", "Apple", "carpet", "apple", "Car", "banana", "ant"};
    // Apple and apple are equal without regard to case, and std::sort does not keep the order of
    // equal elements, so the comparison must break the tie itself.
    std::sort(words.begin(), words.end(),
              [](const std::string& a, const std::string& b) { return compareNoCaseStable(a, b) < 0; });
    EXPECT_EQ(words, (std::vector<std::string>{"ant", "Apple", "apple", "banana", "Car", "carpet", "cat"}));
}

TEST(Text, CharacterPositionsCountCharactersNotBytes) {
    const std::string s = "Миша, класс 3";
    EXPECT_EQ(Len(s), 13u);
    EXPECT_EQ(Left(s, 4), "Миша");
    EXPECT_EQ(Right(s, 7), "класс 3");
    // Positions start at 1: four letters, a comma and a blank come first, so the word begins at 7.
    EXPECT_EQ(Mid(s, 7, 5), "класс");
    EXPECT_EQ(Mid(s, 7), "класс 3");
    // A start beyond the end gives an empty string.
    EXPECT_EQ(Mid(s, 20, 2), "");
    EXPECT_EQ(InStr(1, s, "класс"), 7u);
    // The search starts one character after the only match begins; 0 means not found.
    EXPECT_EQ(InStr(8, s, "класс"), 0u);
    EXPECT_EQ(Asc("Ж"), U'Ж');
    EXPECT_EQ(Chr(U'ж'), "ж");
    EXPECT_EQ(Len("a\xC3"), 2u);  // a cut sequence counts as one character
}

TEST(Text, CodePage1251RoundTripsEveryByte) {
    std::string all;
    // The range includes NUL and the one byte that code page 1251 leaves unassigned, and both must
    // survive the round trip.
    for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
    const std::string utf8 = cp1251ToUtf8(all);
    EXPECT_TRUE(isValidUtf8(utf8));
    // Stops the test here if the conversion fails, because the next line reads the optional's
    // value.
    ASSERT_TRUE(utf8ToCp1251(utf8).has_value());
    EXPECT_EQ(*utf8ToCp1251(utf8), all);

    EXPECT_EQ(cp1251ToUtf8("\xCC\xE8\xF8\xE0 \xA8\xB8 \xB9"), "Миша Ёё №");
    EXPECT_FALSE(utf8ToCp1251("Nelze umístit více").has_value());  // í is not in 1251
    // A leading UTF-8 byte order mark is dropped.
    EXPECT_EQ(decodeFileText("\xEF\xBB\xBF" "abc"), "abc");
    EXPECT_EQ(decodeFileText("\xC0\xED\xFF"), "Аня");          // not UTF-8: read as 1251
    // Decided per line: one stray byte leaves the other lines' UTF-8 alone.
    EXPECT_EQ(decodeFileText("[Миша]\r\n\xC0\xED\xFF\r\nx=\xD0\x9C"), "[Миша]\r\nАня\r\nx=М");
    EXPECT_EQ(decodeFileText("Аня"), "Аня");                   // valid UTF-8 stays
    EXPECT_FALSE(isValidUtf8("\xED\xA0\x80"));                 // a surrogate
    EXPECT_FALSE(isValidUtf8("\xC0\xAF"));                     // an overlong form
}
