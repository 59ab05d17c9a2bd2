#pragma once
// A frame number written into two pixels of a frame's bottom row, at the right
// end, for test fixtures that need to tell which frame a screen shows (the
// generated tree carries no such marks: a child would see them):
//
//   (w - 1, h - 1) = RGB(0xA5, n >> 8, n & 0xFF)
//   (w - 2, h - 1) = RGB(0x5A, ~n >> 8 & 0xFF, ~n & 0xFF)
//
// n is the frame's number counted from 0 (0..65535). The red bytes and the
// complement make a stray match practically impossible, and neither pixel can be a
// key colour.
#include <optional>

#include "platform/gfx/bitmap.h"

namespace mkdata {

inline void stampFrame(platform::gfx::Bitmap& frame, int n) {
    using platform::gfx::rgb;
    const int w = frame.width(), h = frame.height();
    if (w < 2 || h < 1) return;
    frame.setPixel(w - 1, h - 1, rgb(0xA5, (n >> 8) & 0xFF, n & 0xFF));
    frame.setPixel(w - 2, h - 1, rgb(0x5A, (~n >> 8) & 0xFF, ~n & 0xFF));
}

// The number stamped into a frame, or nothing when the frame carries no stamp.
inline std::optional<int> readFrameStamp(const platform::gfx::Bitmap& frame) {
    using namespace platform::gfx;
    const int w = frame.width(), h = frame.height();
    if (w < 2 || h < 1) return std::nullopt;
    Color a = frame.at(w - 1, h - 1), b = frame.at(w - 2, h - 1);
    if (red(a) != 0xA5 || red(b) != 0x5A) return std::nullopt;
    int n = (green(a) << 8) | blue(a);
    int m = (green(b) << 8) | blue(b);
    if ((n ^ m) != 0xFFFF) return std::nullopt;
    return n;
}

}  // namespace mkdata
