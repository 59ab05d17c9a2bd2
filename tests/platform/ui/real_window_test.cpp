// The pointer a real window shows, read from the X server (XFixes) as the user sees
// it. Skips without an X display (the test run uses xvfb-run).
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>

#include "platform/backend/sdl/sdl_backend.h"
#include "platform/ui/application.h"
#include "platform/ui/cursors.h"
#include "platform/ui/form.h"
#include "platform/ui/input.h"
#include "platform/ui/layout.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/screens.h"

#include "support/shown_pointer.h"  // last: Xlib's macros

namespace ui = platform::ui;
namespace gfx = platform::gfx;

using zoo_test::differs;
using zoo_test::ShownPointer;
using zoo_test::shownPointer;

namespace {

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
    std::string why;
    std::unique_ptr<platform::Sdl2Backend> backend = zoo_test::pointerWindow(why);
    if (!backend) GTEST_SKIP() << why;
    const int k = zoo_test::pointerScale(*backend);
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
