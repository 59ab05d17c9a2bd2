// Latency of the real backend from a Play to the first samples of that sound
// handed to the audio callback. Goal: at most one audio buffer (1024 frames at
// 44.1 kHz, about 23 ms). Needs a display (run under xvfb-run; SDL_AUDIODRIVER=dummy
// is set when no driver is chosen).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/media/mci_device.h"
#include "platform/media/wav.h"
#include "platform/runtime/event_loop.h"
#include "real_backend.h"

namespace media = platform::media;

namespace {

std::int64_t steadyNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void BM_PlayToFirstSample(benchmark::State& state) {
    std::unique_ptr<platform::Sdl2Backend> backend = bench::realBackend(state);
    if (!backend) return;
    if (!backend->audio().audible()) {
        state.SkipWithError("no audio device");
        return;
    }
    platform::EventLoop loop(*backend);
    auto file = std::filesystem::temp_directory_path() / "zoo bench latency.wav";
    {
        std::vector<double> s(22050, 0.25);
        auto bytes = media::encodeWav(s, 1, 22050, 16);
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
    }
    media::MciDevice dev(loop, {}, nullptr, [](const std::string& p) { return p; });
    dev.open(media::DeviceKind::WaveAudio, file.string(), media::NotifyFlag::Unset);
    const double bufferMs = 1000.0 * backend->audio().bufferFrames() / backend->audio().sampleRate();
    double worst = 0, sum = 0;
    int n = 0, phase = 0;
    for (auto _ : state) {
        std::int64_t t0 = steadyNs();
        dev.play(0, std::nullopt, media::NotifyFlag::False);
        std::int64_t t1 = 0;
        while ((t1 = media::Mixer::global().firstRenderNs(dev.voice())) == 0)
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        double ms = double(t1 - t0) / 1e6;
        state.SetIterationTime(ms / 1000.0);
        worst = std::max(worst, ms);
        sum += ms;
        ++n;
        // Start the next play at another point of the callback's period: each wait
        // above ended just after a callback, so step through the whole buffer.
        phase = (phase + 7919) % static_cast<int>(bufferMs * 1000);
        std::this_thread::sleep_for(std::chrono::microseconds(phase));
    }
    dev.close(media::NotifyFlag::Unset);
    std::filesystem::remove(file);
    state.counters["latency_mean_ms"] = n ? sum / n : 0;
    state.counters["latency_worst_ms"] = worst;
    state.counters["buffer_ms"] = bufferMs;
    state.counters["worst_over_buffer"] = worst / bufferMs;
}
BENCHMARK(BM_PlayToFirstSample)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
