#pragma once
// A screen's layout as data: one entry per control (or per array element), near
// the top of the screen's source, applied by its constructor.
//
//     const ui::Layout kLayout = {
//         ui::thisForm().size(640 * 15, 480 * 15).pointer(ui::gloveCursor()),
//         ui::control("kralik_cmd").at(537, 402, 86, 76).transparent().pointer(ui::pointingHandCursor()),
//         ui::control("odpoved", 0).at(100, 40, 72, 20).font(ui::sansSerif(12)).align(ui::kAlignCenter),
//         ui::control("tahoun_lbl").in("tahoun").at(0, 0, 80, 20).caption(""),
//     };
//     frm_hra1::frm_hra1() { ui::applyLayout(*this, kLayout); }
//
// Array elements named with an index are created by the layout. A property that
// does not fit the control (a caption on a timer) raises std::logic_error naming
// both, so a wrong table fails at the first load in the tests.
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/gfx/font.h"
#include "platform/ui/picture.h"
#include "platform/ui/widget.h"

namespace platform::ui {

class Form;

class LayoutEntry {
public:
    LayoutEntry(std::string name, int index = -1) : name_(std::move(name)), index_(index) {}

    const std::string& name() const { return name_; }
    int index() const { return index_; }

    // Geometry in the container's units (twips for the form itself).
    LayoutEntry at(int left, int top, int width, int height) const;
    LayoutEntry pos(int left, int top) const;
    LayoutEntry size(int width, int height) const;
    // Lies on the picture box `container` (in its client pixels).
    LayoutEntry in(std::string container) const;

    LayoutEntry caption(std::string c) const;
    LayoutEntry text(std::string t) const;
    LayoutEntry tag(std::string t) const;
    LayoutEntry visible(bool v = true) const;
    LayoutEntry hidden() const { return visible(false); }
    LayoutEntry enabled(bool e = true) const;
    LayoutEntry disabled() const { return enabled(false); }

    LayoutEntry font(gfx::FontSpec f) const;
    LayoutEntry foreColor(gfx::Color c) const;
    LayoutEntry backColor(gfx::Color c) const;
    LayoutEntry transparent() const;  // label BackStyle 0
    LayoutEntry opaque() const;       // label BackStyle 1
    LayoutEntry border(int style) const;
    LayoutEntry appearance(int a) const;
    LayoutEntry align(int alignment) const;
    LayoutEntry autoSize(bool on = true) const;
    LayoutEntry wordWrap(bool on = true) const;
    LayoutEntry autoRedraw(bool on = true) const;
    LayoutEntry picture(Picture p) const;
    // MousePointer 99 with this cursor (nullptr: the default pointer).
    LayoutEntry pointer(Cursor c) const;

    LayoutEntry maxLength(int n) const;
    LayoutEntry locked(bool on = true) const;
    LayoutEntry tabIndex(int i) const;
    LayoutEntry tabStop(bool on) const;

    LayoutEntry interval(int ms) const;  // timers; use enabled() / disabled() for Enabled

    LayoutEntry fillColor(gfx::Color c) const;
    LayoutEntry fillStyle(int s) const;
    LayoutEntry windowState(int s) const;

    // Any other step.
    LayoutEntry with(std::function<void(Control&)> step) const;

    void apply(Form& f) const;

private:
    std::string name_;
    int index_;
    std::vector<std::function<void(Control&)>> steps_;
};

using Layout = std::vector<LayoutEntry>;

inline LayoutEntry control(std::string name, int index = -1) { return LayoutEntry(std::move(name), index); }
// The form itself.
// (Inside a Form's own members, `form()` names Control::form(): write ui::form()
// or thisForm() there.)
inline LayoutEntry form() { return LayoutEntry(std::string()); }
inline LayoutEntry thisForm() { return form(); }

void applyLayout(Form& f, const Layout& layout);

// "MS Sans Serif" at a size in points, as the screens' fonts are named.
gfx::FontSpec sansSerif(double sizePt, bool bold = false, bool underline = false);

}  // namespace platform::ui
