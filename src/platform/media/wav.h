#pragma once
// Wave files (".WAV" and ".zvk" alike): PCM 8/16/24/32-bit integer or 32/64-bit
// float, any rate, any channel count (the first two channels are kept). Decoded
// once into the mixer's format: 16-bit samples at 44.1 kHz, one channel for a mono
// file (played on both sides), else interleaved left/right.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/runtime/clock.h"

namespace platform::media {

inline constexpr int kMixRate = 44100;
// A decoded 16-bit sample times this is its level in [-1, 1).
inline constexpr float kSampleScale = 1.0f / 32768.0f;
// The memory decoded media may take in all (the media library's budget), and so
// the most one decoded file may take.
inline constexpr std::size_t kMaxMediaBytes = std::size_t(160) << 20;

struct Sound {
    // What the file held.
    int sourceRate = 0;
    int sourceChannels = 0;
    int sourceBits = 0;
    bool sourceFloat = false;
    std::int64_t sourceFrames = 0;

    // 1 (mono) or 2 (interleaved left/right), at kMixRate.
    int channels = 2;
    std::vector<std::int16_t> samples;

    std::int64_t frames() const { return static_cast<std::int64_t>(samples.size()) / channels; }
    // One sample as a float in [-1, 1); channel 0 is left, 1 right (a mono sound
    // gives the same for both).
    float at(std::int64_t frame, int channel) const {
        return samples[static_cast<std::size_t>(frame * channels + (channels == 2 ? channel : 0))] * kSampleScale;
    }
    // The true length of the recording, rounded up to a whole millisecond.
    TimeMs lengthMs() const {
        return sourceRate > 0 ? (sourceFrames * 1000 + sourceRate - 1) / sourceRate : 0;
    }
    std::size_t bytes() const { return samples.size() * sizeof(std::int16_t); }
};

// Throws RuntimeError (DeviceIO) naming `name` and the fault for anything that is
// not a readable wave file; never reads outside `bytes`.
// A sound whose decoded samples would take more than maxBytes is refused the same
// way (a short hostile header can announce hours of sound).
Sound decodeWav(std::span<const std::uint8_t> bytes, const std::string& name,
                std::size_t maxBytes = kMaxMediaBytes);

// Builds a PCM wave file image (little-endian, as written to disk). Used by tests
// and the content generator; `samples` are interleaved, `bits` 8, 16, 24 or 32.
std::vector<std::uint8_t> encodeWav(const std::vector<double>& samples, int channels, int rate,
                                    int bits, bool floating = false);

}  // namespace platform::media
