#pragma once
// The drag-and-mark five on the sample content (the exercises' walk, hry.h): where
// each is played, and what their tests need besides.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/tabulky/planek.h"
#include "app/vysledky.h"
#include "games/hry.h"
#include "guide/prikazy.h"
#include "support/solver_drag.h"
#include "platform/ui/message_box.h"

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
                for (int m = 0; m < zoo::tabulky::kPocetMist; ++m)
                    if (const char* p = zoo::tabulky::kMistaPlanku[static_cast<std::size_t>(m)].pavilon; p && r.pavilon == p)
                        return {m, trida, hra};
    return {-1, 0, hra};
}
inline constexpr Kde kHra3 = kde("frm_hra3"), kHra5 = kde("frm_hra5"), kHra9 = kde("frm_hra9"),
                     kHra13 = kde("frm_hra13"), kHra15 = kde("frm_hra15");
static_assert(kHra3.misto >= 0 && kHra5.misto >= 0 && kHra9.misto >= 0 && kHra13.misto >= 0 && kHra15.misto >= 0,
              "a drag game no pavilion gives");

class DragHry : public Hry {
protected:
    // The pavilion of `k`, the guide, "HRA": the game on screen.
    template <class T>
    T& otevri_hru(const Kde& k) {
        return dynamic_cast<T&>(otevri(k.misto, k.hra));
    }
    template <class T>
    T& hraj(const Kde& k) {
        zacni(k.trida);
        return otevri_hru<T>(k);
    }
    int leky_pavilonu() {
        int n = 0;
        p().inProgram([&] { n = zoo::pocet_leku(zoo::index_zvirete(zoo::aktualni_pavilon)); });
        return n;
    }
    // KONTROLA on a round right in every row: the praise screen, then the round again.
    void pochvala(zoo::Hra& h) {
        zvol(h, "KONTROLA");
        for (int i = 0; i < h.popis().radku; ++i) EXPECT_FALSE(h.vykricnik(i).Visible()) << "row " << i;
        ASSERT_TRUE(d().isLoaded("frm_bravo"));
        d().advance(6100);
        EXPECT_FALSE(d().isLoaded("frm_bravo"));
        EXPECT_EQ(leky_pavilonu(), 1);
    }
    // The rows whose marks show.
    std::vector<int> znacky(zoo::Hra& h) {
        std::vector<int> v;
        for (int i = 0; i < h.popis().radku; ++i)
            if (h.vykricnik(i).Visible()) v.push_back(i);
        return v;
    }
    // HRA in the pavilion of `k` (the walk begun) with its data as written: the error
    // naming the file, back in the pavilion.
    void nepouzitelna(const Kde& k, const std::string& soubor) {
        p().toPavilion(k.misto);
        p().callGuide();
        p().choose("HRA");
        ASSERT_TRUE(d().runUntil([&] { return d().messageBox().has_value(); }, 2000));
        const platform::ui::MessageBoxInfo m = *d().messageBox();
        EXPECT_EQ(m.title, "Error");
        EXPECT_EQ(m.icon, platform::ui::vbCritical);
        EXPECT_NE(m.text.find(soubor), std::string::npos) << m.text;
        d().answer(platform::ui::vbOK);
        EXPECT_FALSE(d().isLoaded(k.hra));
        EXPECT_TRUE(p().waitFor([&] { return d().isLoaded("frm_animace") && p().screen<zoo::frm_animace>().Visible(); }, 2000, 10));
    }
    // The pixel of the screen at (x, y) of a control.
    platform::gfx::Color bod(const platform::ui::Widget& w, int x, int y) {
        const auto r = d().screenRect(w);
        return d().pixel(r.x + x, r.y + y);
    }
};

}  // namespace zoo_test
