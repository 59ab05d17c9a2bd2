#pragma once
// The typed games on the sample content: a walk with what a child's play needs:
// open a pavilion's game, call the guide from it, choose a word, hear what the
// shared sound player plays, replace a data file in the walk's own tree.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/spolecne.h"
#include "games/hra.h"
#include "platform/media/media_player.h"
#include "platform/ui/message_box.h"
#include "world/prochazka.h"

namespace zoo_test {

// Spots of the map (index into the map's table).
inline constexpr int kLachtani = 0, kOpice = 1, kZebry = 2, kRyby = 4, kSloni = 12;

class PsaneHry : public ::testing::Test {
protected:
    // A walk for a child of `trida`, on the map (a walk before it ends first).
    void zacni(int trida) {
        p_.reset();
        try {
            p_ = std::make_unique<Prochazka>(640, 480, trida);
            p_->na_mapu();
        } catch (const Zaseknuti& e) {
            FAIL() << e.what();
        }
    }
    Prochazka& p() { return *p_; }
    platform::testing::Driver& d() { return p_->d(); }

    // The pavilion of map spot `misto`, the guide, "HRA": the game `jmeno` on screen.
    template <class T>
    T& otevri(int misto, const std::string& jmeno) {
        p_->do_pavilonu(misto);
        p_->zavolej_pruvodce();
        p_->vyber("HRA");
        p_->musi([&] { return d().isLoaded(jmeno) && d().screen(jmeno).Visible(); }, 5000, "the game never came");
        return dynamic_cast<T&>(d().screen(jmeno));
    }
    // The guide called from the game's icon, its bubble on screen.
    void pruvodce(zoo::Hra& h) {
        d().click(h.kralik_cmd);
        p_->cekej_na_bublinu();
    }
    // The guide called and `slovo` chosen; back in the game once it has acted.
    void zvol(zoo::Hra& h, const std::string& slovo) {
        pruvodce(h);
        p_->vyber(slovo);
        d().runUntilIdle();
    }
    // HRA in a pavilion whose data cannot make a round: the message box names the file.
    void nepouzitelna(int misto, const std::string& jmeno, const std::string& soubor) {
        SCOPED_TRACE(soubor);
        p_->do_pavilonu(misto);
        p_->zavolej_pruvodce();
        p_->vyber("HRA");
        ASSERT_TRUE(d().runUntil([&] { return d().messageBox().has_value(); }, 2000));
        const platform::ui::MessageBoxInfo m = *d().messageBox();
        EXPECT_EQ(m.title, "Error");
        EXPECT_EQ(m.icon, platform::ui::vbCritical);
        EXPECT_NE(m.text.find(soubor), std::string::npos) << m.text;
        d().answer(platform::ui::vbOK);
        EXPECT_FALSE(d().isLoaded(jmeno));
        EXPECT_TRUE(p_->cekej_na([&] { return d().isLoaded("frm_animace") && p_->pavilon().Visible(); }, 2000));
    }

    // What the shared player has open.
    std::string hraje() { return p_->mapa().MMControl1.FileName(); }
    // The rows whose marks show.
    static std::vector<int> znacky(zoo::Hra& h) {
        std::vector<int> v;
        for (int i = 0; i < h.popis().radku; ++i)
            if (h.vykricnik(i).Visible()) v.push_back(i);
        return v;
    }

    // Writes `obsah` as `soubor` of `slozka` ("HRY", "game14.dat") in the walk's own
    // tree, whose folders otherwise link to the shared sample tree.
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
    void smaz(const std::string& slozka, const std::string& soubor) {
        nahrad(slozka, soubor, "");
        std::filesystem::remove(p_->hd() / slozka / soubor);
    }

    std::unique_ptr<Prochazka> p_;
};

}  // namespace zoo_test
