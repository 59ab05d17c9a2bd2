/*
 * Paints scenery, panels and signs straight into the caller's bitmap, back to front: colour bands
 * first, then shapes, then text. The scattered leaves and flowers take their numbers from one
 * seeded generator in sequence, so adding, removing or reordering a draw changes everything
 * painted after it.
 */
#include "mkdata/art.h"

#include <algorithm>
#include <cmath>

namespace mkdata {

void landscape(Bitmap& b, int horizon, Color skyTop, Color ground) {
    gradient(b, {0, 0, b.width(), horizon}, skyTop, pal::skyLow, 6);
    gradient(b, {0, horizon, b.width(), b.height() - horizon}, ground, darker(ground, 0.12), 8);
}

void panel(Bitmap& b, const Rect& r, Color fill, Color outline, int radius, int t) {
    Canvas c(b);
    // roundRectO puts its outline outside the box it is given, so the box is first shrunk by t on
    // each side and the outline's outer edge lands on r: width 100 with t 2 gives a fill of 96.
    c.roundRectO(r.x + t, r.y + t, r.w - 2 * t, r.h - 2 * t, radius, fill, outline, t);
}

void sign(Bitmap& b, const Rect& r, const std::string& text, double pt) {
    Canvas c(b);
    int postW = std::max(4, r.w / 12);
    c.rect(r.x + r.w / 2 - postW / 2, r.y + r.h / 2, postW, r.h / 2, pal::woodDark);
    panel(b, {r.x, r.y, r.w, r.h * 2 / 3}, pal::wood, kInk, 5, 2);
    fitText(b, {r.x + 4, r.y + 2, r.w - 8, r.h * 2 / 3 - 4}, text, pal::cream, {pt, pt * 0.85, pt * 0.7, 7.5}, true);
}

void leafyArea(Bitmap& b, const Rect& r, std::uint32_t seed) {
    gradient(b, r, rgb(70, 150, 70), rgb(46, 116, 56), 8);
    Rng rng(seed);
    Canvas c(b);
    // Density follows area, one leaf per 260 pixels: a 260 x 100 area gets 100 leaves and 100 / 14
    // = 7 flowers.
    int n = r.w * r.h / 260;
    for (int i = 0; i < n; ++i) {
        double x = r.x + rng.range(-10, r.w + 10), y = r.y + rng.range(-10, r.h + 10);
        double len = rng.range(10, 22), a = rng.range(0, 6.28);
        Color col = mix(rgb(60, 140, 60), rgb(130, 200, 90), rng.unit());
        c.ellipseR(x, y, len, len * 0.42, a, col);
        c.line({x - std::cos(a) * len * 0.9, y - std::sin(a) * len * 0.9},
               {x + std::cos(a) * len * 0.9, y + std::sin(a) * len * 0.9}, 1, darker(col, 0.3));
    }
    for (int i = 0; i < n / 14; ++i) {
        double x = r.x + rng.range(8, r.w - 8), y = r.y + rng.range(8, r.h - 8);
        static const Color petals[] = {pal::red, pal::yellow, pal::pink, rgb(250, 250, 240), rgb(170, 120, 230)};
        Canvas f = Canvas::fit(b, {static_cast<int>(x) - 8, static_cast<int>(y) - 8, 16, 16}, 100, 100);
        drawFlower(f, petals[rng.below(5)]);
    }
    // Keep everything inside r: the pieces are cut from it.
}

Canvas fitBox(Bitmap& b, const Rect& r, double designW, double designH, bool mirror) {
    return Canvas::fit(b, r, designW, designH, mirror);
}

}  // namespace mkdata
