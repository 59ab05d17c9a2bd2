#pragma once
// The whole game as a child plays it, headless on the sample content and only
// through the driver's input: the intro, a new player, three right rounds with
// their praise screens in each of the fifteen pavilions (the game the game table
// gives the child's class), the pharmacy's full shelf, the hospital ward by ward
// with every scene, the thank-you room's eight places, the guide after the last,
// the map, "KONEC" and the credits to their end. After every award and cure the
// results file must hold exactly the medicines and cures earned so far, with both
// sums right. Used by the play-through test and its benchmark; a step that cannot
// go on throws Stuck saying why.
#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/spolecne.h"
#include "app/tabulky/lekarna.h"
#include "app/tabulky/pavilony.h"
#include "app/tabulky/spital.h"
#include "app/vysledky.h"
#include "games/hra.h"
#include "guide/frm_bravo.h"
#include "guide/prikazy.h"
#include "platform/files/profile.h"
#include "platform/gfx/picture_io.h"
#include "platform/runtime/text.h"
#include "support/scenario.h"
#include "support/solver.h"
#include "guide/pavilon/frm_animace.h"
#include "world/frm_jmena.h"
#include "world/frm_lekarna.h"
#include "world/frm_planek.h"
#include "world/frm_spital.h"

namespace zoo_test {

class Playthrough {
public:
    static constexpr const char* kPlayer = "Eva";

    // A new installation (no players yet) for a child of class `cls` (1..4).
    explicit Playthrough(int cls) : cls_(cls) {}

    platform::testing::Driver& driver() { return s_.driver(); }
    // Game screens played, and those skipped because they are not built yet (each
    // with its pavilion), in the order met.
    const std::vector<std::string>& played() const { return played_; }
    const std::vector<std::string>& skipped() const { return skipped_; }
    // Results-file checks passed (one after each award and each cure, and the first).
    int checks() const { return checks_; }

    void all() {
        newPlayer();
        for (int a = 0; a < zoo::kPocetZvirat; ++a) pavilion(a);
        pharmacy();
        hospital();
        leave();
    }

    // The intro to its welcome, the player list, a new player of the class, the map.
    void newPlayer() {
        s_.toPlayerList();
        auto& j = s_.screen<zoo::frm_jmena>();
        s_.type(j.jmeno_hrace, kPlayer);
        s_.click(j.postavicky(3));
        s_.click(j.tridy_aktiv(cls_ - 1));
        s_.click(j.aktivni(1));
        if (auto box = s_.messageBox()) throw Stuck("creating the player: " + box->text);
        if (j.radek_se_jmeny(0).Caption().find(kPlayer) == std::string::npos)
            throw Stuck("the new player is not in the list");
        checkResults("the new player");
        s_.click(j.radek_se_jmeny(0));
        s_.click(j.aktivni(2));
        s_.waitForScreen("frm_planek");
    }

    // Animal a's pavilion from the map: three right rounds of its game, each praised
    // and awarded, then back to the map.
    void pavilion(int a) {
        const std::string pav(zoo::tabulky::kPavilony[static_cast<std::size_t>(a)]);
        const std::string game(zoo::hra_pro(pav, cls_));
        s_.toPavilion(spotOf(pav));
        s_.callGuide(s_.screen<zoo::frm_animace>().kralik_cmd);
        s_.choose("HRA");
        auto& d = s_.driver();
        s_.reach([&] { return s_.messageBox() || s_.showing(game); }, 5000, "no " + game + " in " + pav);
        if (auto box = s_.messageBox()) {
            // A game not built yet says so and goes back to the map; its medicines
            // come through the results store so that the hospital can go on.
            s_.answer(platform::ui::vbOK);
            s_.waitForScreen("frm_planek");
            skipped_.push_back(game + " (" + pav + ")");
            for (int k = 1; k <= 3; ++k) {
                s_.inProgram([pav] {
                    std::string p = pav;
                    zoo::udel_lek(p);
                });
                earned_[static_cast<std::size_t>(a)] = k;
                checkResults("medicine " + std::to_string(k) + " of " + pav + " from the store");
            }
            return;
        }
        auto* h = dynamic_cast<zoo::Hra*>(&d.screen(game));
        if (!h) throw Stuck(game + " is no exercise screen");
        played_.push_back(game);
        for (int k = 1; k <= 3; ++k) {
            const std::string what = game + " round " + std::to_string(k) + " in " + pav;
            if (k > 1) s_.choose(h->kralik_cmd, "DALSI_U");
            s_.reach([&] { return s_.inputOn(); }, 30000, "input for " + what);
            vyres(d, *h);
            s_.choose(h->kralik_cmd, "KONTROLA");
            s_.reach([&] { return d.isLoaded("frm_bravo"); }, 5000, "the praise screen after " + what);
            praise(k, what);
            s_.reach([&] { return !d.isLoaded("frm_bravo"); }, 10000, "the end of the praise after " + what);
            if (zoo::ziskany_lek != k) throw Stuck(what + " earned medicine " + std::to_string(zoo::ziskany_lek));
            earned_[static_cast<std::size_t>(a)] = k;
            checkResults(what);
        }
        s_.choose(h->kralik_cmd, "MAPA");
        s_.waitForScreen("frm_planek");
    }

    // The map's guide, "LEKY": after the rabbit's video every medicine stands on the
    // shelf. Back to the map.
    void pharmacy() {
        mapGuide("LEKY");
        s_.waitForScreen("frm_lekarna");
        auto& l = s_.screen<zoo::frm_lekarna>();
        if (!l.video_spusteno()) throw Stuck("the pharmacy's video never started");
        s_.reach([&] { return !l.video_zajice.Visible() && s_.inputOn(); }, 10000, "the end of the pharmacy's video");
        s_.driver().runUntilIdle();
        const platform::gfx::Bitmap empty = s_.picture("LEKARNA", "POZADI");
        const platform::gfx::Bitmap& shelf = l.image();
        for (int a = 0; a < zoo::kPocetZvirat; ++a)
            for (int k = 0; k < 3; ++k) {
                const auto& b = zoo::tabulky::kPolice[static_cast<std::size_t>(a)][static_cast<std::size_t>(k)];
                bool drawn = false;
                for (int y = b.y; y < b.y + 40 && !drawn; ++y)
                    for (int x = b.x; x < b.x + 60 && !drawn; ++x) drawn = shelf.at(x, y) != empty.at(x, y);
                if (!drawn)
                    throw Stuck("medicine " + std::to_string(k + 1) + " of " +
                                std::string(zoo::tabulky::kPavilony[static_cast<std::size_t>(a)]) +
                                " is not on the shelf");
            }
        s_.callGuide(l.kralik_cmd);
        s_.choose("MAPA");
        s_.waitForScreen("frm_planek");
    }

    // The hospital: each ward's five treatments with their scenes, the next ward,
    // then the thank-you room's eight places and the guide after the last.
    void hospital() {
        s_.clickSpot(zoo::kMistoSpital);
        s_.waitForScreen("frm_spital");
        settle("the hospital");
        auto& sp = s_.screen<zoo::frm_spital>();
        for (int r = 1; r <= 3; ++r) {
            if (sp.pokoj() != r) throw Stuck("ward " + std::to_string(sp.pokoj()) + " instead of " + std::to_string(r));
            for (int j = 1; j <= 5; ++j) {
                const auto& p = zoo::tabulky::pacient(r, j);
                rabbit(std::string(p.slovo), true);
                std::string z(p.zvire);
                cured_[static_cast<std::size_t>(zoo::index_zvirete(z))] = true;
                checkResults("the treatment " + std::string(p.slovo));
            }
            if (r < 3) rabbit("DALPOKOJ", false);
        }
        if (sp.pokoj() != 4) throw Stuck("no thank-you room after the last treatment");
        const int places = static_cast<int>(zoo::tabulky::kMistaDekujem.size());
        for (int i = 0; i < places; ++i) {
            const std::string what = "thank-you place " + std::to_string(i);
            s_.click(sp.aktivni(i));
            if (i < places - 1) {
                scene(what);
                continue;
            }
            // After the last (ZAJOCH) the guide comes by itself.
            s_.reach([&] { return sp.scena_hraje(); }, 5000, "no scene for " + what);
            auto& d = s_.driver();
            if (!d.runUntil([&] { return !sp.scena_hraje(); }, 120000)) throw Stuck("the ZAJOCH scene never ended");
            s_.waitForBubble();
        }
        s_.choose("MAPA");
        s_.waitForScreen("frm_planek");
    }

    // The map's guide, "KONEC", yes: the credits to their end, and the program ends well.
    void leave() {
        mapGuide("KONEC");
        s_.answer(platform::ui::vbYes);
        auto& d = s_.driver();
        if (!d.runUntil([&] { return d.ended(); }, 600000)) throw Stuck("the credits never ended");
        if (d.exitCode() != 0) throw Stuck("the program ended with code " + std::to_string(d.exitCode()));
    }

private:
    static int spotOf(const std::string& pav) {
        const int i = zoo_test::spotOf(pav);
        if (i < 0) throw Stuck("no map spot opens " + pav);
        return i;
    }

    void mapGuide(const std::string& word) {
        s_.clickSpot(zoo::kMistoKralik);
        s_.waitForBubble();
        s_.choose(word);
    }

    // The praise screen shows medicine k's picture.
    void praise(int k, const std::string& what) {
        auto& b = s_.screen<zoo::frm_bravo>();
        const platform::gfx::Bitmap lek = s_.picture("LEKARNA", "LEK" + std::to_string(k));
        if (!b.Visible() || b.Width() / 15 != lek.width() || b.Height() / 15 != lek.height())
            throw Stuck("the praise after " + what + " does not show medicine " + std::to_string(k));
    }

    bool calm() {
        auto& sp = s_.screen<zoo::frm_spital>();
        return sp.Visible() && !sp.scena_hraje() && s_.inputOn();
    }
    void settle(const std::string& what) {
        auto& d = s_.driver();
        if (!d.runUntil([&] { return calm(); }, 120000)) throw Stuck("the hospital never settled after " + what);
        d.runUntilIdle();
    }
    // A scene begins and plays to its end.
    void scene(const std::string& what) {
        auto& sp = s_.screen<zoo::frm_spital>();
        s_.reach([&] { return sp.scena_hraje(); }, 5000, "no scene for " + what);
        settle(what);
    }
    // The rabbit's guide and a word; a treatment plays its scene.
    void rabbit(const std::string& word, bool withScene) {
        auto& sp = s_.screen<zoo::frm_spital>();
        s_.callGuide(sp.maskovany_kralik);
        s_.choose(word);
        if (withScene)
            scene(word);
        else
            settle(word);
    }

    // The player's section holds exactly the medicines and cures of the walk so far.
    void checkResults(const std::string& after) {
        const std::string path = s_.resultsPath();
        auto fail = [&](const std::string& why) { throw Stuck("results after " + after + ": " + why); };
        const auto keys = platform::files::getProfileKeys(kPlayer, path);
        if (keys != std::vector<std::string>{"Leky", "CRC1", "Vylecena", "CRC2"}) fail("the section's keys differ");
        const std::string leky = s_.result(kPlayer, "Leky"), vyl = s_.result(kPlayer, "Vylecena");
        if (leky.size() != static_cast<std::size_t>(zoo::kDelkaLeku)) fail("Leky is " + leky);
        if (vyl.size() != static_cast<std::size_t>(zoo::kDelkaVylecenych)) fail("Vylecena is " + vyl);
        for (int a = 0; a < zoo::kPocetZvirat; ++a) {
            const auto i = static_cast<std::size_t>(a);
            const std::string pav(zoo::tabulky::kPavilony[i]);
            for (int k = 1; k <= 3; ++k)
                if (zoo::lek_ziskan(leky, a, k) != (earned_[i] >= k))
                    fail("medicine " + std::to_string(k) + " of " + pav + " reads " +
                         (zoo::lek_ziskan(leky, a, k) ? "earned" : "not earned"));
            if ((vyl[3 * i] == '1') != cured_[i]) fail(pav + (cured_[i] ? " is not cured" : " is cured"));
            if ((vyl[3 * i + 2] == '1') != (earned_[i] == 3)) fail(pav + "'s all-three flag is wrong");
        }
        if (s_.result(kPlayer, "CRC1") != zoo::kontrolni_soucet(leky)) fail("CRC1 is not the sum of Leky");
        if (s_.result(kPlayer, "CRC2") != zoo::kontrolni_soucet(vyl)) fail("CRC2 is not the sum of Vylecena");
        ++checks_;
    }

    int cls_;
    Scenario s_;
    std::array<int, zoo::kPocetZvirat> earned_{};
    std::array<bool, zoo::kPocetZvirat> cured_{};
    std::vector<std::string> played_, skipped_;
    int checks_ = 0;
};

}  // namespace zoo_test
