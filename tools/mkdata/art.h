#pragma once
// Shared pieces of the pictures: scenery, panels and signs, and a small fixed
// random source, so every picture is the same on every run.
#include <cstdint>
#include <string>

#include "mkdata/canvas.h"
#include "mkdata/figures.h"

namespace mkdata {

// A tiny deterministic generator (same numbers on every run and machine).
class Rng {
public:
    explicit Rng(std::uint32_t seed) : s_(seed * 2654435761u + 12345u) {}
    std::uint32_t next() {
        s_ = s_ * 1664525u + 1013904223u;
        return s_ >> 8;
    }
    double unit() { return static_cast<double>(next() % 100000) / 100000.0; }
    double range(double a, double b) { return a + (b - a) * unit(); }
    int below(int n) { return n > 0 ? static_cast<int>(next() % static_cast<std::uint32_t>(n)) : 0; }

private:
    std::uint32_t s_;
};

// Sky above a horizon, grass below it.
void landscape(Bitmap& b, int horizon, Color skyTop = pal::sky, Color ground = pal::grass);
// A rounded panel with an outline (pixel coordinates).
void panel(Bitmap& b, const Rect& r, Color fill, Color outline = kInk, int radius = 10, int t = 2);
// A wooden sign with text on it.
void sign(Bitmap& b, const Rect& r, const std::string& text, double pt = 12);
// Leaves and flowers scattered over r (borders of the wide screens).
void leafyArea(Bitmap& b, const Rect& r, std::uint32_t seed);
// A small figure fitted into r: the drawing helper every picture uses for figures
// designed in 100 x 100 units.
Canvas fitBox(Bitmap& b, const Rect& r, double designW = 100, double designH = 100, bool mirror = false);

}  // namespace mkdata
