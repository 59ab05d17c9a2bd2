#pragma once
// The message loop. Everything that happens later - input, timer ticks, paints,
// activations, media completions - runs from here, one thing at a time, on the
// main thread. Handlers may re-enter the loop through doEvents() (a "yield") or
// through the one wait primitive waitUntil(), which processes events and then
// sleeps until the earliest of its deadline, the next timer, the next scheduled
// callback or input. Under a virtual clock the sleep is a jump of the clock.
#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <vector>

#include "platform/backend/backend.h"
#include "platform/runtime/clock.h"

namespace platform {

// Ownership token for queued work. Anything that posts or schedules work holds a
// Lifetime; when the Lifetime is destroyed (or reset()), its pending work is dropped
// and its timers stop. Controls and forms hold one each.
class Lifetime {
public:
    Lifetime() : token_(std::make_shared<char>(0)) {}
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    ~Lifetime() = default;

    // Drops everything queued under this lifetime so far; later work is kept.
    void reset() { token_ = std::make_shared<char>(0); }
    std::weak_ptr<const void> token() const { return token_; }

private:
    std::shared_ptr<const void> token_;
};

// Thrown to end the program: unwinds every handler back to Application::run.
// Deliberately not a std::exception, so handlers that catch runtime errors
// do not swallow it.
struct ProgramEnd {
    int code = 0;
};

using TaskId = std::uint64_t;  // 0 = none
inline constexpr TimeMs kForever = std::numeric_limits<TimeMs>::max();

class EventLoop {
public:
    using Task = std::function<void()>;
    using InputHandler = std::function<void(const InputEvent&)>;

    explicit EventLoop(Backend& backend);
    ~EventLoop();
    EventLoop(const EventLoop&) = delete;
    EventLoop& operator=(const EventLoop&) = delete;

    Backend& backend() { return backend_; }
    Clock& clock() { return backend_.clock(); }
    TimeMs now() const { return backend_.clock().now(); }

    // --- queued work -------------------------------------------------------
    // Runs fn at the next loop turn (FIFO), unless owner is gone by then.
    void post(const Lifetime& owner, Task fn);
    // Runs fn once at the first loop turn at or after time `at` (runtime clock).
    TaskId schedule(const Lifetime& owner, TimeMs at, Task fn);
    // Cancels a scheduled callback or a timer; false if it already ran or is unknown.
    bool cancel(TaskId id);

    // A periodic timer: tick runs every `interval` ms (>= 1) through the loop, the
    // first one a full interval from now. Ticks are coalesced (one pending tick at
    // most) and a tick never runs while the same timer's previous tick is still
    // on the stack. Stopped by cancel() or when owner dies.
    TaskId startTimer(const Lifetime& owner, TimeMs interval, Task tick);

    // --- running -------------------------------------------------------------
    // One yield: processes everything pending now (posted work, due callbacks and
    // timers, input, paints) and returns. When nothing at all was pending it lets
    // the clock move on by a millisecond, so that a loop of yields polling the clock
    // neither spins nor hangs under a virtual clock.
    void doEvents();
    // The one wait primitive: processes events, then sleeps until the earliest of
    // deadline, the next timer, the next scheduled callback or input, and repeats
    // until done() returns true (checked after every turn) or the deadline passes.
    // Returns whether done() became true. Without done, waits out the deadline.
    bool waitUntil(TimeMs deadline, const std::function<bool()>& done = {});
    // waitUntil(now + ms).
    void sleepFor(TimeMs ms) { waitUntil(now() + ms); }

    // --- hooks for the ui layer ---------------------------------------------
    // Receives each input event (after the hardware-input filter).
    void setInputHandler(InputHandler h) { input_ = std::move(h); }
    // Runs at the end of every turn: repaints and presents what changed.
    void setPaintHandler(Task h) { paint_ = std::move(h); }
    // A window close request or a signal; by default ends the program.
    void setQuitHandler(Task h) { quit_ = std::move(h); }

    // While off, mouse and keyboard events are discarded as they arrive (not queued).
    void setHardwareInputEnabled(bool on) { hardwareInput_ = on; }
    bool hardwareInputEnabled() const { return hardwareInput_; }

    // Ends the program: throws ProgramEnd now and from every later turn, so that a
    // handler that swallowed it still cannot keep the program going.
    [[noreturn]] void endProgram(int code = 0);
    bool ending() const { return ending_; }

    // Loop turns so far (for tests of waits).
    std::uint64_t turns() const { return turns_; }
    // Earliest pending deadline of a timer or scheduled callback, or kForever.
    TimeMs nextDeadline();
    // True while a doEvents() that found nothing pending lets the clock move on by
    // its millisecond (the backend's wait runs inside it). A lockstep test backend
    // tells such a step of a yielding handler from a real wait by this.
    bool idleYieldStep() const { return idleYieldStep_; }

private:
    struct Posted {
        std::weak_ptr<const void> owner;
        Task fn;
    };
    struct Timed {
        std::weak_ptr<const void> owner;
        Task fn;
        TimeMs due = 0;
        TimeMs interval = 0;  // 0 = one-shot
        bool running = false;
    };

    bool turn();  // one pass; returns whether anything was processed
    bool runPosted();
    bool runDue();
    bool runInput();
    void checkEnding() const;

    Backend& backend_;
    std::deque<Posted> posted_;
    std::map<TaskId, std::shared_ptr<Timed>> timed_;
    TaskId nextId_ = 1;
    InputHandler input_;
    Task paint_;
    Task quit_;
    bool hardwareInput_ = true;
    bool ending_ = false;
    bool idleYieldStep_ = false;
    int endCode_ = 0;
    std::uint64_t turns_ = 0;
};

// The loop of the running program (set by Application; nullptr outside a run).
EventLoop* currentLoop();
void setCurrentLoop(EventLoop* loop);
// The loop of the running program; raises RuntimeError 5 when there is none.
EventLoop& loop();

// The classic helpers, on the one 64-bit clock (milliseconds, never wrapping).
void DoEvents();
TimeMs GetTickCount();
TimeMs timeGetTime();

}  // namespace platform
