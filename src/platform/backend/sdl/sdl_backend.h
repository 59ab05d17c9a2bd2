#pragma once
// The real backend: one SDL window showing the emulated screen, SDL input, the
// real clock and an SDL audio device. SDL stays behind this header.
#include <memory>
#include <span>
#include <stdexcept>
#include <string>

#include "platform/backend/backend.h"

namespace platform {

// The window (or SDL itself) could not be opened. Audio never raises this: without
// a sound device the backend plays silently.
class BackendError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Sdl2Backend final : public Backend {
public:
    // Opens the window at once. Throws BackendError when there is no display.
    explicit Sdl2Backend(const ScreenInfo& screen, bool fullscreen = false, const std::string& title = "Zoo");
    ~Sdl2Backend() override;
    Sdl2Backend(const Sdl2Backend&) = delete;
    Sdl2Backend& operator=(const Sdl2Backend&) = delete;

    RealClock& clock() override;
    const ScreenInfo& screen() const override;

    // Also reports SIGINT and SIGTERM as Quit (once each; a second one of the same
    // kind before the program ends kills it the usual way).
    bool pollInput(InputEvent& ev) override;
    void waitUntil(TimeMs deadline) override;
    void wake() override;

    // Uploads the frame; it reaches the window now or, if the last one went out less
    // than a display refresh ago, when that refresh is due (inside pollInput/waitUntil).
    void present(const gfx::Bitmap& screen) override;
    // Only the changed rectangles reach the window where it is drawn in software.
    void presentChanged(const gfx::Bitmap& screen, std::span<const gfx::Rect> changed) override;
    void setCursor(const CursorImage* cursor, bool visible) override;
    gfx::Point pointer() const override;

    AudioOutput& audio() override;
    void beep() override;

    bool isHeadless() const override { return false; }

    // The emulated screen as the window shows it, read back from the renderer (one
    // sample per emulated pixel). Shows any frame still waiting first. For tests.
    gfx::Bitmap readBack();
    // Moves the system pointer onto the emulated pixel p, as a hand on the mouse
    // would; the move arrives as input. For tests.
    void warpPointer(gfx::Point p);
    // The whole factor the screen is shown at, or 0 for a fractional fit.
    int scale() const;

    // How frames reach the window. Where the renderer draws in software (a software
    // OpenGL rasterizer, SDL's own software renderer) a whole-window present costs
    // far more than the few pixels that changed, so the changed rectangles are drawn
    // into the window surface and only they are sent; a real graphics driver gets
    // the renderer. ZOO_PRESENT=surface or ZOO_PRESENT=renderer forces either.
    enum class Presentation { Renderer, Surface };
    Presentation presentation() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
