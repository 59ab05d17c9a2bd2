#pragma once
// The test driver: runs a form or the whole program headless, in lockstep with
// the test. The program runs on a thread of its own, but only while the test
// waits in one of the driver's calls; between calls it stands still, parked in
// its message loop, and the test may read anything. Time is virtual and moves
// only when the test says so (advance, runUntil). Input goes in as a real mouse
// and keyboard would make it: a press captures, labels hear twips, text comes
// as typed characters.
//
//     testing::Driver d;
//     d.start<frm_test>();
//     d.click(d.control<ui::Label>("frm_test", "zirafy"));
//     d.advance(12000);
//     EXPECT_EQ(d.messageBox()->title, "Вопрос!!");
//     d.answer(ui::vbYes);
//     d.screenshot("after.png");
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/backend/headless_backend.h"
#include "platform/gfx/bitmap.h"
#include "platform/ui/application.h"
#include "platform/ui/control_array.h"
#include "platform/ui/form.h"
#include "platform/ui/message_box.h"
#include "platform/ui/widget.h"

namespace platform::testing {

class LockstepBackend;

class Driver {
public:
    struct Options {
        ScreenInfo screen{640, 480, 24, 1, 15};
        std::uint64_t seed = 1;
        // The profile functions' Windows directory (where "TOVIKAR.INI" lives).
        std::optional<std::filesystem::path> windowsDir;
        // Relative program paths resolve from here.
        std::optional<std::filesystem::path> baseDir;
        // An error that ends the program makes the next driver call throw.
        bool throwOnFatal = true;
        // How far an input call (and call(), answer()) lets the handlers it started
        // run on through yields with nothing pending, each of which takes a
        // millisecond of virtual time; 0 returns as soon as they first yield.
        TimeMs settleMs = 50;
    };

    Driver();
    explicit Driver(Options o);
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    ui::Application& app() { return *app_; }
    ui::ScreenRegistry& screens() { return app_->screens(); }
    ui::Desktop& desktop() { return app_->desktop(); }
    HeadlessBackend& backend();

    // --- starting (the program runs until it first waits) ---
    template <class T>
    void start() {
        start([this] { app_->screens().get<T>().Show(); });
    }
    void start(const std::string& screenName);
    void start(std::function<void()> first);
    // The whole program: programMain registers the screens and runs the
    // application (as main.cpp does), on the program's thread.
    void startProgram(std::function<int(ui::Application&)> programMain);
    // Runs fn on the program's thread as a handler would, then until idle (see
    // the input calls below).
    void call(std::function<void()> fn);

    // --- time ---
    TimeMs now() const;
    // Everything that is due now runs; time does not move.
    void runUntilIdle();
    // Time moves on by ms; everything due meanwhile runs in order.
    void advance(TimeMs ms);
    // Advances event by event until pred() holds or timeout ms have passed;
    // returns pred(). pred is checked wherever the program next sits still: at
    // every timer, scheduled callback and wait deadline, so a state that lasts
    // from one wait to the next is seen.
    bool runUntil(const std::function<bool()>& pred, TimeMs timeout);

    // --- the program's end ---
    bool ended() const;
    int exitCode() const { return exitCode_; }
    const std::optional<std::string>& fatalError() const;

    // --- mouse (screen pixels) ---
    // Every input call returns when the program is idle at the current time: the
    // handlers it started have returned or sit in a real wait (a timed wait, a
    // modal form, a message box). Their yields with nothing pending (a millisecond
    // each) run as part of the call, up to Options::settleMs.
    void move(int x, int y);
    void press(int button = ui::kLeftButton);
    void release(int button = ui::kLeftButton);
    void click(int x, int y, int button = ui::kLeftButton);
    void doubleClick(int x, int y);
    // Press at from, move there in `steps` moves, release at to.
    void drag(gfx::Point from, gfx::Point to, int steps = 4);
    // The same on a control: at (dx, dy) pixels inside it, by default its centre.
    void move(const ui::Widget& w, int dx = -1, int dy = -1);
    void click(const ui::Widget& w, int dx = -1, int dy = -1);
    void drag(const ui::Widget& from, gfx::Point to, int steps = 4);
    // Where a control is on the screen (outer rectangle, screen pixels).
    gfx::Rect screenRect(const ui::Widget& w) const;
    gfx::Point centre(const ui::Widget& w) const;
    // The window lost the focus (as when the child switches away mid-drag).
    void loseFocus();

    // --- keyboard ---
    void type(const std::string& utf8);  // each character: key down, text, key up
    void key(int vk);                    // a key press and release (13 Enter, 8 Backspace, 9 Tab, 27 Esc)
    void closeWindow();                  // the window's close button

    // --- message boxes ---
    std::optional<ui::MessageBoxInfo> messageBox() const;
    // Clicks the box's button for vbOK / vbYes / vbNo; throws if no box shows it.
    void answer(int vbAnswer);

    // --- finding things (never creates a screen) ---
    bool isLoaded(const std::string& screen) const;
    ui::Form& screen(const std::string& name) const;
    template <class T>
    T& screen() const {
        T* f = app_->screens().find<T>();
        if (!f) throw std::runtime_error("driver: screen not loaded");
        return *f;
    }
    ui::Control& control(const std::string& screen, const std::string& name, int index = -1) const;
    template <class T>
    T& control(const std::string& screen, const std::string& name, int index = -1) const {
        auto* t = dynamic_cast<T*>(&control(screen, name, index));
        if (!t) throw std::runtime_error("driver: '" + name + "' on " + screen + " is of another kind");
        return *t;
    }
    ui::Form* activeForm() const;
    std::string caption(const std::string& screen, const std::string& name, int index = -1) const;
    std::string text(const std::string& screen, const std::string& name, int index = -1) const;
    std::string tag(const std::string& screen, const std::string& name, int index = -1) const;
    bool visible(const std::string& screen, const std::string& name, int index = -1) const;

    // --- pixels ---
    gfx::Color pixel(int x, int y);                              // of the screen
    gfx::Color pixel(ui::Window& w, int x, int y);               // of a window's composite
    const gfx::Bitmap& screenImage();
    void screenshot(const std::filesystem::path& png);
    bool cursorVisible() const;
    int beeps() const;

private:
    void inject(InputEvent ev);
    void step(TimeMs budget);
    // Runs until idle, then on through the idle yields of the handlers.
    void settle();
    void checkFatal();

    Options options_;
    std::unique_ptr<LockstepBackend> backend_;
    std::unique_ptr<ui::Application> app_;
    std::thread program_;
    bool started_ = false;
    int exitCode_ = 0;
    bool fatalReported_ = false;
    TimeMs lastClickTime_ = -1000000;
    gfx::Point lastClickPoint_{-100, -100};
    gfx::Point pointer_{0, 0};
};

}  // namespace platform::testing
