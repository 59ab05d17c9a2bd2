#include "platform/ui/input.h"

#include "platform/ui/desktop.h"

namespace platform::ui {

int ShowCursor(bool show) { return Desktop::current().showCursor(show); }

bool EnableHardwareInput(bool enable) { return Desktop::current().enableHardwareInput(enable); }

void Beep() { Desktop::current().backend().beep(); }

InputBlock::InputBlock() {
    Desktop& d = Desktop::current();
    d.enableHardwareInput(false);
    while (d.showCursor(false) > -1) {
    }
}

InputBlock::~InputBlock() {
    Desktop* d = Desktop::currentOrNull();
    if (!d) return;
    d->enableHardwareInput(true);
    do {
    } while (d->showCursor(true) < 0);
}

}  // namespace platform::ui
