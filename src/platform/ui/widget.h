#pragma once
// A control with a place on the screen: a label (windowless, painted on its
// container) or a window (form, picture box, text box). Geometry is in pixels of
// the container, except for forms, whose Left/Top/Width/Height are twips of the
// screen as the classic forms report them.
#include <functional>
#include <memory>
#include <string>

#include "platform/backend/backend.h"
#include "platform/gfx/bitmap.h"
#include "platform/gfx/font.h"
#include "platform/ui/control.h"

namespace platform::ui {

class Window;

using Cursor = std::shared_ptr<const CursorImage>;

// MousePointer values.
inline constexpr int kPointerDefault = 0;
inline constexpr int kPointerArrow = 1;
inline constexpr int kPointerIBeam = 3;
inline constexpr int kPointerHourglass = 11;
inline constexpr int kPointerCustom = 99;  // MouseIcon

// Mouse buttons and shift state as events report them.
inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;
inline constexpr int kMiddleButton = 4;

// The classic system colours used as defaults.
inline constexpr gfx::Color kButtonFace = gfx::rgb(192, 192, 192);
inline constexpr gfx::Color kWindowText = gfx::rgb(0, 0, 0);
inline constexpr gfx::Color kWindowBack = gfx::rgb(255, 255, 255);
inline constexpr gfx::Color kGrayText = gfx::rgb(128, 128, 128);

using ClickHandler = std::function<void()>;
// Button (1 left, 2 right, 4 middle; in MouseMove the set of held buttons), Shift,
// X, Y: pixels for forms and picture boxes, twips for labels, relative to the control.
using MouseHandler = std::function<void(int Button, int Shift, float X, float Y)>;

class Widget : public Control {
public:
    Widget(Form& form, std::string name, int index);
    Widget(FormSelf, std::string name);
    ~Widget() override;

    // --- geometry (container units) ---
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void setLeft(int v);
    void setTop(int v);
    void setWidth(int v);
    void setHeight(int v);
    void Move(int left, int top);
    void Move(int left, int top, int width, int height);

    // Outer rectangle in pixels, relative to the container's client area (for a
    // form: to the screen).
    const gfx::Rect& rect() const { return rect_; }
    virtual void setRect(const gfx::Rect& r);
    // Top-left of the outer rectangle in screen pixels.
    gfx::Point screenOrigin() const;

    // --- state ---
    bool Visible() const { return visible_; }
    virtual void setVisible(bool v);
    bool Enabled() const { return enabled_; }
    virtual void setEnabled(bool e);
    // Visible here and in every container up to its form (the form itself visible too).
    bool shownOnScreen() const;

    // --- appearance shared by every visible control ---
    gfx::Color ForeColor() const { return foreColor_; }
    virtual void setForeColor(gfx::Color c);
    gfx::Color BackColor() const { return backColor_; }
    virtual void setBackColor(gfx::Color c);
    const gfx::FontSpec& Font() const { return font_; }
    virtual void setFont(const gfx::FontSpec& f);
    const std::string& FontName() const { return font_.name; }
    double FontSize() const { return font_.sizePt; }
    bool FontBold() const { return font_.bold; }
    void setFontName(const std::string& n);
    void setFontSize(double pt);
    void setFontBold(bool b);
    void setFontUnderline(bool b);

    int MousePointer() const { return mousePointer_; }
    void setMousePointer(int p);
    const Cursor& MouseIcon() const { return mouseIcon_; }
    void setMouseIcon(Cursor c);

    // --- containment and z-order ---
    // The form or picture box this control lies on; nullptr for a form.
    Window* container() const { return container_; }
    // Moves the control into another container (a picture box of the same form).
    void setContainer(Window& w);
    // 0: to the front of its kind (labels among labels, windows among windows);
    // 1: to the back.
    virtual void ZOrder(int position = 0);

    virtual bool isWindow() const { return false; }

    // --- events (set by the screen; control arrays forward them with the index) ---
    ClickHandler onClick;
    ClickHandler onDblClick;
    MouseHandler onMouseDown;
    MouseHandler onMouseMove;
    MouseHandler onMouseUp;

    // Raised by the input router; a form routes them to its Form_* handlers.
    virtual void raiseClick();
    virtual void raiseDblClick();
    virtual void raiseMouseDown(int button, int shift, float x, float y);
    virtual void raiseMouseMove(int button, int shift, float x, float y);
    virtual void raiseMouseUp(int button, int shift, float x, float y);

    void copyFrom(const Control& e) override;

protected:
    // The area this control covers changed (or its look): its container repaints it.
    virtual void invalidateOnContainer(const gfx::Rect& r);
    // ZOrder without the repaint: to the front (0) or the back of the container's
    // children; false when there is no container.
    bool restack(int position);
    // Called after the look changed (caption, colours, font): repaint it.
    virtual void appearanceChanged();
    // Units per pixel of Left/Top/Width/Height: 1, or the twips per pixel for forms.
    virtual int unitsPerPixel() const { return 1; }
    virtual void geometryChanged(const gfx::Rect& old);

    friend class Window;
    Window* container_ = nullptr;
    gfx::Rect rect_{0, 0, 100, 30};   // pixels
    gfx::Rect units_{0, 0, 100, 30};  // as set, in container units (twips for forms)
    bool visible_ = true;
    bool enabled_ = true;
    gfx::Color foreColor_ = kWindowText;
    gfx::Color backColor_ = kButtonFace;
    gfx::FontSpec font_;
    int mousePointer_ = kPointerDefault;
    Cursor mouseIcon_;
};

}  // namespace platform::ui
