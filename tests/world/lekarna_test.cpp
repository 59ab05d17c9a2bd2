// The pharmacy on the sample content: the rabbit's video, then the shelf of the
// medicines earned, the guide icon, and "NIC" bringing the shelf back as it was.
#include <gtest/gtest.h>

#include "app/tabulky/lekarna.h"
#include "platform/gfx/picture_io.h"
#include "world/frm_lekarna.h"
#include "support/on_the_map.h"

namespace zoo_test {
namespace {

namespace gfx = platform::gfx;
using zoo::frm_lekarna;

class Pharmacy : public OnTheMapTest {
protected:
    void SetUp() override {
        OnTheMapTest::SetUp();
        if (HasFatalFailure()) return;
        prazdna_ = gfx::loadPicture((sampleTree() / "LEKARNA" / "POZADI.16M").string());
    }
    frm_lekarna& lekarna() { return p().driver().screen<frm_lekarna>(); }

    // The map's guide, "LEKY", and the pharmacy with its video over.
    void do_lekarny() {
        p().clickSpot(zoo::kMistoKralik);
        p().waitForBubble();
        p().choose("LEKY");
        ASSERT_TRUE(p().waitFor([&] { return p().driver().isLoaded("frm_lekarna") && lekarna().Visible(); }, 2000, 10));
        ASSERT_TRUE(lekarna().video_spusteno());
        ASSERT_TRUE(p().waitFor([&] { return !lekarna().video_zajice.Visible(); }, 5000, 10));
        p().driver().runUntilIdle();
    }
    // Whether the shelf shows something other than the empty shelf at a place.
    bool lek_na(const zoo::tabulky::Bod& b) {
        const gfx::Bitmap& obraz = lekarna().image();
        for (int y = b.y; y < b.y + 40; ++y)
            for (int x = b.x; x < b.x + 60; ++x)
                if (obraz.at(x, y) != prazdna_.at(x, y)) return true;
        return false;
    }
    int pocet_leku_na_polici() {
        int n = 0;
        for (const auto& zvire : zoo::tabulky::kPolice)
            for (const auto& b : zvire) n += lek_na(b) ? 1 : 0;
        return n;
    }

    gfx::Bitmap prazdna_;
};

TEST_F(Pharmacy, ANewPlayerSeesTheEmptyShelfAfterTheVideo) {
    do_lekarny();
    EXPECT_EQ(pocet_leku_na_polici(), 0);
    // The rabbit's last frame stays where the video played.
    const auto& r = zoo::tabulky::kVideoZajice;
    bool jinak = false;
    for (int y = r.y; y < r.y + r.h && !jinak; y += 4)
        for (int x = r.x; x < r.x + r.w && !jinak; x += 4) jinak = lekarna().image().at(x, y) != prazdna_.at(x, y);
    EXPECT_TRUE(jinak);
}

TEST_F(Pharmacy, EachEarnedMedicineStandsInItsOwnPlace) {
    p().award("\\ZIRAFY", 2);
    p().award("\\ZELVY", 3);
    do_lekarny();
    EXPECT_TRUE(lek_na({262, 49}));
    EXPECT_TRUE(lek_na({222, 124}));
    EXPECT_FALSE(lek_na({294, 120}));
    for (const auto& b : zoo::tabulky::kPolice[14]) EXPECT_TRUE(lek_na(b));
    EXPECT_EQ(pocet_leku_na_polici(), 5);
}

TEST_F(Pharmacy, AGroupWithOnlyItsThirdFlagEarnedShowsTheOintmentAlone) {
    // Giraffes' group: filler, shift 4, flags A+4 (not), A+4 (not), K+4 (earned).
    p().inProgram([] {
        std::string leky = zoo::pocatecni_vysledky().Leky;
        leky.replace(0, 6, std::string("B4EEOB"));
        auto& ini = zoo::vysledky_ini();
        ini.Path(zoo::cesta_hd + "\\VYSLEDKY.DAT");
        ini.Section(zoo::aktualni_hrac);
        ini.Key("Leky");
        ini.Value(leky);
    });
    do_lekarny();
    EXPECT_FALSE(lek_na({262, 49}));
    EXPECT_FALSE(lek_na({222, 124}));
    EXPECT_TRUE(lek_na({294, 120}));
    EXPECT_EQ(pocet_leku_na_polici(), 1);
}

TEST_F(Pharmacy, FlagsPastTheEndOfAShortValueAreNotEarned) {
    p().inProgram([] {
        auto& ini = zoo::vysledky_ini();
        ini.Path(zoo::cesta_hd + "\\VYSLEDKY.DAT");
        ini.Section(zoo::aktualni_hrac);
        ini.Key("Leky");
        ini.Value("B4OO");  // the giraffes' first two earned, the rest cut off
    });
    do_lekarny();
    EXPECT_TRUE(lek_na({262, 49}));
    EXPECT_TRUE(lek_na({222, 124}));
    EXPECT_EQ(pocet_leku_na_polici(), 2);
}

TEST_F(Pharmacy, TheRabbitCallsTheGuideOnlyAfterTheVideoAndNicBringsTheShelfBack) {
    p().award("\\ZIRAFY", 1);
    p().clickSpot(zoo::kMistoKralik);
    p().waitForBubble();
    p().choose("LEKY");
    ASSERT_TRUE(p().waitFor([&] { return p().driver().isLoaded("frm_lekarna") && lekarna().video_zajice.Visible(); }, 2000, 10));
    // While the video plays, the rabbit's label lies under it.
    p().driver().click(p().driver().centre(lekarna().kralik_cmd).x, p().driver().centre(lekarna().kralik_cmd).y);
    EXPECT_TRUE(lekarna().Visible());
    EXPECT_FALSE(p().screen<zoo::frm_kralik>().Visible());
    ASSERT_TRUE(p().waitFor([&] { return !lekarna().video_zajice.Visible(); }, 5000, 10));
    const gfx::Bitmap police = lekarna().image();

    p().driver().click(lekarna().kralik_cmd);
    p().waitForBubble();
    EXPECT_EQ(p().screen<zoo::frm_kralik>().Tag(), "MAPA,NIC");
    EXPECT_EQ(zoo::strana_bubliny, "ZLEVA");
    EXPECT_FALSE(zoo::s_prichodem);
    p().choose("NIC");
    ASSERT_TRUE(p().waitFor([&] { return lekarna().Visible(); }, 2000, 10));
    p().driver().advance(500);
    EXPECT_FALSE(lekarna().video_zajice.Visible());
    EXPECT_TRUE(lekarna().image() == police);
    EXPECT_TRUE(lek_na({262, 49}));

    // MAPA unloads the pharmacy; LEKY again plays the video and builds the shelf anew.
    p().driver().click(lekarna().kralik_cmd);
    p().waitForBubble();
    p().choose("MAPA");
    ASSERT_TRUE(p().waitFor([&] { return p().screen<zoo::frm_planek>().Visible(); }, 2000, 10));
    EXPECT_FALSE(p().driver().isLoaded("frm_lekarna"));
    p().award("\\ZIRAFY", 1);
    do_lekarny();
    EXPECT_TRUE(lek_na({222, 124}));
}

TEST_F(Pharmacy, TheWhistlePlaysOncePerHover) {
    do_lekarny();
    auto& hrac = p().screen<zoo::frm_planek>().MMControl1;
    const auto c = p().driver().centre(lekarna().kralik_cmd);
    p().driver().move(c.x, c.y);
    EXPECT_EQ(lekarna().kralik_cmd.Tag(), "1");
    EXPECT_NE(hrac.FileName().find("piskot"), std::string::npos);
    hrac.setFileName("");
    p().driver().move(c.x + 2, c.y + 2);
    EXPECT_EQ(hrac.FileName(), "");
    p().driver().move(300, 20);  // the shelf's background
    EXPECT_EQ(lekarna().kralik_cmd.Tag(), "0");
    p().driver().move(c.x, c.y);
    EXPECT_NE(hrac.FileName().find("piskot"), std::string::npos);
}

TEST_F(Pharmacy, AVideoThatCannotPlayStillEndsInTheShelf) {
    p().award("\\ZIRAFY", 1);
    // The video in this walk's own tree is replaced by a broken file.
    p().replaceFile("LEKARNA/ZAJIC.16M", "not a video");
    do_lekarny();
    EXPECT_TRUE(lek_na({262, 49}));
    p().driver().click(lekarna().kralik_cmd);
    p().waitForBubble();
    EXPECT_EQ(p().screen<zoo::frm_kralik>().Tag(), "MAPA,NIC");
}

}  // namespace
}  // namespace zoo_test
