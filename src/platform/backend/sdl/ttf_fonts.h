#pragma once
// The font engine of the real and headless programs: SDL2_ttf with fontconfig.
// Every face name maps onto Liberation Sans (metric-compatible with Arial, narrow
// like the old raster face, covering Latin, Czech and Cyrillic), rendered without
// smoothing and with mono hinting, so drawn text and measured widths agree to the
// pixel. Fonts are opened once per style and size and cached.
#include <memory>

#include "platform/gfx/font.h"

namespace platform::sdl {

// Raises RuntimeError (57) when the font library or the face cannot be found.
std::unique_ptr<gfx::FontEngine> makeTtfFontEngine();

}  // namespace platform::sdl
