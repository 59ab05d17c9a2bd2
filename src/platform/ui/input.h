#pragma once
// Cursor visibility and hardware input, as the classic calls work them.
namespace platform::ui {

// Raises (true) or lowers (false) the display count and returns the new count; the
// cursor shows while the count is >= 0.
int ShowCursor(bool show);
// While off, mouse and key events are discarded as they arrive. Returns the
// previous state. On re-enabling, a move is reported if the pointer moved meanwhile.
bool EnableHardwareInput(bool enable);
// The system beep.
void Beep();

// Blocks input and hides the cursor for its scope, restoring both on every exit
// (also an exception): input enabled, cursor count back to at least 0.
class InputBlock {
public:
    InputBlock();
    ~InputBlock();
    InputBlock(const InputBlock&) = delete;
    InputBlock& operator=(const InputBlock&) = delete;
};

}  // namespace platform::ui
