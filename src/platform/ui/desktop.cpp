// The desktop itself: the one instance of the running program, and the Screen object.
#include "platform/ui/desktop.h"

#include "platform/runtime/runtime_error.h"
#include "platform/ui/message_box_window.h"

namespace platform::ui {

namespace {

// Not owned: the constructor sets it and the destructor clears it.
Desktop* gDesktop = nullptr;

}  // namespace

// loop and backend are kept by reference and must outlive the desktop. The backend must already
// know its screen size, because the bitmap is allocated from it here.
Desktop::Desktop(EventLoop& loop, Backend& backend) : loop_(loop), backend_(backend) {
    gDesktop = this;
    screen_ = gfx::Bitmap(width(), height(), gfx::Bitmap::Format::Color, gfx::kBlack);
    pointer_ = backend_.pointer();
}

Desktop::~Desktop() {
    // The check keeps a desktop that goes away from unregistering another one constructed after
    // it.
    if (gDesktop == this) gDesktop = nullptr;
}

Desktop& Desktop::current() {
    if (!gDesktop) throw RuntimeError(err::IllegalCall, "no program is running");
    return *gDesktop;
}

Desktop* Desktop::currentOrNull() { return gDesktop; }

int Desktop::twipsPerPixel() const {
    int t = backend_.screen().twipsPerPixel;
    // A zero or negative value from the backend falls back to 15, so callers can divide by the
    // result.
    return t > 0 ? t : 15;
}

// The conversion to the private base compiles because Desktop declares DesktopHooks a friend.
DesktopHooks* DesktopHooks::currentOrNull() { return gDesktop; }

DesktopHooks& DesktopHooks::current() { return Desktop::current(); }

// --- the Screen object ----------------------------------------------------------

int ScreenObject::Width() const {
    Desktop& d = Desktop::current();
    // Pixels to twips: 800 pixels at 15 twips each give 12000.
    return d.width() * d.twipsPerPixel();
}
int ScreenObject::Height() const {
    Desktop& d = Desktop::current();
    return d.height() * d.twipsPerPixel();
}
int ScreenObject::TwipsPerPixelX() const { return Desktop::current().twipsPerPixel(); }
int ScreenObject::TwipsPerPixelY() const { return Desktop::current().twipsPerPixel(); }
int ScreenObject::MousePointer() const { return Desktop::current().screenPointer(); }
void ScreenObject::setMousePointer(int p) { Desktop::current().setScreenPointer(p); }
const Cursor& ScreenObject::MouseIcon() const { return Desktop::current().screenIcon(); }
void ScreenObject::setMouseIcon(Cursor c) { Desktop::current().setScreenIcon(std::move(c)); }

ScreenObject& Screen() {
    // Holds no state; each call looks up the current desktop, so it raises an error when none
    // exists.
    static ScreenObject s;
    return s;
}

}  // namespace platform::ui
