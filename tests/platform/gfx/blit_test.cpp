// Block copies, conversions between colour and monochrome, and the keyed drawing
// recipe built from them.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "platform/gfx/gdi.h"

namespace {

using namespace platform;
using namespace platform::gdi;
using gfx::Bitmap;
using gfx::rgb;
using gfx::kBlack;
using gfx::kWhite;

// The colour that the keyed tests treat as see-through.
constexpr Color kMagenta = rgb(255, 0, 255);
const Bitmap::Format kC = Bitmap::Format::Color;
const Bitmap::Format kM = Bitmap::Format::Mono;

// One block copy between two bitmaps that are each filled with a single colour, so one expected
// colour describes every pixel of the result.
struct OpCase {
    const char* name;
    Bitmap::Format srcFormat, dstFormat;
    Color src, dst;
    std::uint32_t rop;
    // In order: the source background colour, which decides what turns white in mono, then the
    // destination's text and background colours, which stand for black and white when mono turns
    // into colour.
    gfx::BlitColors colors;
    Color expected;
};

TEST(BitBlt, RasterOperationsAndConversions) {
    // Copy, inverse, AND, OR and XOR of these two all give different colours, so a mixed-up
    // operation cannot pass. In the first channel, 0x12 and 0xF0 give 0x10 for AND, 0xF2 for OR
    // and 0xE2 for XOR.
    const Color a = rgb(0x12, 0x34, 0x56), b = rgb(0xF0, 0x0F, 0x33);
    // The defaults are a white source background, black text and a white background, so masks keep
    // their black and white when they are drawn into colour.
    const gfx::BlitColors plain{};
    const gfx::BlitColors keyed{kMagenta, kBlack, kWhite};
    const gfx::BlitColors tinted{kWhite, rgb(1, 2, 3), rgb(200, 100, 50)};
    const OpCase cases[] = {
        {"copy colour", kC, kC, a, b, SRCCOPY, plain, a},
        {"not colour", kC, kC, a, b, NOTSRCCOPY, plain, rgb(0xED, 0xCB, 0xA9)},
        {"and colour", kC, kC, a, b, SRCAND, plain, a & b},
        {"or colour", kC, kC, a, b, SRCPAINT, plain, a | b},
        {"xor colour", kC, kC, a, b, SRCINVERT, plain, a ^ b},
        {"blackness", kC, kC, a, b, BLACKNESS, plain, kBlack},
        {"whiteness", kC, kC, a, b, WHITENESS, plain, kWhite},
        {"not mono", kM, kM, kWhite, kBlack, NOTSRCCOPY, plain, kBlack},
        {"not mono black", kM, kM, kBlack, kBlack, NOTSRCCOPY, plain, kWhite},
        {"and mono", kM, kM, kWhite, kBlack, SRCAND, plain, kBlack},
        {"or mono", kM, kM, kWhite, kBlack, SRCPAINT, plain, kWhite},
        // colour -> mono: the source background colour becomes white, all else black
        {"key to white", kC, kM, kMagenta, kBlack, SRCCOPY, keyed, kWhite},
        {"near key to black", kC, kM, rgb(254, 0, 255), kWhite, SRCCOPY, keyed, kBlack},
        {"white is not the key", kC, kM, kWhite, kWhite, SRCCOPY, keyed, kBlack},
        {"default bk white", kC, kM, kWhite, kBlack, SRCCOPY, plain, kWhite},
        {"to mono then not", kC, kM, kMagenta, kBlack, NOTSRCCOPY, keyed, kBlack},
        // mono -> colour: white becomes the destination bk colour, black its text colour
        {"white to bk", kM, kC, kWhite, a, SRCCOPY, tinted, rgb(200, 100, 50)},
        {"black to text", kM, kC, kBlack, a, SRCCOPY, tinted, rgb(1, 2, 3)},
        {"and white mask keeps", kM, kC, kWhite, a, SRCAND, plain, a},
        {"and black mask clears", kM, kC, kBlack, a, SRCAND, plain, kBlack},
        {"or white mask", kM, kC, kWhite, a, SRCPAINT, plain, kWhite},
    };
    for (const OpCase& c : cases) {
        // 19 wide: whole groups of eight words and a remainder.
        Bitmap src(19, 2, c.srcFormat, c.src), dst(19, 2, c.dstFormat, c.dst);
        // The result is the part of the destination that was changed.
        gfx::Rect r = gfx::bitBlt(dst, 0, 0, 19, 2, src, 0, 0, c.rop, c.colors);
        EXPECT_EQ(r, (gfx::Rect{0, 0, 19, 2})) << c.name;
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 19; ++x) EXPECT_EQ(dst.at(x, y), c.expected) << c.name << " at " << x << "," << y;
    }
}

TEST(BitBlt, UnknownRopChangesNothing) {
    Bitmap src(2, 2, kC, kWhite), dst(2, 2, kC, rgb(9, 9, 9));
    Bitmap before = dst;
    // An unknown operation is reported by an empty rectangle.
    EXPECT_TRUE(gfx::bitBlt(dst, 0, 0, 2, 2, src, 0, 0, 0x00123456).empty());
    EXPECT_EQ(dst, before);
}

// A bitmap whose every pixel differs: 0x00YYXX plus a tag.
Bitmap numbered(int w, int h, int tag = 0) {
    Bitmap b(w, h);
    // Blue is tag + 1, which is not 0 for the tags used here, so even pixel (0, 0) with tag 0
    // differs from the black read outside a bitmap.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) b.setPixel(x, y, rgb(x, y, tag + 1));
    return b;
}

// The expected result of a plain copy, pixel by pixel, with the clipping rules:
// only the source's own pixels land.
Bitmap referenceCopy(const Bitmap& dst0, int x, int y, int w, int h, const Bitmap& src, int sx, int sy) {
    Bitmap out = dst0;
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            if (src.inside(sx + i, sy + j)) out.setPixel(x + i, y + j, src.at(sx + i, sy + j));
    return out;
}

TEST(BitBlt, ClipsAtBothEnds) {
    struct Case { int x, y, w, h, sx, sy; };
    const Case cases[] = {
        {1, 1, 4, 4, -2, -2},  // source starts above-left of the source
        {2, 0, 6, 3, 5, 1},    // source runs past the right edge
        {-3, -1, 5, 5, 0, 0},  // destination starts off the destination
        {6, 4, 5, 5, 0, 0},    // destination runs past the right and bottom
        {-2, -2, 12, 10, -1, -1},
    };
    const Bitmap src = numbered(7, 5);
    for (const Case& c : cases) {
        Bitmap dst(8, 6, kC, rgb(1, 1, 1));
        Bitmap want = referenceCopy(dst, c.x, c.y, c.w, c.h, src, c.sx, c.sy);
        gfx::bitBlt(dst, c.x, c.y, c.w, c.h, src, c.sx, c.sy, SRCCOPY);
        EXPECT_EQ(dst, want) << c.x << "," << c.y << " " << c.w << "x" << c.h << " from " << c.sx << "," << c.sy;
    }
}

// Past the source's edge nothing is painted, whatever the operation and conversion;
// the operations that take no source fill the whole block.
TEST(BitBlt, ACopyPastTheSourcesEdgeLeavesTheDestinationThere) {
    const Color a = rgb(0x12, 0x34, 0x56), was = rgb(5, 6, 7);
    const struct {
        const char* name;
        Bitmap::Format srcFormat, dstFormat;
        std::uint32_t rop;
        Color inside;  // what the source's pixels become (the outside keeps `was`)
    } cases[] = {
        {"copy", kC, kC, SRCCOPY, a},
        {"not", kC, kC, NOTSRCCOPY, rgb(0xED, 0xCB, 0xA9)},
        {"and", kC, kC, SRCAND, a & was},
        {"xor", kC, kC, SRCINVERT, a ^ was},
        {"mono to colour", kM, kC, SRCCOPY, kWhite},
        {"colour to mono", kC, kM, NOTSRCCOPY, kWhite},
        {"blackness", kC, kC, BLACKNESS, kBlack},
    };
    for (const auto& c : cases) {
        // A 3 x 2 source at (4, 1) of a 12 x 4 destination, read from 2 before its
        // left edge to 4 past its right and 1 past its bottom.
        const Bitmap src(3, 2, c.srcFormat, c.srcFormat == kM ? kWhite : a);
        Bitmap dst(12, 4, c.dstFormat, c.dstFormat == kM ? kBlack : was);
        const Color keep = dst.at(0, 0);
        const gfx::Rect r = gfx::bitBlt(dst, 2, 0, 9, 3, src, -2, 0, c.rop);
        const bool sourceless = c.rop == BLACKNESS;
        const gfx::Rect painted = sourceless ? gfx::Rect{2, 0, 9, 3} : gfx::Rect{4, 0, 3, 2};
        EXPECT_EQ(r, painted) << c.name;
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 12; ++x)
                EXPECT_EQ(dst.at(x, y), painted.contains(x, y) ? c.inside : keep) << c.name << " at " << x << "," << y;
    }
}

TEST(BitBlt, OverlappingBlocksInOneBitmap) {
    // The shifts cover all eight directions, because a copy that runs the wrong way over its own
    // source reads pixels it has already overwritten.
    const int moves[][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {2, 3}, {-3, -2}, {3, -1}, {-2, 2}};
    for (auto [dx, dy] : moves) {
        Bitmap b = numbered(9, 7);
        // The reference reads from a separate copy, so overlap cannot affect it. Larger shifts
        // also cross an edge: with dx = -3 the block starts at x = -1.
        Bitmap want = referenceCopy(b, 2 + dx, 2 + dy, 5, 4, Bitmap(b), 2, 2);
        gfx::bitBlt(b, 2 + dx, 2 + dy, 5, 4, b, 2, 2, SRCCOPY);
        EXPECT_EQ(b, want) << dx << "," << dy;
    }
}

// With 16 or 15 bits, red and blue keep their top five bits in the key comparison: 248 and 255
// both become 31 and match, while 240 becomes 30 and does not.
TEST(BitBlt, SixteenBitStorageMakesTheMagentasEqual) {
    const gfx::BlitColors keyed{kMagenta, kBlack, kWhite};
    Bitmap src(3, 1);
    src.setPixel(0, 0, rgb(248, 0, 248));
    src.setPixel(1, 0, kMagenta);
    src.setPixel(2, 0, rgb(240, 0, 248));
    for (int bits : {16, 15}) {
        // The depth is a global setting and outlives the test, so it has to be put back to 24
        // afterwards.
        gfx::setStorageBits(bits);
        Bitmap mask(3, 1, kM);
        gfx::bitBlt(mask, 0, 0, 3, 1, src, 0, 0, SRCCOPY, keyed);
        EXPECT_EQ(mask.at(0, 0), kWhite) << bits;
        EXPECT_EQ(mask.at(1, 0), kWhite) << bits;
        EXPECT_EQ(mask.at(2, 0), kBlack) << bits;
    }
    gfx::setStorageBits(24);
    Bitmap mask(3, 1, kM);
    gfx::bitBlt(mask, 0, 0, 3, 1, src, 0, 0, SRCCOPY, keyed);
    // At 24 bits all eight bits count, so only the exact key colour matches.
    EXPECT_EQ(mask.at(0, 0), kBlack);
    EXPECT_EQ(mask.at(1, 0), kWhite);
}

// The keyed drawing recipe, exactly as the screens do it, through handles only.
void keyedDraw(HDC dest, HBITMAP source, int x, int y, Color key) {
    BITMAP bm;
    // GetObject returns the number of bytes it filled in. A failed assertion leaves only this
    // helper, and the calling test goes on.
    ASSERT_EQ(GetObject(source, sizeof bm, &bm), static_cast<int>(sizeof bm));
    const int w = bm.bmWidth, h = bm.bmHeight;
    HDC dcSrc = CreateCompatibleDC(dest), dcSave = CreateCompatibleDC(dest), dcMask = CreateCompatibleDC(dest),
        dcInv = CreateCompatibleDC(dest), dcWork = CreateCompatibleDC(dest);
    // The two masks have one bit per pixel, whatever the destination holds; the other two bitmaps
    // take their format from dest.
    HBITMAP bSave = CreateCompatibleBitmap(dest, w, h), bMask = CreateBitmap(w, h, 1, 1, nullptr),
            bInv = CreateBitmap(w, h, 1, 1, nullptr), bWork = CreateCompatibleBitmap(dest, w, h);
    HGDIOBJ o1 = SelectObject(dcSrc, source), o2 = SelectObject(dcSave, bSave), o3 = SelectObject(dcMask, bMask),
            o4 = SelectObject(dcInv, bInv), o5 = SelectObject(dcWork, bWork);
    // The source is blackened under the key further down, so its pixels are saved first.
    BitBlt(dcSave, 0, 0, w, h, dcSrc, 0, 0, SRCCOPY);
    // In a copy to mono, the pixels of the source's background colour become white. The mask is
    // therefore white where the key is and black elsewhere.
    Color prev = SetBkColor(dcSrc, key);
    BitBlt(dcMask, 0, 0, w, h, dcSrc, 0, 0, SRCCOPY);
    // This must happen before the inverse mask is drawn into dcSrc: white then becomes dcSrc's own
    // background colour, and magenta in its place would strip the green from every opaque pixel.
    SetBkColor(dcSrc, prev);
    BitBlt(dcInv, 0, 0, w, h, dcMask, 0, 0, NOTSRCCOPY);
    // Reads what the destination shows at the moment, to serve as the background of the sprite.
    BitBlt(dcWork, 0, 0, w, h, dest, x, y, SRCCOPY);
    // White in the mask keeps the background under the key; black clears it where the sprite is
    // opaque.
    BitBlt(dcWork, 0, 0, w, h, dcMask, 0, 0, SRCAND);
    // The inverse mask does the opposite to the sprite and turns its key pixels black.
    BitBlt(dcSrc, 0, 0, w, h, dcInv, 0, 0, SRCAND);
    // At each pixel one side is now black, so OR merely joins them: a key pixel gives background |
    // 0, an opaque one gives 0 | sprite.
    BitBlt(dcWork, 0, 0, w, h, dcSrc, 0, 0, SRCPAINT);
    // This is the only drawing on the destination, so it receives the finished picture in one
    // step.
    BitBlt(dest, x, y, w, h, dcWork, 0, 0, SRCCOPY);
    // Undoes the masking, so the caller's bitmap can be drawn again.
    BitBlt(dcSrc, 0, 0, w, h, dcSave, 0, 0, SRCCOPY);
    // The former bitmaps go back first, so neither the source nor the temporary bitmaps are still
    // selected when the deletions start.
    SelectObject(dcSrc, o1);
    SelectObject(dcSave, o2);
    SelectObject(dcMask, o3);
    SelectObject(dcInv, o4);
    SelectObject(dcWork, o5);
    for (HBITMAP b : {bSave, bMask, bInv, bWork}) EXPECT_TRUE(DeleteObject(b));
    for (HDC d : {dcSrc, dcSave, dcMask, dcInv, dcWork}) EXPECT_TRUE(DeleteDC(d));
}

// A window: drawing goes to its surface, reads see its composite (here the surface
// with a stripe painted over, as a label would be).
class FakeWindow final : public gfx::DrawTarget {
public:
    FakeWindow(int w, int h, Color c) : surface(w, h, kC, c) {}
    Bitmap& drawBitmap() override { return surface; }
    const Bitmap& readBitmap() override {
        // Rebuilt at each read, so it follows whatever has been drawn on the surface so far.
        composite = surface;
        // Makes row 0 look different when read than it is on the surface, which shows which of the
        // two a blit used.
        composite.fillRect({0, 0, composite.width(), 1}, rgb(7, 7, 7));
        return composite;
    }
    void drawn(const gfx::Rect& r) override { changes.push_back(r); }
    Bitmap surface, composite;
    std::vector<gfx::Rect> changes;
};

// Within one window the copy goes through a block of the composite: only the part
// inside the window lands.
TEST(BitBlt, WithinOneWindowPastItsEdgeOnlyItsOwnPixelsLand) {
    FakeWindow win(10, 8, rgb(20, 30, 40));
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 10; ++x) win.surface.setPixel(x, y, rgb(100 + x, 100 + y, 9));
    HDC wdc = makeWindowDC(win);
    const Bitmap shown = win.readBitmap(), surface = win.surface;
    ASSERT_TRUE(BitBlt(wdc, 3, 3, 5, 3, wdc, -2, -1, SRCCOPY));
    EXPECT_EQ(win.surface, referenceCopy(surface, 3, 3, 5, 3, shown, -2, -1));
    EXPECT_EQ(win.changes.back(), (gfx::Rect{5, 4, 3, 2}));
    EXPECT_TRUE(DeleteDC(wdc));
}

Bitmap spriteWithKey(Color key) {
    // The tag keeps the sprite's colours apart from the window's, and the key is placed at two
    // opposite corners and inside.
    Bitmap s = numbered(6, 5, 40);
    s.setPixel(0, 0, key);
    s.setPixel(3, 2, key);
    s.setPixel(5, 4, key);
    s.setPixel(1, 3, rgb(254, 0, 255));  // near the key: stays opaque
    return s;
}

TEST(KeyedDraw, CopiesEveryPixelButTheKeyAndKeepsTheSource) {
    std::size_t liveAfterFirst = 0;  // the first call registers the stock bitmap once
    struct Case { int x, y; };
    const Case places[] = {{0, 0}, {3, 2}, {-2, -1}, {7, 5}};  // inside, partly outside both ways
    for (const Case& p : places) {
        const Bitmap sprite = spriteWithKey(kMagenta);
        HBITMAP src = adoptBitmap(sprite);
        FakeWindow win(10, 8, rgb(20, 30, 40));
        // Every background pixel gets its own colour, so a picture shifted by one pixel would be
        // noticed.
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 10; ++x) win.surface.setPixel(x, y, rgb(100 + x, 100 + y, 9));
        HDC wdc = makeWindowDC(win);
        // Both are taken before drawing: the surface holds the raw pixels, and shown has the
        // stripe in row 0.
        const Bitmap surface = win.surface, shown = win.readBitmap();
        keyedDraw(wdc, src, p.x, p.y, kMagenta);

        // Under the sprite the key shows what the window showed; elsewhere nothing changes.
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 10; ++x) {
                const int sx = x - p.x, sy = y - p.y;
                Color want = surface.at(x, y);
                // At place (0, 0) the sprite's first pixel is the key, so the surface ends up with
                // the stripe colour (7, 7, 7), not with its own old pixel.
                if (sprite.inside(sx, sy)) want = sprite.at(sx, sy) == kMagenta ? shown.at(x, y) : sprite.at(sx, sy);
                ASSERT_EQ(win.surface.at(x, y), want) << "place " << p.x << "," << p.y << " pixel " << x << "," << y;
            }
        EXPECT_EQ(*bitmapFromHandle(src), sprite);
        // Reading the last element of an empty vector is undefined, so the test must stop here if
        // nothing was reported.
        ASSERT_FALSE(win.changes.empty());
        // The reported area is clipped to the surface: at place (7, 5) the 6 x 5 sprite reports
        // only 3 x 3.
        EXPECT_EQ(win.changes.back(), (gfx::Rect{p.x, p.y, 6, 5}.intersect(win.surface.bounds())));
        EXPECT_TRUE(DeleteDC(wdc));
        EXPECT_TRUE(DeleteObject(src));
        // Taken after this round has deleted its own handles; the later rounds must come back to
        // the same count.
        if (!liveAfterFirst) liveAfterFirst = gfx::HandleTable::global().liveCount();
    }
    EXPECT_EQ(gfx::HandleTable::global().liveCount(), liveAfterFirst);  // nothing leaks per call
}

TEST(KeyedDraw, AllKeyLeavesTheDestinationAndNoKeyCopiesWhole) {
    HDC dest = CreateCompatibleDC(0);
    HBITMAP canvas = CreateCompatibleBitmap(dest, 8, 8);  // new DC holds a mono bitmap: this one is mono
    BITMAP bm;
    GetObject(canvas, sizeof bm, &bm);
    EXPECT_EQ(bm.bmBitsPixel, 1);
    DeleteObject(canvas);
    // Handle 0 stands for the screen, so this bitmap is a colour one.
    canvas = CreateCompatibleBitmap(0, 8, 8);
    SelectObject(dest, canvas);
    // Refers to the pixels behind the handle, so it shows later drawing at once and must not be
    // used after canvas is deleted.
    Bitmap& c = *bitmapFromHandle(canvas);
    c = numbered(8, 8, 3);
    const Bitmap before = c;

    HBITMAP allKey = adoptBitmap(Bitmap(4, 4, kC, kMagenta));
    keyedDraw(dest, allKey, 2, 2, kMagenta);
    EXPECT_EQ(c, before);

    const Bitmap opaque = numbered(4, 4, 90);
    HBITMAP none = adoptBitmap(opaque);
    keyedDraw(dest, none, 2, 2, kMagenta);
    EXPECT_EQ(c, referenceCopy(before, 2, 2, 4, 4, opaque, 0, 0));
    DeleteObject(allKey);
    DeleteObject(none);
    DeleteDC(dest);
    DeleteObject(canvas);
}

TEST(KeyedDraw, SixteenBitDisplayKeysBothMagentas) {
    // Stays on while the sprite is drawn, because the mask is made by comparing colours at this
    // depth.
    gfx::setStorageBits(16);
    Bitmap sprite(2, 1);
    sprite.setPixel(0, 0, rgb(248, 0, 248));
    sprite.setPixel(1, 0, rgb(10, 20, 30));
    HBITMAP src = adoptBitmap(sprite);
    HDC dest = CreateCompatibleDC(0);
    HBITMAP canvas = CreateCompatibleBitmap(0, 2, 1);
    SelectObject(dest, canvas);
    bitmapFromHandle(canvas)->fill(rgb(0, 200, 0));
    keyedDraw(dest, src, 0, 0, kMagenta);
    gfx::setStorageBits(24);
    EXPECT_EQ(bitmapFromHandle(canvas)->at(0, 0), rgb(0, 200, 0));
    // The colour arrives unrounded: the lower depth affects the key comparison, not the stored
    // pixels.
    EXPECT_EQ(bitmapFromHandle(canvas)->at(1, 0), rgb(10, 20, 30));
    DeleteDC(dest);
    DeleteObject(canvas);
    DeleteObject(src);
}

// A new bitmap reuses the memory of deleted ones and clears it only when first
// used; whatever comes first, the old pixels must never show.
TEST(NewBitmap, ReusedMemoryNeverShowsOldPixels) {
    constexpr int kW = 200, kH = 100;  // large enough to be recycled
    const Color c = rgb(10, 200, 30);
    HDC sdc = CreateCompatibleDC(0);
    HBITMAP sbm = CreateCompatibleBitmap(0, kW, kH);
    SelectObject(sdc, sbm);
    // The source becomes white all over with one coloured pixel at (0, 0), so the three pixels
    // checked later show which part of it was copied.
    BitBlt(sdc, 0, 0, kW, kH, 0, 0, 0, WHITENESS);
    SetPixel(sdc, 0, 0, c);

    struct Case {
        const char* name;
        bool mono;
        // A plain function pointer, so the lambdas below cannot capture; kW and kH are constants
        // and need no capture.
        void (*use)(HDC dc, HDC src);
        Color at00, at11, last;  // pixels (0, 0), (1, 1) and the bottom right one afterwards
    };
    // A new bitmap must act as if it were black. A copy starting at x = 1 leaves column 0 black
    // and puts source pixel (0, 1), which is white, at (1, 1). AND with the source gives black, OR
    // gives the source, and inverting the bitmap onto itself gives white.
    const Case cases[] = {
        {"read first", false, [](HDC, HDC) {}, kBlack, kBlack, kBlack},
        {"whole copy", false, [](HDC d, HDC s) { BitBlt(d, 0, 0, kW, kH, s, 0, 0, SRCCOPY); }, c, kWhite, kWhite},
        {"whole inverse", false, [](HDC d, HDC s) { BitBlt(d, 0, 0, kW, kH, s, 0, 0, NOTSRCCOPY); },
         rgb(245, 55, 225), kBlack, kBlack},
        {"copy not covering", false, [](HDC d, HDC s) { BitBlt(d, 1, 0, kW, kH, s, 0, 0, SRCCOPY); }, kBlack, kWhite,
         kWhite},
        {"copy of one row", false, [](HDC d, HDC s) { BitBlt(d, 0, 0, kW, 1, s, 0, 0, SRCCOPY); }, c, kBlack, kBlack},
        {"and reads it", false, [](HDC d, HDC s) { BitBlt(d, 0, 0, kW, kH, s, 0, 0, SRCAND); }, kBlack, kBlack, kBlack},
        {"or reads it", false, [](HDC d, HDC s) { BitBlt(d, 0, 0, kW, kH, s, 0, 0, SRCPAINT); }, c, kWhite, kWhite},
        {"copy onto itself", false, [](HDC d, HDC) { BitBlt(d, 0, 0, kW, kH, d, 0, 0, NOTSRCCOPY); }, kWhite, kWhite,
         kWhite},
        {"one pixel set", false, [](HDC d, HDC) { SetPixel(d, 0, 0, rgb(1, 2, 3)); }, rgb(1, 2, 3), kBlack, kBlack},
        {"mono whole copy", true, [](HDC d, HDC s) { BitBlt(d, 0, 0, kW, kH, s, 0, 0, SRCCOPY); }, kBlack, kWhite,
         kWhite},
        {"mono partial", true, [](HDC d, HDC s) { BitBlt(d, 0, 0, 2, 2, s, 1, 1, SRCCOPY); }, kWhite, kWhite, kBlack},
    };
    for (const Case& k : cases) {
        // Fill a bitmap of the same size with colour and delete it: its memory is reused.
        HDC gdc = CreateCompatibleDC(0);
        HBITMAP garbage = CreateCompatibleBitmap(0, kW, kH);
        SelectObject(gdc, garbage);
        // Mostly white, so leftover pixels would show up where the table expects black.
        BitBlt(gdc, 0, 0, kW, kH, sdc, 0, 0, SRCCOPY);
        // The context goes first: a bitmap deleted while still selected lives on inside its
        // context, and its memory would not be free yet.
        DeleteDC(gdc);
        DeleteObject(garbage);

        HDC dc = CreateCompatibleDC(0);
        HBITMAP bm = k.mono ? CreateBitmap(kW, kH, 1, 1, nullptr) : CreateCompatibleBitmap(0, kW, kH);
        SelectObject(dc, bm);
        k.use(dc, sdc);
        // In the first case this is the first use of the bitmap, so reading must clear it too.
        EXPECT_EQ(GetPixel(dc, 0, 0), k.at00) << k.name;
        EXPECT_EQ(GetPixel(dc, 1, 1), k.at11) << k.name;
        EXPECT_EQ(GetPixel(dc, kW - 1, kH - 1), k.last) << k.name;
        // Compares the text; == on two char pointers would compare addresses.
        if (std::string_view(k.name) == "read first") {
            EXPECT_EQ(*bitmapFromHandle(bm), Bitmap(kW, kH)) << k.name;
        }
        DeleteDC(dc);
        DeleteObject(bm);
    }
    DeleteDC(sdc);
    DeleteObject(sbm);
}

TEST(Handles, StaleHandlesAndSelection) {
    auto& t = gfx::HandleTable::global();
    HDC dc = CreateCompatibleDC(0);
    EXPECT_EQ(GetTextColor(dc), kBlack);
    EXPECT_EQ(GetBkColor(dc), kWhite);

    HBITMAP b1 = CreateCompatibleBitmap(0, 3, 3);
    // Returns the object that was selected before, which is needed at the end to put it back.
    HGDIOBJ original = SelectObject(dc, b1);
    ASSERT_NE(original, gfx::kNoHandle);  // the DC's own 1 x 1 bitmap
    BITMAP bm;
    ASSERT_TRUE(GetObject(original, sizeof bm, &bm));
    EXPECT_EQ(bm.bmWidth, 1);
    EXPECT_EQ(bm.bmBitsPixel, 1);

    // Deleting a selected bitmap makes its handle stale but leaves the DC working.
    EXPECT_TRUE(DeleteObject(b1));
    EXPECT_EQ(bitmapFromHandle(b1), nullptr);
    EXPECT_FALSE(DeleteObject(b1));
    // The context keeps the pixels of the deleted bitmap alive, so drawing and reading still work.
    EXPECT_NE(SetPixel(dc, 1, 1, rgb(1, 2, 3)), kClrInvalid);
    EXPECT_EQ(GetPixel(dc, 1, 1), rgb(1, 2, 3));
    // The bitmap is 3 wide, so x = 3 is already outside.
    EXPECT_EQ(GetPixel(dc, 3, 0), kClrInvalid);

    // A reused slot does not revive an old handle.
    HBITMAP b2 = CreateCompatibleBitmap(0, 2, 2);
    EXPECT_NE(b2, b1);
    EXPECT_EQ(bitmapFromHandle(b1), nullptr);
    EXPECT_EQ(SelectObject(dc, b1), gfx::kNoHandle);

    // Wrong kinds fail without effect.
    EXPECT_FALSE(DeleteObject(dc));
    EXPECT_FALSE(DeleteDC(b2));
    // The result is a byte count, and 0 means that nothing was filled in.
    EXPECT_EQ(GetObject(dc, sizeof bm, &bm), 0);
    EXPECT_EQ(SetBkColor(b2, kBlack), kClrInvalid);
    // A bitmap handle is not accepted in place of a source context.
    EXPECT_FALSE(BitBlt(dc, 0, 0, 1, 1, b2, 0, 0, SRCCOPY));

    // A handle survives being turned into text and back; text that is not a plain unsigned number
    // gives no handle.
    EXPECT_EQ(gfx::HandleTable::fromText(gfx::HandleTable::toText(dc)), dc);
    EXPECT_EQ(gfx::HandleTable::fromText(" 12x"), gfx::kNoHandle);
    EXPECT_EQ(gfx::HandleTable::fromText("-5"), gfx::kNoHandle);
    // The top bit stays clear, so a handle also fits a signed 32-bit number without turning
    // negative.
    EXPECT_LT(dc, 0x80000000u);

    SelectObject(dc, original);
    EXPECT_TRUE(DeleteObject(original));  // a stock object: stays usable
    EXPECT_NE(bitmapFromHandle(original), nullptr);
    EXPECT_TRUE(DeleteDC(dc));
    EXPECT_TRUE(DeleteObject(b2));
    // A deleted context is gone from the table, so its old handle finds nothing.
    EXPECT_EQ(t.lookup(dc), nullptr);
}

TEST(DeviceCaps, ReportsTheScreenSetting) {
    setDeviceCaps({800, 600, 16, 1, 96});
    EXPECT_EQ(GetDeviceCaps(0, PLANES), 1);
    EXPECT_EQ(GetDeviceCaps(0, BITSPIXEL), 16);
    EXPECT_EQ(GetDeviceCaps(0, HORZRES), 800);
    // The settings are global, so the defaults with 24 bits are put back for whatever runs next.
    setDeviceCaps({});
    EXPECT_EQ(GetDeviceCaps(0, BITSPIXEL), 24);
}

// The display's depth decides which colours are one colour; pixels keep theirs.
TEST(DeviceCaps, TheDepthDecidesWhichColoursCompareEqual) {
    // Sprite pixels beside the key: which of them the keyed copy takes for it.
    const Color sprite[] = {kMagenta, rgb(248, 0, 248), rgb(255, 4, 255), rgb(255, 0, 240), rgb(254, 0, 255)};
    const struct {
        int bits;
        const char* keyed;  // per sprite pixel: 'k' drawn as the key
    } cases[] = {{24, "k...."}, {16, "kk..k"}, {15, "kkk.k"}};
    for (const auto& c : cases) {
        setDeviceCaps({640, 480, c.bits, 1, 96});
        EXPECT_EQ(gfx::storageBits(), c.bits);
        Bitmap src(5, 1);
        for (int i = 0; i < 5; ++i) src.setPixel(i, 0, sprite[i]);
        Bitmap dst(5, 1, kC, rgb(0, 200, 0));
        gfx::keyedCopy(dst, 0, 0, src, kMagenta, Bitmap(dst));
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(dst.at(i, 0), c.keyed[i] == 'k' ? rgb(0, 200, 0) : sprite[i]) << c.bits << " bits, pixel " << i;

        // Drawing keeps every bit: a colour reads back as given.
        HDC dc = CreateCompatibleDC(0);
        HBITMAP b = CreateCompatibleBitmap(0, 4, 4);
        SelectObject(dc, b);
        SetPixel(dc, 1, 1, rgb(255, 0, 0));
        EXPECT_EQ(GetPixel(dc, 1, 1), rgb(255, 0, 0)) << c.bits;
        DeleteDC(dc);
        DeleteObject(b);
    }
    setDeviceCaps({});
    EXPECT_EQ(gfx::storageBits(), 24);
}

}  // namespace
