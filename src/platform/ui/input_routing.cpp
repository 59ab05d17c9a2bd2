// Input routing: hit tests in z-order, the pointer captured from press to release,
// double clicks, keys and typed text to the active form's focused box; the cursor
// and input blocks.
#include <algorithm>
#include <cstdlib>

#include "platform/runtime/text.h"
#include "platform/ui/cursors.h"
#include "platform/ui/desktop.h"
#include "platform/ui/form.h"
#include "platform/ui/message_box_window.h"
#include "platform/ui/screens.h"
#include "platform/ui/text_box.h"

namespace platform::ui {

using namespace platform::text;

namespace {

// Both limits are inclusive, and the distance counts per axis: after a press at (100, 50), one at
// (102, 48) within 500 ms is a double click, one at (103, 50) is not.
constexpr TimeMs kDoubleClickMs = 500;
constexpr int kDoubleClickSlop = 2;

}  // namespace

// --- cursors ---------------------------------------------------------------

int Desktop::showCursor(bool show) {
    cursorCount_ += show ? 1 : -1;
    updateCursor();
    return cursorCount_;
}

void Desktop::setScreenPointer(int p) {
    screenPointer_ = p;
    updateCursor();
}

void Desktop::setScreenIcon(Cursor c) {
    screenIcon_ = std::move(c);
    updateCursor();
}

bool Desktop::enableHardwareInput(bool on) {
    bool prev = loop_.hardwareInputEnabled();
    loop_.setHardwareInputEnabled(on);
    // Only a change from off to on catches up; enabling input that is already on does nothing
    // more.
    if (on && !prev) {
        // A release that came while input was off was discarded: the pressed
        // control still gets its release.
        if (buttons_) loseCapture();
        gfx::Point p = backend_.pointer();
        // Posted rather than called, so the move handler runs from the loop and not inside the
        // caller that switched input on.
        if (p != pointer_) loop_.post(lifetime_, [this, p] { mouseMove(p); });
    }
    return prev;
}

// The classic recipe: input off, then the cursor lowered until the count is -1 or
// less (at least once); at the end, one raise and input on. Only the last block to
// end turns input on; it also brings back a count lowered more than it raised
// (never above 0 or above where it was, so a raised count ends at 0).
void Desktop::beginInputBlock() {
    // Only the outermost block records the count. From 0 the block lowers to -1 and its end raises
    // to 0. From 2 it records 0, lowers to -1 and ends at 0. From -3 it lowers to -4 and returns
    // to -3.
    if (inputBlocks_++ == 0) cursorBeforeBlocks_ = std::min(cursorCount_, 0);
    enableHardwareInput(false);
    // The call lowers before the test, so a cursor that is already hidden still goes down by one,
    // which matches the single raise in endInputBlock.
    while (showCursor(false) > -1) {
    }
}

void Desktop::endInputBlock() {
    // An end without a begin is ignored, so the counter stays at zero or above.
    if (inputBlocks_ == 0) return;
    --inputBlocks_;
    showCursor(true);
    if (inputBlocks_ > 0) {
        enableHardwareInput(false);  // an outer block still holds it
        return;
    }
    while (cursorCount_ < cursorBeforeBlocks_) showCursor(true);
    enableHardwareInput(true);
}

// A null result means no cursor of its own. The default case climbs the containers: a label on a
// picture box, both default, shows the custom icon of the form beneath them.
Cursor Desktop::cursorFor(const Widget* w) const {
    if (!w) return nullptr;
    switch (w->MousePointer()) {
        case kPointerCustom: return w->MouseIcon();
        case kPointerHourglass: return hourglassCursor();
        case kPointerIBeam: return iBeamCursor();
        case kPointerDefault:
            // A control without a pointer of its own shows its screen's (a sprite on
            // the guide's screen shows the glove, not the system arrow).
            if (dynamic_cast<const TextBox*>(w)) return iBeamCursor();
            return cursorFor(w->container() ? static_cast<const Widget*>(w->container()) : nullptr);
        default: return nullptr;
    }
}

// The first match wins: an open message box, then the screen-wide pointer, then the control. A
// captured control comes before the one under the pointer, so the cursor holds steady during a
// drag.
void Desktop::updateCursor() {
    bool visible = cursorCount_ >= 0;
    Cursor c;
    if (!boxes_.empty()) {
        c = nullptr;
    } else if (screenPointer_ == kPointerHourglass) {
        c = hourglassCursor();
    } else if (screenPointer_ == kPointerCustom) {
        c = screenIcon_;
    } else if (screenPointer_ != kPointerDefault) {
        c = nullptr;
    } else {
        const Widget* w = capture_;
        if (!w) w = hitTest(pointer_).widget;
        c = cursorFor(w);
    }
    // The backend is called only when cursor or visibility differs from what it last got;
    // cursorInit_ lets the very first call through.
    if (cursorInit_ && c.get() == shownCursor_ && visible == shownVisible_) return;
    cursorInit_ = true;
    // Holds a reference for as long as the raw pointer below is in use.
    shownRef_ = c;
    shownCursor_ = c.get();
    shownVisible_ = visible;
    backend_.setCursor(shownCursor_, visible);
}

// --- input ------------------------------------------------------------------

Desktop::Hit Desktop::hitTest(gfx::Point p) const {
    if (!boxes_.empty()) return {};
    // forms_ runs from bottom to top, so the walk starts at its end. The first visible form
    // containing the point decides: if it is disabled, unloaded or shut out by a modal form, the
    // result is empty and nothing beneath it is tried.
    for (auto it = forms_.rbegin(); it != forms_.rend(); ++it) {
        Form* f = *it;
        if (!f->Visible()) continue;
        gfx::Rect cr = f->clientRect();
        if (!cr.contains(p.x, p.y)) continue;
        if (!f->Enabled() || !f->isLoaded()) return {};
        if (Form* m = modalForm(); m && m != f) return {};
        gfx::Point local{p.x - cr.x, p.y - cr.y};
        gfx::Point inner;
        if (Widget* w = f->hitTest(local, &inner)) return {w, inner};
        return {f, local};
    }
    return {};
}

// With capture the result may lie outside the control: origin (100, 80), border 2 and pointer (95,
// 90) give (-7, 8).
gfx::Point Desktop::localOf(const Widget& w, gfx::Point p) const {
    gfx::Point o = w.screenOrigin();
    int b = w.isWindow() ? static_cast<const Window&>(w).borderWidth() : 0;
    return {p.x - o.x - b, p.y - o.y - b};
}

bool Desktop::acceptsInput(const Widget& w) const { return w.form().isLoaded(); }

void Desktop::handleInput(const InputEvent& ev) {
    using K = InputEvent::Kind;
    // Handled before the message box check, so a held button is released even while a box is open.
    if (ev.kind == K::FocusLost) {
        loseCapture();
        return;
    }
    if (!boxes_.empty()) {
        // The box takes the event, but pointer_ must stay current for the hit tests made after it
        // closes.
        if (ev.kind == K::MouseMove || ev.kind == K::MouseDown || ev.kind == K::MouseUp) pointer_ = {ev.x, ev.y};
        boxInput(ev);
        return;
    }
    switch (ev.kind) {
        case K::MouseMove: mouseMove({ev.x, ev.y}); break;
        case K::MouseDown: mouseDown({ev.x, ev.y}, ev.button); break;
        case K::MouseUp: mouseUp({ev.x, ev.y}, ev.button); break;
        case K::KeyDown: key(ev, true); break;
        case K::KeyUp: key(ev, false); break;
        case K::Text: text(ev.text); break;
        default: break;
    }
}

void Desktop::mouseMove(gfx::Point p) {
    pointer_ = p;
    lastDeliveredPointer_ = p;
    if (capture_) {
        Widget* w = capture_;
        // A local copy, because the handler may end the capture and reset captureKeep_ while the
        // control is still in use. The other mouse methods do the same.
        std::shared_ptr<Form> keep = captureKeep_;
        gfx::Point l = localOf(*w, p);
        if (acceptsInput(*w))
            w->raiseMouseMove(buttons_, shiftKeys_, static_cast<float>(l.x), static_cast<float>(l.y));
    } else {
        Hit h = hitTest(p);
        if (h.widget) {
            std::shared_ptr<Form> keep = ScreenRegistry::keepAlive(h.widget->form());
            h.widget->raiseMouseMove(buttons_, shiftKeys_, static_cast<float>(h.local.x),
                                     static_cast<float>(h.local.y));
        }
    }
    updateCursor();
}

void Desktop::mouseDown(gfx::Point p, int button) {
    pointer_ = p;
    // A further button pressed during a capture goes to the same control, wherever the pointer is,
    // and takes no part in double-click detection.
    if (capture_) {
        buttons_ |= button;
        Widget* w = capture_;
        std::shared_ptr<Form> keep = captureKeep_;
        gfx::Point l = localOf(*w, p);
        if (acceptsInput(*w))
            w->raiseMouseDown(button, shiftKeys_, static_cast<float>(l.x), static_cast<float>(l.y));
        return;
    }
    Hit h = hitTest(p);
    if (!h.widget) {
        // Remembered so that mouseUp swallows the matching release instead of handing it to a
        // control that never saw the press.
        ignoredButtons_ |= button;
        return;
    }
    Widget* w = h.widget;
    Form& f = w->form();
    std::shared_ptr<Form> keep = ScreenRegistry::keepAlive(f);
    // Capture is set before activation and before any handler, so a release that arrives while one
    // of them runs the loop finds its control.
    capture_ = w;
    captureKeep_ = keep;
    buttons_ |= button;
    // A press activates its form and focuses a text box.
    if (active_ != &f) activate(f);
    if (auto* t = dynamic_cast<TextBox*>(w)) t->SetFocus();
    TimeMs now = loop_.now();
    bool dbl = lastPress_ == w && lastPressButton_ == button && now - lastPressTime_ <= kDoubleClickMs &&
               std::abs(p.x - lastPressPoint_.x) <= kDoubleClickSlop &&
               std::abs(p.y - lastPressPoint_.y) <= kDoubleClickSlop;
    if (dbl) {
        // Forgetting the press makes a third quick one an ordinary MouseDown. Two quick clicks
        // give MouseDown, MouseUp, Click, then DblClick, MouseUp.
        lastPress_ = nullptr;
        pendingDblClick_ = true;
        w->raiseDblClick();
    } else {
        lastPress_ = w;
        lastPressButton_ = button;
        lastPressTime_ = now;
        lastPressPoint_ = p;
        pendingDblClick_ = false;
        w->raiseMouseDown(button, shiftKeys_, static_cast<float>(h.local.x), static_cast<float>(h.local.y));
    }
    updateCursor();
}

void Desktop::mouseUp(gfx::Point p, int button) {
    pointer_ = p;
    if (ignoredButtons_ & button) {
        ignoredButtons_ &= ~button;
        return;
    }
    // Drops a release whose press is no longer recorded, such as one already delivered by
    // loseCapture.
    if (!capture_ || !(buttons_ & button)) return;
    Widget* w = capture_;
    std::shared_ptr<Form> keep = captureKeep_;
    buttons_ &= ~button;
    bool dbl = pendingDblClick_;
    // Capture lasts until the last button is up. It is cleared before the handlers run, so one
    // that starts a nested loop does not leave later input tied to this control.
    if (buttons_ == 0) {
        capture_ = nullptr;
        captureKeep_.reset();
        pendingDblClick_ = false;
    }
    gfx::Point l = localOf(*w, p);
    // Tested before MouseUp is raised, since its handler may move or hide things; Click depends on
    // where the button was let go.
    Hit over = hitTest(p);
    bool inside = over.widget == w;
    if (acceptsInput(*w)) w->raiseMouseUp(button, shiftKeys_, static_cast<float>(l.x), static_cast<float>(l.y));
    // The form is asked again because the MouseUp handler may have unloaded it.
    if (button == kLeftButton && inside && !dbl && acceptsInput(*w)) w->raiseClick();
    updateCursor();
}

// Delivers a release for each button still held, at the last known position, and raises no Click.
// The state is cleared first, so the real release, if it still comes, is dropped by mouseUp.
void Desktop::loseCapture() {
    if (!capture_) {
        buttons_ = 0;
        return;
    }
    Widget* w = capture_;
    std::shared_ptr<Form> keep = captureKeep_;
    int held = buttons_;
    capture_ = nullptr;
    captureKeep_.reset();
    buttons_ = 0;
    pendingDblClick_ = false;
    gfx::Point l = localOf(*w, pointer_);
    for (int b : {kLeftButton, kRightButton, kMiddleButton})
        if ((held & b) && acceptsInput(*w))
            w->raiseMouseUp(b, shiftKeys_, static_cast<float>(l.x), static_cast<float>(l.y));
    updateCursor();
}

void Desktop::key(const InputEvent& ev, bool down) {
    int bit = ev.key == 16 ? 1 : ev.key == 17 ? 2 : ev.key == 18 ? 4 : 0;
    // Updated before any check on the form, so the mask stays right even when nobody can take the
    // key. Key 16 going down turns 0 into 1, and going up turns it back to 0.
    if (bit) shiftKeys_ = down ? (shiftKeys_ | bit) : (shiftKeys_ & ~bit);
    Form* f = active_;
    if (!f || !f->isLoaded() || !f->Enabled()) return;
    if (Form* m = modalForm(); m && m != f) return;
    std::shared_ptr<Form> keep = ScreenRegistry::keepAlive(*f);
    // A focused box that cannot take focus at the moment is passed over, and the form gets the
    // key.
    TextBox* t = f->focus_ && f->focus_->canFocus() ? f->focus_ : nullptr;
    // Handlers take the code by reference and may change it. The KeyPress test below reads ev.key,
    // so such a change does not suppress it.
    int k = ev.key;
    if (down) {
        if (t) {
            if (k == 9) {
                tabFocus(*f, (shiftKeys_ & 1) != 0);
                return;
            }
            t->keyDown(k, shiftKeys_);
            // Keys that type a control character (the classic translation).
            if (k == 13 || k == 8 || k == 27) t->typed(static_cast<char32_t>(k));
        } else {
            f->runHandler([&] { f->Form_KeyDown(k, shiftKeys_); });
            if (ev.key == 13 || ev.key == 8 || ev.key == 27) {
                int a = ev.key;
                f->runHandler([&] { f->Form_KeyPress(a); });
            }
        }
    } else {
        if (t)
            t->keyUp(k, shiftKeys_);
        else
            f->runHandler([&] { f->Form_KeyUp(k, shiftKeys_); });
    }
}

void Desktop::text(const std::string& utf8) {
    Form* f = active_;
    if (!f || !f->isLoaded() || !f->Enabled()) return;
    if (Form* m = modalForm(); m && m != f) return;
    std::shared_ptr<Form> keep = ScreenRegistry::keepAlive(*f);
    for (char32_t cp : toUtf32(utf8)) {
        if (cp < 32) continue;  // control characters come from their keys
        // Checked for each character, since the handler of the previous one may unload the form or
        // activate another; the rest of the text is then dropped.
        if (!f->isLoaded() || active_ != f) break;
        // Read anew each time, so when a character moves the focus, the next one goes to the new
        // box.
        TextBox* t = f->focus_ && f->focus_->canFocus() ? f->focus_ : nullptr;
        if (t) {
            t->typed(cp);
        } else {
            int a = static_cast<int>(cp);
            f->runHandler([&] { f->Form_KeyPress(a); });
        }
    }
}

}  // namespace platform::ui
