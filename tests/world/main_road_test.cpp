// Scenario tests of the main road on the sample content: the child walks the map,
// enters the pavilions, calls the guide there and comes back.
#include <gtest/gtest.h>

#include "platform/gfx/picture_io.h"
#include "platform/ui/desktop.h"
#include "support/scenario.h"

namespace zoo_test {
namespace {

namespace ui = platform::ui;
namespace gfx = platform::gfx;

// A walk of its own: the player "Eva" (class 2) chosen, the map on screen.
class MainRoad : public ::testing::Test {
protected:
    void walk(int w = 640, int h = 480) {
        Scenario::Options o;
        o.screen = {w, h, 24, 1, 15};
        p.reset();
        p = std::make_unique<Scenario>(o);
        p->addPlayer("Eva", 2, 3);
        p->toMap();
    }
    zoo::frm_planek& map() { return p->screen<zoo::frm_planek>(); }
    zoo::frm_animace& pavilion() { return p->screen<zoo::frm_animace>(); }
    zoo::frm_kralik& guide() { return p->screen<zoo::frm_kralik>(); }
    void callGuide() { p->callGuide(pavilion().kralik_cmd); }
    bool within(const std::function<bool()>& pred, platform::TimeMs timeout) { return p->waitFor(pred, timeout, 10); }

    std::unique_ptr<Scenario> p;
};

const char* kSlozky[15] = {"\\LACHTANI", "\\OPICE",  "\\ZEBRY",   "\\ZELVY", "\\RYBY",
                           "\\TUCNACI",  "\\HADI",   "\\KLOKANI", "\\PTACI", "\\PSTROSI",
                           "\\MEDVEDI",  "\\HROSI",  "\\SLONI",   "\\ZIRAFY", "\\LVI"};

TEST_F(MainRoad, EveryPavilionFromItsSpotWithTheDoctorAndTheGuide) {
    walk();
    for (int i = 0; i < 15; ++i) {
        SCOPED_TRACE(kSlozky[i]);
        p->clickSpot(i);
        ASSERT_TRUE(within([&] { return p->driver().isLoaded("frm_animace"); }, 2000));
        EXPECT_EQ(zoo::aktualni_pavilon, kSlozky[i]);  // upper-cased by the load
        EXPECT_FALSE(map().Visible());
        // The doctor scene: input blocked, then restored.
        EXPECT_TRUE(pavilion().doktor_hraje());
        EXPECT_FALSE(p->inputOn());
        EXPECT_FALSE(p->driver().cursorVisible());
        ASSERT_TRUE(within([&] { return !pavilion().doktor_hraje(); }, 5000));
        EXPECT_TRUE(p->inputOn());
        EXPECT_TRUE(p->driver().cursorVisible());

        callGuide();
        EXPECT_EQ(guide().Tag(), "HRA,MAPA,NIC");
        EXPECT_EQ(zoo::strana_bubliny, "ZLEVA");
        EXPECT_TRUE(zoo::s_prichodem);
        EXPECT_FALSE(pavilion().Visible());

        // "NIC": the pavilion comes back as it was, without a second doctor scene.
        if (i == 0) {
            p->choose("NIC");
            ASSERT_TRUE(within([&] { return pavilion().Visible(); }, 2000));
            EXPECT_FALSE(pavilion().doktor_hraje());
            EXPECT_TRUE(p->inputOn());
            callGuide();
        }
        p->choose("MAPA");
        ASSERT_TRUE(within([&] { return map().Visible(); }, 2000));
        EXPECT_FALSE(p->driver().isLoaded("frm_animace"));
    }
}

TEST_F(MainRoad, ACuredAnimalsPavilionComesAlive) {
    walk();
    p->cure("\\zirafy");
    p->toPavilion(spotOf("\\zirafy"));
    auto& pav = pavilion();
    // Its own background (outside the hot spots), the toolbar strip, the description.
    const gfx::Bitmap pozadi = gfx::loadPicture((sampleTree() / "ZIRAFY" / "POZADI.16M").string());
    EXPECT_EQ(p->driver().pixel(pav, 100, 100), pozadi.pixel(100, 100));
    ASSERT_TRUE(pav.hot_spot.exists(1) && pav.hot_spot.exists(2));
    EXPECT_EQ(pav.hot_spot(2).rect(), (gfx::Rect{480, 80, 120, 160}));
    EXPECT_TRUE(pav.popis.Visible());
    EXPECT_EQ(pav.popis.Left(), 1);
    EXPECT_EQ(pav.popis.Top(), 402);
    p->driver().click(pav.popis);
    auto& zvuk = map().MMControl1;
    EXPECT_EQ(zvuk.FileName(), zoo::cesta_dat + "\\TEXTY\\ZIRAFY.WAV");
    EXPECT_EQ(zvuk.Mode(), platform::media::kModePlaying);

    // Hot spot 2 plays its block: its last frame stays and the spot goes off.
    p->driver().click(pav.hot_spot(2));
    EXPECT_TRUE(within([&] { return p->inputOn(); }, 5000));
    EXPECT_FALSE(pav.hot_spot(2).Enabled());
    EXPECT_FALSE(pav.overlay.Visible());
    EXPECT_TRUE(fs::exists(p->hd() / "PLOP.WAV") || fs::exists(p->hd() / "plop.wav"));

    callGuide();
    EXPECT_EQ(guide().Tag(), "HRA_VSE,MAPA,NIC");
    p->choose("MAPA");
    EXPECT_TRUE(within([&] { return map().Visible(); }, 2000));
    // Leaving the pavilion removed the copied sounds.
    EXPECT_FALSE(fs::exists(p->hd() / "PLOP.WAV") || fs::exists(p->hd() / "plop.wav"));
}

TEST_F(MainRoad, AllMedicinesButIllTheGuideOffersTheLastRound) {
    walk();
    p->award("\\lvi", 3);
    p->toPavilion(spotOf("\\lvi"));
    callGuide();
    EXPECT_EQ(guide().Tag(), "HRA_VSE,MAPA,NIC");
}

TEST_F(MainRoad, TheGuideSpotCallsTheGuideWithoutItsEntrance) {
    walk();
    p->clickSpot(zoo::kMistoKralik);
    p->waitForBubble();
    EXPECT_EQ(guide().Tag(), "LEKY,N_JINY,KONEC,NIC");
    EXPECT_EQ(zoo::strana_bubliny, "ZPRAVA");
    EXPECT_FALSE(zoo::s_prichodem);
    EXPECT_FALSE(map().Visible());
    EXPECT_EQ(ui::Screen().MousePointer(), ui::kPointerDefault);

    // "NIC": the map comes back with spot 16 still active; its animation starts
    // again only after the pointer crossed the plain map.
    p->choose("NIC");
    ASSERT_TRUE(within([&] { return map().Visible(); }, 2000));
    EXPECT_EQ(map().MMControl1.Tag(), "16");
    p->driver().move(map().aktivni(zoo::kMistoKralik));
    EXPECT_FALSE(map().video.Visible());
    p->driver().move(250, 290);
    p->driver().move(map().aktivni(zoo::kMistoKralik));
    EXPECT_TRUE(map().video.Visible());
}

TEST_F(MainRoad, BorderPicturesShowWithAPavilionOnlyOnWideScreens) {
    for (int sirka : {640, 800}) {
        SCOPED_TRACE(sirka);
        walk(sirka, sirka == 640 ? 480 : 600);
        p->toPavilion(spotOf("\\zirafy"));
        auto& b = p->screen<zoo::frm_backgrnd>();
        for (ui::PictureBox* o : {&b.levy, &b.pravy, &b.horni, &b.dolni}) EXPECT_EQ(o->Visible(), sirka > 640);
        callGuide();
        p->choose("MAPA");
        ASSERT_TRUE(within([&] { return map().Visible(); }, 2000));
        for (ui::PictureBox* o : {&b.levy, &b.pravy, &b.horni, &b.dolni}) EXPECT_FALSE(o->Visible());
    }
}

}  // namespace
}  // namespace zoo_test
