#pragma once
// Flat-colour drawing for the generated pictures: filled shapes with hard edges
// (no smoothing, so key colours stay exact), drawn through a small transform so a
// figure can be designed once in its own units and placed at any size, mirrored.
// Text goes through the runtime's font engine, one caller at a time.
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gfx/bitmap.h"

namespace mkdata {

using platform::gfx::Bitmap;
using platform::gfx::Color;
using platform::gfx::Point;
using platform::gfx::Rect;
using platform::gfx::rgb;

inline constexpr Color kMagenta = rgb(255, 0, 255);       // the key of every keyed picture
inline constexpr Color kEntranceKey = rgb(248, 0, 248);   // the key of the guide's entrance
inline constexpr Color kPureWhite = rgb(255, 255, 255);
inline constexpr Color kPureBlack = rgb(0, 0, 0);
// Outlines and text are near-black, never pure black: the suggestion bubbles close on
// any press that is neither pure white nor pure black, so the pictures under them
// must not look like a bubble.
inline constexpr Color kInk = rgb(40, 32, 36);

struct PointF {
    double x = 0, y = 0;
};

// Drawing in local units: pixel = origin + scale * local (x mirrored when asked).
class Canvas {
public:
    explicit Canvas(Bitmap& b) : b_(b) {}
    Canvas(Bitmap& b, double ox, double oy, double scale, bool mirror = false)
        : b_(b), ox_(ox), oy_(oy), s_(scale), mirror_(mirror) {}

    Bitmap& bitmap() { return b_; }
    // A canvas for a figure designed in a box of designW x designH units, fitted into r
    // (kept in proportion, centred horizontally, standing on r's bottom edge).
    static Canvas fit(Bitmap& b, const Rect& r, double designW, double designH, bool mirror = false);
    Canvas sub(double x, double y, double scale, bool mirror = false) const;

    PointF map(PointF p) const;
    double px(double units) const { return units * s_; }
    double scale() const { return s_; }

    void rect(double x, double y, double w, double h, Color c);
    void ellipse(double cx, double cy, double rx, double ry, Color c);
    // Outline thickness t is in units too; the outline lies outside the shape.
    void ellipseO(double cx, double cy, double rx, double ry, Color fill, Color outline, double t = 1.5);
    void circle(double cx, double cy, double r, Color c) { ellipse(cx, cy, r, r, c); }
    void circleO(double cx, double cy, double r, Color fill, Color outline, double t = 1.5) {
        ellipseO(cx, cy, r, r, fill, outline, t);
    }
    void poly(const std::vector<PointF>& pts, Color c);
    void polyO(const std::vector<PointF>& pts, Color fill, Color outline, double t = 1.5);
    void line(PointF a, PointF b, double width, Color c);
    void polyline(const std::vector<PointF>& pts, double width, Color c);
    void roundRect(double x, double y, double w, double h, double r, Color c);
    void roundRectO(double x, double y, double w, double h, double r, Color fill, Color outline,
                    double t = 1.5);
    // An ellipse turned by angle radians (clockwise on screen), as a polygon.
    void ellipseR(double cx, double cy, double rx, double ry, double angle, Color c);
    void ellipseRO(double cx, double cy, double rx, double ry, double angle, Color fill, Color outline,
                   double t = 1.5);
    // A ring: the area between two concentric ellipses.
    void ring(double cx, double cy, double rx, double ry, double t, Color c);

private:
    Bitmap& b_;
    double ox_ = 0, oy_ = 0, s_ = 1;
    bool mirror_ = false;
};

// Pixel-space helpers.
void fillRect(Bitmap& b, const Rect& r, Color c);
Bitmap crop(const Bitmap& b, const Rect& r);
void paste(Bitmap& dst, const Bitmap& src, int x, int y);
// Pixels of src equal to key leave dst unchanged.
void pasteKeyed(Bitmap& dst, const Bitmap& src, int x, int y, Color key);
// Every pixel of colour `from` becomes `to`.
void replaceColor(Bitmap& b, Color from, Color to);
// A vertical gradient in horizontal bands of `band` pixels (flat colours, no dither).
void gradient(Bitmap& b, const Rect& r, Color top, Color bottom, int band = 4);
Color mix(Color a, Color b, double t);
Color lighter(Color c, double t);
Color darker(Color c, double t);

// Text in the program's face (every face name maps onto one sans-serif face).
struct Font {
    double pt = 12;
    bool bold = true;
};
int textWidth(const Font& f, std::string_view s);
int lineHeight(const Font& f);
void drawText(Bitmap& b, int x, int y, const Font& f, std::string_view s, Color c);
// Text with a halo of `halo` pixels around every glyph, for labels on busy pictures.
void drawTextHalo(Bitmap& b, int x, int y, const Font& f, std::string_view s, Color c, Color halo,
                  int r = 2);
enum class Align { Left, Center, Right };
// Words wrapped into lines of at most maxWidth pixels (a word longer than that stands alone).
std::vector<std::string> wrapText(const Font& f, std::string_view s, int maxWidth);
// Lines centred vertically in r, each aligned as asked; returns the lines' box.
Rect drawLines(Bitmap& b, const Rect& r, const Font& f, const std::vector<std::string>& lines, Color c,
               Align a = Align::Center, std::optional<Color> halo = std::nullopt);
// The largest of the sizes (tried in order) at which the text, wrapped, fits r; then drawn.
Font fitText(Bitmap& b, const Rect& r, std::string_view s, Color c, std::initializer_list<double> sizes,
             bool bold = true, Align a = Align::Center, std::optional<Color> halo = std::nullopt);

}  // namespace mkdata
