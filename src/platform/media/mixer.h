#pragma once
// Mixes every playing sound (the shared player, the two guide voices, the map's
// announcements, scene sounds) into the audio output. The main thread starts and
// stops voices; the audio thread renders them. Positions, modes and completions
// are the devices' business, on the runtime clock: a voice only says how far its
// samples have been handed out.
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/backend/backend.h"
#include "platform/media/wav.h"

namespace platform::media {

class Mixer final : public AudioRenderer {
public:
    using VoiceId = std::uint64_t;  // 0 = none

    // Plays frames [from, to) of sound (44.1 kHz stereo frames; clamped).
    VoiceId start(std::shared_ptr<const Sound> sound, std::int64_t from, std::int64_t to);
    // Stops a voice at once; harmless for a voice that has ended or is unknown.
    void stop(VoiceId id);
    void stopAll();

    std::size_t voices() const;
    // When the audio thread first handed out samples of a voice still playing
    // (steady clock, nanoseconds), or 0 when it has not yet. For measurements.
    std::int64_t firstRenderNs(VoiceId id) const;

    // Audio thread: adds every voice into out (frames x 2 floats), clipped to [-1, 1].
    void render(float* out, int frames) override;

    // Makes this mixer the renderer of `out`.
    void attach(AudioOutput& out);

    // The mixer the media devices play through (lives as long as the process).
    static Mixer& global();

private:
    struct Voice {
        VoiceId id;
        std::shared_ptr<const Sound> sound;
        std::int64_t pos;
        std::int64_t end;
        std::int64_t firstRenderNs = 0;
    };
    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
    VoiceId next_ = 1;
};

}  // namespace platform::media
