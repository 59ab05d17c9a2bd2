// Repaints, composing the screen from the visible forms in z-order (only the
// damaged areas when it can), the caret and message boxes over it, presenting.
#include <algorithm>
#include <span>

#include "platform/ui/desktop.h"
#include "platform/ui/form.h"
#include "platform/ui/window.h"
#include "platform/ui/message_box_window.h"
#include "platform/ui/text_box.h"

namespace platform::ui {

// Walks the forms from front to back and invalidates the part of r over each visible one,
// translated into that form's client pixels. With above null every visible form qualifies;
// otherwise only those behind it do, since below turns true once above has been passed.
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
    // Set before clipping, so even an empty or off-screen rectangle leads to a new compose.
    screenDirty_ = true;
    if (fullDamage_) return;
    gfx::Rect r = r0.intersect(screen_.bounds());
    if (r.empty()) return;
    // At most 32 rectangles are kept; the next one turns the whole list into full damage, after
    // which further rectangles are not recorded.
    if (damage_.size() >= 32) {
        fullDamage_ = true;
        damage_.clear();
        return;
    }
    damage_.push_back(r);
}

// Gives an empty rectangle whenever no caret should show: no active form, an open message box, no
// focused box able to hold the focus, or another visible form on top of the active one.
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
    // The caret is compared only past this return, so a caret that changes shows up only if
    // screenDirty_ was set as well.
    if (composed_ && !screenDirty_) return screen_;
    gfx::Rect caret = caretScreenRect();
    // Both places are damaged: the old one so that the form's pixels overwrite the inverted ones,
    // the new one so that it gets presented.
    if (!(caret == caretShown_)) {
        screenChanged(caretShown_);
        screenChanged(caret);
    }
    if (!composed_ || fullDamage_) {
        composeRegion(screen_.bounds());
        unpresentedAll_ = true;
    } else {
        for (const gfx::Rect& r : damage_) composeRegion(r);
        // Kept apart from damage_, which is emptied at the end of each compose, because several
        // composes can run before a present clears this list.
        if (!unpresentedAll_) unpresented_.insert(unpresented_.end(), damage_.begin(), damage_.end());
    }
    if (unpresentedAll_ || unpresented_.size() > 64) {
        unpresentedAll_ = true;
        unpresented_.clear();
    }
    // Comes after the regions, because composeRegion() writes plain form pixels over any caret or
    // box there.
    drawOverlays(screen_);
    caretShown_ = caret;
    damage_.clear();
    fullDamage_ = false;
    composed_ = true;
    screenDirty_ = false;
    return screen_;
}

// region must lie inside the screen, as rows are written without clipping; callers pass the screen
// bounds or rectangles already clipped by screenChanged().
void Desktop::composeRegion(const gfx::Rect& region) {
    struct Layer {
        Form* f;
        gfx::Rect r;
    };
    std::vector<Layer> layers;  // top first
    // Rows where bands start and end. For region rows 0 to 100 and one form on rows 20 to 60 this
    // becomes 0, 20, 60, 100, giving three bands.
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
        // Points into layers, which must not grow once the bands are being built.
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
            // Testing the first row is enough, since no form edge falls inside a band.
            if (y0 < l.r.y || y0 >= l.r.bottom()) continue;
            int a = std::max(region.x, l.r.x), e = std::min(region.right(), l.r.right());
            if (a >= e) continue;
            int x = a;
            // Emits only the parts of a to e that forms in front leave free. With 10 to 20 covered
            // and a form spanning 5 to 30, the ops are 5 to 10 and 20 to 30. This relies on
            // covered being sorted and free of overlaps.
            for (const auto& [ca, ce] : covered) {
                if (ce <= x) continue;
                if (ca >= e) break;
                if (ca > x) ops.push_back({&l, x, ca});
                x = std::max(x, ce);
                if (x >= e) break;
            }
            if (x < e) ops.push_back({&l, x, e});
            covered.insert(std::lower_bound(covered.begin(), covered.end(), std::make_pair(a, e)), {a, e});
            // Restores that order for the next form by joining overlapping or touching spans: 5 to
            // 30 and 10 to 20 become 5 to 30.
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
                // Ops hold screen columns, while composeRow() gets them relative to the form: for
                // a form at x 100, columns 120 to 150 are passed as 20 to 50.
                if (op.l)
                    op.l->f->composeRow(y - op.l->r.y, op.a - op.l->r.x, op.e - op.l->r.x, dst, op.l->r.x);
                else
                    std::fill(dst + op.a, dst + op.e, gfx::kBlack);
            }
        }
    }
}

// Climbs from w to its form, converting p at each level. Siblings later in windows_ are in front,
// so a visible one containing p hides it; the same test is then made among the forms in screen
// pixels.
bool Desktop::showsOnScreen(const Window& w, gfx::Point p) const {
    const Window* c = &w;
    for (;;) {
        const gfx::Rect cr = c->clientRect();
        p = {p.x + cr.x, p.y + cr.y};  // now in the container's client pixels (screen pixels for a form)
        const Window* up = c->container();
        if (!up) break;
        if (p.x < 0 || p.y < 0 || p.x >= up->ScaleWidth() || p.y >= up->ScaleHeight()) return false;
        const auto& ws = up->windows_;
        auto it = std::find(ws.begin(), ws.end(), c);
        if (it == ws.end()) return false;
        for (++it; it != ws.end(); ++it)
            if ((*it)->Visible() && (*it)->rect().contains(p.x, p.y)) return false;
        c = up;
    }
    auto it = std::find(forms_.begin(), forms_.end(), c);
    if (it == forms_.end()) return false;
    for (++it; it != forms_.end(); ++it)
        if ((*it)->Visible() && (*it)->clientRect().contains(p.x, p.y)) return false;
    return true;
}

void Desktop::drawOverlays(gfx::Bitmap& screen) {
    // The caret of the focused box, when its form is on top: the inverse of what
    // the box shows there, so drawing it twice changes nothing. A window in front
    // of the box (a pop-up brought to the front) hides it.
    gfx::Rect sr = caretScreenRect();
    if (!sr.empty()) {
        TextBox* t = active_->focus_;
        gfx::Point o = t->screenOrigin();
        int bw = t->borderWidth();
        for (int y = sr.y; y < sr.bottom(); ++y)
            for (int x = sr.x; x < sr.right(); ++x) {
                const gfx::Point p{x - o.x - bw, y - o.y - bw};
                // Reads the box's surface, not the screen, which may already hold the inverted
                // pixel. The mask flips the low 24 bits and leaves the top byte alone.
                if (showsOnScreen(*t, p)) screen.setPixel(x, y, t->surface().pixel(p.x, p.y) ^ 0x00FFFFFFu);
            }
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
    const gfx::Rect all = screen_.bounds();
    // The span refers to all or unpresented_ without copying, so the list is cleared only after
    // the call.
    backend_.presentChanged(screen_, unpresentedAll_ ? std::span<const gfx::Rect>(&all, 1)
                                                     : std::span<const gfx::Rect>(unpresented_));
    unpresented_.clear();
    unpresentedAll_ = false;
    ++presents_;
    lastPresent_ = loop_.now();
}

void Desktop::presentWhileDrawing() {
    if (backend_.isHeadless()) return;  // tests see frames only at loop turns
    // Limits presents during drawing to one per 16 ms: after one at 1000, a call at 1010 is
    // skipped and one at 1016 goes through.
    if (loop_.now() - lastPresent_ < 16) return;
    present();
}

}  // namespace platform::ui
