#pragma once
// Colour-keyed drawing and the speech bubble's shape.
//
// pruhledne_vykresli copies a bitmap onto a picture box and leaves out every pixel
// of the key colour: what the classic recipe of two monochrome masks and one block
// copy onto the destination leaves, drawn in one pass. nakresli_bublinu draws the guide's speech bubble: a white
// rounded rectangle with a black outline and a tail of four circles on light
// magenta, so that it can then be drawn with pruhledne_vykresli.
#include <string_view>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/gdi.h"

namespace platform::ui {
class Control;
class PictureBox;
}  // namespace platform::ui

namespace zoo {

// Light magenta: the key of every transparent picture but the guide's entrance.
inline constexpr platform::gfx::Color kSvetlaMagenta = platform::gfx::rgb(255, 0, 255);

// Draws `bitmapa` (a bitmap handle, such as a picture's Handle()) with its top-left
// corner at (x, y) of `cil`, leaving out the pixels of colour `klic` as the display
// stores colours. Only a picture box is drawn on; any other control is left alone.
// The source bitmap is unchanged afterwards.
void pruhledne_vykresli(platform::ui::Control& cil, platform::gdi::HBITMAP bitmapa, int x, int y,
                        platform::gfx::Color klic);
// The same onto any device context.
void pruhledne_vykresli_dc(platform::gdi::HDC cil, platform::gdi::HBITMAP bitmapa, int x, int y,
                           platform::gfx::Color klic);

// Tail positions of the bubble, by the side word ("ZLEVA": at the right end,
// "ZPRAVA": at the left end, "CENTR": in the middle; anything else: no tail).
enum class StranaOcasu { Zadny, Zleva, Zprava, Centr };
StranaOcasu strana_ocasu(std::string_view strana);

// The bubble drawn into a new bitmap of (x1 + 54) x (y1 + 54) pixels: corners of
// radius r, rectangle (x0, y0)-(x1, y1), white inside, black outline of 2 pixels,
// light magenta outside, tail by `strana`.
platform::gfx::Bitmap bublina(int x0, int y0, int x1, int y1, int r, StranaOcasu strana);

// Sizes `obrazek` to the bubble and makes the bubble its picture; the tail's side
// is taken from strana_bubliny.
void nakresli_bublinu(platform::ui::PictureBox& obrazek, int x0, int y0, int x1, int y1, int r);

}  // namespace zoo
