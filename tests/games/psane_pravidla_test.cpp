// The typed games' own rules, without their screens: data files, rounds, row tests.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "app/spolecne.h"
#include "support/files.h"
#include "support/temp_dir.h"
#include "games/typed/chybejici_pismeno.h"
#include "games/typed/diktat.h"
#include "games/typed/pismena.h"
#include "games/typed/slovesa.h"
#include "games/typed/spisovne.h"
#include "games/data_hry.h"
#include "games/typed/kolo.h"
#include "platform/runtime/random.h"
#include "platform/runtime/text.h"

using namespace zoo;
using zoo_test::TempDir;
using zoo_test::writeFile;

namespace {

// Gives each test its own folder, so the data files are written by the test itself and then read
// through the real loaders.
class TypedDataFiles : public ::testing::Test {
protected:
    // Returns the full path as a string, so the call can stand directly as a loader's argument.
    std::string write(const std::string& name, const std::string& text) {
        writeFile(dir_ / name, text);
        return (dir_ / name).string();
    }
    TempDir dir_;
};

// The data file's name in the message of data that cannot make a round, or "".
std::string nepouzitelna(const std::function<void()>& f) {
    // Only NepouzitelnaData is turned into a result; another exception passes through and fails
    // the test.
    try {
        f();
    } catch (const NepouzitelnaData& e) {
        return e.soubor;
    }
    return "";
}

// rozdej returns item numbers counted from 1, so item x has its key at keys[x - 1]. Most of the
// 160 places stay empty, and no round may contain one of those.
TEST(TypedRound, NoKeyTwiceNoEmptyKeyAndTooFewIsRefused) {
    // A fixed seed makes the rounds the same on every run, so a failure can be repeated.
    platform::setRandomSeed(7);
    std::vector<std::string> keys(160);
    const char* words[] = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"};
    for (int k = 0; k < 10; ++k) keys[k * 7] = words[k];
    keys[3] = "a";  // same text as item 1: never both in a round
    for (int r = 0; r < 20; ++r) {
        const auto round = rozdej(keys, 10, "g.dat");
        ASSERT_EQ(round.size(), 10u);
        std::set<std::string> seen;
        for (int x : round) {
            ASSERT_FALSE(keys[x - 1].empty());
            // insert reports false when the text is already in the set, which catches two items
            // with the same text as well as one item dealt twice.
            EXPECT_TRUE(seen.insert(keys[x - 1]).second);
        }
    }
    keys[63] = "";  // "j" gone: nine different words left
    // Ten places are still filled, but "a" stands in two of them. Different texts are what count,
    // so nine cannot make a round of ten.
    EXPECT_EQ(nepouzitelna([&] { rozdej(keys, 10, "g.dat"); }), "g.dat");
}

// The check runs over the whole round, not row by row: box 3, the first of the second row, is
// compared with boxes 2 and 1. So a, b, a is refused, while a, b, c, a passes.
TEST(HeardLetterRules, RoundNeverRepeatsEitherOfTheTwoLettersBefore) {
    platform::setRandomSeed(1);
    for (int r = 0; r < 50; ++r) {
        auto p = vyber_pismena();
        for (int b = 0; b < kPismenBoxu; ++b) {
            ASSERT_TRUE(p[b] >= 1 && p[b] <= 26);
            if (b >= 1) {
                ASSERT_NE(p[b], p[b - 1]);
            }
            if (b >= 2) {
                ASSERT_NE(p[b], p[b - 2]);
            }
        }
    }
}

// Letters are numbers from 1 for a to 26 for z. Blanks around a letter are ignored, but a blank
// alone or an empty box is wrong.
TEST(HeardLetterRules, AnyCaseIsRightABlankIsNot) {
    struct Case {
        const char* typed;
        int letter;
        bool right;
    } cases[] = {{"A", 1, true}, {"b", 2, true}, {"C", 3, true}, {" z ", 26, true},
                 {" ", 1, false}, {"", 1, false}, {"a", 2, false}};
    for (const auto& c : cases) EXPECT_EQ(pismeno_napsano(c.typed, c.letter), c.right) << c.typed;
    EXPECT_EQ(pismena_radku(1, 2, 3), "a b c");
}

TEST_F(TypedDataFiles, MissingLetterWordsKeepTheFirstCharacterAndNeedTheirMark) {
    auto s = nacti_slova_s_pismenem(
        write("game8.dat", "\"ze?ra\",\"b\"\r\n\"cat\",\"x\"\r\n\"?og\",\"dx\"\r\n\"b?\",\"\"\r\n\"cut?\"\r\n"));
    // The list has 160 places however short the file is; places without a usable record keep an
    // empty word, the kind rozdej leaves out.
    ASSERT_EQ(s.size(), 160u);
    EXPECT_EQ(s[0].slovo, "ze?ra");
    EXPECT_EQ(s[0].pismeno, "b");
    EXPECT_EQ(s[1].slovo, "");  // no "?": never dealt
    EXPECT_EQ(s[2].pismeno, "d");
    // An empty letter field is stored as a blank, which the row test below does not accept as an
    // answer.
    EXPECT_EQ(s[3].pismeno, " ");
    EXPECT_EQ(s[4].slovo, "");  // cut short by the end of the file
    EXPECT_NE(nepouzitelna([&] { vyber_slova(s, "game8.dat"); }), "");  // three words cannot fill ten rows
    // A file that cannot be found is reported by the same exception as one with too few words.
    EXPECT_NE(nepouzitelna([&] { nacti_slova_s_pismenem((dir_ / "none.dat").string()); }), "");
    EXPECT_EQ(pred_otaznikem("ze?ra"), "ze");
    EXPECT_EQ(pred_otaznikem("?og"), "");
}

// The last two cases cover a word whose letter was stored as a blank: neither an empty box nor a
// typed blank makes that row right.
TEST(MissingLetterRules, RowTest) {
    EXPECT_TRUE(chybejici_pismeno_spravne("E", "e"));
    EXPECT_TRUE(chybejici_pismeno_spravne(" e", "e"));
    EXPECT_FALSE(chybejici_pismeno_spravne(" ", "e"));
    EXPECT_FALSE(chybejici_pismeno_spravne("", " "));
    EXPECT_FALSE(chybejici_pismeno_spravne(" ", " "));
}

// Blanks before a mark go and one blank follows it, so "a,b,,c" becomes "a, b, , c". A period
// between digits is the exception: "8. 30" closes up to "8.30".
TEST(DictationRules, TypedLinesAreNormalisedAroundPunctuation) {
    struct Case {
        const char* typed;
        const char* normalised;
    } cases[] = {
        {"Yes , I am here . ", "Yes, I am here."},
        {"Dear Tom ,Hello", "Dear Tom, Hello"},
        {"It was 8. 30", "It was 8.30"},
        {"Hello , how are you ?", "Hello, how are you?"},
        {"Stop   !  Now  ,  go", "Stop! Now, go"},
        {"a,b,,c", "a, b, , c"},
        {"", ""},
    };
    // Trim takes off the outer blanks, so the cases settle only the spacing inside the line.
    for (const auto& c : cases)
        EXPECT_EQ(platform::text::Trim(uprav_napsany_radek(c.typed)), c.normalised) << c.typed;
}

TEST(DictationRules, FirstLineMarkDecidesTheSecondLinesCapital) {
    struct Case {
        const char* first;  // typed into line 0
        int line;
        const char* stored;
        const char* expected;
    } cases[] = {
        {"Dear Tom!", 0, "Dear Tom,", "Dear Tom!"},
        {"Dear Tom! ", 1, "thank you.", "Thank you."},
        {"Dear Tom,", 1, "Thank you.", "thank you."},
        {"Dear Tom", 1, "thank you.", "thank you."},
        {"Dear Tom,", 0, "Dear Tom!", "Dear Tom,"},
        {"Dear Tom!", 2, "we went.", "we went."},
        {"!", 0, "", ""},  // an empty line gets no mark
        {"!", 1, "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ocekavany_radek(c.stored, c.line, c.first), c.expected) << c.first << " / " << c.line;
    // The expected line is built from the typed one first, so "Dear Tom!" is right although the
    // file has "Dear Tom,". Spacing around marks is forgiven, but case is not.
    EXPECT_TRUE(radek_diktatu_spravne("Dear Tom!", ocekavany_radek("Dear Tom,", 0, "Dear Tom!")));
    EXPECT_TRUE(radek_diktatu_spravne("Hello , how are you ?", "Hello, how are you?"));
    EXPECT_FALSE(radek_diktatu_spravne("hello, how are you?", "Hello, how are you?"));
    EXPECT_TRUE(radek_diktatu_spravne("", ""));
}

TEST_F(TypedDataFiles, DictationReadsTheFirstTenLinesWhole) {
    std::string text;
    for (int i = 1; i <= 12; ++i) text += " line " + std::to_string(i) + "\r\n";
    auto lines = nacti_diktat(write("d1.dat", text));
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[0], " line 1");
    EXPECT_EQ(nacti_diktat(write("d2.dat", "\r\nsecond\r\n")), (std::vector<std::string>{"", "second"}));
    EXPECT_NE(nepouzitelna([&] { nacti_diktat(write("d3.dat", "")); }), "");
}

TEST(DictationRules, EnterSkipsDisabledLines) {
    std::array<bool, 10> six{true, true, true, true, true, true, false, false, false, false};
    EXPECT_EQ(dalsi_povoleny_radek(0, six), 1);
    EXPECT_EQ(dalsi_povoleny_radek(5, six), 0);
    std::array<bool, 10> one{};
    one[3] = true;
    EXPECT_EQ(dalsi_povoleny_radek(3, one), 3);
    EXPECT_EQ(dalsi_povoleny_radek(9, one), 3);
}

// The fields stand in the file as infinitive, present, future, past, imperative, so the past is
// the fourth and the future the third. A record cut short by the end of the file is left wholly
// empty, even the fields that were there.
TEST_F(TypedDataFiles, VerbsAreReadFieldByField) {
    auto v = nacti_slovesa(write("game11.dat", "\"to go\",\"goes\",\"will go\",\"Paul went\",\"go\"\r\n"
                                               "\"must\",\"0\",\"will have to\",\"Paul had to\",\"-\"\r\n"
                                               "\"to be\",\"is\"\r\n"));
    ASSERT_EQ(v.size(), 80u);
    EXPECT_EQ(v[0].minuly, "Paul went");
    EXPECT_EQ(v[0].budouci, "will go");
    EXPECT_EQ(v[1].pritomny, "0");
    EXPECT_EQ(v[2].infinitiv, "");  // cut short by the end of the file
    EXPECT_NE(nepouzitelna([&] { vyber_slovesa(v, "game11.dat"); }), "");
}

// Figure 5 leaves the text alone, while 6 and 11 put an "a" at the end of its first word, making
// Paul into Paula. Without a blank the whole text is the first word, hence "wenta".
TEST(VerbRules, PastFormFollowsTheFigure) {
    EXPECT_EQ(minuly_tvar("Paul went", 5), "Paul went");
    EXPECT_EQ(minuly_tvar("Paul went", 6), "Paula went");
    EXPECT_EQ(minuly_tvar("Paul had to", 11), "Paula had to");
    EXPECT_EQ(minuly_tvar("went", 6), "wenta");
}

// Case and the number of blanks between words do not matter, but a missing blank does: "Paulwent"
// is wrong.
TEST(VerbRules, FormsIgnoreCaseBlanksAndTheImperativesMark) {
    EXPECT_EQ(najdi_vykricnik_a_smaz_mezery("go   ! now !"), "go! now!");
    struct Case {
        sloupec s;
        const char* typed;
        const char* tag;  // as stored
        bool right;
    } cases[] = {
        {sloupec::rozkazovaci, "go !", "go", true},
        {sloupec::rozkazovaci, "go", "go", true},
        {sloupec::rozkazovaci, "go!!", "go", false},
        {sloupec::minuly, "  PAUL   went ", "Paul went", true},
        {sloupec::minuly, "Paulwent", "Paul went", false},
        {sloupec::pritomny, kBezPritomneho, kBezPritomneho, true},
    };
    for (const auto& c : cases) {
        // Only the imperative's expected form depends on what was typed: "go" gains a "!" if the
        // child wrote one, so both spellings pass, yet "go!!" does not. The other columns compare
        // with the stored form.
        const std::string tag = c.s == sloupec::rozkazovaci ? ocekavany_rozkaz(c.tag, c.typed) : c.tag;
        EXPECT_EQ(tvar_spravne(c.s, c.typed, tag), c.right) << c.typed;
    }
    // The order here is present, past, future, imperative, unlike the data file, where the future
    // comes before the past.
    EXPECT_EQ(tvary_radku(kBezPritomneho, "Paul had to", "will have to", "-"), "---, Paul had to, will have to, -");
}

// The flag says whether the present box can be entered. When it is false, Enter on the imperative
// of row 3 goes to the past of row 4; from row 9 it wraps to row 0.
TEST(VerbRules, EnterRunsAlongTheRowThenToTheNextRowsFirstOpenBox) {
    auto p = dalsi_policko(sloupec::pritomny, 3, true);
    EXPECT_TRUE(p.s == sloupec::minuly && p.radek == 3);
    p = dalsi_policko(sloupec::rozkazovaci, 3, false);
    EXPECT_TRUE(p.s == sloupec::minuly && p.radek == 4);
    p = dalsi_policko(sloupec::rozkazovaci, 9, true);
    EXPECT_TRUE(p.s == sloupec::pritomny && p.radek == 0);
}

// The first and last letters stay and each hidden character, blanks included, becomes one dot, so
// the length is kept. "ch" at the end counts as one letter: "church" gives "c...ch". Nothing is
// hidden in answers as short as "ab".
TEST(StandardFormRules, HintShowsTheOutline) {
    struct Case {
        const char* answer;
        const char* hint;
    } cases[] = {{"church", "c...ch"}, {"cat", "c.t"}, {"going to", "g......o"}, {"CatCh", "C..Ch"},
                 {"a", "a"},         {"ab", "ab"},   {"ch", "ch"},             {"", ""}};
    for (const auto& c : cases) EXPECT_EQ(napoveda(c.answer), c.hint) << c.answer;
    EXPECT_TRUE(spisovne_spravne("  GOING to ", "going to"));
    // Outer blanks and case are forgiven, but a double blank inside is not, unlike in the verb
    // forms.
    EXPECT_FALSE(spisovne_spravne("going  to", "going to"));
    EXPECT_FALSE(spisovne_spravne("", "going to"));
}

}  // namespace

namespace {

// The sample content fills every place and deals rounds.
TEST(TypedSampleData, EveryPlaceIsFilledAndRoundsDeal) {
    const std::string hry = std::string(ZOO_SOURCE_DIR) + "/content/HRY/";
    auto slova = nacti_slova_s_pismenem(hry + "game8.dat");
    // A blank letter would make a row that no typed answer can get right.
    for (const auto& s : slova) EXPECT_FALSE(s.slovo.empty() || s.pismeno == " ");
    EXPECT_EQ(vyber_slova(slova, "game8.dat").size(), 10u);
    auto slovesa = nacti_slovesa(hry + "game11.dat");
    // minuly_tvar puts its "a" before the first blank, so a past form without one would come out
    // like "wenta".
    for (const auto& s : slovesa) EXPECT_NE(s.minuly.find(' '), std::string::npos) << s.infinitiv;
    EXPECT_EQ(vyber_slovesa(slovesa, "game11.dat").size(), 10u);
    auto dvojice = nacti_dvojice(hry + "game14.dat");
    for (const auto& d : dvojice) EXPECT_FALSE(d.nespisovne.empty() || d.spisovne.empty());
    EXPECT_EQ(vyber_dvojice(dvojice, "game14.dat").size(), 10u);
    for (int k = 1; k <= 10; ++k) {
        auto d = nacti_diktat(hry + "d" + std::to_string(k) + ".dat");
        EXPECT_GE(d.size(), 2u);
        // Stored lines must already have the normalised spacing, because typed lines are brought
        // to it: a stored "Hello , Tom" would not match a child's correct "Hello, Tom".
        for (const auto& r : d) EXPECT_EQ(platform::text::Trim(uprav_napsany_radek(r)), r) << r;
    }
}

}  // namespace
