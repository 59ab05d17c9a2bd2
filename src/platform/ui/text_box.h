#pragma once
// A single-line text box: a child window that takes the keyboard focus.
// KeyPress(KeyAscii) runs before a typed character is inserted; a handler may set
// KeyAscii to 0 to refuse it. Enter (13) inserts nothing and still reaches the
// handler; Backspace (8) deletes before the caret. Typed characters come from the
// backend's text input, never from key codes. MaxLength counts characters.
#include <functional>
#include <string>

#include "platform/ui/window.h"

namespace platform::ui {

using KeyPressHandler = std::function<void(int& KeyAscii)>;
using KeyHandler = std::function<void(int& KeyCode, int Shift)>;

class TextBox : public Window {
public:
    TextBox(Form& form, std::string name, int index = -1);
    ~TextBox() override;

    const std::string& Text() const { return text_; }
    void setText(std::string t);
    int MaxLength() const { return maxLength_; }  // 0 = no limit
    void setMaxLength(int n) { maxLength_ = n < 0 ? 0 : n; }
    bool Locked() const { return locked_; }
    void setLocked(bool on) { locked_ = on; }
    int Alignment() const { return alignment_; }
    void setAlignment(int a);
    int TabIndex() const { return tabIndex_; }
    void setTabIndex(int i);
    bool TabStop() const { return tabStop_; }
    void setTabStop(bool on) { tabStop_ = on; }

    // Gives this box the keyboard focus (and activates its form). Ignored while the
    // box or its form cannot take it (hidden, disabled).
    void SetFocus();
    bool hasFocus() const;
    // Visible, enabled, on a visible form: can take the focus.
    bool canFocus() const;

    void setEnabled(bool e) override;
    void setVisible(bool v) override;

    KeyPressHandler onKeyPress;
    KeyHandler onKeyDown;
    KeyHandler onKeyUp;

    // Keyboard input routed to the focused box.
    void keyDown(int key, int shift);
    void keyUp(int key, int shift);
    void typed(char32_t ch);  // a character (or 8 / 13 / 27 from the keys)

    void copyFrom(const Control& e) override;

    // Where the caret stands (client pixels), one pixel wide.
    gfx::Rect caretRect() const;

protected:
    void paintBackground(const gfx::Rect& r) override;

private:
    void changed();
    int textLength() const;
    int textX() const;  // left of the drawn text
    std::string text_;
    int maxLength_ = 0;
    bool locked_ = false;
    int alignment_ = 0;
    int tabIndex_ = -1;
    bool tabStop_ = true;
    int caret_ = 0;
};

}  // namespace platform::ui
