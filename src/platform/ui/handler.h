#pragma once
// Wiring an event to the screen's handler of the same name in one line:
//   aktivni.onMouseUp = ui::forward(this, &frm_planek::aktivni_MouseUp);
namespace platform::ui {

// A callable that hands the event's arguments to `handler` of `self`.
template <class T, class... Args>
auto forward(T* self, void (T::*handler)(Args...)) {
    return [self, handler](Args... args) { (self->*handler)(args...); };
}

}  // namespace platform::ui
