/*
 * Forwards the classic calls to the current desktop, and ties an input block to the desktop it
 * began on through a weak token, so that its end reaches that desktop alone.
 */
#include "platform/ui/input.h"

#include "platform/ui/desktop.h"
#include "platform/ui/desktop_hooks.h"

namespace platform::ui {

int ShowCursor(bool show) { return Desktop::current().showCursor(show); }

bool EnableHardwareInput(bool enable) { return Desktop::current().enableHardwareInput(enable); }

void Beep() { Desktop::current().backend().beep(); }

InputBlock::InputBlock() {
    Desktop& d = Desktop::current();
    desktop_ = d.lifetime().token();
    DesktopHooks::current().beginInputBlock();
}

InputBlock::~InputBlock() {
    // Nothing to give back once the program it blocked has gone.
    Desktop* d = Desktop::currentOrNull();
    auto mine = desktop_.lock();
    // Another desktop's token does not match, so its count stays as it is.
    if (!d || !mine || mine != d->lifetime().token().lock()) return;
    DesktopHooks::current().endInputBlock();
}

}  // namespace platform::ui
