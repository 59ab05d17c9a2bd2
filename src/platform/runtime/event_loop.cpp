/*
 * Drives all deferred work from one pass, turn(): posted tasks, then due timed entries, then
 * backend input, then the paint hook. doEvents() and waitUntil() both repeat that pass and differ
 * in how they let the clock move once it finds nothing to do. Callbacks may re-enter either one,
 * so each queue is brought up to date before a callback runs. Ending is sticky: once the flag is
 * set, checkEnding() throws ProgramEnd after callbacks and at the start of every turn.
 */
#include "platform/runtime/event_loop.h"

#include <algorithm>
#include <cstdio>

#include "platform/runtime/runtime_error.h"

namespace platform {

namespace {
EventLoop* gLoop = nullptr;

bool isUserInput(InputEvent::Kind k) {
    using K = InputEvent::Kind;
    return k == K::MouseMove || k == K::MouseDown || k == K::MouseUp || k == K::KeyDown ||
           k == K::KeyUp || k == K::Text;
}
}  // namespace

EventLoop::EventLoop(Backend& backend) : backend_(backend) {}

EventLoop::~EventLoop() {
    // Clears the global only if it still points here, so destroying one loop cannot unregister
    // another.
    if (gLoop == this) gLoop = nullptr;
}

void EventLoop::post(const Lifetime& owner, Task fn) {
    posted_.push_back({owner.token(), std::move(fn)});
}

TaskId EventLoop::schedule(const Lifetime& owner, TimeMs at, Task fn) {
    auto t = std::make_shared<Timed>();
    t->owner = owner.token();
    t->fn = std::move(fn);
    t->due = at;
    TaskId id = nextId_++;
    timed_.emplace(id, std::move(t));
    return id;
}

TaskId EventLoop::startTimer(const Lifetime& owner, TimeMs interval, Task tick) {
    if (interval < 1) interval = 1;
    TaskId id = schedule(owner, now() + interval, std::move(tick));
    // The interval is filled in after schedule() has stored the entry as a one-shot; no callback
    // can run in between.
    timed_[id]->interval = interval;
    return id;
}

bool EventLoop::cancel(TaskId id) { return timed_.erase(id) > 0; }

void EventLoop::checkEnding() const {
    if (ending_) throw ProgramEnd{endCode_};
}

void EventLoop::endProgram(int code) {
    // The first exit code wins: endProgram(1) followed by endProgram(0) still throws code 1.
    if (!ending_) endCode_ = code;
    ending_ = true;
    throw ProgramEnd{endCode_};
}

bool EventLoop::runPosted() {
    bool any = false;
    // Only what was pending when the turn began: work posted meanwhile waits for the
    // next turn, so a task that re-posts itself cannot starve everything else.
    for (std::size_t n = posted_.size(); n > 0 && !posted_.empty(); --n) {
        // Taken off the queue before it runs, because fn may re-enter the loop and drain the rest;
        // the loop's empty check covers that case.
        Posted p = std::move(posted_.front());
        posted_.pop_front();
        if (p.owner.expired()) continue;
        any = true;
        p.fn();
        checkEnding();
    }
    return any;
}

bool EventLoop::runDue() {
    // The time is read once and ids are collected first, since callbacks may add or cancel entries
    // while the list is worked through.
    TimeMs t = now();
    std::vector<std::pair<TimeMs, TaskId>> due;
    for (auto it = timed_.begin(); it != timed_.end();) {
        if (it->second->owner.expired()) {
            it = timed_.erase(it);
            continue;
        }
        if (it->second->due <= t) due.emplace_back(it->second->due, it->first);
        ++it;
    }
    if (due.empty()) return false;
    // Equal due times fall back to the id, so entries due in the same millisecond run in the order
    // they were created.
    std::sort(due.begin(), due.end());
    bool any = false;
    for (auto& [when, id] : due) {
        auto it = timed_.find(id);
        if (it == timed_.end()) continue;  // cancelled by an earlier callback
        // This shared pointer keeps the entry and its fn alive even if the callback cancels
        // itself.
        std::shared_ptr<Timed> e = it->second;
        if (e->owner.expired()) {
            timed_.erase(it);
            continue;
        }
        if (e->interval == 0) {
            // Erased before the call, so a nested turn cannot run a one-shot a second time.
            timed_.erase(it);
            any = true;
            e->fn();
            checkEnding();
            continue;
        }
        // Periodic: one tick however late (coalesced), the next a full interval on.
        TimeMs next = e->due + e->interval;
        // With due 1000 and interval 100, t = 1005 keeps the grid and gives 1100; at t = 1350 the
        // 1100 has passed, so the next tick is 1450.
        if (next <= t) next = t + e->interval;
        // Moved on even when the tick is skipped below: a deadline left in the past would stop
        // waitUntil() from ever sleeping.
        e->due = next;
        if (e->running) continue;  // its previous tick is still on the stack
        any = true;
        e->running = true;
        try {
            e->fn();
        } catch (...) {
            // Without this, a tick that throws would leave its timer marked as running and silent
            // from then on.
            e->running = false;
            throw;
        }
        e->running = false;
        checkEnding();
    }
    return any;
}

bool EventLoop::runInput() {
    bool any = false;
    InputEvent ev;
    while (backend_.pollInput(ev)) {
        any = true;
        if (ev.kind == InputEvent::Kind::Quit) {
            if (quit_)
                quit_();
            else
                endProgram(0);
            checkEnding();
            continue;
        }
        if (isUserInput(ev.kind) && !hardwareInput_) continue;  // discarded, not queued
        if (input_) input_(ev);
        checkEnding();
    }
    return any;
}

bool EventLoop::turn() {
    checkEnding();
    ++turns_;
    bool any = runPosted();
    // The call stands left of the ||, so it runs even when posted work already set any.
    any = runDue() || any;
    any = runInput() || any;
    if (paint_) paint_();
    checkEnding();
    return any;
}

void EventLoop::doEvents() {
    if (turn()) return;
    // Nothing was pending: let the clock move on by one millisecond (a sleep of at
    // most 1 ms, or a jump of the virtual clock), then take what became due.
    TimeMs until = std::min(now() + 1, nextDeadline());
    {
        // The guard clears the flag on every way out, including a throw from the backend's wait.
        struct Step {
            bool& flag;
            explicit Step(bool& f) : flag(f) { flag = true; }
            ~Step() { flag = false; }
        } step(idleYieldStep_);
        backend_.waitUntil(until);
    }
    turn();
}

TimeMs EventLoop::nextDeadline() {
    TimeMs best = kForever;
    for (auto it = timed_.begin(); it != timed_.end();) {
        if (it->second->owner.expired()) {
            it = timed_.erase(it);
            continue;
        }
        best = std::min(best, it->second->due);
        ++it;
    }
    return best;
}

bool EventLoop::waitUntil(TimeMs deadline, const std::function<bool()>& done) {
    for (;;) {
        bool any = turn();
        // Checked before the deadline, so a condition met in the last turn still returns true.
        if (done && done()) return true;
        TimeMs t = now();
        if (t >= deadline) return false;
        // Callbacks may have changed what is due or wanted, so another turn comes before any
        // sleep.
        if (any || !posted_.empty()) continue;
        TimeMs until = std::min(deadline, nextDeadline());
        if (until <= t) continue;
        backend_.waitUntil(until);
        if (clock().isVirtual() && now() == kForever) {
            // A virtual clock with nothing left to happen: waiting would never end.
            std::fprintf(stderr, "zoo: nothing left to wait for; ending\n");
            endProgram(1);
        }
    }
}

EventLoop* currentLoop() { return gLoop; }
void setCurrentLoop(EventLoop* l) { gLoop = l; }

EventLoop& loop() {
    if (!gLoop) throw RuntimeError(err::IllegalCall, "no message loop is running");
    return *gLoop;
}

void DoEvents() { loop().doEvents(); }

namespace {
TimeMs fallbackNow() {
    // Built on first use with its own origin, so the first reading is about 1000 ms.
    static RealClock clock;
    return clock.now();
}
}  // namespace

TimeMs GetTickCount() { return gLoop ? gLoop->now() : fallbackNow(); }
TimeMs timeGetTime() { return gLoop ? gLoop->now() : fallbackNow(); }

}  // namespace platform
