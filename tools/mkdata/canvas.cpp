/*
 * Draws hard-edged shapes given in design units, and lays out text in pixels. Canvas methods turn
 * points into pixels through map and lengths through the scale, and nearly all end in the polygon
 * or the upright ellipse filler, which clip to the bitmap. Outlined shapes are painted as a larger
 * shape in the outline colour with the fill on top, so the order of the two calls matters. The
 * text helpers build on three small functions that each take the font lock for one engine call; a
 * caller must not already hold it, as the mutex is not recursive.
 */
#include "mkdata/canvas.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "platform/gfx/font.h"

namespace mkdata {

namespace {

// The font engine is one process-wide object and not made for several threads.
std::mutex& fontMutex() {
    static std::mutex m;
    return m;
}

platform::gfx::FontSpec fontSpec(const Font& f) {
    platform::gfx::FontSpec s;
    s.name = "MS Sans Serif";
    s.sizePt = f.pt;
    s.bold = f.bold;
    return s;
}

// Pixels whose centres lie inside the ellipse.
void fillEllipsePx(Bitmap& b, double cx, double cy, double rx, double ry, Color c) {
    if (rx <= 0 || ry <= 0) return;
    int y0 = std::max(0, static_cast<int>(std::floor(cy - ry)));
    int y1 = std::min(b.height() - 1, static_cast<int>(std::ceil(cy + ry)));
    for (int y = y0; y <= y1; ++y) {
        double dy = (y + 0.5 - cy) / ry;
        double q = 1.0 - dy * dy;
        // The row range is rounded outwards, so the first or last row can miss the ellipse; it is
        // skipped before the square root of a negative number is taken.
        if (q < 0) continue;
        double hw = rx * std::sqrt(q);
        // Both ends are inclusive. With cx 5 and hw 2 this gives pixels 3 to 6, whose centres 3.5
        // to 6.5 lie within 3 to 7.
        int xa = static_cast<int>(std::ceil(cx - hw - 0.5));
        int xb = static_cast<int>(std::floor(cx + hw - 0.5));
        xa = std::max(xa, 0);
        xb = std::min(xb, b.width() - 1);
        Color* row = b.row(y);
        for (int x = xa; x <= xb; ++x) row[x] = c;
    }
}

// Even-odd scanline fill, sampled at pixel centres.
void fillPolygonPx(Bitmap& b, const std::vector<PointF>& p, Color c) {
    if (p.size() < 3) return;
    double minY = p[0].y, maxY = p[0].y;
    for (auto& q : p) {
        minY = std::min(minY, q.y);
        maxY = std::max(maxY, q.y);
    }
    int y0 = std::max(0, static_cast<int>(std::floor(minY)));
    int y1 = std::min(b.height() - 1, static_cast<int>(std::ceil(maxY)));
    std::vector<double> xs;
    for (int y = y0; y <= y1; ++y) {
        double sy = y + 0.5;
        xs.clear();
        for (std::size_t i = 0; i < p.size(); ++i) {
            const PointF& a = p[i];
            const PointF& d = p[(i + 1) % p.size()];
            // One end of each edge counts and the other does not, so a scanline through a vertex
            // shared by a rising and a falling edge still yields an even number of crossings.
            // Horizontal edges never match, which also keeps the division below from being by
            // zero.
            if ((a.y <= sy && d.y > sy) || (d.y <= sy && a.y > sy)) {
                xs.push_back(a.x + (sy - a.y) / (d.y - a.y) * (d.x - a.x));
            }
        }
        std::sort(xs.begin(), xs.end());
        Color* row = b.row(y);
        for (std::size_t i = 0; i + 1 < xs.size(); i += 2) {
            // A centre exactly on the left crossing is filled and one on the right is not, so
            // shapes sharing an edge neither overlap nor leave a gap. Crossings 2.5 and 5.5 fill
            // pixels 2 to 4.
            int xa = std::max(0, static_cast<int>(std::ceil(xs[i] - 0.5)));
            int xb = std::min(b.width() - 1, static_cast<int>(std::ceil(xs[i + 1] - 0.5)) - 1);
            for (int x = xa; x <= xb; ++x) row[x] = c;
        }
    }
}

void thickLinePx(Bitmap& b, PointF a, PointF d, double w, Color c) {
    // Thin lines are kept at least one pixel wide, so outlines do not vanish when a figure is
    // scaled down.
    double r = std::max(w, 1.0) / 2;
    double dx = d.x - a.x, dy = d.y - a.y;
    double len = std::hypot(dx, dy);
    // A line of no length has no direction to normalise; it is drawn as a dot by the end caps
    // alone.
    if (len > 1e-9) {
        double nx = -dy / len * r, ny = dx / len * r;
        fillPolygonPx(b, {{a.x + nx, a.y + ny}, {d.x + nx, d.y + ny}, {d.x - nx, d.y - ny}, {a.x - nx, a.y - ny}},
                      c);
    }
    // The round caps reach r beyond both ends and close the wedge-shaped gaps where segments of a
    // polyline or outline meet.
    fillEllipsePx(b, a.x, a.y, r, r, c);
    fillEllipsePx(b, d.x, d.y, r, r, c);
}

}  // namespace

Canvas Canvas::fit(Bitmap& b, const Rect& r, double designW, double designH, bool mirror) {
    // The smaller ratio keeps the proportions; spare width is split evenly, while spare height all
    // goes on top, so figures stand on the bottom edge. A 100 x 100 design in a 100 x 200 box gets
    // scale 1 and starts 100 pixels down.
    double s = std::min(r.w / designW, r.h / designH);
    double ox = r.x + (r.w - designW * s) / 2;
    double oy = r.y + r.h - designH * s;
    // map negates x when mirrored, so the origin moves to the right edge to keep the figure inside
    // the same box.
    if (mirror) ox += designW * s;
    return Canvas(b, ox, oy, s, mirror);
}

Canvas Canvas::sub(double x, double y, double scale, bool mirror) const {
    PointF o = map({x, y});
    // Mirroring inside a mirrored canvas cancels out, hence the comparison rather than an "or".
    bool m = mirror_ != mirror;
    return Canvas(b_, o.x, o.y, s_ * scale, m);
}

PointF Canvas::map(PointF p) const { return {ox_ + (mirror_ ? -p.x : p.x) * s_, oy_ + p.y * s_}; }

void Canvas::rect(double x, double y, double w, double h, Color c) {
    // Going through the polygon filler makes mirroring harmless: crossings are sorted, so it does
    // not matter which corner ends up on the left.
    poly({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}, c);
}

void Canvas::ellipse(double cx, double cy, double rx, double ry, Color c) {
    PointF m = map({cx, cy});
    fillEllipsePx(b_, m.x, m.y, rx * s_, ry * s_, c);
}

void Canvas::ellipseO(double cx, double cy, double rx, double ry, Color fill, Color outline, double t) {
    ellipse(cx, cy, rx + t, ry + t, outline);
    ellipse(cx, cy, rx, ry, fill);
}

namespace {
// A tilted ellipse is approximated by 48 points because the ellipse filler handles upright ones
// only. As each point is mapped separately, a mirrored canvas reverses the tilt too.
std::vector<PointF> ellipsePoints(double cx, double cy, double rx, double ry, double angle) {
    std::vector<PointF> pts;
    const int n = 48;
    double ca = std::cos(angle), sa = std::sin(angle);
    for (int i = 0; i < n; ++i) {
        double a = 2 * 3.14159265358979 * i / n;
        double x = rx * std::cos(a), y = ry * std::sin(a);
        pts.push_back({cx + x * ca - y * sa, cy + x * sa + y * ca});
    }
    return pts;
}
}  // namespace

void Canvas::ellipseR(double cx, double cy, double rx, double ry, double angle, Color c) {
    poly(ellipsePoints(cx, cy, rx, ry, angle), c);
}

void Canvas::ellipseRO(double cx, double cy, double rx, double ry, double angle, Color fill, Color outline,
                       double t) {
    ellipseR(cx, cy, rx + t, ry + t, angle, outline);
    ellipseR(cx, cy, rx, ry, angle, fill);
}

void Canvas::poly(const std::vector<PointF>& pts, Color c) {
    std::vector<PointF> m;
    m.reserve(pts.size());
    for (auto& p : pts) m.push_back(map(p));
    fillPolygonPx(b_, m, c);
}

void Canvas::polyO(const std::vector<PointF>& pts, Color fill, Color outline, double t) {
    // The lines are centred on the edges and 2t wide; the fill then covers their inner half and
    // leaves t showing outside.
    for (std::size_t i = 0; i < pts.size(); ++i) line(pts[i], pts[(i + 1) % pts.size()], 2 * t, outline);
    poly(pts, fill);
}

void Canvas::line(PointF a, PointF b, double width, Color c) { thickLinePx(b_, map(a), map(b), width * s_, c); }

void Canvas::polyline(const std::vector<PointF>& pts, double width, Color c) {
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) line(pts[i], pts[i + 1], width, c);
}

void Canvas::roundRect(double x, double y, double w, double h, double r, Color c) {
    // A radius beyond half the shorter side would make the rectangles below negative in size: a 40
    // x 10 box asked for 8 gets 5.
    r = std::min({r, w / 2, h / 2});
    rect(x + r, y, w - 2 * r, h, c);
    rect(x, y + r, w, h - 2 * r, c);
    ellipse(x + r, y + r, r, r, c);
    ellipse(x + w - r, y + r, r, r, c);
    ellipse(x + r, y + h - r, r, r, c);
    ellipse(x + w - r, y + h - r, r, r, c);
}

void Canvas::roundRectO(double x, double y, double w, double h, double r, Color fill, Color outline, double t) {
    // The radius grows along with the box, which keeps the outline equally thick around the
    // corners.
    roundRect(x - t, y - t, w + 2 * t, h + 2 * t, r + t, outline);
    roundRect(x, y, w, h, r, fill);
}

void Canvas::ring(double cx, double cy, double rx, double ry, double t, Color c) {
    // Draw the ring pixel by pixel so the inside stays untouched.
    PointF m = map({cx, cy});
    double orx = (rx + t / 2) * s_, ory = (ry + t / 2) * s_;
    // The floor avoids dividing by zero or by a negative radius when t is at least twice a radius;
    // the hole then all but closes.
    double irx = std::max(0.01, (rx - t / 2) * s_), iry = std::max(0.01, (ry - t / 2) * s_);
    int y0 = std::max(0, static_cast<int>(std::floor(m.y - ory)));
    int y1 = std::min(b_.height() - 1, static_cast<int>(std::ceil(m.y + ory)));
    int x0 = std::max(0, static_cast<int>(std::floor(m.x - orx)));
    int x1 = std::min(b_.width() - 1, static_cast<int>(std::ceil(m.x + orx)));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            double dx = x + 0.5 - m.x, dy = y + 0.5 - m.y;
            double o = (dx * dx) / (orx * orx) + (dy * dy) / (ory * ory);
            double i = (dx * dx) / (irx * irx) + (dy * dy) / (iry * iry);
            if (o <= 1 && i > 1) b_.row(y)[x] = c;
        }
}

void fillRect(Bitmap& b, const Rect& r, Color c) { b.fillRect(r, c); }

Bitmap crop(const Bitmap& b, const Rect& r) {
    Bitmap out(r.w, r.h);
    for (int y = 0; y < r.h; ++y)
        for (int x = 0; x < r.w; ++x) out.row(y)[x] = b.pixel(r.x + x, r.y + y);
    return out;
}

void paste(Bitmap& dst, const Bitmap& src, int x, int y) {
    for (int j = 0; j < src.height(); ++j)
        for (int i = 0; i < src.width(); ++i) dst.setPixel(x + i, y + j, src.at(i, j));
}

// Only an exact match with key is left out; a pixel one shade off is copied.
void pasteKeyed(Bitmap& dst, const Bitmap& src, int x, int y, Color key) {
    for (int j = 0; j < src.height(); ++j)
        for (int i = 0; i < src.width(); ++i)
            if (src.at(i, j) != key) dst.setPixel(x + i, y + j, src.at(i, j));
}

void replaceColor(Bitmap& b, Color from, Color to) {
    for (int y = 0; y < b.height(); ++y) {
        Color* row = b.row(y);
        for (int x = 0; x < b.width(); ++x)
            if (row[x] == from) row[x] = to;
    }
}

Color mix(Color a, Color b, double t) {
    using namespace platform::gfx;
    // t is expected in 0 to 1 and is not clamped here; beyond that, channels could leave 0 to 255.
    // Channels 100 and 200 at 0.25 give 125.
    auto m = [t](int p, int q) { return static_cast<int>(std::lround(p + (q - p) * t)); };
    return rgb(m(red(a), red(b)), m(green(a), green(b)), m(blue(a), blue(b)));
}
Color lighter(Color c, double t) { return mix(c, rgb(255, 255, 250), t); }
Color darker(Color c, double t) { return mix(c, rgb(20, 16, 24), t); }

void gradient(Bitmap& b, const Rect& r, Color top, Color bottom, int band) {
    for (int y = r.y; y < r.bottom(); y += band) {
        // Dividing by r.h - band makes the last band reach the bottom colour: height 24 in bands
        // of 8 gives 0, 0.5 and 1. With height 20 the third band comes to 1.33, hence the clamp. A
        // single band takes the top colour. band must be positive or the loop never advances.
        double t = r.h > band ? static_cast<double>(y - r.y) / (r.h - band) : 0;
        b.fillRect({r.x, y, r.w, std::min(band, r.bottom() - y)}, mix(top, bottom, std::clamp(t, 0.0, 1.0)));
    }
}

int textWidth(const Font& f, std::string_view s) {
    std::lock_guard lock(fontMutex());
    return platform::gfx::fontEngine().textWidth(fontSpec(f), s);
}

int lineHeight(const Font& f) {
    std::lock_guard lock(fontMutex());
    return platform::gfx::fontEngine().lineHeight(fontSpec(f));
}

void drawText(Bitmap& b, int x, int y, const Font& f, std::string_view s, Color c) {
    std::lock_guard lock(fontMutex());
    platform::gfx::fontEngine().drawText(b, x, y, fontSpec(f), s, c);
}

void drawTextHalo(Bitmap& b, int x, int y, const Font& f, std::string_view s, Color c, Color halo, int r) {
    // The text is stamped at each offset within a rough disc, then once more on top. Radius 1 uses
    // all 8 neighbours; radius 2 allows a squared distance of 5 and so drops the four corners.
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx)
            if ((dx || dy) && dx * dx + dy * dy <= r * r + 1) drawText(b, x + dx, y + dy, f, s, halo);
    drawText(b, x, y, f, s, c);
}

std::vector<std::string> wrapText(const Font& f, std::string_view s, int maxWidth) {
    std::vector<std::string> lines;
    std::string cur;
    std::size_t i = 0;
    while (i < s.size()) {
        // Each newline ends a line even when nothing is on it, so two in a row give a blank line,
        // whereas runs of spaces shrink to one.
        if (s[i] == '\n') {
            lines.push_back(cur);
            cur.clear();
            ++i;
            continue;
        }
        if (s[i] == ' ') {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < s.size() && s[j] != ' ' && s[j] != '\n') ++j;
        std::string word(s.substr(i, j - i));
        std::string tryLine = cur.empty() ? word : cur + " " + word;
        // A word wider than maxWidth is not split but gets a line to itself, so callers must check
        // widths themselves.
        if (!cur.empty() && textWidth(f, tryLine) > maxWidth) {
            lines.push_back(cur);
            cur = word;
        } else {
            cur = tryLine;
        }
        i = j;
    }
    // Empty text still gives one empty line, while a trailing newline adds none.
    if (!cur.empty() || lines.empty()) lines.push_back(cur);
    return lines;
}

Rect drawLines(Bitmap& b, const Rect& r, const Font& f, const std::vector<std::string>& lines, Color c, Align a,
               std::optional<Color> halo) {
    int lh = lineHeight(f);
    int total = lh * static_cast<int>(lines.size());
    // Text taller than r is still centred, so it sticks out at both top and bottom.
    int y = r.y + (r.h - total) / 2;
    int minX = r.right(), maxX = r.x;
    for (auto& l : lines) {
        int w = textWidth(f, l);
        int x = a == Align::Left ? r.x : a == Align::Right ? r.right() - w : r.x + (r.w - w) / 2;
        if (halo)
            drawTextHalo(b, x, y, f, l, c, *halo);
        else
            drawText(b, x, y, f, l, c);
        minX = std::min(minX, x);
        maxX = std::max(maxX, x + w);
        y += lh;
    }
    // This is the box of the text itself, without the halo. It needs at least one line to be
    // meaningful, since minX and maxX start out crossed.
    return {minX, r.y + (r.h - total) / 2, maxX - minX, total};
}

Font fitText(Bitmap& b, const Rect& r, std::string_view s, Color c, std::initializer_list<double> sizes, bool bold,
             Align a, std::optional<Color> halo) {
    // sizes must not be empty, as its last entry is read here.
    Font chosen{*(sizes.end() - 1), bold};
    std::vector<std::string> lines;
    for (double pt : sizes) {
        Font f{pt, bold};
        auto l = wrapText(f, s, r.w);
        bool fits = lineHeight(f) * static_cast<int>(l.size()) <= r.h;
        for (auto& x : l) fits = fits && textWidth(f, x) <= r.w;
        // The first size that fits wins, so sizes should run from large to small. The last one is
        // taken even if it does not fit, so some text is always drawn.
        if (fits || pt == *(sizes.end() - 1)) {
            chosen = f;
            lines = std::move(l);
            break;
        }
    }
    drawLines(b, r, chosen, lines, c, a, halo);
    return chosen;
}

}  // namespace mkdata
