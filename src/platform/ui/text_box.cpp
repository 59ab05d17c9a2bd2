/*
 * Edits and draws one line of UTF-8 text. Keys and typed characters first go to the program's
 * handlers, which can change or cancel them, and then alter the text or the caret; each such
 * change repaints the whole box. The caret is an index in code points, so edits convert to UTF-32
 * and back. Focus is a pointer held by the form and counts only while that form is the active one.
 */
#include "platform/ui/text_box.h"

#include <algorithm>

#include "platform/gfx/draw.h"
#include "platform/runtime/text.h"
#include "platform/ui/desktop.h"
#include "platform/ui/desktop_hooks.h"
#include "platform/ui/form.h"

namespace platform::ui {

using namespace platform::text;

TextBox::TextBox(Form& form, std::string name, int index) : Window(form, std::move(name), index) {
    backColor_ = kWindowBack;
    foreColor_ = kWindowText;
    borderStyle_ = 1;
    appearance_ = 1;
    resizeSurface();
    invalidateAll();
}

TextBox::~TextBox() {
    // The form holds a plain pointer, which must not outlive the box.
    if (form().focus_ == this) form().focus_ = nullptr;
}

// Counts code points, not bytes: "č" is two bytes in UTF-8 but counts as 1.
int TextBox::textLength() const { return static_cast<int>(toUtf32(text_).size()); }

// MaxLength is not applied here; it limits typing only. A focused box puts the caret at the end,
// any other only pulls it back inside the new text.
void TextBox::setText(std::string t) {
    text_ = std::move(t);
    caret_ = std::min(caret_, textLength());
    if (hasFocus()) caret_ = textLength();
    changed();
}

void TextBox::setAlignment(int a) {
    alignment_ = a;
    changed();
}

void TextBox::setTabIndex(int i) { tabIndex_ = i; }

void TextBox::changed() { invalidateAll(); }

// A form in the background keeps its focus pointer, so its box has the focus again once the form
// is active.
bool TextBox::hasFocus() const {
    Desktop* d = Desktop::currentOrNull();
    return d && d->activeForm() == &form() && form().focus_ == this;
}

// A locked box can still take the focus.
bool TextBox::canFocus() const {
    return form().isLoaded() && enabled_ && shownOnScreen() && form().Enabled();
}

void TextBox::SetFocus() {
    if (!canFocus()) return;
    // Set before the form is activated, so activation already finds this box as its focus.
    form().focus_ = this;
    caret_ = textLength();
    Desktop& d = Desktop::current();
    if (d.activeForm() != &form()) d.activate(form());
    DesktopHooks::current().focusChanged(form());
}

void TextBox::setEnabled(bool e) {
    Widget::setEnabled(e);
    // Disabled text is drawn in grey, so a change of state needs a repaint.
    changed();
    if (!e)
        if (DesktopHooks* d = DesktopHooks::currentOrNull()) d->widgetGone(*this);
}

void TextBox::setVisible(bool v) {
    Window::setVisible(v);
    if (!v)
        if (DesktopHooks* d = DesktopHooks::currentOrNull()) d->widgetGone(*this);
}

void TextBox::keyDown(int key, int shift) {
    int k = key;
    if (onKeyDown) raise([&] { onKeyDown(k, shift); });
    // The handler cancels the key by setting it to 0, and it may also have unloaded the form.
    if (k == 0 || !form().isLoaded()) return;
    // Measured after the handler, which may have replaced the text.
    int len = textLength();
    switch (k) {
        case 37: caret_ = std::max(0, caret_ - 1); changed(); break;   // left
        case 39: caret_ = std::min(len, caret_ + 1); changed(); break; // right
        case 36: caret_ = 0; changed(); break;                         // home
        case 35: caret_ = len; changed(); break;                       // end
        case 46:                                                       // delete
            // Removes the character after the caret, which stays put: "abc" with the caret at 1
            // becomes "ac".
            if (!locked_ && caret_ < len) {
                std::u32string u = toUtf32(text_);
                u.erase(static_cast<std::size_t>(caret_), 1);
                text_ = toUtf8(u);
                changed();
            }
            break;
        default: break;
    }
}

void TextBox::keyUp(int key, int shift) {
    // A copy for the handler to write to; its changes have no effect.
    int k = key;
    if (onKeyUp) raise([&] { onKeyUp(k, shift); });
}

// The handler runs even when the box is locked, and the code it leaves behind is the one inserted,
// so it can swap one character for another.
void TextBox::typed(char32_t ch) {
    int ascii = static_cast<int>(ch);
    if (onKeyPress) raise([&] { onKeyPress(ascii); });
    if (ascii == 0 || !form().isLoaded() || locked_ || !enabled_) return;
    std::u32string u = toUtf32(text_);
    caret_ = std::clamp(caret_, 0, static_cast<int>(u.size()));
    // Handled before the control-code and length checks, so a full box can still be shortened.
    if (ascii == 8) {
        if (caret_ > 0) {
            u.erase(static_cast<std::size_t>(caret_ - 1), 1);
            --caret_;
            text_ = toUtf8(u);
            changed();
        }
        return;
    }
    if (ascii < 32 || ascii == 127) return;  // Enter, Esc and other controls insert nothing
    if (maxLength_ > 0 && static_cast<int>(u.size()) >= maxLength_) return;
    u.insert(u.begin() + caret_, static_cast<char32_t>(ascii));
    ++caret_;
    text_ = toUtf8(u);
    changed();
}

int TextBox::textX() const {
    int w = gfx::fontEngine().textWidth(font_, text_);
    int x = 1;
    if (alignment_ == 2)
        x = (surface_.width() - w) / 2;
    else if (alignment_ == 1)
        x = surface_.width() - 1 - w;
    // Keep the caret in view when the text is wider than the box.
    if (alignment_ == 0 && w > surface_.width() - 2) {
        std::u32string u = toUtf32(text_);
        int cx = gfx::fontEngine().textWidth(font_, toUtf8(u.substr(0, static_cast<std::size_t>(caret_))));
        if (cx + x > surface_.width() - 2) x = surface_.width() - 2 - cx;
    }
    return x;
}

gfx::Rect TextBox::caretRect() const {
    std::u32string u = toUtf32(text_);
    std::size_t n = std::min(u.size(), static_cast<std::size_t>(std::max(caret_, 0)));
    int cx = textX() + gfx::fontEngine().textWidth(font_, toUtf8(u.substr(0, n)));
    int lh = gfx::fontEngine().lineHeight(font_);
    int y = (surface_.height() - lh) / 2;
    // Centred only when the line barely fits or overflows: height 20 with a line of 14 gives 3,
    // lowered to 1, while height 10 gives -2 and stays. paintBackground must use the same rule, or
    // caret and text drift apart.
    if (y > 1) y = 1;
    return gfx::Rect{cx, y, 1, lh}.intersect(surface_.bounds());
}

void TextBox::paintBackground(const gfx::Rect& r) {
    surface_.fillRect(r, backColor_);
    if (text_.empty()) return;
    int x = textX();
    int lh = gfx::fontEngine().lineHeight(font_);
    int y = (surface_.height() - lh) / 2;
    if (y > 1) y = 1;
    gfx::Color c = enabled_ ? foreColor_ : kGrayText;
    gfx::fontEngine().drawText(surface_, x, y, font_, text_, c, r);
}

void TextBox::copyFrom(const Control& e) {
    Widget::copyFrom(e);
    auto* t = dynamic_cast<const TextBox*>(&e);
    // Another kind of control passes on only the common widget properties.
    if (!t) return;
    text_ = t->text_;
    maxLength_ = t->maxLength_;
    locked_ = t->locked_;
    alignment_ = t->alignment_;
    tabStop_ = t->tabStop_;
    borderStyle_ = t->borderStyle_;
    appearance_ = t->appearance_;
    resizeSurface();
    // Run-time elements come last in the tab order.
    int top = -1;
    for (Control* c : form().controls())
        if (auto* b = dynamic_cast<TextBox*>(c); b && b != this) top = std::max(top, b->tabIndex_);
    tabIndex_ = top + 1;
    changed();
}

}  // namespace platform::ui
