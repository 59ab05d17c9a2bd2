// The main road, headless in virtual time: the intro, the player list, the map, all
// fifteen pavilions with the doctor scene and the guide called in each, back to the
// map every time. Reports the wall time against the virtual time the walk took (the
// waits the program asks for: intro, doctor scenes, the guide's entrances).
// Goal: at least 50x faster than real time. Needs the sample content tree
// ($ZOO_BINARY_DIR/data, or ./data when run in the build directory).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

#include "support/scenario.h"

namespace {

void BM_MainRoad(benchmark::State& state) {
    double virtualMs = 0, wallMs = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        try {
            zoo_test::Scenario s;
            s.addPlayer("Eva", 2, 3);
            const platform::TimeMs v0 = s.driver().now();
            s.toMap();
            for (int i = 0; i < 15; ++i) {
                s.toPavilion(i);
                s.callGuide(s.screen<zoo::frm_animace>().kralik_cmd);
                s.choose("MAPA");
                s.waitForScreen("frm_planek");
            }
            virtualMs += static_cast<double>(s.driver().now() - v0);
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            return;
        }
        wallMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["virtual_ms"] = virtualMs / n;
    state.counters["wall_ms"] = wallMs / n;
    state.counters["ratio"] = virtualMs / wallMs;
    std::printf("main road: %.0f ms of program time in %.0f ms wall time: %.0fx faster than real time (goal 50x)\n",
                virtualMs / n, wallMs / n, virtualMs / wallMs);
}
BENCHMARK(BM_MainRoad)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
