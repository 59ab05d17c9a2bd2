/*
 * Registers a control array with its form for its lifetime, unless detach() clears the form first.
 */
#include "platform/ui/control_array.h"

#include "platform/ui/form.h"

namespace platform::ui {

ControlArrayBase::ControlArrayBase(Form& form, std::string name) : form_(&form), name_(std::move(name)) {
    form.addArray(this);
}

ControlArrayBase::~ControlArrayBase() {
    if (form_) form_->removeArray(this);
}

}  // namespace platform::ui
