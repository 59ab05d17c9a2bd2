#pragma once
// Sounds of the data tree: PCM WAVE, 16-bit mono at 22050 Hz, and the tones the
// generator makes itself (stars, error, whistle, doctor, pharmacy rabbit).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mkdata {

inline constexpr int kSampleRate = 22050;

struct Pcm {
    int rate = kSampleRate;
    std::vector<std::int16_t> samples;  // mono
    double seconds() const { return rate ? static_cast<double>(samples.size()) / rate : 0; }
};

std::string encodeWav(const Pcm& p);

struct WavInfo {
    int format = 0;  // 1 = PCM
    int channels = 0;
    int rate = 0;
    int bits = 0;
    std::size_t frames = 0;  // sample frames in the data chunk
};
// Parses a RIFF WAVE file. Throws std::runtime_error naming `name` when it is not
// one or is cut short. The samples are returned for 16-bit mono PCM only.
WavInfo parseWav(std::string_view bytes, const std::string& name, Pcm* out = nullptr);

// Tone building blocks, all deterministic.
enum class Wave { Sine, Square, Triangle, Noise };
struct Note {
    double freq = 440;     // Hz at the start
    double freqEnd = 0;    // Hz at the end (0: same as freq)
    double seconds = 0.2;
    double volume = 0.5;   // 0..1
    Wave wave = Wave::Sine;
    double attack = 0.01, release = 0.05;  // seconds
    double vibrato = 0;    // Hz of a gentle frequency wobble (0: none)
};
// The notes one after another; rests are notes of volume 0.
Pcm synth(const std::vector<Note>& notes, int rate = kSampleRate);
// Mixes b into a starting at `at` seconds (a grows as needed).
void mixInto(Pcm& a, const Pcm& b, double at);
// Silence added at both ends.
void pad(Pcm& p, double before, double after);

// The fixed tones of the tree, by name: "stars", "error", "whistle", "doctor",
// "pharmacy", and simple effect words used by scripts ("boing", "splash", "chirp",
// "pop", "fanfare", "tada", "drum", "bell", "ding"). Unknown names give a soft chime.
Pcm namedTone(std::string_view name);
// A tone for a free description such as "tone: a happy whistle": the first effect
// word found in it decides, else a chime whose notes follow the text.
Pcm toneFor(std::string_view description);

}  // namespace mkdata
