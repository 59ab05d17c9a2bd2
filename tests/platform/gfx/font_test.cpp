// Text: what is drawn and what is measured agree to the pixel, nothing is blended,
// and the scripts the program shows (English, Russian, Czech) all render.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backend/sdl/ttf_fonts.h"
#include "platform/gfx/draw.h"
#include "platform/gfx/font.h"

namespace {

using namespace platform;
using namespace platform::gfx;

// These tests draw strings into bitmaps in memory and compare the pixels with what the font engine
// measured beforehand. The engine is one shared setting: setFontEngine installs it, and both
// fontEngine() and the free drawText then work through it. This fixture installs the TTF engine
// once for its suite and takes it out again at the end. The block font test sets the engine to
// null itself, so it gives the same result whichever suite ran before it.
class TtfText : public ::testing::Test {
protected:
    static void SetUpTestSuite() { setFontEngine(sdl::makeTtfFontEngine()); }
    static void TearDownTestSuite() { setFontEngine(nullptr); }
};

FontSpec fontOf(double pt, bool bold, bool underline = false) {
    FontSpec f;
    f.sizePt = pt;
    f.bold = bold;
    f.underline = underline;
    return f;
}

// UTF-8 bytes are written as escapes. Each text needs a space in it, because the prefix test
// splits at the first one and substr would throw if find returned npos.
const char* const kTexts[] = {
    "Correct answer: ",
    "seventy-three, Wednesday",
    "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82, \xD0\xB6\xD0\xB8\xD1\x80\xD0\xB0\xD1\x84!",  // Привет, жираф!
    "P\xC5\x99\xC3\xAD\xC5\xA1 \xC5\xBElu\xC5\xA5ou\xC4\x8Dk\xC3\xBD k\xC5\xAF\xC5\x88",              // Příliš žluťoučký kůň
    "jjj ffff WWW",
};

TEST(FontSpec, PointSizesAreWholePixelsAt96Dpi) {
    // At 96 dpi a point is 96/72 pixels, so 9.75 pt gives 9.75 * 4 / 3 = 13 with no rounding.
    const std::pair<double, int> sizes[] = {{8.25, 11}, {9.75, 13}, {12, 16}, {13.5, 18}};
    for (auto [pt, px] : sizes) EXPECT_EQ(fontOf(pt, false).pixelSize(), px) << pt;
}

TEST_F(TtfText, DrawnWidthIsMeasuredWidthAndNothingIsBlended) {
    const Color red = rgb(255, 0, 0), back = rgb(255, 255, 0);
    for (double pt : {8.25, 9.75, 12.0, 13.5})
        for (bool bold : {false, true})
            for (const char* text : kTexts) {
                const FontSpec f = fontOf(pt, bold);
                const int w = fontEngine().textWidth(f, text), h = fontEngine().lineHeight(f);
                ASSERT_GT(w, 0);
                // The margin of 10 pixels at the sides and 5 above and below lets ink that strays
                // out of the box show up instead of being lost at the bitmap's edge.
                Bitmap b(w + 20, h + 10, Bitmap::Format::Color, back);
                const Rect box = drawText(b, 10, 5, f, text, red);
                EXPECT_EQ(box, (Rect{10, 5, w, h}));
                // The limits start beyond the opposite edges, so the first ink pixel replaces
                // both.
                int inkLeft = b.width(), inkRight = -1, ink = 0;
                for (int y = 0; y < b.height(); ++y)
                    for (int x = 0; x < b.width(); ++x) {
                        const Color c = b.at(x, y);
                        ASSERT_TRUE(c == red || c == back) << text << " " << pt << (bold ? " bold" : "");
                        if (c != red) continue;
                        ++ink;
                        inkLeft = std::min(inkLeft, x);
                        inkRight = std::max(inkRight, x);
                        EXPECT_TRUE(box.contains(x, y)) << text << " ink outside its box at " << x << "," << y;
                    }
                EXPECT_GT(ink, 10) << text;
                // The measured width is not padded: ink reaches close to both ends.
                EXPECT_LE(inkLeft, 12) << text;
                // A trailing space has width but no ink, so "Correct answer: " is left out. For
                // the rest, the box ends at column 10 + w - 1, which allows up to five blank
                // columns.
                if (std::string(text).back() != ' ') {
                    EXPECT_GE(inkRight, 10 + w - 6) << text << " " << pt;
                }
            }
}

TEST_F(TtfText, WidthsAddUpSoPrefixesLocateWords) {
    // Hit tests and answer boxes place words at TextWidth(prefix).
    for (double pt : {9.75, 12.0})
        for (const char* text : kTexts) {
            // This makes the 9.75 pt font bold and the 12 pt font regular.
            const FontSpec f = fontOf(pt, pt < 10);
            const std::string s = text;
            for (std::size_t cut = 0; cut <= s.size(); ++cut) {
                // Bytes of the form 10xxxxxx continue a UTF-8 character, and a cut there would
                // split it. In D0 9F, cut 1 lands on 9F and is skipped. The cuts at 0 and at the
                // full length stay in, so an empty string must measure 0.
                if (cut < s.size() && (static_cast<unsigned char>(s[cut]) & 0xC0) == 0x80) continue;
                EXPECT_EQ(fontEngine().textWidth(f, s.substr(0, cut)) + fontEngine().textWidth(f, s.substr(cut)),
                          fontEngine().textWidth(f, s))
                    << s << " cut at " << cut;
            }
            // A word drawn at its prefix width lands on the same pixels as in the whole line.
            const std::size_t space = s.find(' ');
            Bitmap whole(400, 40), parts(400, 40);
            drawText(whole, 0, 0, f, s, kWhite);
            drawText(parts, 0, 0, f, s.substr(0, space), kWhite);
            // The second part keeps its leading space, so it starts exactly where the first part's
            // width ends.
            drawText(parts, fontEngine().textWidth(f, s.substr(0, space)), 0, f, s.substr(space), kWhite);
            EXPECT_EQ(whole, parts) << s;
        }
}

TEST_F(TtfText, CyrillicAndCzechHaveRealGlyphs) {
    // Each letter must differ from the font's missing-glyph box.
    const FontSpec f = fontOf(12, false);
    // Every picture has the same size and origin, so two of them differ only through the glyph
    // drawn.
    auto picture = [&](const std::string& s) {
        Bitmap b(40, 30);
        drawText(b, 2, 2, f, s, kWhite);
        return b;
    };
    const Bitmap missing = picture("\xEE\x80\x80");  // a private-use code point
    const char* letters[] = {"\xD0\x96", "\xD0\xB9", "\xD1\x8B", "\xC5\x99", "\xC5\xAF", "\xC4\x9B", "\xC5\xA4"};  // Ж й ы ř ů ě Ť
    for (const char* l : letters) EXPECT_NE(picture(l), missing) << l;
    // Without this check, a plain r standing in for ř would pass, since it also differs from the
    // missing-glyph box.
    EXPECT_NE(picture("\xC5\x99"), picture("r"));  // the caron is drawn
}

TEST_F(TtfText, UnderlineAndClip) {
    const FontSpec plain = fontOf(12, false), under = fontOf(12, false, true);
    const std::string s = "Correct answer: ";
    const int w = fontEngine().textWidth(under, s);
    // Underlining must not change the advance, or positions measured with the plain font would be
    // off.
    EXPECT_EQ(w, fontEngine().textWidth(plain, s));
    Bitmap a(w + 4, 30), b(w + 4, 30);
    drawText(a, 2, 2, plain, s, kWhite);
    drawText(b, 2, 2, under, s, kWhite);
    // The underline is one full row under the text, within the line box.
    int fullRows = 0;
    for (int y = 0; y < 30; ++y) {
        bool full = true;
        // A row counts only if it is white across the whole measured width. Letters leave gaps, so
        // just the underline qualifies, and it has to run under the trailing space too.
        for (int x = 2; x < 2 + w; ++x) full = full && b.at(x, y) == kWhite;
        if (full) {
            ++fullRows;
            EXPECT_LT(y, 2 + fontEngine().lineHeight(under));
            // This means y >= 2 + ascent, so the line may not cut through the part of the letters
            // above the baseline.
            EXPECT_GT(y, 2 + fontEngine().ascent(under) - 1);
        }
    }
    EXPECT_EQ(fullRows, 1);

    Bitmap c(w + 4, 30, Bitmap::Format::Color, rgb(1, 1, 1));
    // The clip covers columns 10 to 29. It is passed to the engine directly, and the text starts
    // left of it and runs past it, so both edges are tested.
    fontEngine().drawText(c, 2, 2, under, s, kWhite, Rect{10, 0, 20, 30});
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < c.width(); ++x)
            if (x < 10 || x >= 30) {
                ASSERT_EQ(c.at(x, y), rgb(1, 1, 1)) << x << "," << y;
            }
}

TEST(BlockFont, MultiLineMeasures) {
    setFontEngine(nullptr);
    const FontSpec f = fontOf(12, false);
    const int lh = fontEngine().lineHeight(f), one = fontEngine().textWidth(f, "x");
    // An empty text still takes up one line.
    EXPECT_EQ(textHeight(f, ""), lh);
    EXPECT_EQ(textHeight(f, "ab\r\ncd\ne"), 3 * lh);
    // The widest line counts, not the sum. A lone \r breaks a line as well, so "abcd" gives 4
    // characters.
    EXPECT_EQ(textWidth(f, "ab\r\nabcd\rx"), 4 * one);
    EXPECT_EQ(fontEngine().textWidth(f, "\xD0\x96\xD0\x96"), 2 * one);  // counts characters, not bytes
}

}  // namespace
