// The whole game played through headless in virtual time, as the play-through test
// walks it, for a child of each class: wall time against the program time it covers
// (goal at least 100x faster than real time) and the process's peak memory (goal at
// most 150 MB). Needs the sample content tree ($ZOO_BINARY_DIR/data, or ./data in
// the build directory).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>

#include "../tests/support/playthrough.h"

namespace {

double peakMb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

void BM_PlayThrough(benchmark::State& state) {
    const int cls = static_cast<int>(state.range(0));
    double virtualMs = 0, wallMs = 0;
    for (auto _ : state) {
        try {
            zoo_test::Playthrough walk(cls);
            const platform::TimeMs v0 = walk.driver().now();
            const auto t0 = std::chrono::steady_clock::now();
            walk.all();
            wallMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            virtualMs += static_cast<double>(walk.driver().now() - v0);
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            return;
        }
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["virtual_ms"] = virtualMs / n;
    state.counters["wall_ms"] = wallMs / n;
    state.counters["ratio"] = virtualMs / wallMs;
    state.counters["peak_rss_mb"] = peakMb();
    std::printf("play-through, class %d: %.0f ms of program time in %.0f ms wall time: %.0fx faster than real "
                "time (goal 100x); peak RSS %.1f MB (goal at most 150 MB)\n",
                cls, virtualMs / n, wallMs / n, virtualMs / wallMs, peakMb());
}
BENCHMARK(BM_PlayThrough)->DenseRange(1, 4)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
