#pragma once
// Where the emulated screen lies in the window, and how window positions map back
// to emulated pixels. Whole factors keep every pixel square and sharp; only a
// screen too small for the emulated one gets a fractional (nearest-neighbour) fit.
#include "platform/gfx/bitmap.h"

namespace platform::sdl {

// The largest whole k with w*k <= availW and h*k <= availH, or 0 if even 1 does not fit.
int wholeScale(int availW, int availH, int w, int h);

// The emulated w x h screen centred in an out W x H area: by a whole factor where
// one fits, else shrunk keeping its aspect.
gfx::Rect fitRect(int outW, int outH, int w, int h);

// An output pixel back to the emulated screen; positions on the bars around the
// picture clamp to its nearest edge.
gfx::Point toScreen(const gfx::Rect& dst, int w, int h, int ox, int oy);

}  // namespace platform::sdl
