#pragma once
// Drawing on one layer of a screen whatever its persistent drawing is set to: the
// games draw symbols, underlines and highlights on the visible window, in the
// persistent picture, or on both, and leave the setting as they found it.
#include <utility>

#include "platform/ui/canvas.h"

namespace zoo {

// Runs f with persistent drawing switched to `trvale`, then puts it back.
template <class F>
void ve_vrstve(platform::ui::Canvas& c, bool trvale, F&& f) {
    const bool bylo = c.AutoRedraw();
    c.setAutoRedraw(trvale);
    try {
        std::forward<F>(f)();
    } catch (...) {
        c.setAutoRedraw(bylo);
        throw;
    }
    c.setAutoRedraw(bylo);
}

// f on what the window shows (its device context reads the window as shown).
template <class F>
void na_okne(platform::ui::Canvas& c, F&& f) {
    ve_vrstve(c, false, std::forward<F>(f));
}

// f on the persistent picture.
template <class F>
void do_obrazu(platform::ui::Canvas& c, F&& f) {
    ve_vrstve(c, true, std::forward<F>(f));
}

}  // namespace zoo
