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
#include "walk_clock.h"

namespace {

void BM_PlayThrough(benchmark::State& state) {
    const int cls = static_cast<int>(state.range(0));
    const bool walked = bench::timeWalks(state, "play-through, class " + std::to_string(cls), 100,
                                         [cls](bench::WalkClock& clock) {
                                             zoo_test::Playthrough walk(cls);
                                             clock.measure(walk.driver(), [&] { walk.all(); });
                                         });
    if (!walked) return;
    state.counters["peak_rss_mb"] = bench::WalkClock::peakMb();
    std::printf("play-through, class %d: peak RSS %.1f MB (goal at most 150 MB)\n", cls, bench::WalkClock::peakMb());
}
BENCHMARK(BM_PlayThrough)->DenseRange(1, 4)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
