// The giraffes' game as a child plays it on the sample content: the number words,
// three medicines earned with the praise screen, wrong rows with their marks and
// correct answers, and the guide's words in and out of the game.
#include "games/exercise_fixture.h"

#include "games/drag/frm_hra1.h"
#include "guide/frm_bravo.h"
#include "platform/gfx/picture_io.h"
#include "platform/ui/desktop.h"
#include "platform/ui/picture.h"

namespace zoo_test {
namespace {

namespace ui = platform::ui;
namespace gfx = platform::gfx;

gfx::Bitmap obrazek(Scenario& p, const std::string& soubor) {
    return ui::LoadPicture((p.hd() / soubor).string()).bitmap();
}

class GiraffesGame : public ExerciseTest {
protected:
    zoo::frm_hra1& hra1() { return d().screen<zoo::frm_hra1>(); }
    // A right round, checked: the praise screen comes.
    void vyres_a_zkontroluj() {
        vyres_dvojice(d(), hra1());
        p().choose(hra1().kralik_cmd, "KONTROLA");
    }
};

TEST_F(GiraffesGame, ThreeRightRoundsEarnThreeMedicinesAndAFourthOnlyPraises) {
    startOnMap();
    p().toPavilion(kZirafy);
    const gfx::Color pavilon = d().pixel(5, 5), lista = d().pixel(600, 470);
    p().callGuide();
    p().choose("HRA");
    ASSERT_TRUE(p().waitFor([&] { return d().isLoaded("frm_hra1"); }, 5000, 10));
    zoo::frm_hra1& h = hra1();

    // Over the pavilion's picture: its light magenta shows the pavilion, the toolbar
    // stays, the instruction is drawn at (1, 402) and spoken.
    EXPECT_TRUE(h.Visible());
    EXPECT_FALSE(d().isLoaded("frm_animace"));
    EXPECT_EQ(d().pixel(5, 5), pavilon);
    EXPECT_EQ(d().pixel(600, 470), lista);
    const gfx::Bitmap pozadi = obrazek(p(), "HRY/HRA11.16M");
    EXPECT_EQ(d().pixel(300, 330), pozadi.pixel(300, 330));
    const gfx::Bitmap navod = obrazek(p(), "TEXTY/H1.16M");
    EXPECT_EQ(d().pixel(1 + 20, 402 + 40), navod.pixel(20, 40));
    EXPECT_NE(playing().find("\\TEXTY\\H1.WAV"), std::string::npos);
    p().callGuide(h.kralik_cmd);
    EXPECT_EQ(p().offered(), "DALSI_U,KONTROLA,PAVILON,MAPA,NIC");
    p().choose("NIC");

    const std::string lek[3] = {"LEKARNA/LEK1.16M", "LEKARNA/LEK2.16M", "LEKARNA/LEK3.16M"};
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        if (k > 1) p().choose(h.kralik_cmd, "DALSI_U");
        vyres_a_zkontroluj();
        ASSERT_TRUE(d().isLoaded("frm_bravo"));
        auto& b = d().screen<zoo::frm_bravo>();
        const gfx::Bitmap obr = obrazek(p(), lek[k - 1]);
        // LEK<k> at its own size, centred over the game, which stays beneath.
        EXPECT_EQ(b.Width() / 15, obr.width());
        EXPECT_EQ(b.Height() / 15, obr.height());
        EXPECT_TRUE(h.Visible());
        const auto r = d().screenRect(b.pozadi);
        EXPECT_EQ(r.x, (640 - obr.width()) / 2);
        const int cx = obr.width() / 2, cy = obr.height() / 2;
        EXPECT_EQ(d().pixel(r.x + cx, r.y + cy), obr.pixel(cx, cy));
        EXPECT_NE(playing().find("\\OTAZKY\\BRAVO.WAV"), std::string::npos);
        d().advance(5900);
        EXPECT_TRUE(d().isLoaded("frm_bravo"));
        d().advance(200);
        EXPECT_FALSE(d().isLoaded("frm_bravo"));
        // The checked round again, nothing dealt or checked a second time.
        EXPECT_TRUE(h.Visible());
        EXPECT_TRUE(h.zkontrolovano());
        EXPECT_EQ(zoo::ziskany_lek, k);
        EXPECT_EQ(zoo::aktualni_formular, nullptr);
        EXPECT_EQ(medicines(0), k);
        for (int i = 0; i < 10; ++i) EXPECT_FALSE(h.vykricnik(i).Visible());
    }
    p().callGuide(h.kralik_cmd);
    EXPECT_EQ(p().offered(), "DALSI_U,PAVILON,MAPA,NIC");
    p().choose("DALSI_U");
    d().runUntilIdle();

    const std::string pred = p().resultsFile();
    listen();
    vyres_a_zkontroluj();
    EXPECT_FALSE(d().isLoaded("frm_bravo"));
    EXPECT_NE(playing().find("\\OTAZKY\\K_BRAVO.WAV"), std::string::npos);
    d().advance(3000);
    EXPECT_EQ(heard("\\OTAZKY\\K_BRAVO.WAV"), 1);
    EXPECT_EQ(heard("\\OTAZKY\\BRAVO.WAV"), 0);
    EXPECT_EQ(p().resultsFile(), pred);
}

TEST_F(GiraffesGame, WrongRowsAreMarkedWithTheirAnswersAndEarnNothing) {
    startOnMap();
    zoo::Hra& g = openGame(kZirafy, "frm_hra1");
    zoo::frm_hra1& h = hra1();
    EXPECT_EQ(&g, static_cast<zoo::Hra*>(&h));
    vyres_dvojice(d(), h);
    // Rows 2 and 7 swapped: two wrong rows.
    d().drag(h.slovicko(2), d().centre(h.slovicko(7)));
    d().advance(600);
    const std::string pred = p().resultsFile();
    listen();
    p().choose(h.kralik_cmd, "KONTROLA");
    EXPECT_FALSE(d().isLoaded("frm_bravo"));
    d().advance(3000);
    EXPECT_EQ(heard("\\OTAZKY\\CHYBA.WAV"), 1);
    EXPECT_EQ(p().resultsFile(), pred);
    EXPECT_EQ(medicines(0), 0);

    // The marks, left of their prompts, show the mark over the background.
    const gfx::Bitmap znacka = obrazek(p(), "HRY/CHYBA.16M");
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        const bool spatne = i == 2 || i == 7;
        EXPECT_EQ(h.vykricnik(i).Visible(), spatne);
        if (!spatne) continue;
        EXPECT_EQ(h.vykricnik(i).Left(), 63);
        EXPECT_EQ(h.vykricnik(i).Top(), 33 + 29 * i);
        EXPECT_EQ(h.vykricnik(i).Width(), znacka.width());
        EXPECT_EQ(d().pixel(63 + 9, 33 + 29 * i + 5), znacka.pixel(9, 5));  // the mark's red bar
        EXPECT_NE(d().pixel(63 + 1, 33 + 29 * i + 1), znacka.pixel(1, 1));  // its key: the background
    }

    // A left press shows the answer until the release; a right press nothing.
    auto& o = h.spravna_odpoved;
    const auto m = d().centre(h.vykricnik(7));
    d().move(m.x, m.y);
    d().press(ui::kRightButton);
    EXPECT_FALSE(o.Visible());
    d().release(ui::kRightButton);
    d().advance(600);
    d().press();
    EXPECT_TRUE(o.Visible());
    EXPECT_EQ(o.Left(), 63 + 15);
    EXPECT_EQ(o.Top(), 33 + 29 * 7);
    const std::string text = zoo::kSpravnaOdpoved + h.cislice_txt(7).Caption() + " = " + h.cislice_txt(7).Tag();
    EXPECT_EQ(o.Width(), o.TextWidth(text) + 3);
    EXPECT_EQ(o.FontName(), h.slovicko(7).FontName());
    d().press(ui::kRightButton);
    d().release(ui::kRightButton);
    EXPECT_TRUE(o.Visible());
    d().move(300, 300);
    d().release();
    EXPECT_FALSE(o.Visible());

    // After the check no drag starts.
    const std::string slovo = h.slovicko(0).Caption();
    d().drag(h.slovicko(0), d().centre(h.slovicko(5)));
    EXPECT_EQ(h.slovicko(0).Caption(), slovo);
    EXPECT_FALSE(h.tahoun.Visible());

    // KONTROLA only until the check; again after DALSI_U, which hides the marks.
    p().callGuide(h.kralik_cmd);
    EXPECT_EQ(p().offered(), "DALSI_U,PAVILON,MAPA,NIC");
    p().choose("NIC");
    d().runUntilIdle();
    EXPECT_TRUE(h.vykricnik(2).Visible());
    EXPECT_EQ(h.slovicko(0).Caption(), slovo);
    p().choose(h.kralik_cmd, "DALSI_U");
    EXPECT_FALSE(h.zkontrolovano());
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(h.vykricnik(i).Visible());
    p().callGuide(h.kralik_cmd);
    EXPECT_EQ(p().offered(), "DALSI_U,KONTROLA,PAVILON,MAPA,NIC");
    p().choose("NIC");
}

TEST_F(GiraffesGame, NicReturnsTheRoundAndLeavingUnloadsTheGame) {
    startOnMap();
    zoo::frm_hra1* h = &dynamic_cast<zoo::frm_hra1&>(openGame(kZirafy, "frm_hra1"));
    d().drag(h->slovicko(0), d().centre(h->slovicko(4)));
    d().advance(600);
    std::vector<std::string> slova, cisla;
    for (int i = 0; i < 10; ++i) {
        slova.push_back(h->slovicko(i).Caption());
        cisla.push_back(h->cislice_txt(i).Caption());
    }
    p().choose(h->kralik_cmd, "NIC");
    ASSERT_TRUE(h->Visible());
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(h->slovicko(i).Caption(), slova[static_cast<std::size_t>(i)]);
        EXPECT_EQ(h->cislice_txt(i).Caption(), cisla[static_cast<std::size_t>(i)]);
    }

    // PAVILON: the game unloaded, the pavilion loaded anew.
    p().choose(h->kralik_cmd, "PAVILON");
    EXPECT_FALSE(d().isLoaded("frm_hra1"));
    ASSERT_TRUE(p().waitFor([&] { return d().isLoaded("frm_animace"); }, 2000, 10));
    p().reach([&] { return !p().screen<zoo::frm_animace>().doktor_hraje() && p().inputOn(); }, 10000, "doctor");

    // The next start reads the data afresh: a changed file shows in the new round.
    std::string data;
    for (int k = 1; k <= 12; ++k) data += "\"" + std::to_string(k) + "\",\"word" + std::to_string(k) + "\"\r\n";
    p().replaceFile("HRY/game1.dat", data);
    p().callGuide();
    p().choose("HRA");
    ASSERT_TRUE(p().waitFor([&] { return d().isLoaded("frm_hra1"); }, 5000, 10));
    h = &hra1();
    for (int i = 0; i < 10; ++i) EXPECT_EQ(h->slovicko(i).Caption().rfind("word", 0), 0u) << i;

    // MAPA: the game unloaded, the map back.
    p().choose(h->kralik_cmd, "MAPA");
    EXPECT_FALSE(d().isLoaded("frm_hra1"));
    EXPECT_FALSE(d().isLoaded("frm_animace"));
    EXPECT_TRUE(p().screen<zoo::frm_planek>().Visible());
}

TEST_F(GiraffesGame, TheGuideVoicePlaysOncePerVisitToTheIcon) {
    startOnMap();
    zoo::frm_hra1& h = dynamic_cast<zoo::frm_hra1&>(openGame(kZirafy, "frm_hra1"));
    listen();
    d().move(h.kralik_cmd);
    EXPECT_NE(playing().find("pruvodce.zvk"), std::string::npos);
    d().advance(8000);
    EXPECT_EQ(heard("pruvodce.zvk"), 1);
    d().move(h.kralik_cmd, 10, 10);
    d().move(h.slovicko(9));  // another control does not re-arm it
    d().move(h.kralik_cmd);
    d().advance(8000);
    EXPECT_EQ(heard("pruvodce.zvk"), 1);
    d().move(20, 380);  // the bare screen does
    d().move(h.kralik_cmd);
    d().advance(8000);
    EXPECT_EQ(heard("pruvodce.zvk"), 2);
}

}  // namespace
}  // namespace zoo_test
