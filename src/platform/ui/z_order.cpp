// Forms in z-order, activation (late, posted), the keyboard focus and modal forms.
#include <algorithm>

#include "platform/ui/desktop.h"
#include "platform/ui/form.h"
#include "platform/ui/window.h"
#include "platform/ui/text_box.h"

namespace platform::ui {

// forms_ runs from back to front, so a new form enters at the end, on top of the others.
void Desktop::formCreated(Form& f) { forms_.push_back(&f); }

void Desktop::bringToFront(Form& f) {
    auto it = std::find(forms_.begin(), forms_.end(), &f);
    if (it == forms_.end()) return;
    forms_.erase(it);
    forms_.push_back(&f);
    if (f.Visible()) screenChanged();
}

// Moves f to the bottom. The visible forms it covered then lie bare there, so their overlap is
// invalidated before the screen is marked as changed.
void Desktop::sendToBack(Form& f) {
    auto it = std::find(forms_.begin(), forms_.end(), &f);
    if (it == forms_.end()) return;
    forms_.erase(it);
    forms_.insert(forms_.begin(), &f);
    if (!f.Visible()) return;
    // What f covered on the others is uncovered now.
    for (Form* g : forms_) {
        if (g == &f || !g->Visible()) continue;
        // The overlap is found in screen pixels and then shifted to g's client pixels: with g's
        // client area at (80, 90), an overlap starting at (100, 100) becomes one starting at (20,
        // 10).
        gfx::Rect k = f.rect().intersect(g->clientRect());
        if (!k.empty()) invalidateTree(*g, k.offset(-g->clientRect().x, -g->clientRect().y));
    }
    screenChanged();
}

Form* Desktop::modalForm() const { return modal_.empty() ? nullptr : modal_.back(); }

// The form comes to the front even when activate() turns it down, for instance while another form
// is modal.
void Desktop::formShown(Form& f) {
    bringToFront(f);
    screenChanged();
    activate(f);
    updateCursor();
}

void Desktop::formHidden(Form& f) {
    screenChanged();
    // Forgetting activated_ lets Form_Activate run again when the form is shown later.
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
    // f leaves forms_ and modal_ before a successor is sought, so neither the search nor the modal
    // check in activate() can meet it.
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
        // If t is the one box that can take the focus, tabFocus() comes round to t again ((0 + 1)
        // % 1 = 0), so the second test clears the pointer.
        if (f.focus_ == t) tabFocus(f, false);
        if (f.focus_ == t) f.focus_ = nullptr;
    }
    screenChanged();
    updateCursor();
}

void Desktop::widgetDestroyed(Widget& w) {
    // Walks up the containers, so destroying a container also drops a capture or last press held
    // by a widget nested in it. A null pointer counts as outside.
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

// Prefers the top modal form, then the frontmost usable one. activate() still applies its own
// checks to the result.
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
    // Done before the test for the active form, so a repeated call still repairs a lost focus
    // without posting a second activation.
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
        // If A and then B become active before the loop turns, A's callback finds active_ at B and
        // does nothing.
        if (active_ != fp || !fp->isLoaded() || !fp->Visible() || !fp->Enabled() || activated_ == fp) return;
        activated_ = fp;
        fp->runHandler([fp] { fp->Form_Activate(); });
    });
}

void Desktop::focusChanged(Form&) { screenChanged(); }

void Desktop::pushModal(Form& f) {
    loseCapture();
    // Must come before activate(), which refuses any form but the top modal one.
    modal_.push_back(&f);
    activate(f);
}

void Desktop::popModal(Form& f) {
    auto it = std::find(modal_.rbegin(), modal_.rend(), &f);
    // base() of a reverse iterator points one past its element, hence the step with next. The
    // latest entry of f goes.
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
    // The sort is stable, so boxes with equal TabIndex keep their order in controls().
    std::stable_sort(boxes.begin(), boxes.end(),
                     [](const TextBox* a, const TextBox* b) { return a->TabIndex() < b->TabIndex(); });
    auto it = std::find(boxes.begin(), boxes.end(), f.focus_);
    std::size_t n = boxes.size();
    std::size_t next;
    if (it == boxes.end())
        next = backwards ? n - 1 : 0;
    else {
        std::size_t i = static_cast<std::size_t>(it - boxes.begin());
        // Adding n first keeps the unsigned index from wrapping: with three boxes, going back from
        // 0 gives (0 + 3 - 1) % 3 = 2.
        next = backwards ? (i + n - 1) % n : (i + 1) % n;
    }
    f.focus_ = boxes[next];
    screenChanged();
}

}  // namespace platform::ui
