#pragma once
// The base of everything a form owns: labels, picture boxes, text boxes, timers,
// lists and the media controls. A control belongs to exactly one form, for that
// form's whole life, and dies with it. Invisible controls (timers, media players,
// picture clips) derive from Control directly; visible ones from Widget.
#include <functional>
#include <string>

#include "platform/runtime/event_loop.h"

namespace platform::ui {

class Form;

// Tag for the base of a form itself (a form is the control that owns the others).
struct FormSelf {};

class Control {
public:
    // index >= 0 makes the control an element of the control array `name`.
    Control(Form& form, std::string name, int index = -1);
    Control(FormSelf, std::string name);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    Form& form() const { return *form_; }
    const std::string& Name() const { return name_; }
    // The element's index in its control array; -1 for a single control.
    int Index() const { return index_; }

    const std::string& Tag() const { return tag_; }
    void setTag(std::string t) { tag_ = std::move(t); }

    // Work queued for this control (posted events, scheduled callbacks, timers);
    // all of it is dropped when the form unloads.
    Lifetime& lifetime() { return lifetime_; }

    // Called once when the owning form unloads, after its Unload handler and before
    // anything is destroyed: a media control closes its device here.
    virtual void formUnloading() {}

    // Takes every design property of e (the same kind of control): a control-array
    // element loaded at run time copies element 0. Tag included, Index and Name not.
    virtual void copyFrom(const Control& e) { tag_ = e.tag_; }

    // Runs an event handler of this control: keeps the form alive while it runs (a
    // handler may unload its own form) and does nothing if the form is unloaded.
    void raise(const std::function<void()>& handler);

    // Queues an event of this control through the loop (for example a media
    // completion); dropped if the form unloads first. Runs through raise().
    void postEvent(std::function<void()> handler);

private:
    friend class Form;
    Form* form_ = nullptr;
    std::string name_;
    bool isSelf_ = false;  // the form's own base
    int index_ = -1;
    std::string tag_;
    Lifetime lifetime_;
};

}  // namespace platform::ui
