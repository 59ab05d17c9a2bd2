#include "platform/media/mixer.h"

#include <algorithm>
#include <chrono>
#include <cstring>

namespace platform::media {

Mixer::VoiceId Mixer::start(std::shared_ptr<const Sound> sound, std::int64_t from, std::int64_t to) {
    if (!sound) return 0;
    std::int64_t n = sound->frames();
    from = std::clamp<std::int64_t>(from, 0, n);
    to = std::clamp<std::int64_t>(to, from, n);
    std::lock_guard lock(mutex_);
    VoiceId id = next_++;
    voices_.push_back({id, std::move(sound), from, to});
    return id;
}

void Mixer::stop(VoiceId id) {
    if (id == 0) return;
    std::shared_ptr<const Sound> last;  // released outside the lock
    {
        std::lock_guard lock(mutex_);
        auto it = std::find_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.id == id; });
        if (it == voices_.end()) return;
        last = std::move(it->sound);
        voices_.erase(it);
    }
}

void Mixer::stopAll() {
    std::vector<Voice> old;
    std::lock_guard lock(mutex_);
    old.swap(voices_);
}

std::size_t Mixer::voices() const {
    std::lock_guard lock(mutex_);
    return voices_.size();
}

std::int64_t Mixer::firstRenderNs(VoiceId id) const {
    std::lock_guard lock(mutex_);
    for (const Voice& v : voices_)
        if (v.id == id) return v.firstRenderNs;
    return 0;
}

void Mixer::render(float* out, int frames) {
    std::memset(out, 0, sizeof(float) * 2 * static_cast<std::size_t>(frames));
    std::lock_guard lock(mutex_);
    std::int64_t nowNs = 0;
    for (Voice& v : voices_) {
        std::int64_t k = std::min<std::int64_t>(frames, v.end - v.pos);
        if (v.firstRenderNs == 0 && k > 0) {
            if (nowNs == 0)
                nowNs = std::chrono::duration_cast<std::chrono::nanoseconds>(
                            std::chrono::steady_clock::now().time_since_epoch()).count();
            v.firstRenderNs = nowNs;
        }
        const Sound& snd = *v.sound;
        const std::int16_t* s = snd.samples.data() + snd.channels * v.pos;
        if (snd.channels == 2) {
            for (std::int64_t i = 0; i < 2 * k; ++i) out[i] += s[i] * kSampleScale;
        } else {
            for (std::int64_t i = 0; i < k; ++i) {
                const float x = s[i] * kSampleScale;
                out[2 * i] += x;
                out[2 * i + 1] += x;
            }
        }
        v.pos += k;
    }
    // Finished voices are dropped by the main thread (stop), which also releases
    // their sounds; here they simply render nothing more.
    for (int i = 0; i < 2 * frames; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void Mixer::attach(AudioOutput& out) {
    // Cheap, and safe against an output that replaced an old one at the same
    // address. Never under our lock: the output's callback holds its own lock
    // while it calls render.
    out.setRenderer(this);
}

Mixer& Mixer::global() {
    static Mixer m;
    return m;
}

}  // namespace platform::media
