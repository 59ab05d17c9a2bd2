// The exercises, headless in virtual time: for each, from the map into a pavilion
// whose game it is, the guide, "HRA", one round solved and checked, the praise screen
// to its end, and back to the map. Reports the wall time against the program time
// (the entrances, the praise screens), and the CPU time, which a busy machine does
// not stretch. Goal: at least 100x faster than real time. Then the wall time of one
// pen stroke and of one move of a dragged symbol.
// Needs the sample content tree ($ZOO_BINARY_DIR/data, or ./data in the build directory).
#include <benchmark/benchmark.h>
#include <time.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "../tests/support/solver.h"
#include "app/spolecne.h"
#include "app/tabulky/cviceni.h"
#include "app/tabulky/planek.h"
#include "games/drag/frm_hra15.h"
#include "games/drag/frm_hra5.h"
#include "guide/prikazy.h"
#include "support/scenario.h"
#include "walk_clock.h"

namespace {

// The map's spot of a pavilion whose game, for a child of that class, is the screen.
struct Cil {
    int misto;
    int trida;
    std::string hra;
};

// Every exercise in a pavilion of its own where the game table allows (a pavilion
// praises at most three rounds): for each, the cell whose pavilion is used least.
std::vector<Cil> cile() {
    std::vector<Cil> v;
    std::map<std::string_view, int> pouzito;
    for (const zoo::tabulky::Cviceni& c : zoo::tabulky::kCviceni) {
        const zoo::RadekHer* kde = nullptr;
        int trida = 0;
        for (const zoo::RadekHer& r : zoo::kTabulkaHer)
            for (int t = 1; t <= 4; ++t)
                if (r.hry[static_cast<std::size_t>(t - 1)] == c.obrazovka && (!kde || pouzito[r.pavilon] < pouzito[kde->pavilon])) {
                    kde = &r;
                    trida = t;
                }
        if (!kde) throw std::logic_error(std::string(c.obrazovka) + " is in no pavilion");
        ++pouzito[kde->pavilon];
        for (int m = 0; m < zoo::tabulky::kPocetMist; ++m)
            if (const char* p = zoo::tabulky::kMistaPlanku[static_cast<std::size_t>(m)].pavilon; p && kde->pavilon == p)
                v.push_back({m, trida, std::string(c.obrazovka)});
    }
    return v;
}

Cil cil(std::string_view hra) {
    for (const Cil& c : cile())
        if (c.hra == hra) return c;
    throw std::logic_error("no exercise " + std::string(hra));
}

void BM_Games(benchmark::State& state) {
    bench::timeWalks(state, "fifteen games", 100, [](bench::WalkClock& clock) {
        zoo_test::Scenario p;
        p.addPlayer("Eva", 3, 3);
        p.toMap();
        // Measured from the map on.
        clock.measure(p.driver(), [&] {
            for (const Cil& c : cile()) {
                auto& d = p.driver();
                p.inProgram([&] { zoo::trida_hrace = static_cast<std::uint8_t>(c.trida); });
                p.toPavilion(c.misto);
                p.callGuide();
                p.choose("HRA");
                p.reach([&] { return d.isLoaded(c.hra) && d.screen(c.hra).Visible(); }, 5000, c.hra);
                zoo_test::vyres(d, d.screen(c.hra));
                d.click(static_cast<platform::ui::Widget&>(*d.screen(c.hra).findControl("kralik_cmd")));
                p.waitForBubble();
                p.choose("KONTROLA");
                p.reach([&] { return d.isLoaded("frm_bravo"); }, 2000, "no praise screen");
                p.reach([&] { return !d.isLoaded("frm_bravo"); }, 7000, "the praise screen stayed");
                d.click(static_cast<platform::ui::Widget&>(*d.screen(c.hra).findControl("kralik_cmd")));
                p.waitForBubble();
                p.choose("MAPA");
                p.reach([&] { return p.screen<zoo::frm_planek>().Visible(); }, 5000, "no map after MAPA");
            }
        });
    });
}
BENCHMARK(BM_Games)->Unit(benchmark::kMillisecond)->Iterations(3);

// One handler's wall time per input, the driver's own steps included (an upper
// bound): a pen stroke or an erasure on a sentence of frm_hra15, and a move of the
// dragged symbol in frm_hra5. Goal: well under a millisecond each.
template <class Hra, class Vstup>
void vstupy(benchmark::State& state, const Cil& c, const char* nazev, Vstup&& vstup) {
    try {
        zoo_test::Scenario p;
        p.addPlayer("Eva", c.trida, 3);
        p.toMap();
        p.toPavilion(c.misto);
        p.callGuide();
        p.choose("HRA");
        auto& d = p.driver();
        p.reach([&] { return d.isLoaded(c.hra) && d.screen(c.hra).Visible(); }, 5000, c.hra);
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
    const auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
}

void BM_PenStroke(benchmark::State& state) {
    vstupy<zoo::frm_hra15>(state, cil("frm_hra15"), "pen stroke or erasure", [](auto& d, zoo::frm_hra15& h, long n) {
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
    vstupy<zoo::frm_hra5>(state, cil("frm_hra5"), "symbol sprite move", [](auto& d, zoo::frm_hra5& h, long n) {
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
