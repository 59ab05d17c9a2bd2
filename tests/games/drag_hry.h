#pragma once
// The drag-and-mark five on the sample content, a child's walk through the whole
// program: where each is played, and the steps in and out of them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/vysledky.h"
#include "games/hra.h"
#include "games/resitel_drag.h"
#include "platform/ui/message_box.h"
#include "world/prochazka.h"

namespace zoo_test {

// Map spots of the pavilions, and the class whose game there is the one named.
inline constexpr int kTucnaci = 5, kPtaci = 8, kLachtani = 0, kZelvy = 3, kLvi = 14;
struct Kde {
    int misto, trida;
    const char* hra;
};
inline constexpr Kde kHra3{kTucnaci, 1, "frm_hra3"}, kHra5{kPtaci, 1, "frm_hra5"}, kHra9{kLachtani, 3, "frm_hra9"},
    kHra13{kLvi, 2, "frm_hra13"}, kHra15{kZelvy, 4, "frm_hra15"};

class DragHry : public ::testing::Test {
protected:
    // A walk for a child of class `trida`, on the map.
    void zacni(int trida) {
        try {
            p_ = std::make_unique<Prochazka>(640, 480, trida);
            p_->na_mapu();
        } catch (const Zaseknuti& e) {
            FAIL() << e.what();
        }
    }
    Prochazka& p() { return *p_; }
    platform::testing::Driver& d() { return p_->d(); }

    // The pavilion of `k`, the guide, "HRA": the game on screen.
    template <class T>
    T& otevri(const Kde& k) {
        p_->do_pavilonu(k.misto);
        p_->zavolej_pruvodce();
        p_->vyber("HRA");
        p_->musi([&] { return d().isLoaded(k.hra) && d().screen(k.hra).Visible(); }, 5000, "the game never came");
        return d().screen<T>();
    }
    template <class T>
    T& hraj(const Kde& k) {
        zacni(k.trida);
        return otevri<T>(k);
    }
    // The guide called from the game and `slovo` chosen; back in the game once it acted.
    void zvol(zoo::Hra& h, const std::string& slovo) {
        d().click(h.kralik_cmd);
        p_->cekej_na_bublinu();
        p_->vyber(slovo);
        d().runUntilIdle();
    }
    // Writes `obsah` as `soubor` of `slozka` in the walk's own installation, whose
    // folders otherwise link to the sample tree.
    void nahrad(const std::string& slozka, const std::string& soubor, const std::string& obsah) {
        namespace fs = std::filesystem;
        const fs::path dir = p_->hd() / slozka;
        if (fs::is_symlink(dir)) {
            const fs::path cil = fs::read_symlink(dir);
            fs::remove(dir);
            fs::create_directories(dir);
            for (const auto& e : fs::directory_iterator(cil)) fs::create_symlink(e.path(), dir / e.path().filename());
        }
        fs::remove(dir / soubor);
        std::ofstream(dir / soubor, std::ios::binary) << obsah;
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
    int leky_pavilonu() {
        int n = 0;
        p().v_programu([&] { n = zoo::pocet_leku(zoo::index_zvirete(zoo::aktualni_pavilon)); });
        return n;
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
        p().do_pavilonu(k.misto);
        p().zavolej_pruvodce();
        p().vyber("HRA");
        ASSERT_TRUE(d().runUntil([&] { return d().messageBox().has_value(); }, 2000));
        const platform::ui::MessageBoxInfo m = *d().messageBox();
        EXPECT_EQ(m.title, "Error");
        EXPECT_EQ(m.icon, platform::ui::vbCritical);
        EXPECT_NE(m.text.find(soubor), std::string::npos) << m.text;
        d().answer(platform::ui::vbOK);
        EXPECT_FALSE(d().isLoaded(k.hra));
        EXPECT_TRUE(p().cekej_na([&] { return d().isLoaded("frm_animace") && p().pavilon().Visible(); }, 2000));
    }
    // The pixel of the screen at (x, y) of a control.
    platform::gfx::Color bod(const platform::ui::Widget& w, int x, int y) {
        const auto r = d().screenRect(w);
        return d().pixel(r.x + x, r.y + y);
    }

    std::unique_ptr<Prochazka> p_;
};

}  // namespace zoo_test
