#pragma once
// The real fonts for a test that measures or draws text (the default engine has none).
#include "platform/backend/sdl/ttf_fonts.h"
#include "platform/gfx/font.h"

namespace zoo_test {

inline void useRealFonts() {
    static bool done = false;
    if (!done) platform::gfx::setFontEngine(platform::sdl::makeTtfFontEngine());
    done = true;
}

}  // namespace zoo_test
