#pragma once
// A window: a form, a picture box or a text box. Every window keeps a surface of
// its own (what it shows, hidden or not, like a compositing window manager), on
// which its labels are painted; its child windows have their own surfaces and are
// composed over it. Reading a window returns its composite: its surface with its
// visible child windows over it, whatever other window lies in front of it.
#include <functional>
#include <string>
#include <vector>

#include "platform/gfx/bitmap.h"
#include "platform/gfx/handles.h"
#include "platform/ui/widget.h"

namespace platform::ui {

class Label;

class Window : public Widget, public gfx::HandleObject {
public:
    Window(Form& form, std::string name, int index);
    Window(FormSelf, std::string name);
    ~Window() override;

    bool isWindow() const override { return true; }

    // The window handle (decimal in media command strings).
    gfx::Handle hWnd() const { return hwnd_; }
    // The window of a handle, or nullptr for a stale or foreign handle.
    static Window* fromHandle(gfx::Handle h);

    // BorderStyle 0 none, 1 fixed single; Appearance 0 flat (one black line),
    // 1 3D (two sunken lines). The border lies inside rect(), around the client area.
    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int s);
    int Appearance() const { return appearance_; }
    void setAppearance(int a);
    int borderWidth() const;
    // Client area in the container's pixels, and its size.
    gfx::Rect clientRect() const;
    int ScaleWidth() const { return clientRect().w; }
    int ScaleHeight() const { return clientRect().h; }

    // What the window shows (client area). Media and gdi code that draws into it
    // directly reports the change with surfaceChanged().
    gfx::Bitmap& surface() { return surface_; }
    const gfx::Bitmap& surface() const { return surface_; }
    void surfaceChanged(const gfx::Rect& r);

    // The window's own composite (client size): pending repaints done, then the
    // surface with the visible child windows over it, clipped to the client area.
    const gfx::Bitmap& composite();
    gfx::Color compositePixel(int x, int y);

    // Repaint r (client pixels) at the next loop turn: the background is put back,
    // then the labels are painted over it. Transient drawing in r vanishes.
    void invalidate(const gfx::Rect& r);
    void invalidateAll();
    // Does this window's pending repaints now (and those of its child windows).
    void paintPending();
    // Repaints the whole window now (and its child windows).
    virtual void Refresh();

    // Controls lying on this window, back to front: labels first, then windows.
    const std::vector<Widget*>& children() const { return children_; }

    // The topmost visible and enabled control under p (client pixels of this
    // window), descending into child windows; nullptr for the bare surface.
    // Hidden and disabled controls let the pointer through.
    Widget* hitTest(gfx::Point p, gfx::Point* local = nullptr);

    void setRect(const gfx::Rect& r) override;
    void setVisible(bool v) override;

    // Runs after the window repainted r (client pixels) from its background and
    // labels: an owner that draws the window itself (a video device) redraws here.
    std::function<void(const gfx::Rect& r)> onPaint;
    void ZOrder(int position = 0) override;

    // Marks the composite (and every container's, and the screen) as changed in r
    // (client pixels), or everywhere.
    void compositeChanged(const gfx::Rect& r);
    void compositeChanged();

    // Writes client row y, columns [a, e) of this window as shown (surface, then
    // the visible child windows with their borders) to dst[x + dx]. The caller
    // clips [a, e) to the client width and to dst.
    void composeRow(int y, int a, int e, gfx::Color* dst, int dx);

protected:
    // Puts the background of r back on the surface: the persistent image for forms
    // and picture boxes, the back colour and text for text boxes.
    virtual void paintBackground(const gfx::Rect& r);
    // Paints r: background, then the labels.
    void paint(const gfx::Rect& r);
    // The client size changed; surface already resized.
    virtual void clientResized() {}
    void geometryChanged(const gfx::Rect& old) override;
    // Uncovering part of this window's container (hide, move): the container and the
    // windows beneath repaint it.
    void uncover(const gfx::Rect& containerRect);

    friend class Widget;
    friend class Desktop;
    friend class Label;
    void addChild(Widget& w);
    void removeChild(Widget& w);
    void resizeSurface();
    // r (the container's client pixels; screen pixels for a form) shows anew.
    void damageOnContainer(const gfx::Rect& r);
    // The border drawn on a bitmap of the outer size (the inside unused).
    const gfx::Bitmap& frame();

    gfx::Handle hwnd_ = gfx::kNoHandle;
    int borderStyle_ = 0;
    int appearance_ = 0;
    gfx::Bitmap surface_;
    gfx::Bitmap composite_;
    gfx::Bitmap frame_;
    int frameStyle_ = -1;
    bool compositeDirty_ = true;
    bool hasVisibleChildWindows_ = false;
    std::vector<gfx::Rect> invalid_;
    std::vector<Widget*> children_;
    std::vector<Window*> windows_;  // the child windows among children_, in the same order
    void syncWindows();
};

// Invalidates r (client pixels of w) on w and on every visible window inside it.
void invalidateTree(Window& w, const gfx::Rect& r);

}  // namespace platform::ui
