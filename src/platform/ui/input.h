#pragma once
// Cursor visibility and hardware input, as the classic calls work them.
#include <memory>

namespace platform::ui {

// Raises (true) or lowers (false) the display count and returns the new count; the
// cursor shows while the count is >= 0.
int ShowCursor(bool show);
// While off, mouse and key events are discarded as they arrive. Returns the
// previous state. On re-enabling, a move is reported if the pointer moved meanwhile.
bool EnableHardwareInput(bool enable);
// The system beep.
void Beep();

// Blocks input and hides the cursor for its scope, the classic way: input off,
// ShowCursor(False) until it returns -1 or less; on every exit (also an exception)
// one ShowCursor(True) and input on. Blocks nest: while another block lives (an
// outer one, or one held by a screen until its scene ends), input stays off and
// the cursor hidden; the last one to end turns input on and brings the count back
// to where it was before the first one, at most 0 (a raised count ends at 0).
class InputBlock {
public:
    InputBlock();
    ~InputBlock();
    InputBlock(const InputBlock&) = delete;
    InputBlock& operator=(const InputBlock&) = delete;

private:
    std::weak_ptr<const void> desktop_;  // the desktop it began on, while that lives
};

}  // namespace platform::ui
