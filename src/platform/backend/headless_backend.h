#pragma once
// The backend for tests and --headless runs: no window, a virtual clock, input that
// the test injects, silent audio. Waiting never sleeps: with nothing queued the clock
// jumps to the deadline, so a long wait costs one loop turn.
#include <cstddef>
#include <deque>
#include <mutex>

#include "platform/backend/backend.h"

namespace platform {

// Accepts a renderer and never calls it; the media layer keeps each sound's
// true length on the runtime clock itself.
class SilentAudioOutput final : public AudioOutput {
public:
    int sampleRate() const override { return 44100; }
    int bufferFrames() const override { return 1024; }
    void setRenderer(AudioRenderer* r) override { renderer_ = r; }
    bool audible() const override { return false; }
    AudioRenderer* renderer() const { return renderer_; }

private:
    AudioRenderer* renderer_ = nullptr;
};

class HeadlessBackend final : public Backend {
public:
    explicit HeadlessBackend(const ScreenInfo& screen = {}, TimeMs start = 1000);

    VirtualClock& clock() override { return clock_; }
    const ScreenInfo& screen() const override { return screen_; }

    // Queues an event as if the user had made it. Mouse events also move pointer().
    void inject(InputEvent ev);
    std::size_t pendingInput() const;

    bool pollInput(InputEvent& ev) override;
    // Returns at once when input or a wake() is pending; otherwise jumps the clock
    // to deadline (never backwards).
    void waitUntil(TimeMs deadline) override;
    void wake() override;

    void present(const gfx::Bitmap& screen) override;
    const gfx::Bitmap& lastFrame() const { return lastFrame_; }
    int presentCount() const { return presents_; }

    // Records the call. The pointer is kept for identity only, never dereferenced.
    void setCursor(const CursorImage* cursor, bool visible) override;
    const CursorImage* cursor() const { return cursor_; }
    bool cursorVisible() const { return cursorVisible_; }
    int cursorCalls() const { return cursorCalls_; }

    gfx::Point pointer() const override;

    SilentAudioOutput& audio() override { return audio_; }
    void beep() override { ++beeps_; }
    int beepCount() const { return beeps_; }

    bool isHeadless() const override { return true; }

private:
    VirtualClock clock_;
    ScreenInfo screen_;
    mutable std::mutex mutex_;  // inject() and wake() may come from another thread
    std::deque<InputEvent> queue_;
    bool wakePending_ = false;
    gfx::Point pointer_;
    gfx::Bitmap lastFrame_;
    int presents_ = 0;
    const CursorImage* cursor_ = nullptr;
    bool cursorVisible_ = true;
    int cursorCalls_ = 0;
    SilentAudioOutput audio_;
    int beeps_ = 0;
};

}  // namespace platform
