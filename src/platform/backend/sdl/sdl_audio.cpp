/*
 * Opens a playback device and fills its buffers on SDL's audio thread: first from the renderer, or
 * with zeros when none is set, then with the beep added on top. The renderer pointer and the beep
 * position are shared with that thread, so one mutex covers them. If opening fails, the device id
 * stays 0 and the program runs on without sound.
 */
#include "platform/backend/sdl/sdl_audio.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "platform/backend/sdl/sdl_impl.h"

namespace platform::sdl {

namespace {

// A short tone, so that a beep is heard from the game's own sound device.
constexpr int kBeepFrames = 44100 * 150 / 1000;
constexpr int kBeepFadeFrames = 44100 * 5 / 1000;
constexpr double kBeepHz = 750.0;
constexpr float kBeepLevel = 0.3f;

}  // namespace

void SdlAudio::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {  // stays up, as video does
        warn();
        return;
    }
    SDL_AudioSpec want{};
    SDL_AudioSpec have{};
    want.freq = 44100;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlAudio::callback;
    want.userdata = this;
    // No changes allowed: SDL converts to whatever the device wants.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        warn();
        return;
    }
    frames_ = std::min<int>(have.samples, 1024);
    // SDL opens a device paused; the callback starts only after this.
    SDL_PauseAudioDevice(device_, 0);
}

void SdlAudio::close() {
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    device_ = 0;
}

void SdlAudio::setRenderer(AudioRenderer* r) {
    // fill() holds this lock while rendering, so once this returns the old renderer is no longer
    // in use. A renderer must not call back into here from render().
    std::lock_guard lock(mutex_);
    renderer_ = r;
}

void SdlAudio::beep() {
    std::lock_guard lock(mutex_);
    beepPos_ = 0;
    beepActive_ = true;
}

void SdlAudio::warn() {
    std::cerr << "zoo: no sound device could be opened (" << sdlError() << "); continuing without sound\n";
}

void SdlAudio::callback(void* self, Uint8* stream, int len) {
    static_cast<SdlAudio*>(self)->fill(reinterpret_cast<float*>(stream), len / static_cast<int>(2 * sizeof(float)));
}

void SdlAudio::fill(float* out, int frames) {
    std::lock_guard lock(mutex_);
    if (renderer_)
        renderer_->render(out, frames);
    else
        std::fill(out, out + 2 * frames, 0.0f);
    if (!beepActive_) return;
    // beepPos_ carries over between calls: the 6615 frames of a tone span seven buffers of 1024.
    for (int i = 0; i < frames && beepPos_ < kBeepFrames; ++i, ++beepPos_) {
        // Distance to the nearer end of the tone, which fades it in and out without clicks: at
        // frame 110 the level is 110/220, half.
        int edge = std::min(beepPos_, kBeepFrames - 1 - beepPos_);
        float env = edge < kBeepFadeFrames ? static_cast<float>(edge) / kBeepFadeFrames : 1.0f;
        float v = kBeepLevel * env * static_cast<float>(std::sin(2.0 * M_PI * kBeepHz * beepPos_ / 44100.0));
        for (int c = 0; c < 2; ++c) out[2 * i + c] = std::clamp(out[2 * i + c] + v, -1.0f, 1.0f);
    }
    if (beepPos_ >= kBeepFrames) beepActive_ = false;
}

}  // namespace platform::sdl
