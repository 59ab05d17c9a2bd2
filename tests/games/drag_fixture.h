#pragma once
// The drag-and-mark five on the sample content (the exercises' fixture): where
// each is played, and what their tests need besides.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/tabulky/planek.h"
#include "app/vysledky.h"
#include "games/exercise_fixture.h"
#include "guide/prikazy.h"
#include "support/solver_drag.h"

namespace zoo_test {

// Where a game is played: the map spot of the first pavilion the game table gives
// it to, and the class it gives it to there.
struct Kde {
    int misto, trida;
    const char* hra;
};
constexpr Kde kde(const char* hra) {
    for (const zoo::RadekHer& r : zoo::kTabulkaHer)
        for (int trida = 1; trida <= 4; ++trida)
            if (r.hry[static_cast<std::size_t>(trida - 1)] == std::string_view(hra))
                if (const int m = spotOf(r.pavilon); m >= 0) return {m, trida, hra};
    return {-1, 0, hra};
}
inline constexpr Kde kHra3 = kde("frm_hra3"), kHra5 = kde("frm_hra5"), kHra9 = kde("frm_hra9"),
                     kHra13 = kde("frm_hra13"), kHra15 = kde("frm_hra15");
static_assert(kHra3.misto >= 0 && kHra5.misto >= 0 && kHra9.misto >= 0 && kHra13.misto >= 0 && kHra15.misto >= 0,
              "a drag game no pavilion gives");

class DragExerciseTest : public ExerciseTest {
protected:
    // The pavilion of `k`, the guide, "HRA": the game on screen.
    template <class T>
    T& openGame(const Kde& k) {
        return ExerciseTest::openGame<T>(k.misto, k.hra);
    }
    using ExerciseTest::openGame;
    // A new walk for the class of `k`, and its game on screen.
    template <class T>
    T& playGame(const Kde& k) {
        startOnMap(k.trida);
        return openGame<T>(k);
    }
    // The medicines of the pavilion on screen.
    int pavilionMedicines() {
        int n = 0;
        p().inProgram([&] { n = zoo::pocet_leku(zoo::index_zvirete(zoo::aktualni_pavilon)); });
        return n;
    }
    // KONTROLA on a round right in every row: the praise screen, then the round again.
    void expectPraise(zoo::Hra& h) {
        p().choose(h.kralik_cmd, "KONTROLA");
        for (int i = 0; i < h.popis().radku; ++i) EXPECT_FALSE(h.vykricnik(i).Visible()) << "row " << i;
        ASSERT_TRUE(d().isLoaded("frm_bravo"));
        d().advance(6100);
        EXPECT_FALSE(d().isLoaded("frm_bravo"));
        EXPECT_EQ(pavilionMedicines(), 1);
    }
    // The pixel of the screen at (x, y) of a control.
    platform::gfx::Color pixelAt(const platform::ui::Widget& w, int x, int y) {
        const auto r = d().screenRect(w);
        return d().pixel(r.x + x, r.y + y);
    }
};

}  // namespace zoo_test
