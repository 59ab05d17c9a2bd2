/*
 * Holds the state that controls share and turns changes to it into repaint requests. Geometry is
 * kept twice: units_ as the program set it, rect_ in pixels. The geometry setters lead to Move or
 * setRect, which pass a changed rect_ on to geometryChanged; changes of look go to
 * appearanceChanged. Here both end in invalidateOnContainer, so the container does the painting,
 * while Window overrides parts of this path.
 */
#include "platform/ui/widget.h"

#include "platform/ui/desktop_hooks.h"
#include "platform/ui/form.h"
#include "platform/ui/window.h"

namespace platform::ui {

namespace {
// Rounds towards minus infinity, where C++ division rounds towards zero. With 15 units per pixel,
// -20 gives q = -1 with remainder -5, so the result is -2.
int floorDiv(int a, int b) {
    int q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

// f with one of its fields set to v.
template <class T>
gfx::FontSpec changed(gfx::FontSpec f, T gfx::FontSpec::*field, const T& v) {
    f.*field = v;
    return f;
}
}  // namespace

Widget::Widget(Form& form, std::string name, int index) : Control(form, std::move(name), index) {
    // Only the pointer is set here; Window's constructor enters the form's child list itself with
    // addChild.
    container_ = &form;
}

Widget::Widget(FormSelf s, std::string name) : Control(s, std::move(name)) {}

Widget::~Widget() {
    if (DesktopHooks* d = DesktopHooks::currentOrNull()) d->widgetDestroyed(*this);
    // Null for a form, and for a child whose container was destroyed first, because ~Window clears
    // it.
    if (container_) container_->removeChild(*this);
}

int Widget::Left() const { return units_.x; }
int Widget::Top() const { return units_.y; }
int Widget::Width() const { return units_.w; }
int Widget::Height() const { return units_.h; }

void Widget::setLeft(int v) { Move(v, units_.y, units_.w, units_.h); }
void Widget::setTop(int v) { Move(units_.x, v, units_.w, units_.h); }
void Widget::setWidth(int v) { Move(units_.x, units_.y, v, units_.h); }
void Widget::setHeight(int v) { Move(units_.x, units_.y, units_.w, v); }
void Widget::Move(int left, int top) { Move(left, top, units_.w, units_.h); }

void Widget::Move(int left, int top, int width, int height) {
    if (width < 0) width = 0;
    if (height < 0) height = 0;
    int u = unitsPerPixel();
    gfx::Rect px{floorDiv(left, u), floorDiv(top, u), width / u, height / u};
    // Stored before the early return, so a change smaller than a pixel is kept: at 15 units per
    // pixel, widths 3000 and 3010 both make 200 pixels, yet Width() then returns 3010.
    units_ = {left, top, width, height};
    if (px == rect_) return;
    gfx::Rect old = rect_;
    rect_ = px;
    geometryChanged(old);
}

void Widget::setRect(const gfx::Rect& r) {
    int u = unitsPerPixel();
    // Rewritten even when r equals rect_, which drops any remainder Move had kept (3010 becomes
    // 3000).
    units_ = {r.x * u, r.y * u, r.w * u, r.h * u};
    if (r == rect_) return;
    gfx::Rect old = rect_;
    rect_ = r;
    geometryChanged(old);
}

void Widget::geometryChanged(const gfx::Rect& old) {
    if (visible_) {
        invalidateOnContainer(old);
        invalidateOnContainer(rect_);
    }
}

gfx::Point Widget::screenOrigin() const {
    if (!container_) return {rect_.x, rect_.y};
    gfx::Rect c = container_->clientRect();
    gfx::Point o = container_->screenOrigin();
    int b = container_->borderWidth();
    (void)c;
    // rect_ counts from inside the container's border, so each level adds its own border: a form
    // at 100 with border 1 and a child at 10 give 111.
    return {o.x + b + rect_.x, o.y + b + rect_.y};
}

void Widget::setVisible(bool v) {
    if (v == visible_) return;
    visible_ = v;
    invalidateOnContainer(rect_);
    if (!v)
        if (DesktopHooks* d = DesktopHooks::currentOrNull()) d->widgetGone(*this);
}

void Widget::setEnabled(bool e) {
    if (e == enabled_) return;
    enabled_ = e;
    appearanceChanged();
}

bool Widget::shownOnScreen() const {
    for (const Widget* w = this; w; w = w->container_)
        if (!w->visible_) return false;
    return true;
}

void Widget::setForeColor(gfx::Color c) {
    // The top byte is dropped before comparing, so two values differing only there cause no
    // repaint.
    c &= 0x00FFFFFFu;
    if (c == foreColor_) return;
    foreColor_ = c;
    appearanceChanged();
}

void Widget::setBackColor(gfx::Color c) {
    c &= 0x00FFFFFFu;
    if (c == backColor_) return;
    backColor_ = c;
    appearanceChanged();
}

void Widget::setFont(const gfx::FontSpec& f) {
    if (f == font_) return;
    font_ = f;
    appearanceChanged();
}

// The single-field setters change a copy and go through the virtual setFont, so its equality test
// and any override apply to them too.
void Widget::setFontName(const std::string& n) { setFont(changed(font_, &gfx::FontSpec::name, n)); }
void Widget::setFontSize(double pt) { setFont(changed(font_, &gfx::FontSpec::sizePt, pt)); }
void Widget::setFontBold(bool b) { setFont(changed(font_, &gfx::FontSpec::bold, b)); }
void Widget::setFontUnderline(bool b) { setFont(changed(font_, &gfx::FontSpec::underline, b)); }

void Widget::setMousePointer(int p) {
    mousePointer_ = p;
    if (DesktopHooks* d = DesktopHooks::currentOrNull()) d->updateCursor();
}

void Widget::setMouseIcon(Cursor c) {
    mouseIcon_ = std::move(c);
    if (DesktopHooks* d = DesktopHooks::currentOrNull()) d->updateCursor();
}

void Widget::setContainer(Window& w) {
    if (container_ == &w || &w == this) return;
    if (&w.form() != &form()) return;  // containers stay within the form
    // Must run before container_ changes, so the old container repaints the place being left.
    if (visible_) invalidateOnContainer(rect_);
    if (container_) container_->removeChild(*this);
    container_ = &w;
    w.addChild(*this);
    if (visible_) invalidateOnContainer(rect_);
}

bool Widget::restack(int position) {
    if (!container_) return false;
    Window* c = container_;
    c->removeChild(*this);
    if (position == 0) {
        c->addChild(*this);
    } else {
        // The front of children_ is the back of the z-order. This bypasses addChild, so windows_
        // has to be rebuilt by hand.
        c->children_.insert(c->children_.begin(), this);
        c->syncWindows();
    }
    return true;
}

void Widget::ZOrder(int position) {
    if (restack(position) && visible_) invalidateOnContainer(rect_);
}

void Widget::invalidateOnContainer(const gfx::Rect& r) {
    if (container_) container_->invalidate(r.offset(0, 0));
}

void Widget::appearanceChanged() {
    if (visible_) invalidateOnContainer(rect_);
}

void Widget::raiseClick() { raise(onClick); }
void Widget::raiseDblClick() { raise(onDblClick); }
void Widget::raiseMouseDown(int b, int s, float x, float y) {
    // Tested first because calling an empty std::function throws.
    if (onMouseDown) raise([&] { onMouseDown(b, s, x, y); });
}
void Widget::raiseMouseMove(int b, int s, float x, float y) {
    if (onMouseMove) raise([&] { onMouseMove(b, s, x, y); });
}
void Widget::raiseMouseUp(int b, int s, float x, float y) {
    if (onMouseUp) raise([&] { onMouseUp(b, s, x, y); });
}

void Widget::copyFrom(const Control& e) {
    Control::copyFrom(e);
    auto* w = dynamic_cast<const Widget*>(&e);
    if (!w) return;
    // The container comes first, so that the Move below repaints in the new one. The fields are
    // then assigned directly, without their setters, and one appearanceChanged covers them.
    if (w->container_ && w->container_ != container_) setContainer(*w->container_);
    foreColor_ = w->foreColor_;
    backColor_ = w->backColor_;
    font_ = w->font_;
    mousePointer_ = w->mousePointer_;
    mouseIcon_ = w->mouseIcon_;
    enabled_ = w->enabled_;
    Move(w->units_.x, w->units_.y, w->units_.w, w->units_.h);
    appearanceChanged();
}

}  // namespace platform::ui
