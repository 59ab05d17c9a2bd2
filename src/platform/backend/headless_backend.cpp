/*
 * Stands in for a machine with a queue, a virtual clock and counters. Injected events wait in the
 * queue until polled, and a wait moves the clock only when neither an event nor a wake is pending.
 * One mutex guards the queue, the wake flag and the pointer.
 */
#include "platform/backend/headless_backend.h"

#include <utility>

namespace platform {

HeadlessBackend::HeadlessBackend(const ScreenInfo& screen, TimeMs start)
    : clock_(start), screen_(screen) {}

void HeadlessBackend::inject(InputEvent ev) {
    std::lock_guard lock(mutex_);
    using K = InputEvent::Kind;
    // The pointer moves on injection, so it can be ahead of the event being polled.
    if (ev.kind == K::MouseMove || ev.kind == K::MouseDown || ev.kind == K::MouseUp)
        pointer_ = {ev.x, ev.y};
    queue_.push_back(std::move(ev));
}

std::size_t HeadlessBackend::pendingInput() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

bool HeadlessBackend::pollInput(InputEvent& ev) {
    std::lock_guard lock(mutex_);
    if (queue_.empty()) return false;
    ev = std::move(queue_.front());
    queue_.pop_front();
    return true;
}

void HeadlessBackend::waitUntil(TimeMs deadline) {
    {
        std::lock_guard lock(mutex_);
        // Leaves a pending wake in place, so it still ends a later wait.
        if (!queue_.empty()) return;
        if (wakePending_) {
            wakePending_ = false;
            return;
        }
    }
    clock_.advanceTo(deadline);
}

void HeadlessBackend::wake() {
    std::lock_guard lock(mutex_);
    // A flag, not a count: several wakes before a wait end just one.
    wakePending_ = true;
}

void HeadlessBackend::present(const gfx::Bitmap& screen) {
    lastFrame_ = screen;
    ++presents_;
}

void HeadlessBackend::setCursor(const CursorImage* cursor, bool visible) {
    cursor_ = cursor;
    cursorVisible_ = visible;
    ++cursorCalls_;
}

gfx::Point HeadlessBackend::pointer() const {
    std::lock_guard lock(mutex_);
    return pointer_;
}

}  // namespace platform
