// The hospital and its scenes on the sample content: the wards with their cured
// patients, the rabbit's dissolve and whistle, the guide's words, treatments with
// their scenes, the thank-you room, and scripts or saves that fail.
#include <gtest/gtest.h>

#include "app/tabulky/spital.h"
#include "platform/files/atomic_file.h"
#include "platform/gfx/picture_io.h"
#include "platform/media/video.h"
#include "world/frm_spital.h"
#include "support/on_the_map.h"

namespace zoo_test {
namespace {

namespace gfx = platform::gfx;
namespace ui = platform::ui;
using zoo::frm_spital;
using zoo::tabulky::kPacienti;

gfx::Bitmap obrazek_stromu(const std::string& cesta) {
    return gfx::loadPicture((sampleTree() / cesta).string());
}
// Whether `b` shows `vzor` with its top-left corner at (x, y).
bool ukazuje(const gfx::Bitmap& b, const gfx::Bitmap& vzor, int x, int y) {
    for (int yy = 0; yy < vzor.height(); ++yy)
        for (int xx = 0; xx < vzor.width(); ++xx)
            if (b.at(x + xx, y + yy) != vzor.at(xx, yy)) return false;
    return true;
}
// Frame k (from 0) of a sample video.
gfx::Bitmap snimek_videa(const std::string& video, int k) {
    const std::string bytes = platform::files::readWholeFile(sampleTree() / video);
    platform::media::VideoClip clip = platform::media::decodeAvi(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), video);
    return std::move(clip.frames.at(static_cast<std::size_t>(k)));
}

class Hospital : public OnTheMapTest {
protected:
    platform::testing::Driver& d() { return p().driver(); }
    frm_spital& spital() { return d().screen<frm_spital>(); }

    bool vylecene(std::string pav) {
        bool v = false;
        p().inProgram([&] { v = zoo::je_vylecene(pav); });
        return v;
    }
    // Every animal cured but those given.
    void vylec_vsechny_krome(std::initializer_list<std::string_view> krome) {
        for (const auto& pac : kPacienti)
            if (std::find(krome.begin(), krome.end(), pac.zvire) == krome.end()) p().cure(std::string(pac.zvire));
    }
    bool klidny() { return !spital().scena_hraje() && p().inputOn() && d().cursorVisible(); }
    // Spot 15 of the map, and the hospital settled (the rabbit in, or the thank-you room).
    void do_spitalu() {
        p().clickSpot(zoo::kMistoSpital);
        p().reach([&] { return d().isLoaded("frm_spital") && spital().Visible() && klidny(); }, 5000, "no hospital");
        d().runUntilIdle();
    }
    void zavolej_kralika() {
        d().click(spital().maskovany_kralik);
        p().waitForBubble();
    }
    // A word of the rabbit's guide, and the hospital settled again.
    void vyber(const std::string& slovo) {
        p().choose(slovo);
        p().reach([&] { return spital().Visible() && klidny(); }, 60000, "the hospital never settled");
        d().runUntilIdle();
    }
    // Starts the treatment of a word and returns as soon as its scene shows.
    void zacni_lecbu(const std::string& slovo) {
        zavolej_kralika();
        p().choose(slovo);
        p().reach([&] { return spital().scena_hraje() && spital().video.Visible(); }, 5000, "no scene");
    }
    gfx::Bitmap obraz() { return spital().image(); }

};

TEST_F(Hospital, AFirstVisitShowsWardOneWithoutPatientsAndTheRabbitComesIn) {
    do_spitalu();
    EXPECT_EQ(spital().Tag(), "1");
    EXPECT_TRUE(obraz() == obrazek_stromu("NEM1/POZADI.16M"));
    ASSERT_TRUE(spital().maskovany_kralik.Visible());
    const gfx::Bitmap kralik = obrazek_stromu("INTRO/SPITAL.16M");
    EXPECT_EQ(spital().maskovany_kralik.rect(), (gfx::Rect{14, 367, kralik.width(), kralik.height()}));
    // Every square arrived: the box shows the rabbit over the ward wherever it is
    // not see-through, and the ward elsewhere.
    const gfx::Bitmap& box = spital().maskovany_kralik.composite();
    const gfx::Bitmap pozadi = obrazek_stromu("NEM1/POZADI.16M");
    int rozdilu = 0;
    for (int y = 0; y < kralik.height(); ++y)
        for (int x = 0; x < kralik.width(); ++x) {
            const gfx::Color k = kralik.at(x, y);
            const gfx::Color ocekavana = k == gfx::rgb(255, 0, 255) ? pozadi.at(14 + x, 367 + y) : k;
            rozdilu += box.at(x, y) != ocekavana;
        }
    EXPECT_EQ(rozdilu, 0);
    EXPECT_EQ(zoo::posledni_prikaz, "");
}

TEST_F(Hospital, TheGuideOffersThePatientsReadyForTreatmentInWardOrder) {
    for (const auto& pac : kPacienti)
        if (pac.pokoj == 1) p().award(std::string(pac.zvire));
    p().award("\\LVI");
    p().cure("\\OPICE");
    do_spitalu();
    zavolej_kralika();
    EXPECT_EQ(p().screen<zoo::frm_kralik>().Tag(), "DALPOKOJ,NEM1_1,NEM1_2,NEM1_3,NEM1_4,NEM1_5,MAPA,NIC");
    EXPECT_EQ(zoo::strana_bubliny, "ZPRAVA");
    EXPECT_FALSE(zoo::s_prichodem);
    EXPECT_FALSE(spital().Visible());

    // Ward 2: the lion is ready, the monkey already cured.
    vyber("DALPOKOJ");
    EXPECT_EQ(spital().Tag(), "2");
    zavolej_kralika();
    EXPECT_EQ(p().screen<zoo::frm_kralik>().Tag(), "DALPOKOJ,NEM2_1,MAPA,NIC");
}

TEST_F(Hospital, DalpokojGoesRoundTheThreeWards) {
    p().cure("\\OPICE");
    do_spitalu();
    for (const char* dalsi : {"2", "3", "1"}) {
        SCOPED_TRACE(dalsi);
        zavolej_kralika();
        vyber("DALPOKOJ");
        EXPECT_EQ(spital().Tag(), dalsi);
        EXPECT_TRUE(spital().maskovany_kralik.Visible());
        EXPECT_EQ(ui::Screen().MousePointer(), ui::kPointerDefault);
        EXPECT_EQ(zoo::posledni_prikaz, "");
    }
    // Ward 2 showed the cured monkey at its bed; ward 1 shows no patient.
    EXPECT_TRUE(obraz() == obrazek_stromu("NEM1/POZADI.16M"));
    zavolej_kralika();
    vyber("DALPOKOJ");
    const auto& opice = zoo::tabulky::pacient(2, 2);
    EXPECT_TRUE(ukazuje(obraz(), obrazek_stromu("NEM2/OPICE_.16M"), opice.luzko.x, opice.luzko.y));
}

TEST_F(Hospital, ATreatmentStoresTheCureBeforeItsSceneAndIsNotRepeated) {
    p().award("\\PTACI");
    p().award("\\SLONI");
    do_spitalu();
    zacni_lecbu("NEM1_1");
    EXPECT_TRUE(vylecene("\\PTACI"));
    EXPECT_EQ(zoo::posledni_prikaz, "");
    EXPECT_FALSE(spital().maskovany_kralik.Visible());
    EXPECT_FALSE(p().inputOn());
    EXPECT_FALSE(d().cursorVisible());
    // The scene's sound, copied beside the results.
    EXPECT_TRUE(fs::exists(p().hd() / "ZVUK.WAV"));
    EXPECT_NE(p().screen<zoo::frm_planek>().MMControl1.FileName().find("ZVUK.WAV"), std::string::npos);

    p().reach([&] { return klidny(); }, 10000, "the scene never ended");
    EXPECT_FALSE(spital().video.Visible());
    EXPECT_TRUE(spital().maskovany_kralik.Visible());
    EXPECT_EQ(spital().Tag(), "1");

    // A later activation without a new word brings only the rabbit back.
    zavolej_kralika();
    EXPECT_EQ(p().screen<zoo::frm_kralik>().Tag(), "DALPOKOJ,NEM1_3,MAPA,NIC");
    vyber("NIC");
    EXPECT_FALSE(spital().video.Visible());
    EXPECT_TRUE(spital().maskovany_kralik.Visible());
    EXPECT_FALSE(vylecene("\\SLONI"));
}

TEST_F(Hospital, EachStepHoldsItsFrameForItsDurationTimesOnePointEightFive) {
    p().award("\\PTACI");
    do_spitalu();
    zacni_lecbu("NEM1_1");
    // "\NEM1\PTAK": 1x150, then 2x100 ... 9x100, 10x150.
    ASSERT_EQ(spital().timer_ani.Tag(), "1");
    const platform::TimeMs t1 = d().now();
    ASSERT_TRUE(d().runUntil([&] { return spital().timer_ani.Tag() == "2"; }, 1000));
    const platform::TimeMs t2 = d().now();
    ASSERT_TRUE(d().runUntil([&] { return spital().timer_ani.Tag() == "3"; }, 1000));
    const platform::TimeMs t3 = d().now();
    EXPECT_NEAR(static_cast<double>(t2 - t1), 150 * 1.85, 2.0);
    EXPECT_EQ(t3 - t2, 185);
    EXPECT_EQ(spital().animace.From(), 2);  // frame 3 shows the video's frame 2
    ASSERT_TRUE(d().runUntil([&] { return !spital().scena_hraje(); }, 5000));
    // Eight steps of 100 and the last of 150 follow the second step's start.
    EXPECT_NEAR(static_cast<double>(d().now() - t2), (8 * 100 + 150) * 1.85, 10.0);
}

TEST_F(Hospital, TheBackgroundFrameStaysInTheRoomsPicture) {
    p().award("\\PTACI");
    do_spitalu();
    const auto& ptak = zoo::tabulky::pacient(1, 1);
    const gfx::Bitmap vyleceny = obrazek_stromu("NEM1/PTAK_.16M");
    EXPECT_FALSE(ukazuje(obraz(), vyleceny, ptak.luzko.x, ptak.luzko.y));
    zacni_lecbu("NEM1_1");
    // Painted before the first step, under the scene's window: frame 10 of the
    // script is the video's frame 9, the cured picture.
    EXPECT_TRUE(ukazuje(obraz(), vyleceny, ptak.luzko.x, ptak.luzko.y));
    const gfx::Rect okno = spital().video.rect();
    EXPECT_TRUE(ukazuje(obraz(), snimek_videa("NEM1/PTAK.16M", 9), okno.x, okno.y));
    p().reach([&] { return klidny(); }, 10000, "the scene never ended");
    EXPECT_TRUE(ukazuje(obraz(), vyleceny, ptak.luzko.x, ptak.luzko.y));
}

TEST_F(Hospital, CuringTheLastAnimalOpensTheThankYouRoomWithoutTheGuide) {
    vylec_vsechny_krome({"\\ZELVY"});
    p().award("\\ZELVY");
    do_spitalu();
    for (int i = 0; i < 2; ++i) {
        zavolej_kralika();
        vyber("DALPOKOJ");
    }
    zavolej_kralika();
    EXPECT_EQ(p().screen<zoo::frm_kralik>().Tag(), "DALPOKOJ,NEM3_5,MAPA,NIC");
    vyber("NEM3_5");
    EXPECT_EQ(spital().Tag(), "4");
    EXPECT_TRUE(obraz() == obrazek_stromu("DEKUJEM/POZADI.16M"));
    EXPECT_FALSE(spital().maskovany_kralik.Visible());
    for (int i = 0; i < 8; ++i) EXPECT_TRUE(spital().aktivni(i).Enabled());
    EXPECT_FALSE(p().screen<zoo::frm_kralik>().Visible());
}

TEST_F(Hospital, WithEveryAnimalCuredTheThankYouRoomOpensAndZajochLeadsOut) {
    vylec_vsechny_krome({});
    do_spitalu();
    EXPECT_EQ(spital().Tag(), "4");
    EXPECT_FALSE(spital().maskovany_kralik.Visible());
    EXPECT_TRUE(obraz() == obrazek_stromu("DEKUJEM/POZADI.16M"));

    // A scene other than ZAJOCH leaves the room as it was and calls nobody.
    d().click(spital().aktivni(2));
    EXPECT_TRUE(spital().scena_hraje());
    p().reach([&] { return klidny(); }, 10000, "the scene never ended");
    EXPECT_TRUE(spital().Visible());
    EXPECT_FALSE(d().isLoaded("frm_kralik") && p().screen<zoo::frm_kralik>().Visible());

    const gfx::Bitmap pred = obraz();
    d().click(spital().aktivni(7));
    EXPECT_TRUE(spital().scena_hraje());
    // Background frame 0: nothing is painted into the room.
    EXPECT_TRUE(obraz() == pred);
    p().waitForBubble();
    EXPECT_EQ(p().screen<zoo::frm_kralik>().Tag(), "MAPA,NIC");
    EXPECT_EQ(zoo::strana_bubliny, "CENTR");
    EXPECT_FALSE(spital().Visible());
    // "NIC" in the thank-you room changes nothing.
    p().choose("NIC");
    p().reach([&] { return spital().Visible() && klidny(); }, 2000, "no hospital");
    EXPECT_EQ(spital().Tag(), "4");
    EXPECT_FALSE(spital().maskovany_kralik.Visible());
    EXPECT_FALSE(p().screen<zoo::frm_kralik>().Visible());
    // MAPA is the way out, and it unloads the hospital.
    d().click(spital().aktivni(7));
    p().waitForBubble();
    p().choose("MAPA");
    p().reach([&] { return p().screen<zoo::frm_planek>().Visible(); }, 2000, "no map");
    EXPECT_FALSE(d().isLoaded("frm_spital"));
}

TEST_F(Hospital, TheWhistlePlaysOncePerHover) {
    do_spitalu();
    auto& hrac = p().screen<zoo::frm_planek>().MMControl1;
    const auto c = d().centre(spital().maskovany_kralik);
    d().move(c.x, c.y);
    EXPECT_NE(hrac.FileName().find("piskot"), std::string::npos);
    hrac.setFileName("");
    d().move(c.x + 2, c.y - 2);
    EXPECT_EQ(hrac.FileName(), "");
    d().move(320, 200);  // the ward outside the box
    EXPECT_EQ(spital().maskovany_kralik.Tag(), "0");
    d().move(c.x, c.y);
    EXPECT_NE(hrac.FileName().find("piskot"), std::string::npos);
}

TEST_F(Hospital, ADoubleClickOnAThankYouPlaceGivesOneScene) {
    vylec_vsechny_krome({});
    do_spitalu();
    const auto c = d().centre(spital().aktivni(0));
    d().doubleClick(c.x, c.y);
    bool hraje = spital().scena_hraje();
    int scen = hraje ? 1 : 0;
    d().runUntil([&] {
        if (spital().scena_hraje() && !hraje) ++scen;
        hraje = spital().scena_hraje();
        return false;
    }, 8000);
    EXPECT_EQ(scen, 1);
    EXPECT_TRUE(klidny());
}

// --- scripts and saves that fail ------------------------------------------------

struct RozbityScenar {
    const char* co;
    std::string obsah;  // "-": no file at all
};

class BrokenSceneScript : public Hospital, public ::testing::WithParamInterface<RozbityScenar> {};

TEST_P(BrokenSceneScript, TheHospitalGoesOnToItsNextState) {
    p().award("\\PTACI");
    if (GetParam().obsah != "-")
        p().replaceFile("NEM1/PTAK.SCR", GetParam().obsah);
    else
        p().removeFile("NEM1/PTAK.SCR");
    do_spitalu();
    zavolej_kralika();
    p().choose("NEM1_1");
    bool videno = false;
    d().runUntil([&] {
        videno = videno || spital().video.Visible();
        return false;
    }, 3000);
    // No scene plays: the script is read as a whole before anything shows.
    EXPECT_FALSE(videno);
    EXPECT_TRUE(klidny());
    EXPECT_TRUE(spital().maskovany_kralik.Visible());
    EXPECT_TRUE(vylecene("\\PTACI"));
    EXPECT_EQ(spital().Tag(), "1");
}

std::string mnoho_kroku() {
    std::string s = "\\NEM1\\PTAK,28,60,120,100,0\r\n";
    for (int i = 0; i < 256; ++i) s += "1x1\r\n";
    return s;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenSceneScript,
    ::testing::Values(RozbityScenar{"missing", "-"},
                      RozbityScenar{"not a whole number", "\\NEM1\\PTAK,28,sixty,120,100,0\r\n1x100\r\n"},
                      RozbityScenar{"only steps without x", "\\NEM1\\PTAK,28,60,120,100,0\r\n1-100\r\n2 100\r\n"},
                      RozbityScenar{"a hold beyond ten minutes", "\\NEM1\\PTAK,28,60,120,100,0\r\n1x400000\r\n2x100\r\n"},
                      RozbityScenar{"one step without x", "\\NEM1\\PTAK,28,60,120,100,0\r\n1x100\r\n2/100\r\n"},
                      RozbityScenar{"more than 255 steps", mnoho_kroku()},
                      RozbityScenar{"a window without area", "\\NEM1\\PTAK,28,60,0,100,0\r\n1x100\r\n"}),
    [](const ::testing::TestParamInfo<RozbityScenar>& i) {
        std::string n;
        for (char c : std::string(i.param.co)) n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return n;
    });

TEST_F(Hospital, ABrokenZajochScriptStillCallsTheGuide) {
    vylec_vsechny_krome({});
    p().replaceFile("DEKUJEM/ZAJOCH.SCR", "\\DEKUJEM\\ZAJOCH,285,285,100\r\n");
    do_spitalu();
    d().click(spital().aktivni(7));
    p().waitForBubble();
    EXPECT_EQ(p().screen<zoo::frm_kralik>().Tag(), "MAPA,NIC");
    EXPECT_EQ(zoo::strana_bubliny, "CENTR");
    EXPECT_TRUE(p().inputOn());
    EXPECT_TRUE(d().cursorVisible());
}

TEST_F(Hospital, ACureThatCannotBeSavedPlaysNoSceneAndSaysSo) {
    p().award("\\PTACI");
    do_spitalu();
    zavolej_kralika();
    // The results file can no longer be replaced.
    const fs::path vysledky = p().hd() / "VYSLEDKY.DAT";
    fs::remove(vysledky);
    fs::create_directories(vysledky / "x");
    p().choose("NEM1_1");
    ASSERT_TRUE(d().messageBox());
    EXPECT_EQ(d().messageBox()->title, "Error");
    EXPECT_EQ(d().messageBox()->icon, ui::vbCritical);
    EXPECT_NE(d().messageBox()->text.find("VYSLEDKY.DAT"), std::string::npos);
    EXPECT_FALSE(spital().scena_hraje());
    d().answer(ui::vbOK);
    EXPECT_TRUE(spital().maskovany_kralik.Visible());
    EXPECT_FALSE(spital().video.Visible());
    EXPECT_TRUE(klidny());
    EXPECT_EQ(zoo::posledni_prikaz, "");
}

}  // namespace
}  // namespace zoo_test
