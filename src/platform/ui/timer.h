#pragma once
// The timer control: ticks every Interval ms through the message loop, also while
// its form is hidden and during modal loops and message boxes; stops for good when
// its form unloads. Setting Enabled True (again) starts a full interval. Ticks are
// coalesced: a late timer ticks once.
#include <functional>
#include <string>

#include "platform/ui/control.h"

namespace platform::ui {

class Timer : public Control {
public:
    Timer(Form& form, std::string name, int index = -1);
    ~Timer() override;

    int Interval() const { return interval_; }
    // 0 stops the timer (it stays Enabled and runs again once given an interval).
    void setInterval(int ms);
    bool Enabled() const { return enabled_; }
    void setEnabled(bool on);

    std::function<void()> onTimer;

    void formUnloading() override;
    void copyFrom(const Control& e) override;

private:
    void restart();
    int interval_ = 0;
    bool enabled_ = true;
    TaskId id_ = 0;
};

}  // namespace platform::ui
