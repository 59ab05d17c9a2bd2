#pragma once
// The pointer a real window shows, read back from the X server (XFixes) as the user
// sees it, and compared with one of the program's cursors.
//
// Include this header last: Xlib's macros and type names would clash with ours.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/backend/backend.h"
#include "platform/backend/sdl/sdl_backend.h"
#include "platform/gfx/bitmap.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

namespace zoo_test {

// What the X server shows as the pointer: size, hot spot, ARGB pixels.
struct ShownPointer {
    int w = 0, h = 0, hotX = 0, hotY = 0;
    std::vector<std::uint32_t> argb;
};

// Empty when there is no X display or it has no XFixes.
inline std::optional<ShownPointer> shownPointer() {
    Display* d = XOpenDisplay(nullptr);
    if (!d) return std::nullopt;
    std::optional<ShownPointer> out;
    int event = 0, error = 0, major = 2, minor = 0;
    if (XFixesQueryExtension(d, &event, &error) && XFixesQueryVersion(d, &major, &minor)) {
        if (XFixesCursorImage* img = XFixesGetCursorImage(d)) {
            ShownPointer p{img->width, img->height, img->xhot, img->yhot, {}};
            for (int i = 0; i < p.w * p.h; ++i) p.argb.push_back(static_cast<std::uint32_t>(img->pixels[i]));
            XFree(img);
            out = std::move(p);
        }
    }
    XCloseDisplay(d);
    return out;
}

// How many times the window grows the program's cursors: with the screen, when it
// is shown at a whole factor.
// A real 640 x 480 window whose pointer the X server can be asked for; empty, with
// why, where there is no display, no window or no XFixes (the test then skips).
inline std::unique_ptr<platform::Sdl2Backend> pointerWindow(std::string& why) {
    if (!std::getenv("DISPLAY")) {
        why = "no X display";
        return nullptr;
    }
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::unique_ptr<platform::Sdl2Backend> backend;
    try {
        backend = std::make_unique<platform::Sdl2Backend>(platform::ScreenInfo{640, 480, 24, 1, 15});
    } catch (const platform::BackendError& e) {
        why = e.what();
        return nullptr;
    }
    if (!shownPointer()) {
        why = "the X server has no XFixes";
        return nullptr;
    }
    return backend;
}

inline int pointerScale(const platform::Sdl2Backend& backend) {
    return backend.scale() >= 2 ? backend.scale() : 1;
}

// Empty when the server shows img grown k times; else what differs.
inline std::string differs(const ShownPointer& s, const platform::CursorImage& img, int k) {
    namespace gfx = platform::gfx;
    std::ostringstream why;
    const int w = img.pixels.width(), h = img.pixels.height();
    if (s.w != w * k || s.h != h * k || s.hotX != img.hotX * k || s.hotY != img.hotY * k) {
        why << s.w << " x " << s.h << " with its hot spot at (" << s.hotX << ", " << s.hotY << ")";
        return why.str();
    }
    int wrong = 0;
    for (int y = 0; y < s.h; ++y)
        for (int x = 0; x < s.w; ++x) {
            const gfx::Color c = img.pixels.at(x / k, y / k);
            const bool clear = img.mask.at(x / k, y / k) != gfx::kBlack;
            const std::uint32_t want =
                clear ? 0u : 0xFF000000u | gfx::red(c) << 16 | gfx::green(c) << 8 | gfx::blue(c);
            if (s.argb[static_cast<std::size_t>(y * s.w + x)] != want && wrong++ < 3)
                why << "pixel (" << x << ", " << y << ") is " << std::hex
                    << s.argb[static_cast<std::size_t>(y * s.w + x)] << " not " << want << std::dec << "; ";
        }
    return why.str();
}

}  // namespace zoo_test
