// Pens, lines, arcs and flood fill: the geometry the screens test pixel by pixel.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "platform/gfx/gdi.h"

namespace {

using namespace platform;
using namespace platform::gdi;
using gfx::Bitmap;
using gfx::kBlack;
using gfx::kWhite;
using gfx::rgb;

constexpr Color kRed = rgb(255, 0, 0);
constexpr Color kMagenta = rgb(255, 0, 255);

std::set<std::pair<int, int>> pixelsOf(const Bitmap& b, Color c) {
    std::set<std::pair<int, int>> s;
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x)
            if (b.at(x, y) == c) s.insert({x, y});
    return s;
}

std::set<std::pair<int, int>> block(int x0, int y0, int x1, int y1) {
    std::set<std::pair<int, int>> s;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) s.insert({x, y});
    return s;
}

// The pen the word games underline with: inside frame, width 3, palette-relative.
TEST(Pen, WideLineGeometry) {
    struct Case { int x1, y1, x2, y2; };
    const Case lines[] = {{5, 10, 25, 10}, {25, 10, 5, 10}, {12, 3, 12, 16}, {4, 4, 20, 15}};
    for (const Case& c : lines) {
        HDC dc = CreateCompatibleDC(0);
        HBITMAP bmp = CreateCompatibleBitmap(0, 40, 24);
        HGDIOBJ oldBmp = SelectObject(dc, bmp);
        bitmapFromHandle(bmp)->fill(kWhite);
        HPEN pen = CreatePen(PS_INSIDEFRAME, 3, kRed + 0x02000000);
        HGDIOBJ oldPen = SelectObject(dc, pen);
        MoveToEx(dc, c.x1, c.y1, nullptr);
        LineTo(dc, c.x2, c.y2);
        SelectObject(dc, oldPen);
        EXPECT_TRUE(DeleteObject(pen));

        const Bitmap& b = *bitmapFromHandle(bmp);
        EXPECT_EQ(GetPixel(dc, c.x1, c.y1), kRed) << "first pixel";
        auto red = pixelsOf(b, kRed);
        // Only white or exactly the pen colour; caps reach at most 1 pixel past the ends.
        EXPECT_EQ(red.size() + pixelsOf(b, kWhite).size(), 40u * 24u);
        const int l = std::min(c.x1, c.x2), r = std::max(c.x1, c.x2);
        const int t = std::min(c.y1, c.y2), btm = std::max(c.y1, c.y2);
        for (auto [x, y] : red) {
            EXPECT_GE(x, l - 1);
            EXPECT_LE(x, r + 1);
            EXPECT_GE(y, t - 1);
            EXPECT_LE(y, btm + 1);
        }
        if (c.y1 == c.y2) {
            EXPECT_EQ(red, block(l - 1, c.y1 - 1, r + 1, c.y1 + 1));
        }
        if (c.x1 == c.x2) {
            EXPECT_EQ(red, block(c.x1 - 1, t - 1, c.x1 + 1, btm + 1));
        }
        SelectObject(dc, oldBmp);
        DeleteDC(dc);
        DeleteObject(bmp);
    }
}

TEST(Pen, RestoreStripCoversTheUnderline) {
    // A strip (left - 1, y - 3, width + 3, 5) copied from a clean backup must remove
    // an underline drawn at y from left to right, rounded ends included.
    Bitmap clean(60, 30, Bitmap::Format::Color, rgb(9, 99, 199));
    Bitmap work = clean;
    const int left = 10, right = 41, y = 20;
    gfx::drawLine(work, {left, y}, {right, y}, kRed, 3, true);
    gfx::bitBlt(work, left - 1, y - 3, right - left + 3, 5, clean, left - 1, y - 3, SRCCOPY);
    EXPECT_EQ(work, clean);
}

TEST(Pen, ThinLineToLeavesOutTheEndPoint) {
    HDC dc = CreateCompatibleDC(0);
    HBITMAP bmp = CreateCompatibleBitmap(0, 10, 10);
    SelectObject(dc, bmp);
    MoveTo(dc, 1, 1);
    HPEN pen = CreatePen(PS_SOLID, 1, kWhite);
    SelectObject(dc, pen);
    LineTo(dc, 6, 1);
    EXPECT_EQ(pixelsOf(*bitmapFromHandle(bmp), kWhite), block(1, 1, 5, 1));
    LineTo(dc, 6, 4);  // continues from the new current position
    EXPECT_EQ(GetPixel(dc, 6, 1), kWhite);
    EXPECT_EQ(GetPixel(dc, 6, 3), kWhite);
    EXPECT_EQ(GetPixel(dc, 6, 4), kBlack);
    DeleteDC(dc);
    DeleteObject(bmp);
    DeleteObject(pen);
}

// The speech-bubble outline as the guide draws it: lines and quarter arcs 2 pixels
// wide, then a fill inside and a fill outside, both stopping at the black outline.
void bubbleOutline(Bitmap& b, int x0, int y0, int x1, int y1, int r) {
    const double pi = 3.14159;
    auto line = [&](int ax, int ay, int bx, int by) { gfx::drawLine(b, {ax, ay}, {bx, by}, kBlack, 2, true); };
    auto arc = [&](int cx, int cy, double from, double to) {
        gfx::drawCircle(b, cx, cy, r, kBlack, 2, std::nullopt, from, to);
    };
    line(x0 + r, y0, x1 - r, y0);
    arc(x1 - r, y0 + r, 0, pi / 2);
    line(x1, y0 + r, x1, y1 - r);
    arc(x1 - r, y1 - r, 3 * pi / 2, 2 * pi);
    line(x1 - r, y1, x0 + r, y1);
    arc(x0 + r, y1 - r, pi, 3 * pi / 2);
    line(x0, y1 - r, x0, y0 + r);
    arc(x0 + r, y0 + r, pi / 2, pi);
}

TEST(FloodFill, BubbleFillsStopAtTheOutline) {
    const int x0 = 2, x1 = 400, y1 = 240, r = 20;
    for (int y0 : {2, 60, 170}) {
        Bitmap b(x1 + 54, y1 + 54, Bitmap::Format::Color, rgb(192, 192, 192));
        bubbleOutline(b, x0, y0, x1, y1, r);
        HBITMAP h = adoptBitmap(std::move(b));
        HDC dc = CreateCompatibleDC(0);
        SelectObject(dc, h);
        HBRUSH white = CreateSolidBrush(kWhite), magenta = CreateSolidBrush(kMagenta);
        SelectObject(dc, white);
        EXPECT_TRUE(ExtFloodFill(dc, x0 + r + 3, y0 + r + 3, kBlack, FLOODFILLBORDER));
        SelectObject(dc, magenta);
        EXPECT_TRUE(ExtFloodFill(dc, 0, 0, kBlack, FLOODFILLBORDER));
        const Bitmap& out = *bitmapFromHandle(h);
        EXPECT_EQ(out.at(0, 0), kMagenta);
        EXPECT_EQ(out.at(25, y0 + 23), kWhite) << y0;
        EXPECT_EQ(out.at((x0 + x1) / 2, (y0 + y1) / 2), kWhite);
        EXPECT_EQ(out.at(x1 + 30, y1 + 30), kMagenta);
        // Nothing of the old background is left: both fills reached everything but the outline.
        EXPECT_TRUE(pixelsOf(out, rgb(192, 192, 192)).empty()) << y0;
        // Starting on the border fills nothing.
        EXPECT_FALSE(ExtFloodFill(dc, x0 + r, y0, kBlack, FLOODFILLBORDER));
        DeleteDC(dc);
        DeleteObject(h);
        DeleteObject(white);
        DeleteObject(magenta);
    }
}

TEST(FloodFill, FourConnectedThroughADiagonalGap) {
    // A diagonal wall of single pixels holds a 4-connected fill.
    Bitmap b(8, 8, Bitmap::Format::Color, kWhite);
    for (int i = 0; i < 8; ++i) b.setPixel(i, 7 - i, kBlack);
    gfx::floodFill(b, 0, 0, kBlack, kRed);
    EXPECT_EQ(b.at(7, 7), kWhite);
    EXPECT_EQ(b.at(6, 0), kRed);
    // Surface mode fills one colour's area only.
    gfx::floodFill(b, 7, 7, kWhite, kMagenta, gfx::FloodMode::Surface);
    EXPECT_EQ(b.at(7, 1), kMagenta);
    EXPECT_EQ(b.at(0, 0), kRed);
}

TEST(Circle, FilledTailCirclesAreClosedAndExact) {
    // A filled circle: black ring, white inside, nothing blended, centre white.
    struct Case { double cx, cy, r; int width; };
    const Case cases[] = {{20, 20, 17.39, 2}, {20, 20, 13.33, 2}, {20, 20, 6.67, 2}, {20.5, 19.5, 10, 1}};
    for (const Case& c : cases) {
        Bitmap b(41, 41, Bitmap::Format::Color, kMagenta);
        gfx::drawCircle(b, c.cx, c.cy, c.r, kBlack, c.width, kWhite);
        EXPECT_EQ(pixelsOf(b, kBlack).size() + pixelsOf(b, kWhite).size() + pixelsOf(b, kMagenta).size(), 41u * 41u);
        EXPECT_EQ(b.at(20, 20), kWhite) << c.r;
        // The ring is closed: filling outside from a corner never reaches the inside.
        gfx::floodFill(b, 0, 0, kBlack, kRed);
        EXPECT_EQ(b.at(20, 20), kWhite) << c.r;
        EXPECT_EQ(b.at(static_cast<int>(c.cx + c.r + 2.5), 20), kRed);
    }
}

TEST(Circle, ArcRunsCounterClockwiseFromStartToEnd) {
    const double pi = 3.14159;
    Bitmap b(41, 41, Bitmap::Format::Color, kWhite);
    gfx::drawCircle(b, 20, 20, 15, kBlack, 1, std::nullopt, 0.0, pi / 2);  // the upper-right quarter
    EXPECT_EQ(b.at(35, 20), kBlack);
    EXPECT_EQ(b.at(20, 5), kBlack);
    for (auto [x, y] : pixelsOf(b, kBlack)) {
        EXPECT_GE(x, 20);
        EXPECT_LE(y, 20);
    }
    Bitmap wrap(41, 41, Bitmap::Format::Color, kWhite);  // end < start wraps through 0
    gfx::drawCircle(wrap, 20, 20, 15, kBlack, 1, std::nullopt, 3 * pi / 2, pi / 2);
    EXPECT_EQ(wrap.at(35, 20), kBlack);
    EXPECT_EQ(wrap.at(5, 20), kWhite);
}

}  // namespace
