#pragma once
// What the runtime needs from the machine: a clock, input, a place to show the
// composed screen, a cursor and an audio output. Two implementations: the SDL
// window (backend/sdl) and the headless one (virtual clock, no window, silence).
// No library type appears here.
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/gfx/bitmap.h"
#include "platform/runtime/clock.h"

namespace platform {

// The emulated display, as the start-up checks see it.
struct ScreenInfo {
    int width = 1024;          // pixels
    int height = 768;
    int bitsPerPixel = 24;     // what the display reports (--colors); surfaces stay 24-bit
    int planes = 1;
    int twipsPerPixel = 15;    // --twips
};

struct InputEvent {
    enum class Kind {
        None,
        MouseMove,   // x, y in screen pixels
        MouseDown,   // button: 1 left, 2 right, 4 middle
        MouseUp,
        KeyDown,     // key: a classic virtual-key code (13 Enter, 8 Backspace, 27 Esc, 9 Tab, 37..40 arrows, 46 Delete)
        KeyUp,
        Text,        // text: UTF-8 typed characters (from text input, never from key codes)
        FocusLost,   // the window lost the keyboard/mouse focus
        Quit,        // the window's close request or a terminating signal
    };
    Kind kind = Kind::None;
    int x = 0, y = 0;
    int button = 0;
    int key = 0;
    std::string text;
};

// Renders mixed sound. Called from the audio thread: implementations lock what they share.
class AudioRenderer {
public:
    virtual ~AudioRenderer() = default;
    // Fills frames x 2 interleaved stereo floats in [-1, 1].
    virtual void render(float* out, int frames) = 0;
};

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual int sampleRate() const = 0;        // 44100
    virtual int bufferFrames() const = 0;      // at most 1024
    // The renderer is called while set; nullptr silences the output.
    virtual void setRenderer(AudioRenderer* r) = 0;
    // Whether samples really reach a speaker (false in headless runs).
    virtual bool audible() const = 0;
};

struct CursorImage {
    gfx::Bitmap pixels;          // 32 x 32 colour
    gfx::Bitmap mask;            // same size, mono: white = transparent
    int hotX = 0, hotY = 0;
};

class Backend {
public:
    virtual ~Backend() = default;

    virtual Clock& clock() = 0;
    virtual const ScreenInfo& screen() const = 0;

    // Takes the next pending input event, if any; never blocks.
    virtual bool pollInput(InputEvent& ev) = 0;
    // Sleeps until input arrives or the clock reaches deadline, whichever is first.
    // A virtual clock jumps straight to the deadline when no input is queued.
    virtual void waitUntil(TimeMs deadline) = 0;
    // Wakes a waitUntil from any thread.
    virtual void wake() = 0;

    // Shows the composed screen (screen().width x screen().height). Called only when
    // something changed; the backend may drop frames faster than the display refresh.
    virtual void present(const gfx::Bitmap& screen) = 0;
    // The same, told which rectangles changed since the last present: outside them
    // screen is as last presented. A backend that redraws everything ignores them.
    virtual void presentChanged(const gfx::Bitmap& screen, std::span<const gfx::Rect> changed) {
        (void)changed;
        present(screen);
    }
    // The cursor to show; nullptr = the default arrow. visible follows the ShowCursor count.
    virtual void setCursor(const CursorImage* cursor, bool visible) = 0;
    // Where the pointer is now, in screen pixels.
    virtual gfx::Point pointer() const = 0;

    virtual AudioOutput& audio() = 0;
    virtual void beep() = 0;

    virtual bool isHeadless() const = 0;
};

}  // namespace platform
