#pragma once
// The window manager inside the one real window: top-level forms in z-order,
// activation (posted, late), the keyboard focus, modal forms and message boxes,
// mouse capture and input routing, cursors, repaints, and composing and
// presenting the screen when something changed. Its sources go by job:
// z_order.cpp (forms, activation, focus, modal forms), input_routing.cpp (input,
// capture, cursors, input blocks), compositor.cpp (repaints, composing,
// presenting), message_box.cpp. What forms and controls report to it goes through
// DesktopHooks (desktop_hooks.h).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/backend.h"
#include "platform/gfx/bitmap.h"
#include "platform/runtime/event_loop.h"
#include "platform/ui/desktop_hooks.h"
#include "platform/ui/message_box.h"
#include "platform/ui/widget.h"

namespace platform::ui {

class Form;
class Window;
class TextBox;
class MessageBoxWindow;

class Desktop final : private DesktopHooks {
public:
    Desktop(EventLoop& loop, Backend& backend);
    ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    // The desktop of the running program; raises RuntimeError 5 when there is none.
    static Desktop& current();
    static Desktop* currentOrNull();

    EventLoop& loop() { return loop_; }
    Backend& backend() { return backend_; }
    int twipsPerPixel() const;
    int width() const { return backend_.screen().width; }
    int height() const { return backend_.screen().height; }
    Lifetime& lifetime() { return lifetime_; }

    // --- forms ---
    // Bottom to top; every created form, shown or not.
    const std::vector<Form*>& forms() const { return forms_; }
    Form* activeForm() const { return active_; }
    void bringToFront(Form& f);
    void sendToBack(Form& f);
    // Makes f the active form (if it can be) and posts its Activate.
    void activate(Form& f);
    // The form or message box that takes input now (nullptr = every form).
    Form* modalForm() const;

    // --- cursors and pointer ---
    int showCursor(bool show);
    int cursorCount() const { return cursorCount_; }
    int screenPointer() const { return screenPointer_; }
    void setScreenPointer(int p);
    const Cursor& screenIcon() const { return screenIcon_; }
    void setScreenIcon(Cursor c);
    bool enableHardwareInput(bool on);
    gfx::Point pointer() const { return pointer_; }

    // --- mouse capture (press to release) ---
    Widget* captured() const { return capture_; }

    // --- message boxes ---
    int messageBox(const std::string& text, int flags, const std::string& title);
    // The message box on top, if one is open.
    std::optional<MessageBoxInfo> openMessageBox() const;
    // Answers the message box on top (vbOK, vbYes or vbNo); false if none is open
    // or the answer does not fit its buttons.
    bool answerMessageBox(int answer);

    // --- painting and the screen ---
    // Something on the screen changed: all of it is composed again and presented
    // at the end of the turn.
    void screenChanged() {
        screenDirty_ = true;
        fullDamage_ = true;
    }
    // Repaints every pending area of every window.
    void paintAll();
    // The screen as composed now (pending repaints done).
    const gfx::Bitmap& composeScreen();
    // Presents the screen if it changed (the loop calls this after every turn).
    void present();
    std::uint64_t presents() const { return presents_; }

    // --- input ---
    void handleInput(const InputEvent& ev);

private:
    friend class DesktopHooks;

    // --- what forms and controls report (DesktopHooks) ---
    void formCreated(Form& f) override;
    void formShown(Form& f) override;
    void formHidden(Form& f) override;
    void formDestroyed(Form& f) override;
    void formEnabledChanged(Form& f) override;
    void widgetGone(Widget& w) override;
    void widgetDestroyed(Widget& w) override;
    void focusChanged(Form& f) override;
    void pushModal(Form& f) override;
    void popModal(Form& f) override;
    void screenChanged(const gfx::Rect& r) override;
    void paintNeeded() override { paintNeeded_ = true; }
    void uncoverScreenRect(const gfx::Rect& screenRect, const Form* above) override;
    void presentWhileDrawing() override;
    void updateCursor() override;
    void beginInputBlock() override;
    void endInputBlock() override;

    // --- z-order, activation and focus ---
    Form* nextActiveCandidate(const Form* except) const;
    void postActivation(Form& f);
    void ensureFocus(Form& f);
    // Moves the keyboard focus to the next box in tab order (Tab key).
    void tabFocus(Form& f, bool backwards);

    // --- input routing and cursors ---
    struct Hit {
        Widget* widget = nullptr;  // the control or the form
        gfx::Point local;           // pixels relative to its client area
    };
    Hit hitTest(gfx::Point screen) const;
    gfx::Point localOf(const Widget& w, gfx::Point screen) const;
    void mouseMove(gfx::Point p);
    void mouseDown(gfx::Point p, int button);
    void mouseUp(gfx::Point p, int button);
    void key(const InputEvent& ev, bool down);
    void text(const std::string& utf8);
    void loseCapture();
    bool acceptsInput(const Widget& w) const;
    Cursor cursorFor(const Widget* w) const;

    // --- message boxes ---
    void boxInput(const InputEvent& ev);

    // --- composing ---
    void composeRegion(const gfx::Rect& r);
    gfx::Rect caretScreenRect() const;
    // Whether client pixel p of w reaches the screen: inside every container's
    // client area, and no window or form in front of w covers it.
    bool showsOnScreen(const Window& w, gfx::Point p) const;
    void drawOverlays(gfx::Bitmap& screen);

    EventLoop& loop_;
    Backend& backend_;
    Lifetime lifetime_;
    std::vector<Form*> forms_;  // z-order, bottom first
    Form* active_ = nullptr;
    Form* activated_ = nullptr;
    std::vector<Form*> modal_;
    std::vector<std::unique_ptr<MessageBoxWindow>> boxes_;

    int cursorCount_ = 0;
    int inputBlocks_ = 0;
    int cursorBeforeBlocks_ = 0;  // the count when the first live block began, at most 0
    int screenPointer_ = kPointerDefault;
    Cursor screenIcon_;
    const CursorImage* shownCursor_ = nullptr;
    Cursor shownRef_;
    bool shownVisible_ = true;
    bool cursorInit_ = false;

    Widget* capture_ = nullptr;
    std::shared_ptr<Form> captureKeep_;
    int buttons_ = 0;         // held buttons
    int ignoredButtons_ = 0;  // pressed where nothing takes input
    gfx::Point pointer_{-1, -1};
    gfx::Point lastDeliveredPointer_{-1, -1};
    // Double clicks: the second press on the same control within the system time.
    Widget* lastPress_ = nullptr;
    int lastPressButton_ = 0;
    TimeMs lastPressTime_ = 0;
    gfx::Point lastPressPoint_;
    bool pendingDblClick_ = false;
    int shiftKeys_ = 0;

    gfx::Bitmap screen_;
    bool screenDirty_ = true;
    bool composed_ = false;
    bool fullDamage_ = true;
    bool paintNeeded_ = true;
    std::vector<gfx::Rect> damage_;
    // What was composed since the last present, for the backend to show.
    std::vector<gfx::Rect> unpresented_;
    bool unpresentedAll_ = true;
    gfx::Rect caretShown_;
    std::uint64_t presents_ = 0;
    TimeMs lastPresent_ = 0;
};

// The Screen object: size in twips, twips per pixel, the screen-wide pointer.
class ScreenObject {
public:
    int Width() const;   // twips
    int Height() const;  // twips
    int TwipsPerPixelX() const;
    int TwipsPerPixelY() const;
    int MousePointer() const;
    void setMousePointer(int p);  // 11 = hourglass over everything, 0 = per-object pointers
    const Cursor& MouseIcon() const;
    void setMouseIcon(Cursor c);
};
ScreenObject& Screen();

}  // namespace platform::ui
