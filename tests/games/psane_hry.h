#pragma once
// The typed games on the sample content: the exercises' walk (hry.h) with what
// these tests add: a fresh walk per call, the game as its own class, the rows
// marked, and data that cannot make a round.
#include <string>
#include <vector>

#include "games/hry.h"
#include "platform/ui/message_box.h"

namespace zoo_test {

// Spots of the map (index into the map's table).
inline constexpr int kLachtani = 0, kOpice = 1, kZebry = 2, kRyby = 4, kSloni = 12;

class PsaneHry : public Hry {
protected:
    // A walk for a child of `trida`, on the map; a walk before it ends first.
    void zacni(int trida) {
        p_.reset();
        Hry::zacni(trida);
    }
    // The pavilion of map spot `misto`, the guide, "HRA": the game `jmeno` on screen.
    template <class T>
    T& otevri(int misto, const std::string& jmeno) {
        return dynamic_cast<T&>(Hry::otevri(misto, jmeno));
    }
    // HRA in a pavilion whose data cannot make a round: the message box names the file.
    void nepouzitelna(int misto, const std::string& jmeno, const std::string& soubor) {
        SCOPED_TRACE(soubor);
        p_->toPavilion(misto);
        p_->callGuide();
        p_->choose("HRA");
        ASSERT_TRUE(d().runUntil([&] { return d().messageBox().has_value(); }, 2000));
        const platform::ui::MessageBoxInfo m = *d().messageBox();
        EXPECT_EQ(m.title, "Error");
        EXPECT_EQ(m.icon, platform::ui::vbCritical);
        EXPECT_NE(m.text.find(soubor), std::string::npos) << m.text;
        d().answer(platform::ui::vbOK);
        EXPECT_FALSE(d().isLoaded(jmeno));
        EXPECT_TRUE(p_->waitFor([&] { return d().isLoaded("frm_animace") && p_->screen<zoo::frm_animace>().Visible(); }, 2000, 10));
    }
    // The rows whose marks show.
    static std::vector<int> znacky(zoo::Hra& h) {
        std::vector<int> v;
        for (int i = 0; i < h.popis().radku; ++i)
            if (h.vykricnik(i).Visible()) v.push_back(i);
        return v;
    }
};

}  // namespace zoo_test
