// Scenario tests of the main road on the sample content: the child walks the map,
// enters the pavilions, calls the guide there and comes back.
#include <gtest/gtest.h>

#include "platform/gfx/picture_io.h"
#include "platform/ui/desktop.h"
#include "world/prochazka.h"

namespace zoo_test {
namespace {

namespace ui = platform::ui;
namespace gfx = platform::gfx;

#define ZACNI(p)                                    \
    std::unique_ptr<Prochazka> p;                   \
    try {                                           \
        p = std::make_unique<Prochazka>();          \
        p->na_mapu();                               \
    } catch (const Zaseknuti& e) {                  \
        FAIL() << e.what();                         \
    }

const char* kSlozky[15] = {"\\LACHTANI", "\\OPICE",  "\\ZEBRY",   "\\ZELVY", "\\RYBY",
                           "\\TUCNACI",  "\\HADI",   "\\KLOKANI", "\\PTACI", "\\PSTROSI",
                           "\\MEDVEDI",  "\\HROSI",  "\\SLONI",   "\\ZIRAFY", "\\LVI"};

TEST(HlavniCesta, EveryPavilionFromItsSpotWithTheDoctorAndTheGuide) {
    ZACNI(p);
    try {
        for (int i = 0; i < 15; ++i) {
            SCOPED_TRACE(kSlozky[i]);
            p->klikni_misto(i);
            ASSERT_TRUE(p->cekej_na([&] { return p->d().isLoaded("frm_animace"); }, 2000));
            EXPECT_EQ(zoo::aktualni_pavilon, kSlozky[i]);  // upper-cased by the load
            EXPECT_FALSE(p->mapa().Visible());
            // The doctor scene: input blocked, then restored.
            EXPECT_TRUE(p->pavilon().doktor_hraje());
            EXPECT_FALSE(p->vstup());
            EXPECT_FALSE(p->d().cursorVisible());
            ASSERT_TRUE(p->cekej_na([&] { return !p->pavilon().doktor_hraje(); }, 5000));
            EXPECT_TRUE(p->vstup());
            EXPECT_TRUE(p->d().cursorVisible());

            p->zavolej_pruvodce();
            EXPECT_EQ(p->kralik().Tag(), "HRA,MAPA,NIC");
            EXPECT_EQ(zoo::strana_bubliny, "ZLEVA");
            EXPECT_TRUE(zoo::s_prichodem);
            EXPECT_FALSE(p->pavilon().Visible());

            // "NIC": the pavilion comes back as it was, without a second doctor scene.
            if (i == 0) {
                p->vyber("NIC");
                ASSERT_TRUE(p->cekej_na([&] { return p->pavilon().Visible(); }, 2000));
                EXPECT_FALSE(p->pavilon().doktor_hraje());
                EXPECT_TRUE(p->vstup());
                p->zavolej_pruvodce();
            }
            p->vyber("MAPA");
            ASSERT_TRUE(p->cekej_na([&] { return p->mapa().Visible(); }, 2000));
            EXPECT_FALSE(p->d().isLoaded("frm_animace"));
        }
    } catch (const Zaseknuti& e) {
        FAIL() << e.what();
    }
}

TEST(HlavniCesta, ACuredAnimalsPavilionComesAlive) {
    ZACNI(p);
    p->v_programu([] {
        std::string z = "\\zirafy";
        for (int i = 0; i < 3; ++i) zoo::udel_lek(z);
        zoo::vylec_zvire(z);
    });
    try {
        p->do_pavilonu(13);
    } catch (const Zaseknuti& e) {
        FAIL() << e.what();
    }
    auto& pav = p->pavilon();
    // Its own background (outside the hot spots), the toolbar strip, the description.
    const gfx::Bitmap pozadi = gfx::loadPicture((vzorovy_strom() / "ZIRAFY" / "POZADI.16M").string());
    EXPECT_EQ(p->d().pixel(pav, 100, 100), pozadi.pixel(100, 100));
    ASSERT_TRUE(pav.hot_spot.exists(1) && pav.hot_spot.exists(2));
    EXPECT_EQ(pav.hot_spot(2).rect(), (gfx::Rect{480, 80, 120, 160}));
    EXPECT_TRUE(pav.popis.Visible());
    EXPECT_EQ(pav.popis.Left(), 1);
    EXPECT_EQ(pav.popis.Top(), 402);
    p->d().click(pav.popis);
    auto& zvuk = p->mapa().MMControl1;
    EXPECT_EQ(zvuk.FileName(), zoo::cesta_dat + "\\TEXTY\\ZIRAFY.WAV");
    EXPECT_EQ(zvuk.Mode(), platform::media::kModePlaying);

    // Hot spot 2 plays its block: its last frame stays and the spot goes off.
    p->d().click(pav.hot_spot(2));
    EXPECT_TRUE(p->cekej_na([&] { return p->vstup(); }, 5000));
    EXPECT_FALSE(pav.hot_spot(2).Enabled());
    EXPECT_FALSE(pav.overlay.Visible());
    EXPECT_TRUE(fs::exists(p->hd() / "PLOP.WAV") || fs::exists(p->hd() / "plop.wav"));

    try {
        p->zavolej_pruvodce();
    } catch (const Zaseknuti& e) {
        FAIL() << e.what();
    }
    EXPECT_EQ(p->kralik().Tag(), "HRA_VSE,MAPA,NIC");
    p->vyber("MAPA");
    EXPECT_TRUE(p->cekej_na([&] { return p->mapa().Visible(); }, 2000));
    // Leaving the pavilion removed the copied sounds.
    EXPECT_FALSE(fs::exists(p->hd() / "PLOP.WAV") || fs::exists(p->hd() / "plop.wav"));
}

TEST(HlavniCesta, AllMedicinesButIllTheGuideOffersTheLastRound) {
    ZACNI(p);
    p->v_programu([] {
        std::string z = "\\lvi";
        for (int i = 0; i < 3; ++i) zoo::udel_lek(z);
    });
    try {
        p->do_pavilonu(14);
        p->zavolej_pruvodce();
    } catch (const Zaseknuti& e) {
        FAIL() << e.what();
    }
    EXPECT_EQ(p->kralik().Tag(), "HRA_VSE,MAPA,NIC");
}

TEST(HlavniCesta, TheGuideSpotCallsTheGuideWithoutItsEntrance) {
    ZACNI(p);
    p->klikni_misto(zoo::kMistoKralik);
    try {
        p->cekej_na_bublinu();
    } catch (const Zaseknuti& e) {
        FAIL() << e.what();
    }
    EXPECT_EQ(p->kralik().Tag(), "LEKY,N_JINY,KONEC,NIC");
    EXPECT_EQ(zoo::strana_bubliny, "ZPRAVA");
    EXPECT_FALSE(zoo::s_prichodem);
    EXPECT_FALSE(p->mapa().Visible());
    EXPECT_EQ(ui::Screen().MousePointer(), ui::kPointerDefault);

    // "NIC": the map comes back with spot 16 still active; its animation starts
    // again only after the pointer crossed the plain map.
    p->vyber("NIC");
    ASSERT_TRUE(p->cekej_na([&] { return p->mapa().Visible(); }, 2000));
    EXPECT_EQ(p->mapa().MMControl1.Tag(), "16");
    p->d().move(p->mapa().aktivni(zoo::kMistoKralik));
    EXPECT_FALSE(p->mapa().video.Visible());
    p->d().move(250, 290);
    p->d().move(p->mapa().aktivni(zoo::kMistoKralik));
    EXPECT_TRUE(p->mapa().video.Visible());
}

TEST(HlavniCesta, BorderPicturesShowWithAPavilionOnlyOnWideScreens) {
    for (int sirka : {640, 800}) {
        SCOPED_TRACE(sirka);
        std::unique_ptr<Prochazka> p;
        try {
            p = std::make_unique<Prochazka>(sirka, sirka == 640 ? 480 : 600);
            p->na_mapu();
            p->do_pavilonu(13);
        } catch (const Zaseknuti& e) {
            FAIL() << e.what();
        }
        auto& b = p->pozadi();
        for (ui::PictureBox* o : {&b.levy, &b.pravy, &b.horni, &b.dolni}) EXPECT_EQ(o->Visible(), sirka > 640);
        try {
            p->zavolej_pruvodce();
            p->vyber("MAPA");
        } catch (const Zaseknuti& e) {
            FAIL() << e.what();
        }
        ASSERT_TRUE(p->cekej_na([&] { return p->mapa().Visible(); }, 2000));
        for (ui::PictureBox* o : {&b.levy, &b.pravy, &b.horni, &b.dolni}) EXPECT_FALSE(o->Visible());
    }
}

}  // namespace
}  // namespace zoo_test
