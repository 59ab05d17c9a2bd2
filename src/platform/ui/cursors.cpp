/*
 * Draws mouse cursors in code as 32 x 32 images, each a colour bitmap plus a mono mask in which
 * black marks an opaque pixel and white a see-through one. The two hands and the hourglass are
 * lists of overlapping rectangles that build() merges, fills and outlines before a callback adds
 * inner details; the I-beam is stroked straight onto an empty image with line(). These four are
 * made on the first call and kept in function statics, so later calls return the same image.
 * makeCursor() instead converts a given bitmap and makes a new image each time.
 */
#include "platform/ui/cursors.h"

#include <functional>
#include <vector>

namespace platform::ui {

namespace {

constexpr int kSize = 32;

struct Shape {
    int x0, y0, x1, y1;  // inclusive
    bool round;          // corners cut
};

// A round shape loses just its four corner pixels: {14, 6, 17, 20, true} has no (14, 6), (17, 6),
// (14, 20) or (17, 20), so its top row is x 15 to 16. A corner cut here is still drawn if another
// shape in the list covers it.
bool inShape(const Shape& s, int x, int y) {
    if (x < s.x0 || x > s.x1 || y < s.y0 || y > s.y1) return false;
    if (!s.round) return true;
    bool left = x == s.x0, right = x == s.x1, top = y == s.y0, bottom = y == s.y1;
    return !((left || right) && (top || bottom));
}

// Fills the union of the shapes with `fill`, outlines it in black, then lets
// `extra` add details; pixels outside the shapes are transparent.
std::shared_ptr<CursorImage> build(const std::vector<Shape>& shapes, gfx::Color fill, int hx, int hy,
                                   const std::function<void(CursorImage&)>& extra = {}) {
    auto c = std::make_shared<CursorImage>();
    c->pixels = gfx::Bitmap(kSize, kSize, gfx::Bitmap::Format::Color, gfx::kBlack);
    c->mask = gfx::Bitmap(kSize, kSize, gfx::Bitmap::Format::Mono, gfx::kWhite);
    auto inside = [&](int x, int y) {
        // Positions off the image count as outside, so a shape that touches the border still gets
        // its outline there. The glove's cuff ends at y 31 and that row turns black because y 32
        // is outside.
        if (x < 0 || y < 0 || x >= kSize || y >= kSize) return false;
        for (const Shape& s : shapes)
            if (inShape(s, x, y)) return true;
        return false;
    };
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            if (!inside(x, y)) continue;
            // The four neighbours are tested against the union, not the single shape, so no
            // outline appears where shapes overlap. Diagonal neighbours don't count.
            bool edge = !inside(x - 1, y) || !inside(x + 1, y) || !inside(x, y - 1) || !inside(x, y + 1);
            c->pixels.setPixel(x, y, edge ? gfx::kBlack : fill);
            c->mask.setPixel(x, y, gfx::kBlack);
        }
    // Runs after the fill, so details overwrite both fill and outline. A callback that sets only
    // pixels shows up just where the shapes have already made the mask opaque; line() sets both.
    if (extra) extra(*c);
    c->hotX = hx;
    c->hotY = hy;
    return c;
}

// Steps one pixel at a time in each direction that differs, and includes both ends. The ends must
// lie on a horizontal, vertical or 45 degree line, because the loop stops only on meeting (x1, y1)
// exactly. Equal ends give one pixel.
void line(CursorImage& c, int x0, int y0, int x1, int y1, gfx::Color col) {
    int dx = x1 > x0 ? 1 : x1 < x0 ? -1 : 0, dy = y1 > y0 ? 1 : y1 < y0 ? -1 : 0;
    for (int x = x0, y = y0;; x += dx, y += dy) {
        c.pixels.setPixel(x, y, col);
        c.mask.setPixel(x, y, gfx::kBlack);
        if (x == x1 && y == y1) break;
    }
}

}  // namespace

Cursor pointingHandCursor() {
    static const Cursor c = build(
        {
            {14, 6, 17, 20, true},   // index finger, its tip at (15, 6)
            {17, 13, 20, 20, true},  // folded fingers
            {20, 14, 23, 20, true},
            {23, 15, 26, 21, true},
            {9, 17, 13, 22, true},   // thumb
            {11, 19, 26, 27, true},  // palm
            {13, 27, 24, 30, false}, // wrist
        },
        gfx::kWhite, 15, 6,
        [](CursorImage& img) {
            // The fingers share columns 17, 20 and 23, which build() leaves white because both
            // sides are inside the union; these strokes part them again. They must move with the
            // shapes above.
            line(img, 17, 14, 17, 19, gfx::kBlack);
            line(img, 20, 15, 20, 19, gfx::kBlack);
            line(img, 23, 16, 23, 20, gfx::kBlack);
        });
    return c;
}

Cursor gloveCursor() {
    static const Cursor c = build(
        {
            {13, 10, 17, 21, true},  // index finger, its tip at (15, 10)
            {17, 16, 21, 22, true},
            {21, 17, 25, 23, true},
            {8, 19, 13, 24, true},   // thumb
            {11, 21, 25, 27, true},  // back of the hand
            {10, 27, 26, 31, false}, // cuff
        },
        gfx::kWhite, 15, 10,
        [](CursorImage& img) {
            // Stitching on the back and the rolled cuff.
            line(img, 16, 23, 16, 26, gfx::kBlack);
            line(img, 19, 23, 19, 26, gfx::kBlack);
            line(img, 22, 23, 22, 26, gfx::kBlack);
            // Row 28 sets the cuff's fold apart. The grey below fills rows 29 and 30 from x 11 to
            // 25, leaving the black outline at x 10, x 26 and row 31 intact.
            line(img, 10, 28, 26, 28, gfx::kBlack);
            for (int x = 11; x < 26; ++x) {
                img.pixels.setPixel(x, 29, gfx::rgb(210, 210, 210));
                img.pixels.setPixel(x, 30, gfx::rgb(210, 210, 210));
            }
        });
    return c;
}

Cursor hourglassCursor() {
    static const Cursor c = build(
        {
            {8, 4, 23, 6, false},   // top bar
            {8, 25, 23, 27, false}, // bottom bar
            {10, 7, 21, 10, false}, {11, 11, 20, 12, false}, {12, 13, 19, 14, false},
            {14, 15, 17, 16, false}, {12, 17, 19, 18, false}, {11, 19, 20, 20, false},
            {10, 21, 21, 24, false},
        },
        gfx::kWhite, 15, 15,
        [](CursorImage& img) {
            // The grey block stays inside the glass: at row 20 the outline is at x 11 and 20, one
            // pixel beyond the block on either side. The stroke below runs down the neck and meets
            // it at row 19.
            for (int y = 20; y <= 23; ++y)
                for (int x = 12; x <= 19; ++x) img.pixels.setPixel(x, y, gfx::rgb(128, 128, 128));
            line(img, 15, 14, 15, 19, gfx::rgb(128, 128, 128));
        });
    return c;
}

Cursor iBeamCursor() {
    static const Cursor c = [] {
        auto img = std::make_shared<CursorImage>();
        img->pixels = gfx::Bitmap(kSize, kSize, gfx::Bitmap::Format::Color, gfx::kBlack);
        img->mask = gfx::Bitmap(kSize, kSize, gfx::Bitmap::Format::Mono, gfx::kWhite);
        line(*img, 15, 8, 15, 23, gfx::kBlack);
        // The serifs stop at x 14 and start again at x 16, which leaves column 15 see-through at
        // rows 7 and 24, just beyond the ends of the stem.
        line(*img, 12, 7, 14, 7, gfx::kBlack);
        line(*img, 16, 7, 18, 7, gfx::kBlack);
        line(*img, 12, 24, 14, 24, gfx::kBlack);
        line(*img, 16, 24, 18, 24, gfx::kBlack);
        img->hotX = 15;
        img->hotY = 15;
        return std::shared_ptr<const CursorImage>(img);
    }();
    return c;
}

Cursor makeCursor(const gfx::Bitmap& picture, int hotX, int hotY, gfx::Color transparent) {
    auto img = std::make_shared<CursorImage>();
    img->pixels = gfx::Bitmap(kSize, kSize, gfx::Bitmap::Format::Color, gfx::kBlack);
    img->mask = gfx::Bitmap(kSize, kSize, gfx::Bitmap::Format::Mono, gfx::kWhite);
    // Both limits apply, so a larger picture keeps its top left 32 x 32 and a smaller one leaves
    // the rest of the mask white, hence see-through.
    for (int y = 0; y < kSize && y < picture.height(); ++y)
        for (int x = 0; x < kSize && x < picture.width(); ++x) {
            // The top byte is dropped here and from the transparent colour, so two colours that
            // differ only in that byte match.
            gfx::Color p = picture.at(x, y) & 0x00FFFFFFu;
            if (p == (transparent & 0x00FFFFFFu)) continue;
            img->pixels.setPixel(x, y, p);
            img->mask.setPixel(x, y, gfx::kBlack);
        }
    img->hotX = hotX;
    img->hotY = hotY;
    return img;
}

}  // namespace platform::ui
