// What the screen hands the backend on each present: the rectangles that changed.
// A backend that takes only those pixels must end up showing the whole screen.
#include <gtest/gtest.h>

#include <functional>
#include <span>

#include "platform/backend/headless_backend.h"
#include "platform/gfx/gdi.h"
#include "platform/ui/application.h"
#include "platform/ui/desktop.h"
#include "platform/ui/form.h"
#include "platform/ui/layout.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/screens.h"
#include "platform/ui/text_box.h"

using namespace platform;
using namespace platform::ui;
namespace gdi = platform::gdi;

namespace {

// Keeps its own picture from the changed rectangles alone.
class ChangedOnlyBackend final : public Backend {
public:
    // The screen size here must match the size of shown below: rectangles are clipped to the
    // presented frame, not to shown, and the two pictures are compared whole.
    HeadlessBackend inner{ScreenInfo{640, 480, 24, 1, 15}};
    // Starts in a colour the test gives to nothing, so a pixel that was never handed over stands
    // out in the comparison.
    gfx::Bitmap shown{640, 480, gfx::Bitmap::Format::Color, gfx::rgb(1, 2, 3)};
    long area = 0;  // pixels taken by the last present

    Clock& clock() override { return inner.clock(); }
    const ScreenInfo& screen() const override { return inner.screen(); }
    bool pollInput(InputEvent& ev) override { return inner.pollInput(ev); }
    void waitUntil(TimeMs deadline) override { inner.waitUntil(deadline); }
    void wake() override { inner.wake(); }
    void present(const gfx::Bitmap& s) override {
        // A full present counts as one rectangle over the whole frame, so it sets area to 640 *
        // 480 = 307200.
        const gfx::Rect all = s.bounds();
        presentChanged(s, std::span<const gfx::Rect>(&all, 1));
    }
    void presentChanged(const gfx::Bitmap& s, std::span<const gfx::Rect> changed) override {
        // Starts again at each present; if a turn presents several times, only the last one is
        // measured.
        area = 0;
        for (const gfx::Rect& r0 : changed) {
            // A rectangle may reach past the frame's edge; clipping keeps the pixel reads and
            // writes inside it and the count to real pixels.
            const gfx::Rect r = r0.intersect(s.bounds());
            for (int y = r.y; y < r.bottom(); ++y)
                for (int x = r.x; x < r.right(); ++x) shown.setPixel(x, y, s.at(x, y));
            // Overlapping rectangles are counted once each, so area is the work done, not the
            // number of distinct pixels.
            area += static_cast<long>(r.w) * r.h;
        }
        // The inner backend gets the whole frame, which makes its lastFrame() the reference for
        // shown.
        inner.present(s);
    }
    void setCursor(const CursorImage* c, bool visible) override { inner.setCursor(c, visible); }
    gfx::Point pointer() const override { return inner.pointer(); }
    AudioOutput& audio() override { return inner.audio(); }
    void beep() override { inner.beep(); }
    bool isHeadless() const override { return true; }
};

class frm_back : public Form {
public:
    PictureBox okno{*this, "okno"};
    TextBox pole{*this, "pole"};
    frm_back() {
        // Both controls exist by now, since members are built before the constructor body runs;
        // the layout finds them by the names given to them above.
        applyLayout(*this, {
                               thisForm().size(400 * 15, 300 * 15).backColor(gfx::rgb(100, 100, 100)),
                               control("okno").at(100, 50, 40, 30).border(0).backColor(gfx::rgb(0, 0, 255)),
                               control("pole").at(20, 200, 120, 24).text("ab"),
                           });
    }
};
class frm_front : public Form {};

TEST(ScreenDamage, ChangedRectanglesAloneRebuildTheScreen) {
    // Declared before the application that uses it, so it is destroyed after it.
    ChangedOnlyBackend backend;
    Application app(backend);
    auto& back = app.screens().get<frm_back>();
    auto& front = app.screens().get<frm_front>();
    auto turn = [&] { app.loop().doEvents(); };
    // Forms shown, moved, hidden or focused change the whole screen; a change inside
    // one costs about its own size.
    constexpr long kSmall = 640 * 480 / 8;

    struct Step {
        const char* what;
        std::function<void()> change;
        // False only leaves the area unchecked; it does not demand a full repaint.
        bool small;
    };
    // The order matters: each step starts from the forms and the picture the previous ones left.
    const Step steps[] = {
        {"the first form shown", [&] { back.Show(); }, false},
        {"a child moved", [&] { back.okno.Move(200, 60); }, true},
        {"a pixel drawn into the child", [&] { gdi::SetPixel(back.okno.hDC(), 3, 4, gfx::rgb(0, 255, 0)); }, true},
        {"a form shown on top", [&] {
             front.Move(150 * 15, 100 * 15, 100 * 15, 60 * 15);
             front.setBackColor(gfx::rgb(255, 0, 0));
             front.Show();
         }, false},
        {"the form on top moved", [&] { front.Move(300 * 15, 200 * 15); }, false},
        {"the form on top hidden", [&] { front.Hide(); }, false},
        {"the text box focused", [&] { back.pole.SetFocus(); }, false},
        {"typed into the text box", [&] { back.pole.setText("abc"); }, true},
        // A screenshot composes the screen between presents (the test driver does).
        {"composed between presents", [&] {
             // The move is still waiting to be presented when the screen is composed. Its
             // rectangles must survive that and go out together with the pixel drawn afterwards,
             // or shown keeps the child at its old place.
             back.okno.Move(20, 20);
             app.desktop().composeScreen();
             gdi::SetPixel(back.okno.hDC(), 5, 5, gfx::rgb(255, 255, 0));
         }, true},
        {"the form moved", [&] { back.Move(30 * 15, 40 * 15); }, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.change();
        turn();
        // Since shown is never reset, an area missed in one step keeps failing later ones until
        // something repaints it.
        EXPECT_TRUE(backend.shown == backend.inner.lastFrame());
        // The limit is 307200 / 8 = 38400 pixels, so answering a small change with the whole
        // screen fails here even though the pictures agree.
        if (s.small) {
            EXPECT_LE(backend.area, kSmall);
        }
    }
}

}  // namespace
