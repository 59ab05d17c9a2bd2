// The three heard letters in the real backend: a loudspeaker's three letters, each
// waited for while the message loop runs. Prints the CPU time over the wall time of
// the sequence; goal: at most 1 % (the waits sleep, they never spin). Needs a display
// (run under xvfb-run) and the sample content tree ($ZOO_BINARY_DIR/data, or ./data
// in the build directory).
#include <benchmark/benchmark.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/spolecne.h"
#include "games/typed/frm_hra4.h"
#include "obrazovky.h"
#include "platform/backend/sdl/ttf_fonts.h"
#include "platform/gfx/font.h"
#include "platform/media/media_player.h"
#include "platform/runtime/event_loop.h"
#include "platform/ui/application.h"
#include "real_backend.h"

namespace {

using bench::seconds;

void BM_ThreeLetters(benchmark::State& state) {
    if (!std::filesystem::is_directory(bench::sampleTree() / "HRY")) {
        state.SkipWithError(("no sample content at " + bench::sampleTree().string()).c_str());
        return;
    }
    std::unique_ptr<platform::Sdl2Backend> backend = bench::realBackend(state);
    if (!backend) return;
    platform::gfx::setFontEngine(platform::sdl::makeTtfFontEngine());
    double wall = 0, cpu = 0;
    for (auto _ : state) {
        platform::ui::Application app(*backend);
        zoo::registruj_obrazovky(app.screens());
        zoo::vynuluj_spolecne();
        zoo::cesta_dat = zoo::cesta_hd = bench::sampleTree().string();
        zoo::barevny_rezim = "16M";
        zoo::aktualni_pavilon = "\\ryby";
        app.run([&] {
            auto& h = platform::ui::screens().get<zoo::frm_hra4>();
            h.Show();
            platform::loop().sleepFor(200);
            zoo::sdileny_prehravac().Close();  // the spoken instruction
            const double w0 = seconds(CLOCK_MONOTONIC), c0 = seconds(CLOCK_PROCESS_CPUTIME_ID);
            h.repro_MouseUp(0, platform::ui::kLeftButton, 0, 0, 0);
            wall = seconds(CLOCK_MONOTONIC) - w0;
            cpu = seconds(CLOCK_PROCESS_CPUTIME_ID) - c0;
            platform::ui::End();
        });
        state.counters["cpu_over_wall_percent"] = 100.0 * cpu / wall;
        state.counters["wall_ms"] = 1000.0 * wall;
    }
    std::printf("three heard letters, real backend: %.0f ms wall, CPU/wall = %.3f %% (goal <= 1 %%)\n", 1000.0 * wall,
                100.0 * cpu / wall);
}
BENCHMARK(BM_ThreeLetters)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
