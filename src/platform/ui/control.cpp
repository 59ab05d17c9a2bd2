/*
 * Ties a control to its form by registering in the constructor and unregistering in the
 * destructor, and runs its handlers only while that form is loaded.
 */
#include "platform/ui/control.h"

#include "platform/ui/form.h"

namespace platform::ui {

Control::Control(Form& form, std::string name, int index)
    : form_(&form), name_(std::move(name)), index_(index) {
    form.addControl(this);
}

Control::Control(FormSelf, std::string name) : name_(std::move(name)), isSelf_(true) {}

Control::~Control() {
    if (form_ && !isSelf_) form_->removeControl(this);
}

void Control::raise(const std::function<void()>& handler) {
    if (!handler || !form_ || !form_->isLoaded()) return;
    form_->runHandler(handler);
}

void Control::postEvent(std::function<void()> handler) {
    EventLoop* l = currentLoop();
    if (!l) return;
    // raise() checks the form again when the queued handler finally runs.
    l->post(lifetime_, [this, h = std::move(handler)] { raise(h); });
}

}  // namespace platform::ui
