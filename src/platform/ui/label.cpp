/*
 * Holds a label's look, breaks its caption into lines and paints them on the container's bitmap. A
 * change of caption, border, wrapping or font first refits the rectangle while auto-size is on,
 * then reports the new appearance. Fitting and painting share one wrapping routine, and both take
 * a border as one pixel on each side. Mouse positions come in as pixels and go on to the base
 * class as twips.
 */
#include "platform/ui/label.h"

#include <algorithm>

#include "platform/gfx/draw.h"
#include "platform/ui/desktop.h"
#include "platform/ui/form.h"
#include "platform/ui/window.h"

namespace platform::ui {

namespace {

// Breaks one line at blanks so that each piece fits width; a word longer than the
// width stands on a line of its own.
void wrapLine(const gfx::FontSpec& f, const std::string& line, int width, std::vector<std::string>& out) {
    // A width of 0 or less turns wrapping off, and a line that fits keeps its blanks untouched.
    if (width <= 0 || gfx::textWidth(f, line) <= width) {
        out.push_back(line);
        return;
    }
    std::string cur;
    std::size_t i = 0;
    while (i < line.size()) {
        std::size_t j = line.find(' ', i);
        std::string word = line.substr(i, j == std::string::npos ? std::string::npos : j - i);
        std::string candidate = cur.empty() ? word : cur + " " + word;
        // At 10 pixels a character and width 50, "ab cd efg" gives "ab cd" (50, fits) and then
        // "efg", as all three would need 90. The test for an empty cur stops an overlong first
        // word from leaving an empty piece before it.
        if (!cur.empty() && gfx::textWidth(f, candidate) > width) {
            out.push_back(cur);
            cur = word;
        } else {
            cur = candidate;
        }
        if (j == std::string::npos) break;
        i = j + 1;
    }
    // The piece still being built has not been stored yet.
    out.push_back(cur);
}

}  // namespace

Label::Label(Form& form, std::string name, int index) : Widget(form, std::move(name), index) {
    form.addChild(*this);
}

void Label::setCaption(std::string c) {
    // An equal caption costs neither a refit nor a repaint.
    if (c == caption_) return;
    caption_ = std::move(c);
    if (autoSize_) fitSize();
    appearanceChanged();
}

void Label::setAlignment(int a) {
    alignment_ = a;
    appearanceChanged();
}

void Label::setBackStyle(int s) {
    backStyle_ = s;
    appearanceChanged();
}

void Label::setBorderStyle(int s) {
    borderStyle_ = s;
    if (autoSize_) fitSize();
    appearanceChanged();
}

void Label::setAutoSize(bool on) {
    autoSize_ = on;
    // Switching off keeps the size last fitted.
    if (on) fitSize();
}

void Label::setWordWrap(bool on) {
    wordWrap_ = on;
    if (autoSize_) fitSize();
    appearanceChanged();
}

void Label::setFont(const gfx::FontSpec& f) {
    if (f == font_) return;
    font_ = f;
    if (autoSize_) fitSize();
    appearanceChanged();
}

std::vector<std::string> Label::lines() const {
    std::vector<std::string> out;
    int b = borderStyle_ ? 1 : 0;
    // Lines stay whole only with auto-size on and word wrap off, where the rectangle grows to the
    // text instead.
    bool wrap = !autoSize_ || wordWrap_;
    for (const std::string& l : gfx::splitLines(caption_)) {
        if (wrap)
            wrapLine(font_, l, rect_.w - 2 * b, out);
        else
            out.push_back(l);
    }
    return out;
}

void Label::fitSize() {
    int b = borderStyle_ ? 1 : 0;
    int lh = gfx::fontEngine().lineHeight(font_);
    if (wordWrap_) {
        // Width stays; the height grows with the wrapped lines.
        std::vector<std::string> ls;
        for (const std::string& l : gfx::splitLines(caption_)) wrapLine(font_, l, rect_.w - 2 * b, ls);
        int w = rect_.w;
        // A single word wider than the label widens it: a 70 pixel word in a bordered label 60
        // wide gives 72. The width starts from the present one, so this branch never narrows the
        // label.
        for (const std::string& l : ls) w = std::max(w, gfx::textWidth(font_, l) + 2 * b);
        setRect({rect_.x, rect_.y, w, static_cast<int>(ls.size()) * lh + 2 * b});
    } else {
        std::vector<std::string> ls = gfx::splitLines(caption_);
        int w = 0;
        for (const std::string& l : ls) w = std::max(w, gfx::textWidth(font_, l));
        // Here the width starts from 0 and can shrink too. Bordered lines of 40 and 55 pixels at
        // line height 13 give 57 by 28.
        setRect({rect_.x, rect_.y, w + 2 * b, static_cast<int>(ls.size()) * lh + 2 * b});
    }
}

void Label::paint(gfx::Bitmap& surface, const gfx::Rect& clip0) const {
    gfx::Rect clip = clip0.intersect(rect_).intersect(surface.bounds());
    if (clip.empty()) return;
    // A transparent label leaves what the container has already painted.
    if (backStyle_ == kOpaque) surface.fillRect(clip, backColor_);
    int b = borderStyle_ ? 1 : 0;
    if (b) {
        gfx::Rect r = rect_;
        gfx::Rect edges[4] = {{r.x, r.y, r.w, 1}, {r.x, r.bottom() - 1, r.w, 1}, {r.x, r.y, 1, r.h},
                              {r.right() - 1, r.y, 1, r.h}};
        for (const gfx::Rect& e : edges) surface.fillRect(e.intersect(clip), gfx::kBlack);
    }
    if (caption_.empty()) return;
    gfx::Rect inner{rect_.x + b, rect_.y + b, rect_.w - 2 * b, rect_.h - 2 * b};
    // Keeps the text off the border, also when a line is wider or taller than the space inside.
    gfx::Rect textClip = clip.intersect(inner);
    if (textClip.empty()) return;
    int lh = gfx::fontEngine().lineHeight(font_);
    int y = inner.y;
    for (const std::string& l : lines()) {
        // Stops at the first line that starts below the inside; one that only partly fits is still
        // drawn and cut by textClip.
        if (y >= inner.bottom()) break;
        int w = gfx::fontEngine().textWidth(font_, l);
        int x = inner.x;
        // Centred, a 50 pixel line in 80 starts 15 in; a 100 pixel line starts at -10 and is cut
        // at both ends.
        if (alignment_ == kAlignRight)
            x = inner.right() - w;
        else if (alignment_ == kAlignCenter)
            x = inner.x + (inner.w - w) / 2;
        if (enabled_) {
            gfx::fontEngine().drawText(surface, x, y, font_, l, foreColor_, textClip);
        } else {
            // Disabled: the classic embossed grey.
            gfx::fontEngine().drawText(surface, x + 1, y + 1, font_, l, gfx::kWhite, textClip);
            // Drawn second, so that the grey lies over the white.
            gfx::fontEngine().drawText(surface, x, y, font_, l, kGrayText, textClip);
        }
        y += lh;
    }
}

float Label::toTwips(float v) const {
    Desktop* d = Desktop::currentOrNull();
    // Without a desktop 15 twips per pixel are assumed, so 10 pixels become 150.
    return v * static_cast<float>(d ? d->twipsPerPixel() : 15);
}

void Label::raiseMouseDown(int b, int s, float x, float y) { Widget::raiseMouseDown(b, s, toTwips(x), toTwips(y)); }
void Label::raiseMouseMove(int b, int s, float x, float y) { Widget::raiseMouseMove(b, s, toTwips(x), toTwips(y)); }
void Label::raiseMouseUp(int b, int s, float x, float y) { Widget::raiseMouseUp(b, s, toTwips(x), toTwips(y)); }

void Label::copyFrom(const Control& e) {
    Widget::copyFrom(e);
    auto* l = dynamic_cast<const Label*>(&e);
    // A source of another class passes on only what Widget::copyFrom takes.
    if (!l) return;
    // The fields are set directly, not through the setters, so no refit runs on a half-copied
    // label and one report covers them all.
    caption_ = l->caption_;
    alignment_ = l->alignment_;
    backStyle_ = l->backStyle_;
    borderStyle_ = l->borderStyle_;
    autoSize_ = l->autoSize_;
    wordWrap_ = l->wordWrap_;
    appearanceChanged();
}

}  // namespace platform::ui
