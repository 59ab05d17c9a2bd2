// The exercises, headless in virtual time: for each, from the map into a pavilion
// whose game it is, the guide, "HRA", one round solved and checked, the praise screen
// to its end, and back to the map. Reports the wall time against the program time
// (the entrances, the praise screens), and the CPU time, which a busy machine does
// not stretch. Goal: at least 100x faster than real time.
// Needs the sample content tree ($ZOO_BINARY_DIR/data, or ./data in the build directory).
#include <benchmark/benchmark.h>
#include <time.h>

#include <chrono>
#include <cstdio>

#include "../tests/games/resitel.h"
#include "../tests/world/prochazka.h"
#include "app/spolecne.h"

namespace {

// CPU time of the whole process (the program's thread included), in ms.
double cpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

// The map's spot of a pavilion whose game, for a child of that class, is the screen.
struct Cil {
    int misto;
    int trida;
    const char* hra;
};
constexpr Cil kCile[] = {
    {13, 3, "frm_hra1"}, {9, 3, "frm_hra2"},  {14, 3, "frm_hra7"}, {10, 3, "frm_hra10"}, {7, 3, "frm_hra12"},
    {4, 3, "frm_hra4"},  {12, 3, "frm_hra8"}, {1, 4, "frm_hra6"},  {2, 4, "frm_hra11"},  {1, 3, "frm_hra14"},
};

void BM_Games(benchmark::State& state) {
    double virtualMs = 0, wallMs = 0, cpu = 0;
    for (auto _ : state) {
        try {
            zoo_test::Prochazka p(640, 480, 3);
            p.na_mapu();
            // Measured from the map on, in both clocks.
            const auto t0 = std::chrono::steady_clock::now();
            const platform::TimeMs v0 = p.d().now();
            const double c0 = cpuMs();
            for (const Cil& c : kCile) {
                auto& d = p.d();
                p.v_programu([&] { zoo::trida_hrace = static_cast<std::uint8_t>(c.trida); });
                p.do_pavilonu(c.misto);
                p.zavolej_pruvodce();
                p.vyber("HRA");
                p.musi([&] { return d.isLoaded(c.hra) && d.screen(c.hra).Visible(); }, 5000, c.hra);
                zoo_test::vyres(d, d.screen(c.hra));
                d.click(static_cast<platform::ui::Widget&>(*d.screen(c.hra).findControl("kralik_cmd")));
                p.cekej_na_bublinu();
                p.vyber("KONTROLA");
                p.musi([&] { return d.isLoaded("frm_bravo"); }, 2000, "no praise screen");
                p.musi([&] { return !d.isLoaded("frm_bravo"); }, 7000, "the praise screen stayed");
                d.click(static_cast<platform::ui::Widget&>(*d.screen(c.hra).findControl("kralik_cmd")));
                p.cekej_na_bublinu();
                p.vyber("MAPA");
                p.musi([&] { return p.mapa().Visible(); }, 5000, "no map after MAPA");
            }
            virtualMs += static_cast<double>(p.d().now() - v0);
            wallMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            cpu += cpuMs() - c0;
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            return;
        }
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["virtual_ms"] = virtualMs / n;
    state.counters["wall_ms"] = wallMs / n;
    state.counters["cpu_ms"] = cpu / n;
    state.counters["ratio"] = virtualMs / wallMs;
    std::printf("ten games: %.0f ms of program time in %.0f ms wall time (%.0f ms CPU): %.0fx faster than real "
                "time (%.0fx by CPU time; goal 100x)\n",
                virtualMs / n, wallMs / n, cpu / n, virtualMs / wallMs, virtualMs / cpu);
}
BENCHMARK(BM_Games)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
