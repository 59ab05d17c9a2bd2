#pragma once
// The running program: owns the backend, the event loop, the window manager and
// the screen registry, and runs the loop until the program ends (End, the last
// screen unloaded, the window's close request or a signal). main.cpp and the test
// driver use it the same way:
//
//     ui::Application app(makeBackend(options));
//     app.screens().add<frm_backgrnd>("frm_backgrnd", 1);
//     return app.run("frm_backgrnd");
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/backend/backend.h"
#include "platform/runtime/event_loop.h"
#include "platform/ui/desktop.h"
#include "platform/ui/screens.h"

namespace platform::ui {

class Application {
public:
    explicit Application(std::unique_ptr<Backend> backend);
    explicit Application(Backend& backend);  // not owned
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application* current();

    Backend& backend() { return *backend_; }
    EventLoop& loop() { return *loop_; }
    Desktop& desktop() { return *desktop_; }
    ScreenRegistry& screens() { return *screens_; }

    // Shows the start screen (creating and loading it) and runs until the end.
    // Returns the exit code.
    int run(const std::string& startScreen);
    template <class T>
    int run() {
        return run([this] { screens_->get<T>().Show(); });
    }
    // Runs start() as the first handler, then the loop until the end.
    int run(const std::function<void()>& start);

    // The first uncaught error of a handler, if one ended the program.
    const std::optional<std::string>& fatalError() const { return fatal_; }
    // Reports an uncaught error of a handler (log and message box) and ends.
    [[noreturn]] void fatal(const std::string& what);
    // Whether fatal() shows its message box (tests read fatalError() instead).
    void setFatalMessageBox(bool on) { fatalBox_ = on; }

    // Puts back what the program changed on the machine: cursor shown, input on,
    // sound off, open files closed. Runs at every end.
    void restoreMachine();

private:
    void install();
    std::unique_ptr<Backend> owned_;
    Backend* backend_;
    std::unique_ptr<EventLoop> loop_;
    std::unique_ptr<Desktop> desktop_;
    std::unique_ptr<ScreenRegistry> screens_;
    std::optional<std::string> fatal_;
    bool inFatal_ = false;
    bool fatalBox_ = true;
};

// The End statement: ends the program at once (no Unload handlers), after the
// cursor, input, sound and files are put back.
[[noreturn]] void End(int code = 0);

// Runs fn as the body of an event handler: an uncaught error ends the program
// with a report instead of running into whatever code yielded to the loop.
void runEventHandler(const std::function<void()>& fn);

}  // namespace platform::ui
