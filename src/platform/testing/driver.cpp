/*
 * Runs a program under test on its own thread and passes control back and forth with the test by
 * means of one mutex, one condition variable and a turn flag. A driver call that moves the program
 * ends in a step: it hands over a time budget, wakes the program thread and blocks until that
 * thread parks in a wait past the budget or finishes. Input calls queue events in the headless
 * backend and then settle, so their handlers have run by the time the test looks. Starting comes
 * first, since it creates the thread that takes the turns. Destruction goes the other way: stop
 * the program, join the thread, then drop the application.
 */
#include "platform/testing/driver.h"

#include <algorithm>
#include <stdexcept>

#include "platform/files/paths.h"
#include "platform/gfx/picture_io.h"
#include "platform/runtime/random.h"
#include "platform/runtime/text.h"
#include "platform/ui/desktop.h"
#include "platform/ui/label.h"
#include "platform/ui/text_box.h"
#include "platform/ui/window.h"

namespace platform::testing {

// The headless backend with a hand-over: when the program would sleep past the
// time the test allowed, it parks and gives the turn back to the test.
class LockstepBackend final : public Backend {
public:
    explicit LockstepBackend(const ScreenInfo& s) : inner_(s) {}

    HeadlessBackend& inner() { return inner_; }

    Clock& clock() override { return inner_.clock(); }
    const ScreenInfo& screen() const override { return inner_.screen(); }
    bool pollInput(InputEvent& ev) override { return inner_.pollInput(ev); }
    // Every wait whose deadline lies past the time the test allowed parks at that
    // time and tells the test its deadline, so that a driver step never runs
    // through a wait the test has not allowed: the deadline is the next step's end.
    void waitUntil(TimeMs deadline) override {
        // Queued input ends the wait at once with the clock unmoved, so the events are handled at
        // the current time rather than at the deadline.
        if (inner_.pendingInput() > 0) return;
        if (deadline <= budget_) {
            inner_.clock().advanceTo(deadline);
            return;
        }
        // With a budget of 100 and a deadline of 250, the clock goes to 100 and the program parks.
        // A resume with 250 moves the clock to 250 and ends the wait there. A resume with 150
        // returns with the clock still at 100, and a repeated wait for 250 then parks at 150.
        inner_.clock().advanceTo(budget_);
        const EventLoop* l = currentLoop();
        park(deadline, l && l->idleYieldStep());
        // Resumed with the deadline allowed: the wait ends there, as a sleep would.
        if (inner_.pendingInput() == 0 && deadline <= budget_) inner_.clock().advanceTo(deadline);
    }
    // Nothing to do here: a parked program waits on the condition variable in park(), and it is
    // resume() or stop() that ends that wait.
    void wake() override {}
    void present(const gfx::Bitmap& s) override { inner_.present(s); }
    void setCursor(const CursorImage* c, bool visible) override { inner_.setCursor(c, visible); }
    gfx::Point pointer() const override { return inner_.pointer(); }
    AudioOutput& audio() override { return inner_.audio(); }
    void beep() override { inner_.beep(); }
    bool isHeadless() const override { return true; }

    // --- the program's side ---
    void waitForFirstTurn() {
        // Holds the new thread back until the first resume(). The predicate also covers a turn
        // granted before the thread gets here, when the notification itself would be missed.
        std::unique_lock lock(m_);
        cv_.wait(lock, [&] { return programTurn_; });
    }
    void programFinished() {
        std::lock_guard lock(m_);
        finished_ = true;
        // The flag must be cleared as well as finished_ set, because resume() waits for the turn
        // to come back and stop() waits for finished_.
        programTurn_ = false;
        cv_.notify_all();
    }

    // --- the test's side ---
    // Lets the program run until it parks (or ends) with time allowed up to budget.
    void resume(TimeMs budget) {
        std::unique_lock lock(m_);
        // After the end there is no thread left to give the turn back, so waiting here would block
        // forever.
        if (finished_) return;
        // Set under the lock before the turn is handed over. The program thread then reads it in
        // waitUntil() during its own turn, when the test is blocked below and cannot change it.
        budget_ = budget;
        programTurn_ = true;
        cv_.notify_all();
        cv_.wait(lock, [&] { return !programTurn_; });
    }
    // Wakes the parked program with stopping_ set, so park() throws ProgramEnd instead of
    // returning. It waits for finished_ and not just for the turn, so the program's stack has
    // unwound as far as startProgram() when this returns.
    void stop() {
        std::unique_lock lock(m_);
        if (finished_) return;
        stopping_ = true;
        programTurn_ = true;
        cv_.notify_all();
        cv_.wait(lock, [&] { return finished_; });
    }
    bool finished() const {
        std::lock_guard lock(m_);
        return finished_;
    }
    TimeMs budget() const { return budget_; }
    // Where the parked program waits until (kForever when it has ended), and
    // whether that wait is the millisecond step of a yield with nothing pending.
    TimeMs parkedDeadline() const {
        std::lock_guard lock(m_);
        // kForever after the end lets runUntil() take the minimum with the loop's next deadline
        // without a special case.
        return finished_ ? kForever : parkedDeadline_;
    }
    bool parkedInYield() const {
        std::lock_guard lock(m_);
        return !finished_ && parkedInYield_;
    }

private:
    // Runs on the program's thread. The deadline and yield flag are stored before the turn is
    // given up, so the test finds them up to date as soon as it wakes. The inner block releases
    // the mutex before the program is ended and the exception thrown.
    void park(TimeMs deadline, bool inYield) {
        {
            std::unique_lock lock(m_);
            parkedDeadline_ = deadline;
            parkedInYield_ = inYield;
            programTurn_ = false;
            cv_.notify_all();
            cv_.wait(lock, [&] { return programTurn_; });
            if (!stopping_) return;
        }
        // The test is over: end the program from wherever it waits.
        if (EventLoop* l = currentLoop()) l->endProgram(0);
        throw ProgramEnd{0};
    }

    HeadlessBackend inner_;
    mutable std::mutex m_;
    std::condition_variable cv_;
    bool programTurn_ = false;
    bool finished_ = false;
    bool stopping_ = false;
    TimeMs budget_ = 0;
    TimeMs parkedDeadline_ = kForever;
    bool parkedInYield_ = false;
};

Driver::Driver() : Driver(Options{}) {}

Driver::Driver(Options o) : options_(std::move(o)) {
    backend_ = std::make_unique<LockstepBackend>(options_.screen);
    app_ = std::make_unique<ui::Application>(*backend_);
    app_->setFatalMessageBox(false);
    // Seeded before the program's thread exists, so the first draw the program makes already comes
    // from the fixed state.
    setRandomSeed(options_.seed);
    if (options_.windowsDir) files::defaultResolver().setWindowsDirectory(*options_.windowsDir);
    if (options_.baseDir) files::defaultResolver() = files::PathResolver(*options_.baseDir);
    // The assignment above replaces the whole resolver, including a Windows directory set on the
    // old one, so that directory is set again on the new one.
    if (options_.baseDir && options_.windowsDir)
        files::defaultResolver().setWindowsDirectory(*options_.windowsDir);
    // Lets a press() made before the first move() act where the backend's pointer already is.
    pointer_ = backend_->pointer();
}

// The order matters: the thread uses app_, so it has to be joined before app_ goes, and app_ holds
// a reference to the backend, which therefore has to outlive it.
Driver::~Driver() {
    if (started_) {
        backend_->stop();
        if (program_.joinable()) program_.join();
    }
    app_.reset();
}

HeadlessBackend& Driver::backend() { return backend_->inner(); }

void Driver::start(const std::string& screenName) {
    start([this, screenName] { app_->screens().get(screenName).Show(); });
}

void Driver::start(std::function<void()> first) {
    startProgram([first = std::move(first)](ui::Application& app) { return app.run(first); });
}

void Driver::startProgram(std::function<int(ui::Application&)> programMain) {
    if (started_) throw std::logic_error("driver: started twice");
    started_ = true;
    // Exceptions stop here, since one that left the thread function would terminate the whole
    // process. ProgramEnd carries its own exit code, anything else gives -1. The code is stored
    // before programFinished() wakes the test, so a test that sees the end can read it.
    program_ = std::thread([this, programMain = std::move(programMain)] {
        backend_->waitForFirstTurn();
        try {
            exitCode_ = programMain(*app_);
        } catch (const ProgramEnd& e) {
            exitCode_ = e.code;
        } catch (...) {
            exitCode_ = -1;
        }
        backend_->programFinished();
    });
    step(now());
}

void Driver::call(std::function<void()> fn) {
    if (!started_) throw std::logic_error("driver: call() before start()");
    // The function is posted rather than called, because the program's state belongs to its own
    // thread; settle() then gives that thread the turn to run it.
    app_->loop().post(app_->desktop().lifetime(), [fn = std::move(fn)] { ui::runEventHandler(fn); });
    settle();
}

TimeMs Driver::now() const { return backend_->clock().now(); }

void Driver::checkFatal() {
    // Reported once: after the first throw, later driver calls work as usual, so a test can still
    // look at the state the error left behind.
    if (options_.throwOnFatal && !fatalReported_ && app_->fatalError()) {
        fatalReported_ = true;
        throw std::runtime_error("the program ended with an error: " + *app_->fatalError());
    }
}

void Driver::step(TimeMs budget) {
    backend_->resume(budget);
    checkFatal();
}

void Driver::runUntilIdle() { step(now()); }

void Driver::settle() {
    // With settleMs 50 and the clock at 1000, the steps go to 1001, 1002 and so on, up to 1050 at
    // the latest. They stop sooner if the program parks in something other than an idle yield.
    runUntilIdle();
    // A handler that yields with nothing pending takes a millisecond per yield: it
    // runs on through such yields (and nothing else), so the call returns with it
    // done or parked in a real wait. Bounded, for a handler that polls for long.
    const TimeMs end = now() + std::max<TimeMs>(options_.settleMs, 0);
    while (now() < end && backend_->parkedInYield()) step(now() + 1);
}

void Driver::advance(TimeMs ms) {
    // A negative ms counts as 0, so time cannot run backwards.
    TimeMs end = now() + (ms > 0 ? ms : 0);
    step(end);
    // A program that has ended no longer moves the clock.
    if (now() < end) backend_->clock().advanceTo(end);
}

bool Driver::runUntil(const std::function<bool()>& pred, TimeMs timeout) {
    // The pending work runs once before the first check, so a timeout of 0 still tests the state
    // after everything due now.
    TimeMs end = now() + timeout;
    runUntilIdle();
    while (!pred()) {
        if (ended() || now() >= end) return pred();
        // The next step ends at the earliest thing that can change the program: a
        // timer, a scheduled callback or the deadline of the wait it sits in.
        TimeMs next = std::min(app_->loop().nextDeadline(), backend_->parkedDeadline());
        // Guarantees progress when the earliest deadline is not in the future. Otherwise, at 1000
        // with a timer at 1500 and a wait until 1200, the next step ends at 1200, or at the
        // timeout if that is earlier.
        if (next <= now()) next = now() + 1;
        step(std::min(end, next));
    }
    return true;
}

bool Driver::ended() const { return backend_->finished(); }

const std::optional<std::string>& Driver::fatalError() const { return app_->fatalError(); }

void Driver::inject(InputEvent ev) {
    backend_->inner().inject(std::move(ev));
    settle();
}

// --- mouse --------------------------------------------------------------------

namespace {
InputEvent mouseEvent(InputEvent::Kind kind, gfx::Point at, int button = 0) {
    InputEvent e;
    e.kind = kind;
    e.x = at.x;
    e.y = at.y;
    e.button = button;
    return e;
}
}  // namespace

void Driver::move(int x, int y) {
    pointer_ = {x, y};
    inject(mouseEvent(InputEvent::Kind::MouseMove, pointer_));
}

void Driver::press(int button) { inject(mouseEvent(InputEvent::Kind::MouseDown, pointer_, button)); }

void Driver::release(int button) { inject(mouseEvent(InputEvent::Kind::MouseUp, pointer_, button)); }

void Driver::click(int x, int y, int button) {
    // Two clicks at one place in quick succession would be a double click: a
    // child's separate clicks come further apart.
    if (lastClickPoint_ == gfx::Point{x, y} && now() - lastClickTime_ < 600)
        advance(600 - (now() - lastClickTime_));
    move(x, y);
    press(button);
    release(button);
    lastClickTime_ = now();
    lastClickPoint_ = {x, y};
}

void Driver::doubleClick(int x, int y) {
    // Keeps an earlier click at this place from pairing with the first press below. The pair
    // itself has no pause of its own; just the settling between the events can move the clock.
    if (lastClickPoint_ == gfx::Point{x, y} && now() - lastClickTime_ < 600)
        advance(600 - (now() - lastClickTime_));
    move(x, y);
    press();
    release();
    press();
    release();
    lastClickTime_ = now();
    lastClickPoint_ = {x, y};
}

void Driver::drag(gfx::Point from, gfx::Point to, int steps) {
    move(from.x, from.y);
    press();
    // Avoids a division by zero and makes sure of at least one move. Going from x 10 to 20 in 4
    // steps gives 12, 15, 17 and 20: multiplying before dividing makes the last move land exactly
    // on the target.
    if (steps < 1) steps = 1;
    for (int i = 1; i <= steps; ++i)
        move(from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps);
    release();
    lastClickTime_ = now();
    lastClickPoint_ = to;
}

gfx::Rect Driver::screenRect(const ui::Widget& w) const {
    gfx::Point o = w.screenOrigin();
    return {o.x, o.y, w.rect().w, w.rect().h};
}

gfx::Point Driver::centre(const ui::Widget& w) const {
    // The centre of the part that its containers let show.
    gfx::Rect r = screenRect(w);
    // Clips the rectangle to each container's client area, which starts inside the border. A
    // widget covering x 300 to 400 in a container that ends at 340 is hit at 320, not at 350,
    // where the click would miss it.
    for (const ui::Window* c = w.container(); c; c = c->container()) {
        gfx::Point o = c->screenOrigin();
        int b = c->borderWidth();
        r = r.intersect({o.x + b, o.y + b, c->clientRect().w, c->clientRect().h});
    }
    if (r.empty()) throw std::runtime_error("driver: '" + w.Name() + "' is not on the screen");
    return {r.x + r.w / 2, r.y + r.h / 2};
}

void Driver::move(const ui::Widget& w, int dx, int dy) {
    // A negative value in either offset selects the centre, so an offset left of or above the
    // widget cannot be given.
    gfx::Point p = dx < 0 || dy < 0 ? centre(w) : gfx::Point{screenRect(w).x + dx, screenRect(w).y + dy};
    move(p.x, p.y);
}

void Driver::click(const ui::Widget& w, int dx, int dy) {
    gfx::Point p = dx < 0 || dy < 0 ? centre(w) : gfx::Point{screenRect(w).x + dx, screenRect(w).y + dy};
    click(p.x, p.y);
}

void Driver::drag(const ui::Widget& from, gfx::Point to, int steps) { drag(centre(from), to, steps); }

void Driver::loseFocus() {
    InputEvent e;
    e.kind = InputEvent::Kind::FocusLost;
    inject(e);
}

// --- keyboard -------------------------------------------------------------------

void Driver::type(const std::string& utf8) {
    // Letters of either case send the same upper-case key code, so "a" gives key down 65, the text
    // "a" and key up 65. Characters outside ASCII letters, digits and the blank, Cyrillic for one,
    // send just the text event. The name before :: is looked up as a namespace or type, so the
    // member function text() does not interfere.
    for (char32_t c : text::toUtf32(utf8)) {
        int vk = 0;
        if (c >= 'a' && c <= 'z') vk = static_cast<int>(c - 'a' + 'A');
        else if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ') vk = static_cast<int>(c);
        InputEvent e;
        if (vk) {
            e.kind = InputEvent::Kind::KeyDown;
            e.key = vk;
            backend_->inner().inject(e);
        }
        InputEvent t;
        t.kind = InputEvent::Kind::Text;
        t.text = text::toUtf8(std::u32string(1, c));
        backend_->inner().inject(t);
        if (vk) {
            e.kind = InputEvent::Kind::KeyUp;
            backend_->inner().inject(e);
        }
        // The events of one character are queued together, but the program handles them before the
        // next character goes in, as with a person typing.
        settle();
    }
}

// Sends no text event, so it suits keys that type nothing. The press is settled before the release
// is queued.
void Driver::key(int vk) {
    InputEvent e;
    e.kind = InputEvent::Kind::KeyDown;
    e.key = vk;
    inject(e);
    e.kind = InputEvent::Kind::KeyUp;
    inject(e);
}

void Driver::closeWindow() {
    InputEvent e;
    e.kind = InputEvent::Kind::Quit;
    inject(e);
}

// --- message boxes ---------------------------------------------------------------

std::optional<ui::MessageBoxInfo> Driver::messageBox() const { return app_->desktop().openMessageBox(); }

void Driver::answer(int vbAnswer) {
    // The box is answered while the program stands parked; settle() then lets the code that was
    // waiting for the answer continue.
    if (!app_->desktop().answerMessageBox(vbAnswer))
        throw std::runtime_error("driver: no message box with that button is open");
    settle();
}

// --- finding ----------------------------------------------------------------------

bool Driver::isLoaded(const std::string& s) const { return app_->screens().isLoaded(s); }

ui::Form& Driver::screen(const std::string& name) const {
    ui::Form* f = app_->screens().find(name);
    if (!f) throw std::runtime_error("driver: screen '" + name + "' is not loaded");
    return *f;
}

ui::Control& Driver::control(const std::string& s, const std::string& name, int index) const {
    ui::Form& f = screen(s);
    ui::Control* c = f.findControl(name, index);
    if (!c) {
        // The index appears in the message just when one was asked for: name(3) for index 3, the
        // bare name for the default of -1.
        std::string what = name + (index >= 0 ? "(" + std::to_string(index) + ")" : "");
        throw std::runtime_error("driver: no control '" + what + "' on " + s);
    }
    return *c;
}

ui::Form* Driver::activeForm() const { return app_->desktop().activeForm(); }

std::string Driver::caption(const std::string& s, const std::string& name, int index) const {
    ui::Control& c = control(s, name, index);
    // Labels and forms are the kinds handled here; a control of another kind throws instead of
    // giving an empty caption.
    if (auto* l = dynamic_cast<ui::Label*>(&c)) return l->Caption();
    if (auto* f = dynamic_cast<ui::Form*>(&c)) return f->Caption();
    throw std::runtime_error("driver: '" + name + "' has no caption");
}

std::string Driver::text(const std::string& s, const std::string& name, int index) const {
    return control<ui::TextBox>(s, name, index).Text();
}

std::string Driver::tag(const std::string& s, const std::string& name, int index) const {
    return control(s, name, index).Tag();
}

bool Driver::visible(const std::string& s, const std::string& name, int index) const {
    return control<ui::Widget>(s, name, index).Visible();
}

// --- pixels ------------------------------------------------------------------------

const gfx::Bitmap& Driver::screenImage() { return app_->desktop().composeScreen(); }

// Asks the desktop to compose the screen on each call; a test that reads many pixels of one state
// can take screenImage() once and read from that.
gfx::Color Driver::pixel(int x, int y) { return screenImage().pixel(x, y); }

gfx::Color Driver::pixel(ui::Window& w, int x, int y) { return w.compositePixel(x, y); }

void Driver::screenshot(const std::filesystem::path& png) { gfx::savePng(screenImage(), png.string()); }

bool Driver::cursorVisible() const { return backend_->inner().cursorVisible(); }

int Driver::beeps() const { return backend_->inner().beepCount(); }

}  // namespace platform::testing
