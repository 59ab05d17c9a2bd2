// The drag-and-mark five, headless in virtual time: for each, from the map into its
// pavilion, the guide, "HRA", one round solved and checked, the praise screen to
// its end, and back to the map, for a child of class 4. Reports the wall time against the program
// time (the entrances, the praise screens). Goal: at least 100x faster than real
// time. Then the wall time of one pen stroke and of one move of a dragged symbol.
// Needs the sample content tree ($ZOO_BINARY_DIR/data, or ./data in the build directory).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <stdexcept>

#include "../tests/games/resitel_drag.h"
#include "../tests/world/prochazka.h"

namespace {

// The map's spot of a pavilion whose game, for the child's class, is each one.
struct Cil {
    int misto;
    const char* hra;
};
// For a child of class 4: the drag-and-mark five.
constexpr Cil kCileDrag[] = {{5, "frm_hra3"}, {8, "frm_hra5"}, {0, "frm_hra9"}, {6, "frm_hra13"}, {3, "frm_hra15"}};

void vyres(platform::testing::Driver& d, platform::ui::Form& hra) {
    if (!zoo_test::vyres_drag(d, hra)) throw std::runtime_error("no solver for " + hra.Name());
}

template <std::size_t N>
void hraj(benchmark::State& state, int trida, const Cil (&cile)[N], const char* nazev) {
    double virtualMs = 0, wallMs = 0;
    for (auto _ : state) {
        try {
            zoo_test::Prochazka p(640, 480, trida);
            p.na_mapu();
            // Measured from the map on, in both clocks.
            const auto t0 = std::chrono::steady_clock::now();
            const platform::TimeMs v0 = p.d().now();
            for (const Cil& c : cile) {
                auto& d = p.d();
                p.do_pavilonu(c.misto);
                p.zavolej_pruvodce();
                p.vyber("HRA");
                p.musi([&] { return d.isLoaded(c.hra) && d.screen(c.hra).Visible(); }, 5000, c.hra);
                vyres(d, d.screen(c.hra));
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
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            return;
        }
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["virtual_ms"] = virtualMs / n;
    state.counters["wall_ms"] = wallMs / n;
    state.counters["ratio"] = virtualMs / wallMs;
    std::printf("%s: %.0f ms of program time in %.0f ms wall time: %.0fx faster than real time (goal 100x)\n", nazev,
                virtualMs / n, wallMs / n, virtualMs / wallMs);
}

void BM_DragFive(benchmark::State& state) { hraj(state, 4, kCileDrag, "drag-and-mark five"); }
BENCHMARK(BM_DragFive)->Unit(benchmark::kMillisecond)->Iterations(3);

// One handler's wall time per input, the driver's own steps included (an upper
// bound): a pen stroke or an erasure on a sentence of frm_hra15, and a move of the
// dragged symbol in frm_hra5. Goal: well under a millisecond each.
using Hodiny = std::chrono::steady_clock;

template <class Hra, class Vstup>
void vstupy(benchmark::State& state, const Cil& c, const char* nazev, Vstup&& vstup) {
    try {
        zoo_test::Prochazka p(640, 480, 4);
        p.na_mapu();
        p.do_pavilonu(c.misto);
        p.zavolej_pruvodce();
        p.vyber("HRA");
        auto& d = p.d();
        p.musi([&] { return d.isLoaded(c.hra) && d.screen(c.hra).Visible(); }, 5000, c.hra);
        Hra& h = d.screen<Hra>();
        long n = 0;
        double us = 0;
        // vstup does the input n and returns the wall time of the one to measure.
        for (auto _ : state) us += vstup(d, h, n++);
        std::printf("%s: %.0f us wall time each (goal well under 1000 us)\n", nazev, us / static_cast<double>(n));
        state.counters["us_each"] = us / static_cast<double>(n);
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

template <class F>
double zmer(F&& f) {
    const auto t0 = Hodiny::now();
    f();
    return std::chrono::duration<double, std::micro>(Hodiny::now() - t0).count();
}

void BM_PenStroke(benchmark::State& state) {
    vstupy<zoo::frm_hra15>(state, kCileDrag[4], "pen stroke or erasure", [](auto& d, zoo::frm_hra15& h, long n) {
        // Pen and eraser by turns, so every stroke draws and every erasure erases.
        d.click(n % 2 ? h.smazat : h.nehodi_se);
        d.advance(600);
        const double us = zmer([&] { d.click(h.text_radek(0), 2, -1); });
        d.advance(600);
        return us;
    });
}
BENCHMARK(BM_PenStroke)->Iterations(200);

void BM_SpriteMove(benchmark::State& state) {
    vstupy<zoo::frm_hra5>(state, kCileDrag[1], "symbol sprite move", [](auto& d, zoo::frm_hra5& h, long n) {
        if (n == 0) {
            d.move(h.slabiky_aktiv(0));
            d.press();
        }
        return zmer([&] { d.move(200 + static_cast<int>(n % 200), 200); });
    });
}
BENCHMARK(BM_SpriteMove)->Iterations(2000);

}  // namespace

BENCHMARK_MAIN();
