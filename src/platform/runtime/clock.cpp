#include "platform/runtime/clock.h"

#include <chrono>

namespace platform {

namespace {
std::int64_t steadyNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
}  // namespace

// Starts at one second so that "now minus start" arithmetic never sees zero or below.
RealClock::RealClock() : originNs_(steadyNs() - 1'000'000'000LL) {}

TimeMs RealClock::now() const { return (steadyNs() - originNs_) / 1'000'000; }

}  // namespace platform
