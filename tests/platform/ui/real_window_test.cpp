// The pointer a real window shows, read from the X server (XFixes) as the user sees
// it. Skips without an X display (the test run uses xvfb-run).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/backend/sdl/sdl_backend.h"
#include "platform/ui/application.h"
#include "platform/ui/cursors.h"
#include "platform/ui/form.h"
#include "platform/ui/input.h"
#include "platform/ui/layout.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/screens.h"

// Last: Xlib's macros and type names would clash with ours.
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

namespace ui = platform::ui;
namespace gfx = platform::gfx;

namespace {

// What the X server shows as the pointer: size, hot spot, ARGB pixels.
struct ShownPointer {
    int w = 0, h = 0, hotX = 0, hotY = 0;
    std::vector<std::uint32_t> argb;
};

std::optional<ShownPointer> shownPointer() {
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

// Empty when the server shows img grown k times; else what differs.
std::string differs(const ShownPointer& s, const platform::CursorImage& img, int k) {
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

// A guide-like screen: the glove over all of it, a sprite with no pointer of its own
// that an entrance draws while input is blocked.
class frm_pruvodce : public ui::Form {
public:
    ui::PictureBox kralik{*this, "kralik"};
    frm_pruvodce() : Form("frm_pruvodce") {
        ui::applyLayout(*this, {
                                   ui::thisForm().size(640 * 15, 480 * 15).backColor(gfx::rgb(0, 128, 0))
                                       .pointer(ui::gloveCursor()),
                                   ui::control("kralik").at(400, 280, 128, 196).border(0).hidden(),
                               });
    }
};

TEST(RealWindow, TheScreensPointerShowsOverItsSpriteAfterAnEntranceWithInputBlocked) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    std::unique_ptr<platform::Sdl2Backend> backend;
    try {
        backend = std::make_unique<platform::Sdl2Backend>(platform::ScreenInfo{640, 480, 24, 1, 15});
    } catch (const platform::BackendError& e) {
        GTEST_SKIP() << e.what();
    }
    if (!shownPointer()) GTEST_SKIP() << "the X server has no XFixes";
    const int k = backend->scale() >= 2 ? backend->scale() : 1;  // the cursor grows with the screen
    ui::Application app(*backend);
    auto& loop = app.loop();
    auto& f = app.screens().get<frm_pruvodce>();
    f.Show();
    loop.sleepFor(50);

    const gfx::Point onSprite{460, 380}, beside{100, 100};
    auto pointTo = [&](gfx::Point p) {
        backend->warpPointer(p);
        EXPECT_TRUE(loop.waitUntil(loop.now() + 2000, [&] { return backend->pointer() == p; }))
            << "the pointer never reached " << p.x << "," << p.y;
        loop.sleepFor(50);
    };
    auto expectGlove = [&](const char* where) {
        std::optional<ShownPointer> s = shownPointer();
        ASSERT_TRUE(s) << where;
        EXPECT_EQ(differs(*s, *ui::gloveCursor(), k), "") << where;
    };
    pointTo(onSprite);
    expectGlove("before the entrance");
    {
        ui::InputBlock block;
        for (int frame = 0; frame < 4; ++frame) {
            f.kralik.surface().fillRect(f.kralik.surface().bounds(), gfx::rgb(60 * frame, 0, 200));
            f.kralik.surfaceChanged(f.kralik.surface().bounds());
            f.kralik.setVisible(true);
            loop.sleepFor(30);
        }
    }
    loop.sleepFor(50);
    expectGlove("over the sprite after the entrance");
    pointTo(beside);
    expectGlove("beside the sprite");
    pointTo(onSprite);
    expectGlove("back over the sprite");
}

}  // namespace
