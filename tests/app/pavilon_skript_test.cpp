// The pavilion script reader: what each line reads as, where it fails, and how a
// script's blocks are cut.
#include <gtest/gtest.h>

#include "app/skripty/pavilon.h"
#include "platform/runtime/runtime_error.h"

namespace {

using zoo::skripty::Klic;
namespace err = platform::err;

// One command as the table writes it: its fields, or the error number it fails with.
struct Ocekavany {
    // No default, so each row of the table names its keyword, even one that expects a failure.
    Klic klic;
    // Fields a row doesn't name stay 0 and are still compared on success. So the row
    // "NUM_OF_SOURCES=3" also states that the 3 is not kept in k, and "SHOW:1,2,100" that its
    // first number is not reported.
    int k = 0, x = 0, y = 0, w = 0, h = 0, snimek = 0, interval = 0;
    double nasobitel = 0;
    const char* text = "";
    const char* cil = "";
    // -1 stands for no block, the same value cislo_bloku gives for an empty tag.
    int blok = -1;
    // 0 means the command is expected to read without an error.
    int chyba = 0;
};

// Compares the error first and the fields after it. An absent error counts as 0, so one comparison
// covers success, failure and the wrong error number.
void porovnej(const zoo::skripty::Prikaz& p, const Ocekavany& o) {
    EXPECT_EQ(p.klic, o.klic);
    // A failed ASSERT leaves only this helper, so the calling loop still goes on to the remaining
    // rows.
    ASSERT_EQ(p.chyba ? p.chyba->cislo : 0, o.chyba) << (p.chyba ? p.chyba->zprava : "no error");
    // Rows that expect an error say nothing about the fields, so whatever was read before the
    // failure is not compared.
    if (o.chyba) return;
    EXPECT_EQ(p.k, o.k);
    EXPECT_EQ(p.x, o.x);
    EXPECT_EQ(p.y, o.y);
    EXPECT_EQ(p.w, o.w);
    EXPECT_EQ(p.h, o.h);
    EXPECT_EQ(p.snimek, o.snimek);
    EXPECT_EQ(p.interval, o.interval);
    EXPECT_DOUBLE_EQ(p.nasobitel, o.nasobitel);
    EXPECT_EQ(p.text, o.text);
    EXPECT_EQ(p.cil, o.cil);
    EXPECT_EQ(p.blok, o.blok);
}

TEST(PavilionScriptReader, EachKeywordReadsItsFields) {
    struct Pripad {
        const char* radek;
        Ocekavany prikaz;
    };
    // Ranges differ by field: a coordinate of 40000 overflows, while a SHOW interval is accepted
    // at 65535 and overflows at 65536. Text is stored in upper case, and for PLAY_SND text holds
    // the whole path but cil only the part after the last backslash: "\SUB\ok.wav" gives
    // "\SUB\OK.WAV" and "OK.WAV". Designated initialisers must follow the order in which Ocekavany
    // declares its fields.
    const Pripad pripady[] = {
        {"NUM_OF_SOURCES=3", {.klic = Klic::NumOfSources}},
        {"HOT_SPOT_1=300,120,80,60", {.klic = Klic::HotSpot, .k = 1, .x = 300, .y = 120, .w = 80, .h = 60}},
        {"hot_spot_12 = -5, 7 ,0,1", {.klic = Klic::HotSpot, .k = 12, .x = -5, .y = 7, .w = 0, .h = 1}},
        {"HOT_SPOT_1=0.5,1.5,2.5,3", {.klic = Klic::HotSpot, .k = 1, .x = 0, .y = 2, .w = 2, .h = 3}},  // halves to even
        {"HOT_SPOT_2=10,X,20,20", {.klic = Klic::HotSpot, .chyba = err::TypeMismatch}},
        {"HOT_SPOT_3=10,10", {.klic = Klic::HotSpot, .chyba = err::TypeMismatch}},  // fields missing
        {"HOT_SPOT_3=12x,10,1,1", {.klic = Klic::HotSpot, .chyba = err::TypeMismatch}},
        {"HOT_SPOT_3=40000,10,1,1", {.klic = Klic::HotSpot, .chyba = err::Overflow}},
        {"HOT_SPOT_3=1,1,-1,1", {.klic = Klic::HotSpot, .chyba = err::Overflow}},
        {"HOT_SPOT_99999=1,1,1,1", {.klic = Klic::HotSpot, .chyba = err::Overflow}},
        {"MOUSE_CLICK_1=PLAY_ANIM_12", {.klic = Klic::MouseClick, .k = 1, .text = "12", .blok = 12}},
        {"MOUSE_CLICK_4=A_B", {.klic = Klic::MouseClick, .k = 4, .text = "", .blok = -1}},
        {"MOUSE_CLICK_0=PLAY_ANIM_1", {.klic = Klic::MouseClick, .chyba = err::ControlArrayElementMissing}},
        {"SOURCE_2=\\anim1.", {.klic = Klic::Source, .k = 2, .text = "\\ANIM1."}},
        {"MPLY=1.5", {.klic = Klic::Mply, .nasobitel = 1.5}},
        {"MPLY=abc", {.klic = Klic::Mply, .chyba = err::TypeMismatch}},
        {"ANIM_SCRIPT_7", {.klic = Klic::AnimScript, .k = 7}},
        {"PLAY_SND=\\SUB\\ok.wav", {.klic = Klic::PlaySnd, .text = "\\SUB\\OK.WAV", .cil = "OK.WAV"}},
        {"PLAY_SND=\\DETI.DAT", {.klic = Klic::PlaySnd, .chyba = err::PathFileAccess}},
        {"PLAY_SND=\\C:X.WAV", {.klic = Klic::PlaySnd, .chyba = err::PathFileAccess}},
        {"PLAY_SND=\\SUB\\", {.klic = Klic::PlaySnd, .chyba = err::PathFileAccess}},
        {"PLAY_SND=\\PRUVODCE.zvk", {.klic = Klic::PlaySnd, .chyba = err::PathFileAccess}},
        {"PLAY_SND=", {.klic = Klic::PlaySnd, .chyba = err::PathFileAccess}},
        {"ANIM_DEST=300,120", {.klic = Klic::AnimDest, .x = 300, .y = 120}},
        {"ANIM_SIZE=2048,1", {.klic = Klic::AnimSize, .w = 2048, .h = 1}},
        {"ANIM_SIZE=99999,10", {.klic = Klic::AnimSize, .chyba = err::Overflow}},
        {"OPEN:3", {.klic = Klic::Open, .k = 3}},
        {"OPEN:", {.klic = Klic::Open, .chyba = err::TypeMismatch}},
        {"SHOW:1,2,100", {.klic = Klic::Show, .snimek = 2, .interval = 100}},
        {"SHOW:1,2,65535,X", {.klic = Klic::Show, .snimek = 2, .interval = 65535}},
        {"SHOW:1,2,65536", {.klic = Klic::Show, .chyba = err::Overflow}},
        {"SHOW:5,2,zz", {.klic = Klic::Show, .chyba = err::TypeMismatch}},
        {"NEW_BG:2", {.klic = Klic::NewBg, .snimek = 2}},
        {"CLOSE:1", {.klic = Klic::Close}},
        {"DIS_SPOT_3", {.klic = Klic::DisSpot, .k = 3}},
        {"DIS_SPOT_0", {.klic = Klic::DisSpot, .chyba = err::ControlArrayElementMissing}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.radek);
        const zoo::skripty::Radek r = zoo::skripty::precti_radek(p.radek);
        // A command that fails is still listed, so rows with errors also expect one entry.
        // Stopping here keeps the index below in range.
        ASSERT_EQ(r.prikazy.size(), 1u);
        porovnej(r.prikazy[0], p.prikaz);
    }
}

TEST(PavilionScriptReader, LinesAsAWhole) {
    struct Pripad {
        const char* radek;
        const char* text;
        bool komentar;
        // Includes the command that failed. The last row has three keywords but one command,
        // because reading stops at the bad HOT_SPOT.
        std::size_t prikazu;  // commands read
        // Counted over the whole line, whether or not reading got that far.
        int klicu;            // keywords found
        // Among these rows only a SHOW without a comma after its interval holds; "SHOW:1,1,100,"
        // does not.
        bool drzi;
    };
    const Pripad pripady[] = {
        {"show:1,1,100", "SHOW:1,1,100", false, 1, 1, true},
        {"SHOW:1,1,100,; no hold", "SHOW:1,1,100,; NO HOLD", false, 1, 1, false},
        {"  ; SHOW:1,1,100", "  ; SHOW:1,1,100", true, 0, 0, false},
        {"", "", false, 0, 0, false},
        {"nothing to do", "NOTHING TO DO", false, 0, 0, false},
        // Every keyword of a line runs, in table order, up to the first that fails.
        {"ANIM_DEST=1,2 MPLY=2", "ANIM_DEST=1,2 MPLY=2", false, 2, 2, false},
        {"HOT_SPOT_1=X,0,1,1 MPLY=2 CLOSE:", "HOT_SPOT_1=X,0,1,1 MPLY=2 CLOSE:", false, 1, 3, false},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.radek);
        const zoo::skripty::Radek r = zoo::skripty::precti_radek(p.radek);
        EXPECT_EQ(r.text, p.text);
        EXPECT_EQ(r.komentar, p.komentar);
        EXPECT_EQ(r.prikazy.size(), p.prikazu);
        EXPECT_EQ(r.pocet_klicu, p.klicu);
        EXPECT_EQ(r.drzi, p.drzi);
    }
    // MPLY stands second in the line but comes out first, so a script can't rely on the order in
    // which it writes keywords on one line.
    const auto r = zoo::skripty::precti_radek("ANIM_DEST=1,2 MPLY=2");
    EXPECT_EQ(r.prikazy[0].klic, Klic::Mply);  // table order, not line order
    EXPECT_EQ(r.prikazy[1].klic, Klic::AnimDest);
}

TEST(PavilionScriptReader, HotSpotTagsNameBlocks) {
    // More lenient than the line reader: leading digits count, so "7X" is 7, and text without any
    // is 0 instead of an error. Halves go to even, 2.5 to 2 and 3.5 to 4, and 32768 is out of
    // range and reads as no block.
    const std::pair<const char*, int> pripady[] = {
        {"", -1}, {"12", 12}, {"2.5", 2}, {"3.5", 4}, {"-1", -1}, {"32768", -1}, {"ABC", 0}, {"7X", 7},
    };
    for (auto [tag, blok] : pripady) EXPECT_EQ(zoo::skripty::cislo_bloku(tag), blok) << tag;
}

TEST(PavilionScriptReader, LinesSplitAsLineInputReadsThem) {
    using V = std::vector<std::string>;
    // A CR LF pair is one line end, and a lone CR or LF is one too. The unterminated "D" still
    // counts as a line.
    EXPECT_EQ(zoo::skripty::radky_textu("A\r\nB\nC\rD"), (V{"A", "B", "C", "D"}));
    // The last line end closes a line and opens no new one, so this is two lines, not three.
    EXPECT_EQ(zoo::skripty::radky_textu("A\r\n\r\n"), (V{"A", ""}));
    EXPECT_EQ(zoo::skripty::radky_textu(""), V{});
}

TEST(PavilionScriptReader, ABlockRunsToItsExactEndLine) {
    const zoo::skripty::Skript s = zoo::skripty::precti_skript(
        "MPLY=1\r\n"
        "anim_script_2\r\n"
        "SHOW:1,1,100\r\n"
        "; stored too\r\n"
        "end_script_2\r\n"
        "ANIM_SCRIPT_3\r\n"
        "CLOSE:1\r\n"
        "END_SCRIPT_3 \r\n"  // a trailing blank: not its end
        "HOT_SPOT_1=1,1,1,1\r\n");
    ASSERT_EQ(s.radky.size(), 9u);
    EXPECT_FALSE(s.blok(0));  // no block command
    // The argument is the index of the header line, not the number of the block. Both header and
    // end are in lower case here and must still match.
    const auto b2 = s.blok(1);
    ASSERT_TRUE(b2);
    EXPECT_EQ(b2->cislo, 2);
    EXPECT_TRUE(b2->ukoncen);
    EXPECT_EQ(b2->prvni, 2u);
    EXPECT_EQ(b2->pocet, 2u);
    EXPECT_EQ(b2->dalsi, 5u);
    const auto b3 = s.blok(5);
    ASSERT_TRUE(b3);
    EXPECT_FALSE(b3->ukoncen);
    // Without its end line a block has no body at all, although the lines after its header are
    // skipped as well.
    EXPECT_EQ(b3->pocet, 0u);
    EXPECT_EQ(b3->dalsi, 9u);  // it took in the rest of the file
    // A number out of range gives no block, even though the end line matches the header.
    EXPECT_FALSE(zoo::skripty::precti_skript("ANIM_SCRIPT_99999\r\nEND_SCRIPT_99999\r\n").blok(0));
}

}  // namespace
