/*
 * Places the emulated screen in an output area and maps output positions back to it, in
 * whole-number arithmetic. Sizes that are not positive give 0, an empty rectangle or the origin.
 */
#include "platform/backend/sdl/screen_fit.h"

#include <algorithm>
#include <cstdint>

namespace platform::sdl {

int wholeScale(int availW, int availH, int w, int h) {
    if (w <= 0 || h <= 0 || availW <= 0 || availH <= 0) return 0;
    return std::min(availW / w, availH / h);
}

gfx::Rect fitRect(int outW, int outH, int w, int h) {
    if (w <= 0 || h <= 0 || outW <= 0 || outH <= 0) return {0, 0, 0, 0};
    int dw, dh;
    if (int k = wholeScale(outW, outH, w, h); k >= 1) {
        dw = w * k;
        dh = h * k;
    } else if (std::int64_t{outW} * h <= std::int64_t{outH} * w) {  // width is the tighter side
        // A 640 x 480 screen in 400 x 400: 192000 <= 256000, so it becomes 400 x 300 at (0, 50).
        dw = outW;
        dh = static_cast<int>(std::int64_t{h} * outW / w);
    } else {
        dh = outH;
        dw = static_cast<int>(std::int64_t{w} * outH / h);
    }
    dw = std::max(dw, 1);
    dh = std::max(dh, 1);
    return {(outW - dw) / 2, (outH - dh) / 2, dw, dh};
}

gfx::Point toScreen(const gfx::Rect& dst, int w, int h, int ox, int oy) {
    if (dst.empty() || w <= 0 || h <= 0) return {0, 0};
    auto map = [](int o, int origin, int extent, int size) {
        std::int64_t rel = std::int64_t{o} - origin;
        if (rel < 0) return 0;
        // size - 1 holds positions past the far edge on the last pixel.
        return static_cast<int>(std::min<std::int64_t>(rel * size / extent, size - 1));
    };
    return {map(ox, dst.x, dst.w, w), map(oy, dst.y, dst.h, h)};
}

}  // namespace platform::sdl
