#pragma once
// The drag-and-mark five on the sample content (the exercises' walk, hry.h): where
// each is played, and what their tests need besides.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/vysledky.h"
#include "games/hry.h"
#include "support/solver_drag.h"
#include "platform/ui/message_box.h"

namespace zoo_test {

// Map spots of the pavilions, and the class whose game there is the one named.
inline constexpr int kTucnaci = 5, kPtaci = 8, kLachtani = 0, kZelvy = 3;
struct Kde {
    int misto, trida;
    const char* hra;
};
inline constexpr Kde kHra3{kTucnaci, 1, "frm_hra3"}, kHra5{kPtaci, 1, "frm_hra5"}, kHra9{kLachtani, 3, "frm_hra9"},
    kHra13{kLvi, 2, "frm_hra13"}, kHra15{kZelvy, 4, "frm_hra15"};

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
