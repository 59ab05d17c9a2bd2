#pragma once
// The exercises on the sample content: a scenario with what a child's play
// needs: open a pavilion's game, call the guide from it, choose a word, hear what
// the shared sound player played, replace a data file in the walk's own tree.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/spolecne.h"
#include "app/vysledky.h"
#include "games/hra.h"
#include "support/solver.h"
#include "platform/ui/label.h"
#include "support/scenario.h"

namespace zoo_test {

// Spots of the map (index into the map's table).
inline constexpr int kZirafy = 13, kPstrosi = 9, kLvi = 14, kMedvedi = 10, kKlokani = 7;

class Hry : public ::testing::Test {
protected:
    // A walk for a child of `trida`, on the map.
    void zacni(int trida = 2) {
        try {
            p_ = std::make_unique<Scenario>();
            p_->addPlayer("Eva", trida, 3);
            p_->toMap();
        } catch (const Stuck& e) {
            FAIL() << e.what();
        }
    }
    Scenario& p() { return *p_; }
    platform::testing::Driver& d() { return p_->driver(); }
    // Time passes until pred holds, checked every 10 ms; false after timeout ms.
    bool cekej_na(const std::function<bool()>& pred, platform::TimeMs timeout) { return p_->waitFor(pred, timeout, 10); }

    // The pavilion of map spot `misto`, the guide, "HRA": the game `jmeno` on screen.
    zoo::Hra& otevri(int misto, const std::string& jmeno) {
        p_->toPavilion(misto);
        p_->callGuide();
        p_->choose("HRA");
        p_->reach([&] { return d().isLoaded(jmeno) && d().screen(jmeno).Visible(); }, 5000, "the game never came");
        return hra(jmeno);
    }
    zoo::Hra& hra(const std::string& jmeno) { return dynamic_cast<zoo::Hra&>(d().screen(jmeno)); }

    // The guide called from the game's icon, its bubble on screen.
    void pruvodce(zoo::Hra& h) {
        p_->callGuide(h.kralik_cmd);
    }
    // The words the guide offers.
    std::string nabidka() { return p_->screen<zoo::frm_kralik>().Tag(); }
    // The guide called and `slovo` chosen; back in the game once it has acted.
    void zvol(zoo::Hra& h, const std::string& slovo) {
        pruvodce(h);
        p_->choose(slovo);
        d().runUntilIdle();
    }

    // Every sound the shared player finished or had cut, as "file code".
    void poslouchej() {
        zvuky_.clear();
        auto& mmc = p_->screen<zoo::frm_planek>().MMControl1;
        mmc.onDone = [this, &mmc](int kod) { zvuky_.push_back(mmc.FileName() + " " + std::to_string(kod)); };
    }
    // How often `konec` (such as "\OTAZKY\CHYBA.WAV") was played to its end: each
    // play reports its Open and then its end, both successful.
    int slyseno(const std::string& konec) const {
        auto je = [&](std::size_t i) {
            const std::string& z = zvuky_[i];
            return z.size() >= konec.size() + 2 && z.compare(z.size() - konec.size() - 2, konec.size(), konec) == 0 &&
                   z.back() == '1';
        };
        int n = 0;
        for (std::size_t i = 0; i + 1 < zvuky_.size(); ++i)
            if (je(i) && je(i + 1) && zvuky_[i] == zvuky_[i + 1]) {
                ++n;
                ++i;
            }
        return n;
    }
    std::string hraje() { return p_->screen<zoo::frm_planek>().MMControl1.FileName(); }

    std::string vysledky() { return p_->resultsFile(); }
    int leky_zvirete(int a) {
        int n = 0;
        p_->inProgram([&] { n = zoo::pocet_leku(a); });
        return n;
    }

    // Writes `obsah` as `soubor` ("HRY/game1.dat") of the walk's own tree, whose
    // folders otherwise link to the shared sample tree.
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

    std::unique_ptr<Scenario> p_;
    std::vector<std::string> zvuky_;
};

}  // namespace zoo_test
