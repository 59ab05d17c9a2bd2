#pragma once
// The SDL sound device: the mixer renders into it from SDL's audio thread; a beep
// is a short tone mixed over it. Without a device it stays silent.
#include <SDL.h>

#include <mutex>

#include "platform/backend/backend.h"

namespace platform::sdl {

class SdlAudio final : public AudioOutput {
public:
    void open();
    // Waits for a running callback.
    void close();

    int sampleRate() const override { return 44100; }
    int bufferFrames() const override { return frames_; }
    void setRenderer(AudioRenderer* r) override;
    bool audible() const override { return device_ != 0; }

    void beep();

private:
    static void warn();
    static void callback(void* self, Uint8* stream, int len);
    void fill(float* out, int frames);

    SDL_AudioDeviceID device_ = 0;
    int frames_ = 1024;
    std::mutex mutex_;  // the renderer and the beep, shared with the audio thread
    AudioRenderer* renderer_ = nullptr;
    bool beepActive_ = false;
    int beepPos_ = 0;
};

}  // namespace platform::sdl
