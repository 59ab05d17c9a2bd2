/*
 * Turns a table of layout entries into calls on a form's controls. Each builder method returns a
 * copy of the entry with one more step, a function that checks the control's type and sets a
 * property. Nothing touches a control until applyLayout walks the table; each entry then finds its
 * target on the form and runs its steps in the order they were chained. A missing control or a
 * property that does not fit throws std::logic_error, so a wrong table shows up when the screen is
 * built.
 */
#include "platform/ui/layout.h"

#include <stdexcept>

#include "platform/ui/control_array.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/text_box.h"
#include "platform/ui/timer.h"

namespace platform::ui {

namespace {

// Builds the message from name and index: element 2 of "aktivni" given a text reads "layout:
// 'aktivni'(2) has no property Text". An unnamed control is reported as the form.
[[noreturn]] void misfit(const Control& c, const char* prop) {
    std::string who = c.Name().empty() ? std::string("the form") : "'" + c.Name() + "'";
    if (c.Index() >= 0) who += "(" + std::to_string(c.Index()) + ")";
    throw std::logic_error("layout: " + who + " has no property " + prop);
}

// The type is checked when the step runs, not when the table is built. prop serves only the
// message; misfit does not return, so no value is needed after it.
template <class T>
T& as(Control& c, const char* prop) {
    if (auto* t = dynamic_cast<T*>(&c)) return *t;
    misfit(c, prop);
}

}  // namespace

// Leaves the original entry unchanged, so a common entry can be the start of several others.
LayoutEntry LayoutEntry::with(std::function<void(Control&)> step) const {
    LayoutEntry e = *this;
    e.steps_.push_back(std::move(step));
    return e;
}

LayoutEntry LayoutEntry::at(int l, int t, int w, int h) const {
    return with([=](Control& c) { as<Widget>(c, "Left").Move(l, t, w, h); });
}
LayoutEntry LayoutEntry::pos(int l, int t) const {
    return with([=](Control& c) { as<Widget>(c, "Left").Move(l, t); });
}
LayoutEntry LayoutEntry::size(int w, int h) const {
    return with([=](Control& c) {
        // Reads the position at the time the step runs, so a pos or at chained earlier is kept.
        Widget& x = as<Widget>(c, "Width");
        x.Move(x.Left(), x.Top(), w, h);
    });
}
LayoutEntry LayoutEntry::in(std::string container) const {
    return with([container](Control& c) {
        Widget& w = as<Widget>(c, "Container");
        // Searches without an index, so the container cannot be an array element. An unknown name
        // gives null, and the cast passes null on, so it ends in the same error as a control that
        // is no window.
        Control* k = c.form().findControl(container);
        auto* win = dynamic_cast<Window*>(k);
        if (!win) throw std::logic_error("layout: container '" + container + "' of '" + c.Name() + "' is no window");
        w.setContainer(*win);
    });
}
LayoutEntry LayoutEntry::caption(std::string s) const {
    return with([s](Control& c) {
        // Label and Form each have their own setCaption, so both types are tried before the
        // property is refused.
        if (auto* l = dynamic_cast<Label*>(&c)) return l->setCaption(s);
        if (auto* f = dynamic_cast<Form*>(&c)) return f->setCaption(s);
        misfit(c, "Caption");
    });
}
LayoutEntry LayoutEntry::text(std::string s) const {
    return with([s](Control& c) { as<TextBox>(c, "Text").setText(s); });
}
LayoutEntry LayoutEntry::tag(std::string s) const {
    return with([s](Control& c) { c.setTag(s); });
}
LayoutEntry LayoutEntry::visible(bool v) const {
    return with([v](Control& c) {
        // Without this return, visible(true) would reach Form::setVisible and show the screen
        // while its constructor is still applying the layout.
        if (dynamic_cast<Form*>(&c)) return;  // forms show through Show
        as<Widget>(c, "Visible").setVisible(v);
    });
}
LayoutEntry LayoutEntry::enabled(bool e) const {
    return with([e](Control& c) {
        // Tried first because a timer is switched through its own setEnabled; everything else must
        // be a Widget.
        if (auto* t = dynamic_cast<Timer*>(&c)) return t->setEnabled(e);
        as<Widget>(c, "Enabled").setEnabled(e);
    });
}
LayoutEntry LayoutEntry::font(gfx::FontSpec f) const {
    return with([f](Control& c) { as<Widget>(c, "Font").setFont(f); });
}
LayoutEntry LayoutEntry::foreColor(gfx::Color k) const {
    return with([k](Control& c) { as<Widget>(c, "ForeColor").setForeColor(k); });
}
LayoutEntry LayoutEntry::backColor(gfx::Color k) const {
    return with([k](Control& c) { as<Widget>(c, "BackColor").setBackColor(k); });
}
LayoutEntry LayoutEntry::transparent() const {
    return with([](Control& c) { as<Label>(c, "BackStyle").setBackStyle(kTransparent); });
}
LayoutEntry LayoutEntry::opaque() const {
    return with([](Control& c) { as<Label>(c, "BackStyle").setBackStyle(kOpaque); });
}
LayoutEntry LayoutEntry::border(int s) const {
    return with([s](Control& c) {
        if (auto* l = dynamic_cast<Label*>(&c)) return l->setBorderStyle(s);
        as<Window>(c, "BorderStyle").setBorderStyle(s);
    });
}
LayoutEntry LayoutEntry::appearance(int a) const {
    return with([a](Control& c) { as<Window>(c, "Appearance").setAppearance(a); });
}
LayoutEntry LayoutEntry::align(int a) const {
    return with([a](Control& c) {
        // Labels and text boxes are the two types that take an alignment; the cast for the second
        // one reports everything else.
        if (auto* l = dynamic_cast<Label*>(&c)) return l->setAlignment(a);
        as<TextBox>(c, "Alignment").setAlignment(a);
    });
}
LayoutEntry LayoutEntry::autoSize(bool on) const {
    return with([on](Control& c) {
        if (auto* l = dynamic_cast<Label*>(&c)) return l->setAutoSize(on);
        as<PictureBox>(c, "AutoSize").setAutoSize(on);
    });
}
LayoutEntry LayoutEntry::wordWrap(bool on) const {
    return with([on](Control& c) { as<Label>(c, "WordWrap").setWordWrap(on); });
}
LayoutEntry LayoutEntry::autoRedraw(bool on) const {
    return with([on](Control& c) { as<Canvas>(c, "AutoRedraw").setAutoRedraw(on); });
}
LayoutEntry LayoutEntry::picture(Picture p) const {
    return with([p](Control& c) {
        // A picture box is tried before the general Canvas, so the call is made on its own type.
        if (auto* b = dynamic_cast<PictureBox*>(&c)) return b->setPicture(p);
        as<Canvas>(c, "Picture").setPicture(p);
    });
}
LayoutEntry LayoutEntry::pointer(Cursor k) const {
    return with([k](Control& c) {
        Widget& w = as<Widget>(c, "MousePointer");
        w.setMouseIcon(k);
        // An empty cursor sets the pointer back to default, and the control then shows its
        // container's pointer again.
        w.setMousePointer(k ? kPointerCustom : kPointerDefault);
    });
}
LayoutEntry LayoutEntry::maxLength(int n) const {
    return with([n](Control& c) { as<TextBox>(c, "MaxLength").setMaxLength(n); });
}
LayoutEntry LayoutEntry::locked(bool on) const {
    return with([on](Control& c) { as<TextBox>(c, "Locked").setLocked(on); });
}
LayoutEntry LayoutEntry::tabIndex(int i) const {
    return with([i](Control& c) { as<TextBox>(c, "TabIndex").setTabIndex(i); });
}
LayoutEntry LayoutEntry::tabStop(bool on) const {
    return with([on](Control& c) { as<TextBox>(c, "TabStop").setTabStop(on); });
}
LayoutEntry LayoutEntry::interval(int ms) const {
    return with([ms](Control& c) { as<Timer>(c, "Interval").setInterval(ms); });
}
LayoutEntry LayoutEntry::fillColor(gfx::Color k) const {
    return with([k](Control& c) { as<Canvas>(c, "FillColor").setFillColor(k); });
}
LayoutEntry LayoutEntry::fillStyle(int s) const {
    return with([s](Control& c) { as<Canvas>(c, "FillStyle").setFillStyle(s); });
}
LayoutEntry LayoutEntry::windowState(int s) const {
    // Only 2 has an effect in Form::setWindowState, where it stretches the form over the desktop;
    // other values leave its rectangle alone.
    return with([s](Control& c) { as<Form>(c, "WindowState").setWindowState(s); });
}

void LayoutEntry::apply(Form& f) const {
    Control* c = nullptr;
    // An empty name means the form itself, an index of 0 or more an array element, and the rest a
    // single control. Single controls and arrays must already be registered, which holds in a
    // screen's constructor body because its members are constructed by then.
    if (name_.empty()) {
        c = &f;
    } else if (index_ >= 0) {
        ControlArrayBase* a = f.findArray(name_);
        if (!a) throw std::logic_error("layout: no control array '" + name_ + "' on " + f.Name());
        // Elements come into being on first mention; a later entry with the same index changes the
        // existing one.
        c = a->exists(index_) ? &a->element(index_) : &a->create(index_);
    } else {
        c = f.findControl(name_);
        if (!c) throw std::logic_error("layout: no control '" + name_ + "' on " + f.Name());
    }
    // A step that throws ends the entry, and the steps before it stay applied.
    for (const auto& step : steps_) step(*c);
}

void applyLayout(Form& f, const Layout& layout) {
    // Table order matters where entries touch the same control: the later value wins.
    for (const LayoutEntry& e : layout) e.apply(f);
}

gfx::FontSpec sansSerif(double sizePt, bool bold, bool underline) {
    gfx::FontSpec f;
    f.name = "MS Sans Serif";
    f.sizePt = sizePt;
    f.bold = bold;
    f.underline = underline;
    return f;
}

}  // namespace platform::ui
