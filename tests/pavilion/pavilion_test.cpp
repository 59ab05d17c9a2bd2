// The pavilion on a small zoo of the test's own: the doctor scene of an ill animal,
// the cured animal's background, script, hot spots and description, the hover voice.
#include "guide/pavilon/frm_animace.h"
#include "world/zoo_fixture.h"

namespace zoo_test {
namespace {

using zoo::frm_animace;
namespace ui = platform::ui;

class Pavilon : public Zoo {
protected:
    // Opens the pavilion as the map does: the folder in lower case, then Show.
    void otevri(const std::string& slozka) {
        zoo::aktualni_pavilon = slozka;
        udalost([] { ui::screens().get("frm_animace").Show(); });
        krok();
    }
    frm_animace& pav() { return obrazovka<frm_animace>(); }
    bool vstup() { return app_->loop().hardwareInputEnabled(); }
    gfx::Color obraz(int x, int y) { return pav().image().pixel(x, y); }
    void skript(const std::string& text) {
        zapis(Strom::get().data / "ZIRAFY" / "ZIRAFY.scr", text);
    }
    platform::media::MediaPlayer& sdileny() { return obrazovka<zoo::frm_planek>().MMControl1; }
};

TEST_F(Pavilon, AnIllAnimalGetsTheDoctorSceneOnceWithInputBlocked) {
    otevri("\\zirafy");
    EXPECT_EQ(zoo::aktualni_pavilon, "\\ZIRAFY");
    EXPECT_EQ(pav().rect(), (gfx::Rect{0, 0, 640, 480}));
    EXPECT_EQ(obraz(20, 20), kDoktorPokoj);
    EXPECT_EQ(obraz(20, 400), kLista);  // the toolbar strip from the start-up screen
    EXPECT_FALSE(pav().popis.Visible());

    // The scene plays: input off, cursor hidden, the doctor speaks.
    EXPECT_TRUE(pav().doktor_hraje());
    EXPECT_FALSE(vstup());
    EXPECT_LT(plocha().cursorCount(), 0);
    EXPECT_TRUE(pav().overlay.Visible());
    EXPECT_EQ(pav().overlay.rect(), (gfx::Rect{206, 138, 224, 252}));
    EXPECT_EQ(snimek(pav().overlay), 0);
    EXPECT_EQ(sdileny().FileName(), zoo::cesta_hd + "\\DOKTOR.ZVK");
    EXPECT_EQ(sdileny().Mode(), platform::media::kModePlaying);

    cekej(1000);
    EXPECT_FALSE(vstup());
    cekej(1100);  // 30 frames at 15 a second
    EXPECT_FALSE(pav().doktor_hraje());
    EXPECT_TRUE(vstup());
    EXPECT_GE(plocha().cursorCount(), 0);
    EXPECT_FALSE(pav().overlay.Visible());
    EXPECT_EQ(obraz(206 + 112, 138 + 126), kDoktorKonec);  // the closing picture stays
    EXPECT_EQ(pav().compositePixel(206 + 112, 138 + 126), kDoktorKonec);

    // Shown again without reloading (the guide's "NIC"): no second scene.
    udalost([this] {
        pav().Hide();
        pav().Show();
    });
    krok();
    EXPECT_FALSE(pav().doktor_hraje());
    EXPECT_TRUE(vstup());
}

TEST_F(Pavilon, ADoctorSceneWhoseVideoIsMissingStillGivesInputBack) {
    const fs::path video = Strom::get().data / "INTRO" / "DR_ANI.16M";
    const fs::path stranou = Strom::get().data / "INTRO" / "DR_ANI.away";
    fs::rename(video, stranou);
    struct Vrat {
        fs::path a, b;
        ~Vrat() { fs::rename(b, a); }
    } vrat{video, stranou};
    otevri("\\zirafy");
    cekej(10);
    EXPECT_FALSE(pav().doktor_hraje());
    EXPECT_TRUE(vstup());
    EXPECT_GE(plocha().cursorCount(), 0);
    EXPECT_EQ(obraz(206 + 112, 138 + 126), kDoktorKonec);
}

TEST_F(Pavilon, ACuredAnimalShowsItsOwnPavilionAndDescription) {
    skript("HOT_SPOT_1=300,120,80,60\r\n");
    vylec("\\ZIRAFY");
    otevri("\\zirafy");
    EXPECT_FALSE(pav().doktor_hraje());
    EXPECT_TRUE(vstup());
    EXPECT_EQ(obraz(20, 20), kPavilon);
    EXPECT_EQ(obraz(20, 400), kLista);
    EXPECT_TRUE(pav().hot_spot(1).Visible());
    EXPECT_EQ(pav().hot_spot(1).rect(), (gfx::Rect{300, 120, 80, 60}));
    EXPECT_TRUE(pav().popis.Visible());
    EXPECT_EQ(pav().popis.rect(), (gfx::Rect{1, 402, 200, 60}));
    EXPECT_EQ(pav().compositePixel(50, 430), kPopis);

    klik(50, 430);
    EXPECT_EQ(sdileny().FileName(), zoo::cesta_dat + "\\TEXTY\\ZIRAFY.WAV");
    EXPECT_EQ(sdileny().Mode(), platform::media::kModePlaying);
}

TEST_F(Pavilon, AMissingScriptGivesNoHotSpots) {
    std::error_code ec;
    fs::remove(Strom::get().data / "ZIRAFY" / "ZIRAFY.scr", ec);
    vylec("\\ZIRAFY");
    otevri("\\zirafy");
    EXPECT_EQ(pav().hot_spot.Count(), 1);  // element 0 of the design only
    EXPECT_EQ(obraz(20, 20), kPavilon);
    EXPECT_TRUE(pav().popis.Visible());
}

TEST_F(Pavilon, TheGuidesVoiceSpeaksOnceUntilThePointerCrossesTheScreen) {
    skript("HOT_SPOT_1=300,120,80,60\r\n");
    vylec("\\ZIRAFY");
    otevri("\\zirafy");
    auto pruvodce = [this] { return sdileny().FileName() == zoo::cesta_hd + "\\pruvodce.zvk"; };
    auto umlc = [this] { udalost([this] { sdileny().setFileName(""); }); };

    pohyb(560, 430);  // the guide icon
    EXPECT_TRUE(pruvodce());
    umlc();
    pohyb(570, 440);
    EXPECT_FALSE(pruvodce());
    // Over a hot spot and the description: not the screen's own surface.
    pohyb(340, 150);
    pohyb(50, 430);
    pohyb(560, 430);
    EXPECT_FALSE(pruvodce());
    pohyb(400, 300);  // the plain pavilion
    pohyb(560, 430);
    EXPECT_TRUE(pruvodce());
}

TEST_F(Pavilon, UnloadDeletesEveryWaveFileOfTheInstallationFolder) {
    vylec("\\ZIRAFY");
    skript("");
    zapis(hd_ / "ZVUK.WAV", zvuk());
    zapis(hd_ / "leaves.wav", zvuk());
    otevri("\\zirafy");
    udalost([this] { pav().Unload(); });
    EXPECT_FALSE(fs::exists(hd_ / "ZVUK.WAV"));
    EXPECT_FALSE(fs::exists(hd_ / "leaves.wav"));
    EXPECT_TRUE(fs::exists(hd_ / "pruvodce.zvk"));
    EXPECT_TRUE(fs::exists(hd_ / "deti.dat"));
    EXPECT_TRUE(fs::exists(hd_ / "VYSLEDKY.DAT"));
    // Nothing left to delete is no failure.
    otevri("\\zirafy");
    udalost([this] { pav().Unload(); });
}

}  // namespace
}  // namespace zoo_test
