#pragma once
// The exercises on the sample content: a scenario with what a child's play
// needs besides the harness's verbs: a new walk on the map, a pavilion's game
// opened, the sounds the shared player played, the medicines stored, the rows
// marked.
#include <gtest/gtest.h>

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
#include "support/unusable_data.h"

namespace zoo_test {

// Spots of the map where the tests play, from the map's table.
inline constexpr int kZirafy = spotOf("\\zirafy"), kPstrosi = spotOf("\\pstrosi"), kLvi = spotOf("\\lvi"),
                     kMedvedi = spotOf("\\medvedi"), kKlokani = spotOf("\\klokani"), kOpice = spotOf("\\opice"),
                     kZebry = spotOf("\\zebry"), kRyby = spotOf("\\ryby"), kSloni = spotOf("\\sloni");
static_assert(kZirafy >= 0 && kPstrosi >= 0 && kLvi >= 0 && kMedvedi >= 0 && kKlokani >= 0 && kOpice >= 0 &&
                  kZebry >= 0 && kRyby >= 0 && kSloni >= 0,
              "a pavilion off the map");

class ExerciseTest : public ::testing::Test {
protected:
    // A new walk for a child of class `cls`, on the map; a walk before it ends first.
    void startOnMap(int cls = 2) {
        p_.reset();
        try {
            p_ = std::make_unique<Scenario>();
            p_->addPlayer("Eva", cls, 3);
            p_->toMap();
        } catch (const Stuck& e) {
            FAIL() << e.what();
        }
    }
    Scenario& p() { return *p_; }
    platform::testing::Driver& d() { return p_->driver(); }

    // The pavilion of map spot `spot`, the guide, "HRA": the game `name` on screen.
    zoo::Hra& openGame(int spot, const std::string& name) {
        p_->toPavilion(spot);
        p_->callGuide();
        p_->choose("HRA");
        p_->reach([&] { return d().isLoaded(name) && d().screen(name).Visible(); }, 5000, "the game never came");
        return dynamic_cast<zoo::Hra&>(d().screen(name));
    }
    template <class T>
    T& openGame(int spot, const std::string& name) {
        return dynamic_cast<T&>(openGame(spot, name));
    }

    // Every sound the shared player finished or had cut, from now on.
    void listen() {
        sounds_.clear();
        auto& mmc = p_->screen<zoo::frm_planek>().MMControl1;
        mmc.onDone = [this, &mmc](int code) { sounds_.push_back(mmc.FileName() + " " + std::to_string(code)); };
    }
    // How often `ending` (such as "\OTAZKY\CHYBA.WAV") was played to its end: each
    // play reports its Open and then its end, both successful.
    int heard(const std::string& ending) const {
        auto is = [&](std::size_t i) {
            const std::string& z = sounds_[i];
            return z.size() >= ending.size() + 2 && z.compare(z.size() - ending.size() - 2, ending.size(), ending) == 0 &&
                   z.back() == '1';
        };
        int n = 0;
        for (std::size_t i = 0; i + 1 < sounds_.size(); ++i)
            if (is(i) && is(i + 1) && sounds_[i] == sounds_[i + 1]) {
                ++n;
                ++i;
            }
        return n;
    }
    // The file the shared player has open.
    std::string playing() { return p_->screen<zoo::frm_planek>().MMControl1.FileName(); }

    // The medicines of animal `a` (0..14) in the results store.
    int medicines(int a) {
        int n = 0;
        p_->inProgram([&] { n = zoo::pocet_leku(a); });
        return n;
    }
    // The rows whose marks show.
    static std::vector<int> marked(zoo::Hra& h) {
        std::vector<int> v;
        for (int i = 0; i < h.popis().radku; ++i)
            if (h.vykricnik(i).Visible()) v.push_back(i);
        return v;
    }

    std::unique_ptr<Scenario> p_;
    std::vector<std::string> sounds_;
};

}  // namespace zoo_test
