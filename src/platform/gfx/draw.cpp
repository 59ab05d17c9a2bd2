// Lines, boxes, circles and arcs, flood fill. No smoothing: every pixel is either
// drawn in exactly the given colour or left alone.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/gfx/draw.h"

namespace platform::gfx {

namespace {

// Halves go up rather than away from zero: 2.5 gives 3 and -2.5 gives -2, so rounding behaves
// alike on both sides of the origin.
int roundPx(double v) { return static_cast<int>(std::floor(v + 0.5)); }

// Grows a bounding box of drawn pixels; clipped at the end.
struct Bounds {
    int l = 0, t = 0, r = 0, b = 0;  // exclusive right/bottom
    bool any = false;
    void add(int x0, int y0, int x1, int y1) {  // inclusive corners
        // The first box replaces the zero defaults; merging with them would stretch every result
        // to the origin.
        if (!any) {
            l = x0; t = y0; r = x1 + 1; b = y1 + 1; any = true;
            return;
        }
        l = std::min(l, x0); t = std::min(t, y0);
        r = std::max(r, x1 + 1); b = std::max(b, y1 + 1);
    }
    Rect clipped(const Bitmap& bmp) const {
        if (!any) return {0, 0, 0, 0};
        return Rect{l, t, r - l, b - t}.intersect(bmp.bounds());
    }
};

// Fills columns x0 to x1, both included. It writes straight into the row, so the clipping here is
// what keeps the write inside the bitmap. The colour is converted to the bitmap's format once per
// span.
void hspan(Bitmap& bmp, int x0, int x1, int y, Color c) {
    if (y < 0 || y >= bmp.height()) return;
    x0 = std::max(x0, 0);
    x1 = std::min(x1, bmp.width() - 1);
    if (x0 > x1) return;
    Color v = Bitmap::normal(bmp.format(), c);
    Color* p = bmp.row(y);
    std::fill(p + x0, p + x1 + 1, v);
}

// A round pen tip: per row offset, the span of columns it covers.
struct Tip {
    int lo = 0;
    std::vector<int> left, right;  // indexed by dy - lo
    // Tests each cell of a width x width square against a circle about the square's centre. Width
    // 4 gives offsets -2 to 1, centre -0.5 and squared radius 4: the corner cell scores 2.25 +
    // 2.25 = 4.5 and drops out, so the top row covers only -1 to 0. The tiny addend keeps cells
    // exactly on the circle.
    explicit Tip(int width) {
        width = std::max(width, 1);
        lo = -(width / 2);
        const int hi = lo + width - 1;
        const double c = (lo + hi) / 2.0;
        const double r2 = (width / 2.0) * (width / 2.0) + 1e-9;
        for (int dy = lo; dy <= hi; ++dy) {
            // Starting with l beyond r marks the row as empty until a cell is accepted; stamp()
            // skips such rows.
            int l = hi + 1, r = lo - 1;
            for (int dx = lo; dx <= hi; ++dx) {
                double ex = dx - c, ey = dy - c;
                if (ex * ex + ey * ey <= r2) {
                    l = std::min(l, dx);
                    r = std::max(r, dx);
                }
            }
            left.push_back(l);
            right.push_back(r);
        }
    }
    void stamp(Bitmap& bmp, int x, int y, Color c, Bounds& bb) const {
        for (std::size_t i = 0; i < left.size(); ++i) {
            if (left[i] > right[i]) continue;
            int yy = y + lo + static_cast<int>(i);
            hspan(bmp, x + left[i], x + right[i], yy, c);
            bb.add(x + left[i], yy, x + right[i], yy);
        }
    }
};

// Visits the Bresenham points from a to b (b included when last).
template <class F>
void bresenham(Point a, Point b, bool last, F&& visit) {
    // dy is kept negative so one error term serves both axes and all directions. From (0,0) to
    // (3,1), err starts at 2 and the points are (0,0), (1,0), (2,1), (3,1).
    int dx = std::abs(b.x - a.x), sx = a.x < b.x ? 1 : -1;
    int dy = -std::abs(b.y - a.y), sy = a.y < b.y ? 1 : -1;
    int err = dx + dy;
    int x = a.x, y = a.y;
    for (;;) {
        bool atEnd = x == b.x && y == b.y;
        if (atEnd && !last) break;
        visit(x, y);
        if (atEnd) break;
        // Both tests use this one value, taken before err changes; when both pass, the step is
        // diagonal.
        int e2 = 2 * err;
        if (e2 >= dy) { err += dy; x += sx; }
        if (e2 <= dx) { err += dx; y += sy; }
    }
}

void plot(Bitmap& bmp, int x, int y, Color c, Bounds& bb) {
    bmp.setPixel(x, y, c);
    bb.add(x, y, x, y);
}

// A width above 1 ignores last: the tip is stamped at b too, which forms the round cap.
void strokeLine(Bitmap& bmp, Point a, Point b, Color c, int width, bool last, Bounds& bb) {
    if (width <= 1) {
        bresenham(a, b, last, [&](int x, int y) { plot(bmp, x, y, c, bb); });
        return;
    }
    Tip tip(width);
    bresenham(a, b, true, [&](int x, int y) { tip.stamp(bmp, x, y, c, bb); });
}

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// fmod keeps the sign of its argument, so a negative angle needs one more turn: -pi/2 becomes 3
// pi/2.
double normAngle(double a) {
    a = std::fmod(a, kTwoPi);
    if (a < 0) a += kTwoPi;
    return a;
}

}  // namespace

Rect drawLine(Bitmap& dst, Point a, Point b, Color c, int width, bool lastPixel) {
    Bounds bb;
    strokeLine(dst, a, b, c, width, lastPixel, bb);
    return bb.clipped(dst);
}

Rect drawBox(Bitmap& dst, Point a, Point b, Color outline, int width, std::optional<Color> fill) {
    int l = std::min(a.x, b.x), r = std::max(a.x, b.x);
    int t = std::min(a.y, b.y), btm = std::max(a.y, b.y);
    Bounds bb;
    // The fill goes first so that the outline, drawn afterwards, stays on top of it.
    if (fill) {
        for (int y = t; y <= btm; ++y) hspan(dst, l, r, y, *fill);
        bb.add(l, t, r, btm);
    }
    strokeLine(dst, {l, t}, {r, t}, outline, width, true, bb);
    strokeLine(dst, {r, t}, {r, btm}, outline, width, true, bb);
    strokeLine(dst, {r, btm}, {l, btm}, outline, width, true, bb);
    strokeLine(dst, {l, btm}, {l, t}, outline, width, true, bb);
    return bb.clipped(dst);
}

Rect drawCircle(Bitmap& dst, double cx, double cy, double radius, Color outline, int width,
                std::optional<Color> fill, std::optional<double> start, std::optional<double> end,
                double aspect) {
    radius = std::abs(radius);
    // Written as a negation so that NaN, like zero and negative values, falls back to 1.
    if (!(aspect > 0)) aspect = 1.0;
    double rx = radius, ry = radius * aspect;
    if (aspect > 1.0) {
        ry = radius;
        rx = radius / aspect;
    }
    const bool whole = !start && !end;
    double a0 = start ? std::abs(*start) : 0.0;
    double a1 = end ? std::abs(*end) : kTwoPi;
    const bool pie0 = start && *start < 0, pie1 = end && *end < 0;
    if (!whole) {
        a0 = normAngle(a0);
        a1 = normAngle(a1);
        // Keeps the end after the start: from 3 pi/2 to pi/2 the end becomes 5 pi/2. Equal angles
        // therefore give a full turn.
        if (a1 <= a0) a1 += kTwoPi;
    } else {
        a0 = 0.0;
        a1 = kTwoPi;
    }
    auto at = [&](double t) { return Point{roundPx(cx + rx * std::cos(t)), roundPx(cy - ry * std::sin(t))}; };

    Bounds bb;
    const bool closed = whole || (pie0 && pie1);
    if (fill && closed) {
        const int y0 = static_cast<int>(std::floor(cy - ry)), y1 = static_cast<int>(std::ceil(cy + ry));
        for (int y = y0; y <= y1; ++y) {
            // A zero vertical radius would divide by zero; using 0 instead gives the row its full
            // width.
            double ey = ry > 0 ? (y - cy) / ry : 0.0;
            double q = 1.0 - ey * ey;
            if (q < 0) continue;
            double half = rx * std::sqrt(q);
            // The small tolerance keeps an edge column that rounding error would push just past a
            // whole number.
            int xl = static_cast<int>(std::ceil(cx - half - 1e-9));
            int xr = static_cast<int>(std::floor(cx + half + 1e-9));
            if (xl > xr) continue;
            if (whole) {
                hspan(dst, xl, xr, y, *fill);
                bb.add(xl, y, xr, y);
                continue;
            }
            // A pie tests each pixel's angle, lifted by a turn when it lies before a0. With a0 = 3
            // pi/2 and a1 = 5 pi/2, a pixel at pi/4 becomes 9 pi/4 and is inside. The centre has
            // no meaningful angle, so it is accepted separately.
            for (int x = xl; x <= xr; ++x) {
                double t = normAngle(std::atan2(-(y - cy), x - cx));
                if (t < a0) t += kTwoPi;
                if (t <= a1 || (x == roundPx(cx) && y == roundPx(cy))) plot(dst, x, y, *fill, bb);
            }
        }
    }

    // The outline: points along the arc close enough together to stay connected.
    const double step = 0.5 / std::max({rx, ry, 1.0});
    // Points lie at most half a pixel apart along the arc: a full circle of radius 100 has step
    // 0.005 and n = 1257. At least one interval is needed, since n divides below.
    const int n = std::max(1, static_cast<int>(std::ceil((a1 - a0) / step)));
    Tip tip(width);
    Point prev{0, 0};
    bool havePrev = false;
    for (int i = 0; i <= n; ++i) {
        Point p = at(a0 + (a1 - a0) * i / n);
        // At half-pixel spacing neighbouring points often round to the same pixel; skipping
        // repeats avoids stamping the tip there again.
        if (havePrev && p == prev) continue;
        if (width <= 1) plot(dst, p.x, p.y, outline, bb);
        else tip.stamp(dst, p.x, p.y, outline, bb);
        prev = p;
        havePrev = true;
    }
    Point centre{roundPx(cx), roundPx(cy)};
    if (pie0) strokeLine(dst, centre, at(a0), outline, width, true, bb);
    if (pie1) strokeLine(dst, centre, at(a1), outline, width, true, bb);
    return bb.clipped(dst);
}

Rect floodFill(Bitmap& dst, int x, int y, Color color, Color fill, FloodMode mode) {
    if (!dst.inside(x, y)) return {0, 0, 0, 0};
    // The key and the pixels are both compared as stored, so with 16-bit storage a key of
    // RGB(255,0,255) also matches RGB(248,0,248).
    const Color key = stored(Bitmap::normal(dst.format(), color));
    const bool border = mode == FloodMode::Border;
    auto fillable = [&](Color p) { return border ? stored(p) != key : stored(p) == key; };
    if (!fillable(dst.at(x, y))) return {0, 0, 0, 0};

    const int w = dst.width(), h = dst.height();
    const Color v = Bitmap::normal(dst.format(), fill);
    // Colour alone cannot show what is done, because the fill colour may itself count as fillable;
    // without these marks the loop could revisit pixels forever.
    std::vector<std::uint8_t> seen(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
    auto idx = [w](int px, int py) { return static_cast<std::size_t>(py) * static_cast<std::size_t>(w) + static_cast<std::size_t>(px); };
    auto open = [&](int px, int py) { return !seen[idx(px, py)] && fillable(dst.at(px, py)); };

    Bounds bb;
    std::vector<Point> stack{{x, y}};
    while (!stack.empty()) {
        Point p = stack.back();
        stack.pop_back();
        // Another run may have covered this seed after it was pushed, so it is tested again.
        if (!open(p.x, p.y)) continue;
        int l = p.x, r = p.x;
        while (l > 0 && open(l - 1, p.y)) --l;
        while (r < w - 1 && open(r + 1, p.y)) ++r;
        Color* row = dst.row(p.y);
        for (int i = l; i <= r; ++i) {
            seen[idx(i, p.y)] = 1;
            row[i] = v;
        }
        bb.add(l, p.y, r, p.y);
        // Pushes one seed per open run in the rows above and below. If l to r is 0 to 5 and only
        // column 3 is blocked there, the seeds are 0 and 4. A run reaching beyond l or r is
        // widened when its seed is popped.
        for (int ny : {p.y - 1, p.y + 1}) {
            if (ny < 0 || ny >= h) continue;
            bool inRun = false;
            for (int i = l; i <= r; ++i) {
                bool o = open(i, ny);
                if (o && !inRun) stack.push_back({i, ny});
                inRun = o;
            }
        }
    }
    return bb.clipped(dst);
}

Rect drawText(Bitmap& dst, int x, int y, const FontSpec& f, std::string_view utf8, Color c) {
    // The intersection keeps the returned rectangle within the bitmap whatever extent the font
    // engine reports.
    return fontEngine().drawText(dst, x, y, f, utf8, c).intersect(dst.bounds());
}

}  // namespace platform::gfx
