// The main road, headless in virtual time: the intro, the player list, the map, all
// fifteen pavilions with the doctor scene and the guide called in each, back to the
// map every time. Reports the wall time against the virtual time the walk took (the
// waits the program asks for: intro, doctor scenes, the guide's entrances).
// Goal: at least 50x faster than real time. Needs the sample content tree
// ($ZOO_BINARY_DIR/data, or ./data when run in the build directory).
#include <benchmark/benchmark.h>


#include "support/scenario.h"
#include "walk_clock.h"

namespace {

void BM_MainRoad(benchmark::State& state) {
    bench::timeWalks(state, "main road", 50, [](bench::WalkClock& clock) {
        zoo_test::Scenario s;
        s.addPlayer("Eva", 2, 3);
        clock.measure(s.driver(), [&] {
            s.toMap();
            for (int i = 0; i < 15; ++i) {
                s.toPavilion(i);
                s.callGuide(s.screen<zoo::frm_animace>().kralik_cmd);
                s.choose("MAPA");
                s.waitForScreen("frm_planek");
            }
        });
    });
}
BENCHMARK(BM_MainRoad)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
