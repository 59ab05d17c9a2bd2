/*
 * Ties a backend, an event loop, a desktop and the screens together, runs the program until no
 * screen is loaded and turns exits and errors into a return code. Errors in handlers pass from
 * runEventHandler() to fatal(), which reports them and calls End(); the ProgramEnd thrown there
 * unwinds to run(). The free functions find the application through one global pointer, which the
 * newest instance takes over.
 */
#include "platform/ui/application.h"

#include <cstdio>
#include <exception>

#include "platform/files/fileops.h"
#include "platform/files/seqfile.h"
#include "platform/gfx/gdi.h"
#include "platform/runtime/runtime_error.h"
#include "platform/ui/message_box.h"

namespace platform::ui {

namespace {
Application* gApp = nullptr;
}

Application::Application(std::unique_ptr<Backend> backend) : owned_(std::move(backend)), backend_(owned_.get()) {
    install();
}

Application::Application(Backend& backend) : backend_(&backend) { install(); }

void Application::install() {
    gApp = this;
    loop_ = std::make_unique<EventLoop>(*backend_);
    setCurrentLoop(loop_.get());
    desktop_ = std::make_unique<Desktop>(*loop_, *backend_);
    screens_ = std::make_unique<ScreenRegistry>();
    const ScreenInfo& s = backend_->screen();
    gdi::DeviceCaps caps;
    caps.width = s.width;
    caps.height = s.height;
    caps.bitsPixel = s.bitsPerPixel;
    caps.planes = s.planes;
    // An inch has 1440 twips, so 15 twips per pixel give 96 pixels per inch. The test keeps a zero
    // from being divided by.
    caps.logPixels = s.twipsPerPixel > 0 ? 1440 / s.twipsPerPixel : 96;
    gdi::setDeviceCaps(caps);
    loop_->setInputHandler([this](const InputEvent& ev) { desktop_->handleInput(ev); });
    loop_->setPaintHandler([this] { desktop_->present(); });
    // The window's close request or a signal ends the program as a confirmed exit does.
    loop_->setQuitHandler([] { End(0); });
}

Application::~Application() {
    files::releaseInstanceLock();  // a program stopped from outside (a test) ends here
    screens_->clear();
    screens_.reset();
    // Teardown reverses install(), since the desktop was built on the loop. The global pointers
    // are cleared just when they still point here, as a later instance may have replaced them.
    desktop_.reset();
    if (currentLoop() == loop_.get()) setCurrentLoop(nullptr);
    loop_.reset();
    if (gApp == this) gApp = nullptr;
}

Application* Application::current() { return gApp; }

int Application::run(const std::string& startScreen) {
    return run([this, startScreen] { screens_->get(startScreen).Show(); });
}

int Application::run(const std::function<void()>& start) {
    int code = 0;
    try {
        runEventHandler(start);
        // The program runs while any screen is loaded.
        loop_->waitUntil(kForever, [this] { return !screens_->anyLoaded(); });
    } catch (const ProgramEnd& e) {
        code = e.code;
    }
    // Needed although End() does the same: when the last screen is unloaded, the wait ends without
    // End().
    restoreMachine();
    return code;
}

void Application::restoreMachine() {
    while (desktop_->cursorCount() < 0) desktop_->showCursor(true);
    desktop_->setScreenPointer(kPointerDefault);
    loop_->setHardwareInputEnabled(true);
    backend_->audio().setRenderer(nullptr);
    files::fileTable().closeAll();
    files::releaseInstanceLock();
}

void Application::fatal(const std::string& what) {
    // The first message is kept. An error raised while the box is open comes back here, finds
    // inFatal_ set and goes straight to End(1); the catch around the box swallows that exit, and
    // the outer call then ends the program itself.
    if (!fatal_) fatal_ = what;
    std::fprintf(stderr, "zoo: %s\n", what.c_str());
    if (fatalBox_ && !inFatal_ && !loop_->ending()) {
        inFatal_ = true;
        try {
            MsgBox(what, vbCritical, "Error");
        } catch (...) {
        }
    }
    End(1);
}

void End(int code) {
    Application* app = Application::current();
    if (app) app->restoreMachine();
    EventLoop* l = currentLoop();
    if (l) l->endProgram(code);
    throw ProgramEnd{code};
}

void runEventHandler(const std::function<void()>& fn) {
    try {
        fn();
    } catch (const ProgramEnd&) {
        // An exit is no error and must reach run() unchanged.
        throw;
    } catch (const RuntimeError& e) {
        Application* app = Application::current();
        std::string what = "Run-time error '" + std::to_string(e.number()) + "': " + e.what();
        if (!app) throw;
        app->fatal(what);
    } catch (const std::exception& e) {
        Application* app = Application::current();
        if (!app) throw;
        app->fatal(std::string("Internal error: ") + e.what());
    }
}

}  // namespace platform::ui
