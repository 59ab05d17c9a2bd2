/*
 * Gives each window a surface holding its background and labels, and composes child windows over
 * it when the result is read. Two kinds of change run side by side. invalidate queues rectangles
 * whose surface content must be repainted, and paintPending works them off through paint.
 * compositeChanged and damageOnContainer only mark cached composites as stale, climbing from
 * container to container until a window without one reports to the desktop. Both drawing and hit
 * testing rely on children_ running back to front, and composeRow on windows_ mirroring that
 * order.
 */
#include "platform/ui/window.h"

#include <algorithm>
#include <cstring>

#include "platform/gfx/draw.h"
#include "platform/ui/desktop_hooks.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"

namespace platform::ui {

namespace {

// a minus b as up to four rectangles.
std::vector<gfx::Rect> subtract(const gfx::Rect& a, const gfx::Rect& b) {
    std::vector<gfx::Rect> out;
    if (a.empty()) return out;
    gfx::Rect k = a.intersect(b);
    if (k.empty()) {
        out.push_back(a);
        return out;
    }
    // The bands above and below take the full width, the side pieces only the height of k, so no
    // two pieces overlap. For a = {0,0,10,10} and b = {2,3,4,5} they are {0,0,10,3}, {0,8,10,2},
    // {0,3,2,5} and {6,3,4,5}.
    if (k.y > a.y) out.push_back({a.x, a.y, a.w, k.y - a.y});
    if (k.bottom() < a.bottom()) out.push_back({a.x, k.bottom(), a.w, a.bottom() - k.bottom()});
    if (k.x > a.x) out.push_back({a.x, k.y, k.x - a.x, k.h});
    if (k.right() < a.right()) out.push_back({k.right(), k.y, a.right() - k.right(), k.h});
    return out;
}

gfx::Rect unite(const gfx::Rect& a, const gfx::Rect& b) {
    // An empty rectangle must not count, or its position would stretch the result.
    if (a.empty()) return b;
    if (b.empty()) return a;
    int l = std::min(a.x, b.x), t = std::min(a.y, b.y);
    int r = std::max(a.right(), b.right()), btm = std::max(a.bottom(), b.bottom());
    return {l, t, r - l, btm - t};
}

void drawBorder(gfx::Bitmap& dst, const gfx::Rect& outer, int style, int appearance) {
    if (style == 0) return;
    if (appearance == 0) {
        gfx::Rect r = outer;
        dst.fillRect({r.x, r.y, r.w, 1}, gfx::kBlack);
        dst.fillRect({r.x, r.bottom() - 1, r.w, 1}, gfx::kBlack);
        dst.fillRect({r.x, r.y, 1, r.h}, gfx::kBlack);
        dst.fillRect({r.right() - 1, r.y, 1, r.h}, gfx::kBlack);
        return;
    }
    // Sunken: dark grey and black outside-in on top/left, white and light grey on bottom/right.
    const gfx::Color dark = gfx::rgb(128, 128, 128), light = gfx::rgb(192, 192, 192);
    gfx::Rect r = outer;
    dst.fillRect({r.x, r.y, r.w, 1}, dark);
    dst.fillRect({r.x, r.y, 1, r.h}, dark);
    dst.fillRect({r.x, r.bottom() - 1, r.w, 1}, gfx::kWhite);
    dst.fillRect({r.right() - 1, r.y, 1, r.h}, gfx::kWhite);
    // The second ring lies one pixel further in; an outer size of 2 or less leaves no room for it.
    r = {r.x + 1, r.y + 1, r.w - 2, r.h - 2};
    if (r.empty()) return;
    dst.fillRect({r.x, r.y, r.w, 1}, gfx::kBlack);
    dst.fillRect({r.x, r.y, 1, r.h}, gfx::kBlack);
    dst.fillRect({r.x, r.bottom() - 1, r.w, 1}, light);
    dst.fillRect({r.right() - 1, r.y, 1, r.h}, light);
}

// Copies n pixels (no overlap).
void copyPixels(gfx::Color* dst, const gfx::Color* src, int n) {
    // A negative n would turn into a huge size_t, so the callers may pass empty or reversed
    // ranges.
    if (n > 0) std::memcpy(dst, src, static_cast<std::size_t>(n) * sizeof(gfx::Color));
}

}  // namespace

// Invalidates r (client pixels of w) on w and on the visible windows inside it.
void invalidateTree(Window& w, const gfx::Rect& r) {
    w.invalidate(r);
    for (Widget* c : w.children()) {
        if (!c->isWindow() || !c->Visible()) continue;
        auto* cw = static_cast<Window*>(c);
        gfx::Rect cr = cw->clientRect();
        // Clipped to the child's client area, then shifted into its own coordinates: r =
        // {10,10,50,50} over a client area at {40,20,100,100} becomes {0,0,20,40} there.
        gfx::Rect k = r.intersect(cr);
        if (!k.empty()) invalidateTree(*cw, k.offset(-cr.x, -cr.y));
    }
}

Window::Window(Form& form, std::string name, int index)
    : Widget(form, std::move(name), index), gfx::HandleObject(gfx::ObjectKind::Window) {
    hwnd_ = gfx::HandleTable::global().addUnowned(*this);
    // Builds the surface for the default rect_ before the form learns of the window. During
    // construction the virtual calls inside reach Window's own versions, not those of a derived
    // class.
    resizeSurface();
    form.addChild(*this);
}

Window::Window(FormSelf s, std::string name)
    : Widget(s, std::move(name)), gfx::HandleObject(gfx::ObjectKind::Window) {
    hwnd_ = gfx::HandleTable::global().addUnowned(*this);
}

Window::~Window() {
    gfx::HandleTable::global().remove(hwnd_);
    // Children may outlive their container; without this their destructors would call removeChild
    // on a dead window.
    for (Widget* c : children_) c->container_ = nullptr;
    children_.clear();
    windows_.clear();
}

Window* Window::fromHandle(gfx::Handle h) {
    return gfx::HandleTable::global().lookupAs<Window>(h);
}

void Window::setBorderStyle(int s) {
    if (s == borderStyle_) return;
    borderStyle_ = s;
    // The border lies inside rect_, so a new style alters the client size and leaves the outer
    // size alone. The damage call is still needed for the border itself, which is not part of the
    // surface.
    resizeSurface();
    if (visible_) damageOnContainer(rect_);
}

void Window::setAppearance(int a) {
    if (a == appearance_) return;
    appearance_ = a;
    resizeSurface();
    if (visible_) damageOnContainer(rect_);
}

int Window::borderWidth() const {
    if (borderStyle_ == 0) return 0;
    return appearance_ == 0 ? 1 : 2;
}

gfx::Rect Window::clientRect() const {
    int b = borderWidth();
    gfx::Rect r{rect_.x + b, rect_.y + b, rect_.w - 2 * b, rect_.h - 2 * b};
    // A window narrower than its borders has no client area: 3 pixels with a border of 2 would
    // give -1.
    if (r.w < 0) r.w = 0;
    if (r.h < 0) r.h = 0;
    return r;
}

void Window::resizeSurface() {
    gfx::Rect c = clientRect();
    if (surface_.width() == c.w && surface_.height() == c.h) return;
    gfx::Bitmap old = std::move(surface_);
    surface_ = gfx::Bitmap(c.w, c.h, gfx::Bitmap::Format::Color, backColor_);
    // The surface keeps what it showed where the sizes overlap; the rest repaints.
    int w = std::min(old.width(), c.w), h = std::min(old.height(), c.h);
    // A surface 0 wide has no rows to copy (its row pointers may be null).
    if (w <= 0) h = 0;
    for (int y = 0; y < h; ++y)
        std::memcpy(surface_.row(y), old.row(y), static_cast<std::size_t>(w) * sizeof(gfx::Color));
    // Runs once the new surface holds the kept pixels, and before the new areas are queued.
    clientResized();
    gfx::Rect keep{0, 0, w, h};
    // Growing from 100x30 to 120x40 queues {0,30,120,10} and {100,0,20,30}.
    for (const gfx::Rect& r : subtract(surface_.bounds(), keep)) invalidate(r);
    if (w == 0 || h == 0) invalidateAll();
    compositeDirty_ = true;
}

// Only reports the change: queuing a repaint here would wipe out what was just drawn.
void Window::surfaceChanged(const gfx::Rect& r) { compositeChanged(r); }

void Window::compositeChanged() { compositeChanged(surface_.bounds()); }

void Window::compositeChanged(const gfx::Rect& r) {
    // Set even for a hidden window, whose own composite can still be read. Its containers don't
    // show it, so the climb stops there.
    compositeDirty_ = true;
    if (!visible_ || r.empty()) return;
    gfx::Rect cr = clientRect();
    // From client pixels to the container's: {0,0,5,5} in a client area at 12,22 becomes
    // {12,22,5,5}. damageOnContainer passes that to the container's compositeChanged, which
    // repeats the step one level up.
    gfx::Rect outer = r.offset(cr.x, cr.y).intersect(cr);
    if (!outer.empty()) damageOnContainer(outer);
}

void Window::damageOnContainer(const gfx::Rect& r) {
    if (container_)
        container_->compositeChanged(r);
    else if (DesktopHooks* d = DesktopHooks::currentOrNull())
        d->screenChanged(r);
}

void Window::invalidate(const gfx::Rect& r0) {
    gfx::Rect r = r0.intersect(surface_.bounds());
    if (r.empty()) return;
    for (gfx::Rect& q : invalid_) {
        if (!q.intersect(r).empty() || q.contains(r.x, r.y)) {
            // The desktop was already told when q was queued, so growing it needs no second
            // paintNeeded.
            q = unite(q, r);
            return;
        }
    }
    // Keeps the list short: a 17th separate rectangle collapses them all into one bounding box, at
    // the price of repainting what lies between.
    if (invalid_.size() >= 16) {
        gfx::Rect all = r;
        for (const gfx::Rect& q : invalid_) all = unite(all, q);
        invalid_.assign(1, all);
    } else {
        invalid_.push_back(r);
    }
    if (DesktopHooks* d = DesktopHooks::currentOrNull()) d->paintNeeded();
}

void Window::invalidateAll() { invalidate(surface_.bounds()); }

void Window::paintPending() {
    while (!invalid_.empty()) {
        std::vector<gfx::Rect> rs;
        // Painting can run onPaint, which may call invalidate and add to invalid_ while the list
        // is being walked. Such additions land in the emptied list and are taken by the next pass;
        // the loop ends once a pass adds none.
        rs.swap(invalid_);
        for (const gfx::Rect& r : rs) paint(r);
    }
    // Hidden child windows are painted as well, since a surface is kept up to date whether shown
    // or not.
    for (Widget* c : children_)
        if (c->isWindow()) static_cast<Window*>(c)->paintPending();
}

void Window::paint(const gfx::Rect& r0) {
    gfx::Rect r = r0.intersect(surface_.bounds());
    if (r.empty()) return;
    paintBackground(r);
    for (Widget* c : children_) {
        if (c->isWindow() || !c->Visible()) continue;
        // The cast is unchecked: a child that is not a window is taken to be a Label, so another
        // windowless kind would need its own branch here.
        const auto* l = static_cast<const Label*>(c);
        if (!l->rect().intersect(r).empty()) l->paint(surface_, r);
    }
    if (onPaint) onPaint(r);
    // Comes last, so that it also covers what onPaint drew.
    compositeChanged(r);
}

void Window::paintBackground(const gfx::Rect& r) { surface_.fillRect(r, backColor_); }

// Only this window: child windows keep what they show (they clip out of their parent).
void Window::Refresh() {
    // The whole surface is painted next, so the queued parts would only be done twice.
    invalid_.clear();
    paint(surface_.bounds());
}

const gfx::Bitmap& Window::frame() {
    // One number for both settings: style 1 gives 2 when flat and 3 when sunken. frameStyle_
    // starts at -1, which matches none of these, so the first call draws the border.
    int style = borderStyle_ * 2 + appearance_;
    if (frame_.width() != rect_.w || frame_.height() != rect_.h || frameStyle_ != style) {
        frame_ = gfx::Bitmap(rect_.w, rect_.h);
        drawBorder(frame_, frame_.bounds(), borderStyle_, appearance_);
        frameStyle_ = style;
    }
    return frame_;
}

// Coordinates are client columns of this window; dx is the distance from them to dst. Each nested
// call adds the child's client x: with a child client area at 30 and dx = 0, the child's column 0
// lands in dst[30].
void Window::composeRow(int y, int a, int e, gfx::Color* dst, int dx) {
    if (a >= e) return;
    // The surface shows where no visible child window covers this row; the child
    // windows then paint over their places in z-order.
    constexpr int kMaxSpans = 16;
    struct Span {
        int first, second;
        bool operator<(const Span& o) const { return first != o.first ? first < o.first : second < o.second; }
    };
    Span spans[kMaxSpans];  // left uninitialised: this runs for every row of every window
    // The part [ca, ce) of the row that the visible child window cw covers; false if none.
    auto covered = [&](const Window* cw, int& ca, int& ce) {
        if (!cw->visible_) return false;
        const gfx::Rect& R = cw->rect_;
        if (y < R.y || y >= R.bottom()) return false;
        ca = std::max(a, R.x);
        ce = std::min(e, R.right());
        return ca < ce;
    };
    int n = 0;
    bool overflow = false;
    for (Window* cw : windows_) {
        int ca, ce;
        if (!covered(cw, ca, ce)) continue;
        if (n == kMaxSpans) {
            // Too many windows on this row to sort: the whole row is copied below and the child
            // windows overwrite their places. The picture is the same, with more copying.
            overflow = true;
            break;
        }
        spans[n++] = {ca, ce};
    }
    const gfx::Color* src = surface_.row(y);
    if (n == 0) {
        copyPixels(dst + a + dx, src + a, e - a);
        return;
    }
    if (overflow) {
        copyPixels(dst + a + dx, src + a, e - a);
    } else {
        // windows_ is in z-order, but the gaps have to be found from left to right.
        std::sort(spans, spans + n);
        int x = a;
        for (int i = 0; i < n; ++i) {
            if (spans[i].first > x) copyPixels(dst + x + dx, src + x, spans[i].first - x);
            // x is the end of what is covered so far; max is needed because a span can lie inside
            // an earlier one. For [10,40), [20,30), [60,80) in a row of 100, the surface supplies
            // 0-10, 40-60 and 80-100.
            x = std::max(x, spans[i].second);
        }
        if (x < e) copyPixels(dst + x + dx, src + x, e - x);
    }
    // Back to front, so that a later window overwrites an earlier one where they overlap.
    for (Window* cw : windows_) {
        int ca, ce;
        if (!covered(cw, ca, ce)) continue;
        const gfx::Rect& R = cw->rect_;
        gfx::Rect cr = cw->clientRect();
        if (cw->borderWidth() > 0) {
            const gfx::Bitmap& fr = cw->frame();
            const gfx::Color* frow = fr.row(y - R.y);
            auto strip = [&](int l, int r) {
                if (l < r) copyPixels(dst + l + dx, frow + (l - R.x), r - l);
            };
            // A row through the top or bottom border comes wholly from the frame. Other rows take
            // just the left and right ends from it, and the child composes the middle itself.
            if (y < cr.y || y >= cr.bottom()) {
                strip(ca, ce);
                continue;
            }
            strip(ca, std::min(ce, cr.x));
            strip(std::max(ca, cr.right()), ce);
        }
        int ia = std::max(ca, cr.x), ie = std::min(ce, cr.right());
        if (ia < ie) cw->composeRow(y - cr.y, ia - cr.x, ie - cr.x, dst, dx + cr.x);
    }
}

const gfx::Bitmap& Window::composite() {
    // Must come before the dirty test, since painting can make the composite stale.
    paintPending();
    bool any = false;
    for (Widget* c : children_)
        if (c->isWindow() && c->Visible()) {
            any = true;
            break;
        }
    // With nothing to lay over it the surface is returned itself, which saves a copy.
    if (!any) return surface_;
    if (!compositeDirty_ && composite_.width() == surface_.width() &&
        composite_.height() == surface_.height())
        return composite_;
    if (composite_.width() != surface_.width() || composite_.height() != surface_.height())
        composite_ = gfx::Bitmap(surface_.width(), surface_.height());
    for (int y = 0; y < surface_.height(); ++y) composeRow(y, 0, surface_.width(), composite_.row(y), 0);
    compositeDirty_ = false;
    return composite_;
}

gfx::Color Window::compositePixel(int x, int y) {
    const gfx::Bitmap& b = composite();
    return b.inside(x, y) ? b.at(x, y) : 0xFFFFFFFFu;
}

Widget* Window::hitTest(gfx::Point p, gfx::Point* local) {
    // Walks from the front backwards. Windows are tried before labels because child windows are
    // composed over this surface, where the labels are painted.
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        Widget* c = *it;
        if (!c->isWindow() || !c->Visible() || !c->Enabled()) continue;
        if (!c->rect().contains(p.x, p.y)) continue;
        auto* cw = static_cast<Window*>(c);
        gfx::Rect cr = cw->clientRect();
        // Relative to the client area, so a hit on the border can be negative: with the client
        // area starting at 22, p.x = 21 gives -1.
        gfx::Point inner{p.x - cr.x, p.y - cr.y};
        if (cr.contains(p.x, p.y)) {
            gfx::Point l2;
            if (Widget* deeper = cw->hitTest(inner, &l2)) {
                if (local) *local = l2;
                return deeper;
            }
        }
        if (local) *local = inner;
        return cw;
    }
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        Widget* c = *it;
        if (c->isWindow() || !c->Visible() || !c->Enabled()) continue;
        if (!c->rect().contains(p.x, p.y)) continue;
        if (local) *local = {p.x - c->rect().x, p.y - c->rect().y};
        return c;
    }
    return nullptr;
}

void Window::setRect(const gfx::Rect& r) { Widget::setRect(r); }

void Window::geometryChanged(const gfx::Rect& old) {
    // Done for hidden windows too, so the surface fits when the window is shown or read.
    resizeSurface();
    if (!visible_) return;
    // The content moves along; what the old place showed is repainted beneath.
    for (const gfx::Rect& r : subtract(old, rect_)) uncover(r);
    compositeDirty_ = true;
    damageOnContainer(old);
    damageOnContainer(rect_);
}

void Window::uncover(const gfx::Rect& containerRect) {
    if (containerRect.empty()) return;
    if (!container_) {
        if (DesktopHooks* d = DesktopHooks::currentOrNull()) {
            auto* self = dynamic_cast<const Form*>(this);
            d->uncoverScreenRect(containerRect, self);
        }
        return;
    }
    // The container's own surface and the sibling windows beneath this one.
    container_->invalidate(containerRect);
    for (Widget* c : container_->children_) {
        // children_ runs back to front, so whatever follows this window lies in front of it and
        // lost nothing.
        if (c == this) break;
        if (!c->isWindow() || !c->Visible()) continue;
        auto* cw = static_cast<Window*>(c);
        gfx::Rect cr = cw->clientRect();
        gfx::Rect k = containerRect.intersect(cr);
        if (!k.empty()) invalidateTree(*cw, k.offset(-cr.x, -cr.y));
    }
}

void Window::setVisible(bool v) {
    if (v == visible_) return;
    // Changed first, so that composing already sees the new state. When hiding, damageOnContainer
    // is called directly because compositeChanged would stop at a hidden window.
    visible_ = v;
    if (v) {
        invalidateTree(*this, surface_.bounds());  // shown again: repainted from the background
        compositeDirty_ = true;
        damageOnContainer(rect_);
    } else {
        uncover(rect_);
        damageOnContainer(rect_);
        if (DesktopHooks* d = DesktopHooks::currentOrNull()) d->widgetGone(*this);
    }
}

void Window::ZOrder(int position) {
    // Each window keeps its own surface, so a new order needs only composing again. Widget's
    // version must repaint instead, as labels share their container's surface.
    if (restack(position) && visible_) damageOnContainer(rect_);
}

// Has to follow every change to children_, or composeRow would draw from an outdated list.
void Window::syncWindows() {
    windows_.clear();
    for (Widget* c : children_)
        if (c->isWindow()) windows_.push_back(static_cast<Window*>(c));
}

void Window::addChild(Widget& w) {
    // Adding a child that is already listed moves it to the front instead of listing it twice.
    // Setting its container_ is up to the caller.
    children_.erase(std::remove(children_.begin(), children_.end(), &w), children_.end());
    children_.push_back(&w);
    syncWindows();
}

// Leaves w.container_ as it was; restack counts on that when it puts the same child back.
void Window::removeChild(Widget& w) {
    children_.erase(std::remove(children_.begin(), children_.end(), &w), children_.end());
    syncWindows();
    if (w.isWindow() && w.Visible()) compositeChanged(w.rect());
}

}  // namespace platform::ui
