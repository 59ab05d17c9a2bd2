/*
 * Funnels every change of interval, enabled state or copied settings through restart(), which
 * cancels the old loop task before it starts another, so ticks do not double up.
 */
#include "platform/ui/timer.h"

#include "platform/ui/form.h"

namespace platform::ui {

Timer::Timer(Form& form, std::string name, int index) : Control(form, std::move(name), index) {}

Timer::~Timer() {
    if (id_)
        if (EventLoop* l = currentLoop()) l->cancel(id_);
}

void Timer::setInterval(int ms) {
    interval_ = ms < 0 ? 0 : ms;
    restart();
}

void Timer::setEnabled(bool on) {
    enabled_ = on;
    restart();
}

void Timer::restart() {
    EventLoop* l = currentLoop();
    if (id_ && l) l->cancel(id_);
    id_ = 0;
    // An unloaded form gets no task, so settings made before loading take effect only at a later
    // restart().
    if (!l || !enabled_ || interval_ <= 0 || !form().isLoaded()) return;
    id_ = l->startTimer(lifetime(), interval_, [this] { raise(onTimer); });
}

void Timer::formUnloading() {
    if (id_)
        if (EventLoop* l = currentLoop()) l->cancel(id_);
    id_ = 0;
}

void Timer::copyFrom(const Control& e) {
    Control::copyFrom(e);
    if (auto* t = dynamic_cast<const Timer*>(&e)) {
        interval_ = t->interval_;
        enabled_ = t->enabled_;
        restart();
    }
}

}  // namespace platform::ui
