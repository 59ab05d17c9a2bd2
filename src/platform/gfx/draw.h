#pragma once
// Drawing on bitmaps, under the handle-based gdi functions and used directly by the
// ui layer for the drawing methods of forms and picture boxes (Line, Circle, Print,
// PSet, Point). Everything clips to the destination bitmap; nothing is smoothed.
// Every function returns the rectangle of destination pixels it may have changed
// (clipped, possibly empty), so a window knows what to repaint.
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/font.h"

namespace platform::gfx {

// Raster operations (classic codes).
inline constexpr std::uint32_t kSrcCopy = 0x00CC0020;
inline constexpr std::uint32_t kNotSrcCopy = 0x00330008;
inline constexpr std::uint32_t kSrcAnd = 0x008800C6;
inline constexpr std::uint32_t kSrcPaint = 0x00EE0086;
inline constexpr std::uint32_t kSrcInvert = 0x00660046;
inline constexpr std::uint32_t kBlackness = 0x00000042;
inline constexpr std::uint32_t kWhiteness = 0x00FF0062;

// The colours a block copy converts with:
// colour -> mono: a source pixel equal to srcBk (as stored) becomes 1 (white), any other 0 (black);
// mono -> colour: 1 becomes dstBk, 0 becomes dstText.
struct BlitColors {
    Color srcBk = kWhite;
    Color dstText = kBlack;
    Color dstBk = kWhite;
};

// Copies the w x h block at (sx, sy) of src onto (x, y) of dst combined by rop.
// Only src's own pixels are copied: where the block reaches past src's edge, dst
// stays as it was (BLACKNESS and WHITENESS, which take no source, fill the whole
// block); destination pixels outside dst are dropped. src and dst may be the same
// bitmap, with overlapping blocks. Returns the rectangle of dst written; an unknown
// rop copies nothing and returns an empty rect.
Rect bitBlt(Bitmap& dst, int x, int y, int w, int h, const Bitmap& src, int sx, int sy,
            std::uint32_t rop, const BlitColors& colors = {});

// The colour-keyed copy: all of src with its top-left corner at (x, y) of dst,
// clipped to dst. Where a source pixel's colour equals key as stored (stored()),
// dst gets the pixel of `under` at that place, anywhere else the source pixel; both
// lose any high byte. `under` is what reads of the destination see (dst itself, or
// a window's composite) and has dst's size; all three are colour bitmaps, and src
// shares no pixels with the others. This is what the mask recipe (a mono mask of
// the key, its inverse, a work copy of the destination ANDed with the mask, the
// source ANDed with the inverse ORed onto it, the work copy copied back) leaves,
// in one pass. Returns the rectangle of dst written.
Rect keyedCopy(Bitmap& dst, int x, int y, const Bitmap& src, Color key, const Bitmap& under);

// How the emulated display stores colours: 24 bits (default) as given, 16 bits as
// 5/6/5, 15 bits as 5/5/5 (low bits cleared), so that on the smaller depths
// RGB(248,0,248) and RGB(255,0,255) are one colour. Bitmaps keep all 24 bits; the
// depth matters where colours are compared: the keyed copy, the colour -> mono
// conversion, flood fills. Process-wide; setDeviceCaps sets it from the display's
// depth.
void setStorageBits(int bits);
int storageBits();
// A colour as the display would store it.
Color stored(Color c);

// A straight line of the given width between the centre points a and b. Width 1 is
// a thin Bresenham line; lastPixel says whether b itself is drawn (the classic
// LineTo leaves it out). Wider lines are round-capped strokes: every pixel within
// width/2 of the centre line, so a horizontal line of width 3 covers y - 1 .. y + 1
// and x - 1 .. x + 1 beyond each end, and a width-2 line covers y - 1 .. y.
Rect drawLine(Bitmap& dst, Point a, Point b, Color c, int width = 1, bool lastPixel = true);

// The outline of a rectangle with corners a and b (both included), and optionally
// its inside filled (Line ... B / BF).
Rect drawBox(Bitmap& dst, Point a, Point b, Color outline, int width, std::optional<Color> fill);

// A circle, ellipse or arc centred at (cx, cy). Angles are radians, counter-
// clockwise from 3 o'clock as seen on the screen (y grows downwards), the arc running
// counter-clockwise from start to end (wrapping past 2 pi when end < start). Without
// start and end the whole circle is drawn. A negative angle also draws the radius to
// that angle (a pie slice), using its absolute value. aspect < 1 flattens vertically:
// the x radius is radius, the y radius is radius * aspect (aspect > 1: the y radius
// is radius and the x radius radius / aspect). fill paints the closed shape (a whole
// circle or a pie) before the outline; plain arcs are never filled.
Rect drawCircle(Bitmap& dst, double cx, double cy, double radius, Color outline, int width,
                std::optional<Color> fill = std::nullopt, std::optional<double> start = std::nullopt,
                std::optional<double> end = std::nullopt, double aspect = 1.0);

// Flood fill, 4-connected. Border mode: fills every pixel reachable from (x, y) that
// is not the border colour. Surface mode: fills every reachable pixel whose colour
// is `color`. Returns an empty rect (nothing done) when (x, y)
// is outside, or is the border colour (border mode), or differs from it (surface mode).
enum class FloodMode { Border, Surface };
Rect floodFill(Bitmap& dst, int x, int y, Color color, Color fill, FloodMode mode = FloodMode::Border);

// One line of text through fontEngine() with its top-left corner at (x, y).
Rect drawText(Bitmap& dst, int x, int y, const FontSpec& f, std::string_view utf8, Color c);

}  // namespace platform::gfx
