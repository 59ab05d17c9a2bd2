/*
 * Each drawing method picks its target through layer(), so AutoRedraw decides at every call
 * whether pixels go to the persistent image or to the window's surface. For the surface, pending
 * repaints run first; then the shape is drawn, the current point moves and methodDrew() reports
 * the touched rectangle. The image is rebuilt from back colour and picture by resetImage() and
 * reaches the surface through paintBackground(). The device context is created on first use and
 * kept in step with colours and font by syncDc().
 */
#include "platform/ui/canvas.h"

#include <cmath>
#include <cstring>

#include "platform/gfx/draw.h"
#include "platform/ui/desktop_hooks.h"

namespace platform::ui {

namespace {
// In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
int px(float v) {
    // Coordinates are Singles: to the nearest pixel, halves to even.
    return static_cast<int>(std::nearbyint(v));
}

}  // namespace

Canvas::Canvas(Form& form, std::string name, int index) : Window(form, std::move(name), index) {
    // A virtual call from the Window constructor could not reach this override, so the image gets
    // its first size here.
    clientResized();
}

Canvas::Canvas(FormSelf s, std::string name) : Window(s, std::move(name)) {}

Canvas::~Canvas() {
    // The context is held by shared_ptr and may outlive the canvas, so it is unbound before the
    // handle goes.
    if (dc_) dc_->unbind();
    if (hdc_) gdi::DeleteDC(hdc_);
}

// Only later drawing is redirected; neither layer is copied to the other.
void Canvas::setAutoRedraw(bool on) {
    autoRedraw_ = on;
}

void Canvas::resetImage() {
    gfx::Rect c{0, 0, surface_.width(), surface_.height()};
    if (image_.width() != c.w || image_.height() != c.h)
        image_ = gfx::Bitmap(c.w, c.h, gfx::Bitmap::Format::Color, backColor_);
    else
        image_.fill(backColor_);
    if (!picture_.empty())
        gfx::bitBlt(image_, 0, 0, picture_.Width(), picture_.Height(), picture_.bitmap(), 0, 0,
                    gfx::kSrcCopy);
}

void Canvas::clientResized() {
    // The image follows the client size: kept where it overlaps, the rest from the
    // back colour and picture.
    if (image_.width() == surface_.width() && image_.height() == surface_.height()) return;
    // The old pixels are moved aside because resetImage() fills the whole new image. Going from
    // 100x50 to 80x60 copies back 80 columns of 50 rows; rows 50 to 59 keep the fresh background.
    gfx::Bitmap old = std::move(image_);
    image_ = gfx::Bitmap();
    resetImage();
    int w = std::min(old.width(), image_.width()), h = std::min(old.height(), image_.height());
    if (w <= 0) h = 0;  // no rows to copy from or into
    for (int y = 0; y < h; ++y)
        std::memcpy(image_.row(y), old.row(y), static_cast<std::size_t>(w) * sizeof(gfx::Color));
}

void Canvas::setPicture(const Picture& p) {
    picture_ = p;
    resetImage();
    invalidateAll();
}

Picture Canvas::Image() const { return Picture(image_); }

void Canvas::setBackColor(gfx::Color c) {
    // The top byte is dropped: 0xFF102030 is stored as 0x00102030.
    backColor_ = c & 0x00FFFFFFu;
    syncDc();
    resetImage();
    invalidateAll();
}

void Canvas::setForeColor(gfx::Color c) {
    foreColor_ = c & 0x00FFFFFFu;
    syncDc();
}

void Canvas::setFont(const gfx::FontSpec& f) {
    font_ = f;
    syncDc();
}

// Does nothing until a context exists; hDC() calls it right after creating one, so earlier
// settings carry over.
void Canvas::syncDc() {
    if (!dc_) return;
    dc_->textColor = foreColor_;
    dc_->bkColor = backColor_;
    dc_->font = font_;
}

gdi::HDC Canvas::hDC() {
    if (!hdc_) {
        hdc_ = gdi::makeWindowDC(*this, &dc_);
        syncDc();
    }
    return hdc_;
}

gfx::DeviceContext& Canvas::dc() {
    // Called for its side effect: it fills dc_ on first use.
    hDC();
    return *dc_;
}

gfx::Bitmap& Canvas::layer() { return autoRedraw_ ? image_ : surface_; }

gfx::Bitmap& Canvas::drawBitmap() {
    // A repaint left pending would later copy the image over the new drawing, so it is done first.
    if (!autoRedraw_) paintPending();
    return layer();
}

const gfx::Bitmap& Canvas::readBitmap() { return autoRedraw_ ? image_ : composite(); }

void Canvas::drawn(const gfx::Rect& r) {
    // Drawing through hDC into the image shows only once the window repaints.
    if (!autoRedraw_ && !r.empty()) {
        compositeChanged(r);
        if (DesktopHooks* d = DesktopHooks::currentOrNull()) d->presentWhileDrawing();
    }
}

// On the image, the invalidated area is copied to the surface at the next repaint; on the surface
// the pixels are already in place and only the composite is out of date.
void Canvas::methodDrew(const gfx::Rect& r) {
    if (r.empty()) return;
    if (autoRedraw_)
        invalidate(r);
    else
        compositeChanged(r);
}

void Canvas::Refresh() { Window::Refresh(); }

void Canvas::paintBackground(const gfx::Rect& r) {
    gfx::bitBlt(surface_, r.x, r.y, r.w, r.h, image_, r.x, r.y, gfx::kSrcCopy);
}

void Canvas::Cls() {
    if (autoRedraw_) resetImage();
    // With AutoRedraw off the image is left alone, and this repaint from it is what wipes the
    // surface drawings. It runs at once instead of staying pending.
    invalidate(surface_.bounds());
    Window::paintPending();
    currentX_ = currentY_ = 0;
}

void Canvas::Line(float x1, float y1, float x2, float y2, std::optional<gfx::Color> color, bool box,
                  bool filled) {
    if (!autoRedraw_) paintPending();
    gfx::Color c = color.value_or(foreColor_);
    gfx::Rect r;
    if (box) {
        // The filled flag wins and uses the line colour; otherwise a solid FillStyle uses
        // FillColor, and without either the inside is left as it was.
        std::optional<gfx::Color> fill;
        if (filled)
            fill = c;
        else if (fillStyle_ == kFillSolid)
            fill = fillColor_;
        r = gfx::drawBox(layer(), {px(x1), px(y1)}, {px(x2), px(y2)}, c, drawWidth_, fill);
    } else {
        r = gfx::drawLine(layer(), {px(x1), px(y1)}, {px(x2), px(y2)}, c, drawWidth_, drawWidth_ > 1);
    }
    // Kept unrounded, so chained LineTo calls with fractional steps don't accumulate rounding
    // errors.
    currentX_ = x2;
    currentY_ = y2;
    methodDrew(r);
}

void Canvas::LineTo(float x2, float y2, std::optional<gfx::Color> color) {
    Line(currentX_, currentY_, x2, y2, color);
}

void Canvas::Circle(float x, float y, float radius, std::optional<gfx::Color> color,
                    std::optional<double> start, std::optional<double> end, double aspect) {
    if (!autoRedraw_) paintPending();
    std::optional<gfx::Color> fill;
    if (fillStyle_ == kFillSolid) fill = fillColor_;
    gfx::Rect r = gfx::drawCircle(layer(), x, y, radius, color.value_or(foreColor_), drawWidth_, fill,
                                  start, end, aspect);
    currentX_ = x;
    currentY_ = y;
    methodDrew(r);
}

void Canvas::PSet(float x, float y, std::optional<gfx::Color> color) {
    if (!autoRedraw_) paintPending();
    gfx::Color c = color.value_or(foreColor_);
    gfx::Rect r;
    if (drawWidth_ <= 1) {
        layer().setPixel(px(x), px(y), c);
        // A point outside the layer gives an empty rectangle, and methodDrew() then reports
        // nothing.
        r = gfx::Rect{px(x), px(y), 1, 1}.intersect(layer().bounds());
    } else {
        r = gfx::drawLine(layer(), {px(x), px(y)}, {px(x), px(y)}, c, drawWidth_, true);
    }
    currentX_ = x;
    currentY_ = y;
    methodDrew(r);
}

gfx::Color Canvas::Point(float x, float y) {
    int ix = px(x), iy = px(y);
    const gfx::Bitmap& b = autoRedraw_ ? image_ : composite();
    return b.inside(ix, iy) ? b.at(ix, iy) : 0xFFFFFFFFu;
}

// With a line height of 16, printing "AB", a line break and "C" from (40, 10) puts AB at (40, 10)
// and C at (0, 26). The position ends at (0, 42), or right after C on row 26 when newline is
// false.
void Canvas::Print(const std::string& text, bool newline) {
    if (!autoRedraw_) paintPending();
    std::vector<std::string> lines = gfx::splitLines(text);
    int lh = gfx::fontEngine().lineHeight(font_);
    gfx::Rect all;
    float x = currentX_, y = currentY_;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            x = 0;
            y += static_cast<float>(lh);
        }
        if (!lines[i].empty()) {
            int w = gfx::fontEngine().textWidth(font_, lines[i]);
            if (!fontTransparent_) layer().fillRect({px(x), px(y), w, lh}, backColor_);
            gfx::Rect r = gfx::drawText(layer(), px(x), px(y), font_, lines[i], foreColor_);
            gfx::Rect box = gfx::Rect{px(x), px(y), w, lh}.intersect(layer().bounds());
            (void)r;
            // The first box replaces the empty start value, which would otherwise stretch the
            // union to (0, 0).
            all = all.empty() ? box
                              : gfx::Rect{std::min(all.x, box.x), std::min(all.y, box.y),
                                          std::max(all.right(), box.right()) - std::min(all.x, box.x),
                                          std::max(all.bottom(), box.bottom()) - std::min(all.y, box.y)};
            x += static_cast<float>(w);
        }
    }
    if (newline) {
        currentX_ = 0;
        currentY_ = y + static_cast<float>(lh);
    } else {
        currentX_ = x;
        currentY_ = y;
    }
    methodDrew(all);
}

int Canvas::TextWidth(const std::string& text) const { return gfx::textWidth(font_, text); }
int Canvas::TextHeight(const std::string& text) const { return gfx::textHeight(font_, text); }

}  // namespace platform::ui
