// The hospital, headless in virtual time: every animal given its three medicines,
// the fifteen treated ward by ward with every scene played to its end, the
// thank-you room's eight scenes, then leaving the zoo through the credits to
// their end. Reports the wall time against the virtual time the walk took.
// Goal: at least 100x faster than real time. Needs the sample content tree
// ($ZOO_BINARY_DIR/data, or ./data when run in the build directory).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

#include "../tests/world/prochazka.h"
#include "app/tabulky/spital.h"
#include "world/frm_spital.h"

namespace {

using zoo_test::Prochazka;

void prochazka_spitalem(Prochazka& p) {
    p.v_programu([] {
        for (const auto& pac : zoo::tabulky::kPacienti)
            for (int i = 0; i < 3; ++i) {
                std::string z(pac.zvire);
                zoo::udel_lek(z);
            }
    });
    auto spital = [&]() -> zoo::frm_spital& { return p.d().screen<zoo::frm_spital>(); };
    // Event by event: the scenes' steps and the credits' ticks are what moves time.
    auto az = [&](const std::function<bool()>& pred, platform::TimeMs timeout, const char* co) {
        if (!p.d().runUntil(pred, timeout)) throw zoo_test::Zaseknuti(std::string("the walk got stuck: ") + co);
    };
    auto klidny = [&] { return !spital().scena_hraje() && p.vstup(); };
    p.klikni_misto(zoo::kMistoSpital);
    p.musi([&] { return p.d().isLoaded("frm_spital") && spital().Visible() && klidny(); }, 5000, "no hospital");
    auto slovo = [&](const std::string& s) {
        p.d().click(spital().maskovany_kralik);
        p.cekej_na_bublinu();
        p.vyber(s);
        az([&] { return spital().Visible() && klidny(); }, 60000, "the hospital never settled");
    };
    for (int r = 1; r <= 3; ++r) {
        for (int j = 1; j <= 5; ++j) slovo(std::string(zoo::tabulky::pacient(r, j).slovo));
        if (r < 3) slovo("DALPOKOJ");
    }
    if (spital().Tag() != "4") throw zoo_test::Zaseknuti("no thank-you room after the last treatment");
    for (int i = 0; i < 8; ++i) {
        p.d().click(spital().aktivni(i));
        if (i < 7) az([&] { return klidny(); }, 60000, "a thank-you scene never ended");
    }
    p.cekej_na_bublinu();
    p.vyber("MAPA");
    p.musi([&] { return p.mapa().Visible(); }, 5000, "no map after the thank-you room");
    p.klikni_misto(zoo::kMistoKralik);
    p.cekej_na_bublinu();
    p.vyber("KONEC");
    p.d().answer(platform::ui::vbYes);
    az([&] { return p.d().ended(); }, 200000, "the credits never ended");
}

void BM_Hospital(benchmark::State& state) {
    double virtualMs = 0, wallMs = 0;
    for (auto _ : state) {
        try {
            Prochazka p;
            p.na_mapu();
            const platform::TimeMs v0 = p.d().now();
            const auto t0 = std::chrono::steady_clock::now();
            prochazka_spitalem(p);
            wallMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            virtualMs += static_cast<double>(p.d().now() - v0);
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            return;
        }
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["virtual_ms"] = virtualMs / n;
    state.counters["wall_ms"] = wallMs / n;
    state.counters["ratio"] = virtualMs / wallMs;
    std::printf("hospital: %.0f ms of program time in %.0f ms wall time: %.0fx faster than real time (goal 100x)\n",
                virtualMs / n, wallMs / n, virtualMs / wallMs);
}
BENCHMARK(BM_Hospital)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
