// The hospital, headless in virtual time: every animal given its three medicines,
// the fifteen treated ward by ward with every scene played to its end, the
// thank-you room's eight scenes, then leaving the zoo through the credits to
// their end. Reports the wall time against the virtual time the walk took.
// Goal: at least 100x faster than real time. Needs the sample content tree
// ($ZOO_BINARY_DIR/data, or ./data when run in the build directory).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

#include "support/scenario.h"
#include "walk_clock.h"
#include "app/tabulky/spital.h"
#include "world/frm_spital.h"

namespace {

using zoo_test::Scenario;

void prochazka_spitalem(Scenario& p) {
    p.inProgram([] {
        for (const auto& pac : zoo::tabulky::kPacienti)
            for (int i = 0; i < 3; ++i) {
                std::string z(pac.zvire);
                zoo::udel_lek(z);
            }
    });
    auto spital = [&]() -> zoo::frm_spital& { return p.driver().screen<zoo::frm_spital>(); };
    // Event by event: the scenes' steps and the credits' ticks are what moves time.
    auto az = [&](const std::function<bool()>& pred, platform::TimeMs timeout, const char* co) {
        if (!p.driver().runUntil(pred, timeout)) throw zoo_test::Stuck(std::string("the walk got stuck: ") + co);
    };
    auto klidny = [&] { return !spital().scena_hraje() && p.inputOn(); };
    p.clickSpot(zoo::kMistoSpital);
    p.reach([&] { return p.driver().isLoaded("frm_spital") && spital().Visible() && klidny(); }, 5000, "no hospital");
    auto slovo = [&](const std::string& s) {
        p.driver().click(spital().maskovany_kralik);
        p.waitForBubble();
        p.choose(s);
        az([&] { return spital().Visible() && klidny(); }, 60000, "the hospital never settled");
    };
    for (int r = 1; r <= 3; ++r) {
        for (int j = 1; j <= 5; ++j) slovo(std::string(zoo::tabulky::pacient(r, j).slovo));
        if (r < 3) slovo("DALPOKOJ");
    }
    if (spital().Tag() != "4") throw zoo_test::Stuck("no thank-you room after the last treatment");
    for (int i = 0; i < 8; ++i) {
        p.driver().click(spital().aktivni(i));
        if (i < 7) az([&] { return klidny(); }, 60000, "a thank-you scene never ended");
    }
    p.waitForBubble();
    p.choose("MAPA");
    p.reach([&] { return p.screen<zoo::frm_planek>().Visible(); }, 5000, "no map after the thank-you room");
    p.clickSpot(zoo::kMistoKralik);
    p.waitForBubble();
    p.choose("KONEC");
    p.driver().answer(platform::ui::vbYes);
    az([&] { return p.driver().ended(); }, 200000, "the credits never ended");
}

void BM_Hospital(benchmark::State& state) {
    bench::timeWalks(state, "hospital", 100, [](bench::WalkClock& clock) {
        Scenario p;
        p.addPlayer("Eva", 2, 3);
        p.toMap();
        clock.measure(p.driver(), [&] { prochazka_spitalem(p); });
    });
}
BENCHMARK(BM_Hospital)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
