#include "platform/ui/desktop.h"

#include <algorithm>
#include <cstring>

#include "platform/gfx/draw.h"
#include "platform/gfx/gdi.h"
#include "platform/runtime/runtime_error.h"
#include "platform/runtime/text.h"
#include "platform/ui/cursors.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/layout.h"
#include "platform/ui/screens.h"
#include "platform/ui/text_box.h"

namespace platform::ui {

using namespace platform::text;

namespace {

Desktop* gDesktop = nullptr;

constexpr TimeMs kDoubleClickMs = 500;
constexpr int kDoubleClickSlop = 2;

const gfx::Color kFace = gfx::rgb(192, 192, 192);
const gfx::Color kShadow = gfx::rgb(128, 128, 128);
const gfx::Color kTitle = gfx::rgb(0, 0, 128);

void raised(gfx::Bitmap& b, const gfx::Rect& r) {
    b.fillRect({r.x, r.y, r.w, 1}, gfx::kWhite);
    b.fillRect({r.x, r.y, 1, r.h}, gfx::kWhite);
    b.fillRect({r.x, r.bottom() - 1, r.w, 1}, gfx::kBlack);
    b.fillRect({r.right() - 1, r.y, 1, r.h}, gfx::kBlack);
    b.fillRect({r.x + 1, r.bottom() - 2, r.w - 2, 1}, kShadow);
    b.fillRect({r.right() - 2, r.y + 1, 1, r.h - 2}, kShadow);
}

std::vector<std::string> wrapText(const gfx::FontSpec& f, const std::string& text, int width) {
    std::vector<std::string> out;
    std::string line;
    auto flush = [&] {
        out.push_back(line);
        line.clear();
    };
    std::string para;
    std::vector<std::string> paras;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '\n' || text[i] == '\r') {
            paras.push_back(para);
            para.clear();
            if (i < text.size() && text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            para += text[i];
        }
    }
    for (const std::string& p : paras) {
        std::size_t i = 0;
        line.clear();
        if (p.empty()) {
            flush();
            continue;
        }
        while (i < p.size()) {
            std::size_t j = p.find(' ', i);
            std::string word = p.substr(i, j == std::string::npos ? std::string::npos : j - i + 1);
            std::string cand = line + word;
            if (!line.empty() && gfx::textWidth(f, RTrim(cand)) > width) {
                flush();
                line = word;
            } else {
                line = cand;
            }
            if (j == std::string::npos) break;
            i = j + 1;
        }
        flush();
    }
    for (std::string& l : out) l = RTrim(l);
    return out;
}

}  // namespace

// A message box as drawn on the screen.
class MessageBoxWindow {
public:
    struct Button {
        std::string label;
        int answer;
        gfx::Rect r;
    };
    MessageBoxInfo info;
    int result = 0;
    int pressed = -1;
    gfx::Rect rect;
    std::vector<std::string> lines;
    std::vector<Button> buttons;

    static constexpr int kTitleH = 18, kEdge = 3, kMargin = 12, kBtnW = 75, kBtnH = 23, kGap = 6;

    gfx::FontSpec font() const { return sansSerif(8.25); }
    gfx::FontSpec titleFont() const { return sansSerif(8.25, true); }

    void layout(int W, int H) {
        gfx::FontSpec f = font();
        lines = wrapText(f, info.text, std::max(200, W * 5 / 8 - 80));
        int lh = gfx::fontEngine().lineHeight(f);
        int textW = 0;
        for (const std::string& l : lines) textW = std::max(textW, gfx::textWidth(f, l));
        int textH = static_cast<int>(lines.size()) * lh;
        int iconW = info.icon ? 32 + kMargin : 0;
        buttons.clear();
        if (info.yesNo) {
            buttons.push_back({"Yes", vbYes, {}});
            buttons.push_back({"No", vbNo, {}});
        } else {
            buttons.push_back({"OK", vbOK, {}});
        }
        int btnsW = static_cast<int>(buttons.size()) * kBtnW + (static_cast<int>(buttons.size()) - 1) * kGap;
        int clientW = std::max({kMargin * 2 + iconW + textW, kMargin * 2 + btnsW,
                                gfx::textWidth(titleFont(), info.title) + 40});
        int bodyH = std::max(textH, info.icon ? 32 : 0);
        int clientH = kMargin + bodyH + kMargin + kBtnH + kMargin;
        int w = clientW + 2 * kEdge, h = clientH + kTitleH + 2 * kEdge;
        rect = {(W - w) / 2, (H - h) / 2, w, h};
        int bx = rect.x + (w - btnsW) / 2, by = rect.bottom() - kEdge - kMargin - kBtnH;
        for (Button& b : buttons) {
            b.r = {bx, by, kBtnW, kBtnH};
            bx += kBtnW + kGap;
        }
    }

    int buttonAt(gfx::Point p) const {
        for (std::size_t i = 0; i < buttons.size(); ++i)
            if (buttons[i].r.contains(p.x, p.y)) return static_cast<int>(i);
        return -1;
    }

    void drawIcon(gfx::Bitmap& b, int x, int y) const {
        double cx = x + 15.5, cy = y + 15.5;
        gfx::FontSpec glyph = sansSerif(18, true);
        auto centred = [&](const char* s, gfx::Color c) {
            int tw = gfx::textWidth(glyph, s), th = gfx::fontEngine().lineHeight(glyph);
            gfx::drawText(b, x + (32 - tw) / 2, y + (32 - th) / 2, glyph, s, c);
        };
        switch (info.icon) {
            case vbCritical:
                gfx::drawCircle(b, cx, cy, 15, gfx::kBlack, 1, gfx::rgb(255, 0, 0));
                gfx::drawLine(b, {x + 10, y + 10}, {x + 21, y + 21}, gfx::kWhite, 3);
                gfx::drawLine(b, {x + 21, y + 10}, {x + 10, y + 21}, gfx::kWhite, 3);
                break;
            case vbExclamation:
                for (int row = 0; row < 28; ++row) {
                    int half = row / 2 + 1;
                    b.fillRect({x + 16 - half, y + 2 + row, 2 * half, 1}, gfx::rgb(255, 255, 0));
                    b.setPixel(x + 16 - half, y + 2 + row, gfx::kBlack);
                    b.setPixel(x + 15 + half, y + 2 + row, gfx::kBlack);
                }
                b.fillRect({x + 2, y + 29, 28, 1}, gfx::kBlack);
                centred("!", gfx::kBlack);
                break;
            case vbQuestion:
                gfx::drawCircle(b, cx, cy, 15, gfx::kBlack, 1, gfx::kWhite);
                centred("?", gfx::rgb(0, 0, 255));
                break;
            case vbInformation:
                gfx::drawCircle(b, cx, cy, 15, gfx::kBlack, 1, gfx::kWhite);
                centred("i", gfx::rgb(0, 0, 255));
                break;
            default: break;
        }
    }

    void draw(gfx::Bitmap& b) const {
        b.fillRect(rect, kFace);
        raised(b, rect);
        gfx::Rect title{rect.x + kEdge, rect.y + kEdge, rect.w - 2 * kEdge, kTitleH};
        b.fillRect(title, kTitle);
        gfx::drawText(b, title.x + 4, title.y + 2, titleFont(), info.title, gfx::kWhite);
        int top = title.bottom() + kMargin;
        int x = rect.x + kEdge + kMargin;
        if (info.icon) {
            drawIcon(b, x, top);
            x += 32 + kMargin;
        }
        int lh = gfx::fontEngine().lineHeight(font());
        int y = top;
        if (info.icon && static_cast<int>(lines.size()) * lh < 32) y += (32 - static_cast<int>(lines.size()) * lh) / 2;
        for (const std::string& l : lines) {
            gfx::drawText(b, x, y, font(), l, gfx::kBlack);
            y += lh;
        }
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            const Button& bt = buttons[i];
            b.fillRect(bt.r, kFace);
            gfx::Rect face = bt.r;
            if (i == 0) {  // the default button has a black frame
                raised(b, {face.x + 1, face.y + 1, face.w - 2, face.h - 2});
                gfx::Rect r = face;
                b.fillRect({r.x, r.y, r.w, 1}, gfx::kBlack);
                b.fillRect({r.x, r.bottom() - 1, r.w, 1}, gfx::kBlack);
                b.fillRect({r.x, r.y, 1, r.h}, gfx::kBlack);
                b.fillRect({r.right() - 1, r.y, 1, r.h}, gfx::kBlack);
            } else {
                raised(b, face);
            }
            int tw = gfx::textWidth(font(), bt.label);
            int off = pressed == static_cast<int>(i) ? 1 : 0;
            gfx::drawText(b, face.x + (face.w - tw) / 2 + off, face.y + (face.h - lh) / 2 + off, font(),
                          bt.label, gfx::kBlack);
        }
    }
};

Desktop::Desktop(EventLoop& loop, Backend& backend) : loop_(loop), backend_(backend) {
    gDesktop = this;
    screen_ = gfx::Bitmap(width(), height(), gfx::Bitmap::Format::Color, gfx::kBlack);
    pointer_ = backend_.pointer();
}

Desktop::~Desktop() {
    if (gDesktop == this) gDesktop = nullptr;
}

Desktop& Desktop::current() {
    if (!gDesktop) throw RuntimeError(err::IllegalCall, "no program is running");
    return *gDesktop;
}

Desktop* Desktop::currentOrNull() { return gDesktop; }

int Desktop::twipsPerPixel() const {
    int t = backend_.screen().twipsPerPixel;
    return t > 0 ? t : 15;
}

// --- forms -----------------------------------------------------------------

void Desktop::formCreated(Form& f) { forms_.push_back(&f); }

void Desktop::bringToFront(Form& f) {
    auto it = std::find(forms_.begin(), forms_.end(), &f);
    if (it == forms_.end()) return;
    forms_.erase(it);
    forms_.push_back(&f);
    if (f.Visible()) screenChanged();
}

void Desktop::sendToBack(Form& f) {
    auto it = std::find(forms_.begin(), forms_.end(), &f);
    if (it == forms_.end()) return;
    forms_.erase(it);
    forms_.insert(forms_.begin(), &f);
    if (!f.Visible()) return;
    // What f covered on the others is uncovered now.
    for (Form* g : forms_) {
        if (g == &f || !g->Visible()) continue;
        gfx::Rect k = f.rect().intersect(g->clientRect());
        if (!k.empty()) invalidateTree(*g, k.offset(-g->clientRect().x, -g->clientRect().y));
    }
    screenChanged();
}

Form* Desktop::modalForm() const { return modal_.empty() ? nullptr : modal_.back(); }

void Desktop::formShown(Form& f) {
    bringToFront(f);
    screenChanged();
    activate(f);
    updateCursor();
}

void Desktop::formHidden(Form& f) {
    screenChanged();
    if (activated_ == &f) activated_ = nullptr;
    if (active_ == &f) {
        active_ = nullptr;
        if (Form* n = nextActiveCandidate(&f)) activate(*n);
    }
    updateCursor();
}

void Desktop::formEnabledChanged(Form& f) {
    if (!f.Enabled() && active_ == &f) {
        // Stays shown, but takes no input and is never activated again.
        active_ = nullptr;
        if (activated_ == &f) activated_ = nullptr;
        if (Form* n = nextActiveCandidate(&f)) activate(*n);
    }
    updateCursor();
}

void Desktop::formDestroyed(Form& f) {
    auto it = std::find(forms_.begin(), forms_.end(), &f);
    if (it == forms_.end()) return;
    forms_.erase(it);
    modal_.erase(std::remove(modal_.begin(), modal_.end(), &f), modal_.end());
    if (capture_ && &capture_->form() == &f) {
        capture_ = nullptr;
        buttons_ = 0;
        captureKeep_.reset();
    }
    if (lastPress_ && &lastPress_->form() == &f) lastPress_ = nullptr;
    if (activated_ == &f) activated_ = nullptr;
    if (active_ == &f) {
        active_ = nullptr;
        if (Form* n = nextActiveCandidate(&f)) activate(*n);
    }
    screenChanged();
    updateCursor();
}

void Desktop::widgetGone(Widget& w) {
    if (auto* t = dynamic_cast<TextBox*>(&w)) {
        Form& f = t->form();
        if (f.focus_ == t) tabFocus(f, false);
        if (f.focus_ == t) f.focus_ = nullptr;
    }
    screenChanged();
    updateCursor();
}

void Desktop::widgetDestroyed(Widget& w) {
    auto within = [&](const Widget* x) {
        for (; x; x = x->container()) {
            if (x == &w) return true;
        }
        return false;
    };
    if (within(capture_)) {
        capture_ = nullptr;
        buttons_ = 0;
    }
    if (within(lastPress_)) lastPress_ = nullptr;
}

Form* Desktop::nextActiveCandidate(const Form* except) const {
    if (Form* m = modalForm(); m && m != except && m->Visible() && m->Enabled()) return m;
    for (auto it = forms_.rbegin(); it != forms_.rend(); ++it) {
        Form* f = *it;
        if (f != except && f->Visible() && f->Enabled() && f->isLoaded()) return f;
    }
    return nullptr;
}

void Desktop::ensureFocus(Form& f) {
    if (f.focus_ && f.focus_->canFocus()) return;
    f.focus_ = nullptr;
    tabFocus(f, false);
}

void Desktop::activate(Form& f) {
    if (!f.isLoaded() || !f.Visible() || !f.Enabled()) return;
    if (Form* m = modalForm(); m && m != &f) return;  // other forms wait for the modal one
    ensureFocus(f);
    if (active_ == &f) return;
    active_ = &f;
    postActivation(f);
    screenChanged();
}

void Desktop::postActivation(Form& f) {
    // Activate comes late: only the form still active when this runs is activated.
    Form* fp = &f;
    loop_.post(f.lifetime(), [this, fp] {
        if (active_ != fp || !fp->isLoaded() || !fp->Visible() || !fp->Enabled() || activated_ == fp) return;
        activated_ = fp;
        fp->runHandler([fp] { fp->Form_Activate(); });
    });
}

void Desktop::focusChanged(Form&) { screenChanged(); }

void Desktop::pushModal(Form& f) {
    loseCapture();
    modal_.push_back(&f);
    activate(f);
}

void Desktop::popModal(Form& f) {
    auto it = std::find(modal_.rbegin(), modal_.rend(), &f);
    if (it != modal_.rend()) modal_.erase(std::next(it).base());
}

void Desktop::tabFocus(Form& f, bool backwards) {
    std::vector<TextBox*> boxes;
    for (Control* c : f.controls())
        if (auto* t = dynamic_cast<TextBox*>(c); t && t->canFocus() && t->TabStop()) boxes.push_back(t);
    if (boxes.empty()) {
        f.focus_ = nullptr;
        return;
    }
    std::stable_sort(boxes.begin(), boxes.end(),
                     [](const TextBox* a, const TextBox* b) { return a->TabIndex() < b->TabIndex(); });
    auto it = std::find(boxes.begin(), boxes.end(), f.focus_);
    std::size_t n = boxes.size();
    std::size_t next;
    if (it == boxes.end())
        next = backwards ? n - 1 : 0;
    else {
        std::size_t i = static_cast<std::size_t>(it - boxes.begin());
        next = backwards ? (i + n - 1) % n : (i + 1) % n;
    }
    f.focus_ = boxes[next];
    screenChanged();
}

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
    if (on && !prev) {
        // A release that came while input was off was discarded: the pressed
        // control still gets its release.
        if (buttons_) loseCapture();
        gfx::Point p = backend_.pointer();
        if (p != pointer_) loop_.post(lifetime_, [this, p] { mouseMove(p); });
    }
    return prev;
}

// The classic recipe: input off, then the cursor lowered until the count is -1 or
// less (at least once); at the end, one raise and input on. Only the last block to
// end turns input on; it also brings back a count lowered more than it raised
// (never above 0 or above where it was, so a raised count ends at 0).
void Desktop::beginInputBlock() {
    if (inputBlocks_++ == 0) cursorBeforeBlocks_ = std::min(cursorCount_, 0);
    enableHardwareInput(false);
    while (showCursor(false) > -1) {
    }
}

void Desktop::endInputBlock() {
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

Cursor Desktop::cursorFor(const Widget* w) const {
    if (!w) return nullptr;
    switch (w->MousePointer()) {
        case kPointerCustom: return w->MouseIcon();
        case kPointerHourglass: return hourglassCursor();
        case kPointerIBeam: return iBeamCursor();
        case kPointerDefault:
            return dynamic_cast<const TextBox*>(w) ? iBeamCursor() : nullptr;
        default: return nullptr;
    }
}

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
    if (cursorInit_ && c.get() == shownCursor_ && visible == shownVisible_) return;
    cursorInit_ = true;
    shownRef_ = c;
    shownCursor_ = c.get();
    shownVisible_ = visible;
    backend_.setCursor(shownCursor_, visible);
}

// --- message boxes -----------------------------------------------------------

int Desktop::messageBox(const std::string& text, int flags, const std::string& title) {
    auto box = std::make_unique<MessageBoxWindow>();
    box->info.text = text;
    box->info.title = title;
    box->info.icon = flags & 0x70;
    box->info.yesNo = (flags & 0x0F) == vbYesNo;
    box->layout(width(), height());
    loseCapture();
    MessageBoxWindow* b = box.get();
    boxes_.push_back(std::move(box));
    screenChanged();
    updateCursor();
    auto close = [&] {
        gfx::Rect area = b->rect;
        boxes_.erase(std::remove_if(boxes_.begin(), boxes_.end(), [&](auto& p) { return p.get() == b; }),
                     boxes_.end());
        // The covered area is repainted from the persistent images.
        uncoverScreenRect(area, nullptr);
        screenChanged();
        updateCursor();
    };
    try {
        loop_.waitUntil(kForever, [b] { return b->result != 0; });
    } catch (...) {
        close();
        throw;
    }
    int r = b->result;
    close();
    return r;
}

std::optional<MessageBoxInfo> Desktop::openMessageBox() const {
    if (boxes_.empty()) return std::nullopt;
    return boxes_.back()->info;
}

bool Desktop::answerMessageBox(int answer) {
    if (boxes_.empty()) return false;
    MessageBoxWindow& b = *boxes_.back();
    for (const auto& bt : b.buttons)
        if (bt.answer == answer) {
            b.result = answer;
            return true;
        }
    return false;
}

void Desktop::boxInput(const InputEvent& ev) {
    MessageBoxWindow& b = *boxes_.back();
    gfx::Point p{ev.x, ev.y};
    switch (ev.kind) {
        case InputEvent::Kind::MouseDown:
            if (ev.button == kLeftButton) b.pressed = b.buttonAt(p);
            screenChanged();
            break;
        case InputEvent::Kind::MouseUp:
            if (ev.button == kLeftButton && b.pressed >= 0 && b.buttonAt(p) == b.pressed)
                b.result = b.buttons[static_cast<std::size_t>(b.pressed)].answer;
            b.pressed = -1;
            screenChanged();
            break;
        case InputEvent::Kind::KeyDown:
            if (ev.key == 13 || ev.key == 32)
                b.result = b.buttons.front().answer;
            else if (ev.key == 27 && !b.info.yesNo)
                b.result = vbOK;
            else if (b.info.yesNo && ev.key == 'Y')
                b.result = vbYes;
            else if (b.info.yesNo && ev.key == 'N')
                b.result = vbNo;
            break;
        default: break;
    }
}

// --- painting ------------------------------------------------------------------

void Desktop::uncoverScreenRect(const gfx::Rect& r, const Form* above) {
    bool below = above == nullptr;
    for (auto it = forms_.rbegin(); it != forms_.rend(); ++it) {
        Form* f = *it;
        if (f == above) {
            below = true;
            continue;
        }
        if (!below || !f->Visible()) continue;
        gfx::Rect cr = f->clientRect();
        gfx::Rect k = r.intersect(cr);
        if (!k.empty()) invalidateTree(*f, k.offset(-cr.x, -cr.y));
    }
    screenChanged();
}

void Desktop::paintAll() {
    for (Form* f : forms_) f->paintPending();
}

void Desktop::screenChanged(const gfx::Rect& r0) {
    screenDirty_ = true;
    if (fullDamage_) return;
    gfx::Rect r = r0.intersect(screen_.bounds());
    if (r.empty()) return;
    if (damage_.size() >= 32) {
        fullDamage_ = true;
        damage_.clear();
        return;
    }
    damage_.push_back(r);
}

gfx::Rect Desktop::caretScreenRect() const {
    if (!active_ || !boxes_.empty()) return {};
    TextBox* t = active_->focus_;
    if (!t || !t->canFocus()) return {};
    Form* top = nullptr;
    for (auto it = forms_.rbegin(); it != forms_.rend(); ++it)
        if ((*it)->Visible()) {
            top = *it;
            break;
        }
    if (top != active_) return {};
    gfx::Rect c = t->caretRect();
    gfx::Point o = t->screenOrigin();
    int bw = t->borderWidth();
    return c.offset(o.x + bw, o.y + bw).intersect(screen_.bounds());
}

const gfx::Bitmap& Desktop::composeScreen() {
    paintAll();
    paintNeeded_ = false;
    if (composed_ && !screenDirty_) return screen_;
    gfx::Rect caret = caretScreenRect();
    if (!(caret == caretShown_)) {
        screenChanged(caretShown_);
        screenChanged(caret);
    }
    if (!composed_ || fullDamage_) {
        composeRegion(screen_.bounds());
    } else {
        for (const gfx::Rect& r : damage_) composeRegion(r);
    }
    drawOverlays(screen_);
    caretShown_ = caret;
    damage_.clear();
    fullDamage_ = false;
    composed_ = true;
    screenDirty_ = false;
    return screen_;
}

void Desktop::composeRegion(const gfx::Rect& region) {
    struct Layer {
        Form* f;
        gfx::Rect r;
    };
    std::vector<Layer> layers;  // top first
    std::vector<int> ys{region.y, region.bottom()};
    for (auto it = forms_.rbegin(); it != forms_.rend(); ++it) {
        Form* f = *it;
        if (!f->Visible()) continue;
        gfx::Rect r = f->clientRect();
        if (r.intersect(region).empty()) continue;
        layers.push_back({f, r});
        for (int y : {r.y, r.bottom()})
            if (y > region.y && y < region.bottom()) ys.push_back(y);
    }
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    // Within a band of rows the same forms cover the same spans: each screen pixel
    // comes from the topmost form covering it, its row written straight to the screen
    // (surface, then child windows); what no form covers is the black desktop.
    struct Op {
        const Layer* l;  // nullptr: desktop
        int a, e;
    };
    std::vector<Op> ops;
    std::vector<std::pair<int, int>> covered, merged;
    for (std::size_t band = 0; band + 1 < ys.size(); ++band) {
        const int y0 = ys[band], y1 = ys[band + 1];
        ops.clear();
        covered.clear();
        for (const Layer& l : layers) {
            if (y0 < l.r.y || y0 >= l.r.bottom()) continue;
            int a = std::max(region.x, l.r.x), e = std::min(region.right(), l.r.right());
            if (a >= e) continue;
            int x = a;
            for (const auto& [ca, ce] : covered) {
                if (ce <= x) continue;
                if (ca >= e) break;
                if (ca > x) ops.push_back({&l, x, ca});
                x = std::max(x, ce);
                if (x >= e) break;
            }
            if (x < e) ops.push_back({&l, x, e});
            covered.insert(std::lower_bound(covered.begin(), covered.end(), std::make_pair(a, e)), {a, e});
            merged.clear();
            for (const auto& s : covered) {
                if (!merged.empty() && s.first <= merged.back().second)
                    merged.back().second = std::max(merged.back().second, s.second);
                else
                    merged.push_back(s);
            }
            covered.swap(merged);
        }
        int x = region.x;
        for (const auto& [ca, ce] : covered) {
            if (ca > x) ops.push_back({nullptr, x, ca});
            x = std::max(x, ce);
        }
        if (x < region.right()) ops.push_back({nullptr, x, region.right()});
        for (int y = y0; y < y1; ++y) {
            gfx::Color* dst = screen_.row(y);
            for (const Op& op : ops) {
                if (op.l)
                    op.l->f->composeRow(y - op.l->r.y, op.a - op.l->r.x, op.e - op.l->r.x, dst, op.l->r.x);
                else
                    std::fill(dst + op.a, dst + op.e, gfx::kBlack);
            }
        }
    }
}

void Desktop::drawOverlays(gfx::Bitmap& screen) {
    // The caret of the focused box, when its form is on top: the inverse of what
    // the box shows there, so drawing it twice changes nothing.
    gfx::Rect sr = caretScreenRect();
    if (!sr.empty()) {
        TextBox* t = active_->focus_;
        gfx::Point o = t->screenOrigin();
        int bw = t->borderWidth();
        for (int y = sr.y; y < sr.bottom(); ++y)
            for (int x = sr.x; x < sr.right(); ++x)
                screen.setPixel(x, y, t->surface().pixel(x - o.x - bw, y - o.y - bw) ^ 0x00FFFFFFu);
    }
    for (const auto& b : boxes_) b->draw(screen);
}

void Desktop::present() {
    if (paintNeeded_) {
        paintAll();
        paintNeeded_ = false;
    }
    if (!screenDirty_ && composed_) return;
    composeScreen();
    backend_.present(screen_);
    ++presents_;
    lastPresent_ = loop_.now();
}

void Desktop::presentWhileDrawing() {
    if (backend_.isHeadless()) return;  // tests see frames only at loop turns
    if (loop_.now() - lastPresent_ < 16) return;
    present();
}

// --- input ------------------------------------------------------------------

Desktop::Hit Desktop::hitTest(gfx::Point p) const {
    if (!boxes_.empty()) return {};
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

gfx::Point Desktop::localOf(const Widget& w, gfx::Point p) const {
    gfx::Point o = w.screenOrigin();
    int b = w.isWindow() ? static_cast<const Window&>(w).borderWidth() : 0;
    return {p.x - o.x - b, p.y - o.y - b};
}

bool Desktop::acceptsInput(const Widget& w) const { return w.form().isLoaded(); }

void Desktop::handleInput(const InputEvent& ev) {
    using K = InputEvent::Kind;
    if (ev.kind == K::FocusLost) {
        loseCapture();
        return;
    }
    if (!boxes_.empty()) {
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
        ignoredButtons_ |= button;
        return;
    }
    Widget* w = h.widget;
    Form& f = w->form();
    std::shared_ptr<Form> keep = ScreenRegistry::keepAlive(f);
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
    if (!capture_ || !(buttons_ & button)) return;
    Widget* w = capture_;
    std::shared_ptr<Form> keep = captureKeep_;
    buttons_ &= ~button;
    bool dbl = pendingDblClick_;
    if (buttons_ == 0) {
        capture_ = nullptr;
        captureKeep_.reset();
        pendingDblClick_ = false;
    }
    gfx::Point l = localOf(*w, p);
    Hit over = hitTest(p);
    bool inside = over.widget == w;
    if (acceptsInput(*w)) w->raiseMouseUp(button, shiftKeys_, static_cast<float>(l.x), static_cast<float>(l.y));
    if (button == kLeftButton && inside && !dbl && acceptsInput(*w)) w->raiseClick();
    updateCursor();
}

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
    if (bit) shiftKeys_ = down ? (shiftKeys_ | bit) : (shiftKeys_ & ~bit);
    Form* f = active_;
    if (!f || !f->isLoaded() || !f->Enabled()) return;
    if (Form* m = modalForm(); m && m != f) return;
    std::shared_ptr<Form> keep = ScreenRegistry::keepAlive(*f);
    TextBox* t = f->focus_ && f->focus_->canFocus() ? f->focus_ : nullptr;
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
        if (!f->isLoaded() || active_ != f) break;
        TextBox* t = f->focus_ && f->focus_->canFocus() ? f->focus_ : nullptr;
        if (t) {
            t->typed(cp);
        } else {
            int a = static_cast<int>(cp);
            f->runHandler([&] { f->Form_KeyPress(a); });
        }
    }
}

// --- the Screen object ----------------------------------------------------------

int ScreenObject::Width() const {
    Desktop& d = Desktop::current();
    return d.width() * d.twipsPerPixel();
}
int ScreenObject::Height() const {
    Desktop& d = Desktop::current();
    return d.height() * d.twipsPerPixel();
}
int ScreenObject::TwipsPerPixelX() const { return Desktop::current().twipsPerPixel(); }
int ScreenObject::TwipsPerPixelY() const { return Desktop::current().twipsPerPixel(); }
int ScreenObject::MousePointer() const { return Desktop::current().screenPointer(); }
void ScreenObject::setMousePointer(int p) { Desktop::current().setScreenPointer(p); }
const Cursor& ScreenObject::MouseIcon() const { return Desktop::current().screenIcon(); }
void ScreenObject::setMouseIcon(Cursor c) { Desktop::current().setScreenIcon(std::move(c)); }
Form* ScreenObject::ActiveForm() const { return Desktop::current().activeForm(); }

ScreenObject& Screen() {
    static ScreenObject s;
    return s;
}

// --- free functions -------------------------------------------------------------

int MsgBox(const std::string& prompt, int buttons, const std::string& title) {
    return Desktop::current().messageBox(prompt, buttons, title);
}

}  // namespace platform::ui
