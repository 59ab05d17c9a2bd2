#pragma once
// One monotonic 64-bit millisecond time base behind every timer, wait and media
// position. Real time in the window, virtual time in headless runs.
#include <cstdint>

namespace platform {

using TimeMs = std::int64_t;

class Clock {
public:
    virtual ~Clock() = default;
    virtual TimeMs now() const = 0;
    // Virtual clocks jump; the real clock ignores this.
    virtual bool isVirtual() const = 0;
    virtual void advanceTo(TimeMs t) = 0;
};

class RealClock final : public Clock {
public:
    RealClock();
    TimeMs now() const override;
    bool isVirtual() const override { return false; }
    void advanceTo(TimeMs) override {}

private:
    std::int64_t originNs_;
};

class VirtualClock final : public Clock {
public:
    explicit VirtualClock(TimeMs start = 1000) : now_(start) {}
    TimeMs now() const override { return now_; }
    bool isVirtual() const override { return true; }
    void advanceTo(TimeMs t) override {
        if (t > now_) now_ = t;
    }
    void advanceBy(TimeMs d) { advanceTo(now_ + d); }

private:
    TimeMs now_;
};

}  // namespace platform
