// Decoding a wave file into what the mixer plays: five seconds of speech-rate
// sound (22050 Hz mono, 16 bit, as the sample voices are) resampled to the mixer's
// rate, against one at the mixer's rate that needs no resampling. Shows what the
// band-limited resampler costs per second of sound.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/media/wav.h"

namespace media = platform::media;

namespace {

std::vector<std::uint8_t> tone(int rate, int channels) {
    const int n = rate * 5;
    std::vector<double> s(static_cast<std::size_t>(n) * static_cast<std::size_t>(channels));
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = 0.4 * std::sin(double(i) * 0.03) * std::sin(double(i) * 0.0007);
    return media::encodeWav(s, channels, rate, 16, false);
}

void decode(benchmark::State& state, int rate, int channels) {
    const auto bytes = tone(rate, channels);
    for (auto _ : state) {
        media::Sound s = media::decodeWav(bytes, "speech.wav");
        benchmark::DoNotOptimize(s.samples.data());
    }
    state.counters["ms_per_sound_second"] =
        benchmark::Counter(5.0, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK_CAPTURE(decode, speech_22050_mono_resampled, 22050, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decode, mix_rate_44100_stereo, 44100, 2)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decode, phone_8000_mono_resampled, 8000, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
