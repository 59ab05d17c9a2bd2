// Data that cannot make a round, data the loaders cut or skip, and a results file
// that cannot be written: each told to the child, nothing lost, input back.
#include "games/exercise_fixture.h"

#include "games/data_hry.h"
#include "games/drag/frm_hra1.h"
#include "games/typed/frm_hra7.h"
#include "guide/frm_bravo.h"
#include "platform/files/atomic_file.h"
#include "platform/ui/message_box.h"

namespace zoo_test {
namespace {

namespace ui = platform::ui;

std::string zaznamy(int od, int po, const std::string& slovo = "w") {
    std::string s;
    for (int k = od; k <= po; ++k) s += "\"" + std::to_string(k) + "\",\"" + slovo + std::to_string(k) + "\"\r\n";
    return s;
}

class ExerciseData : public ExerciseTest {
protected:
    // HRA in the giraffes' pavilion with the data as written: the message box that
    // names the file and says why, then back in the pavilion.
    void expectUnusable(const std::string& reason) {
        expectUnusableData(p(), kZirafy, "frm_hra1", "\\hry\\game1.dat", reason);
        if (HasFatalFailure()) return;
        p().reach([&] { return !p().screen<zoo::frm_animace>().doktor_hraje() && p().inputOn(); }, 10000, "no input in the pavilion");
        EXPECT_EQ(zoo::aktualni_formular, nullptr);
        // The child can go on: the guide comes from the pavilion.
        p().callGuide();
        EXPECT_EQ(p().offered(), "HRA,MAPA,NIC");
        p().choose("MAPA");
    }
};

TEST_F(ExerciseData, AMissingOrTooSmallDataFileIsToldAndLeadsBackToThePavilion) {
    startOnMap();
    p().removeFile("HRY/game1.dat");
    expectUnusable("is missing");
    // Nine different words (and the same word under several prompts).
    std::string devet = zaznamy(1, 9);
    for (int k = 10; k <= 30; ++k) devet += "\"" + std::to_string(k) + "\",\"w3\"\r\n";
    p().replaceFile("HRY/game1.dat", devet);
    expectUnusable("fewer than 10");
}

TEST_F(ExerciseData, LoadersReadAtMostTheirCountDropACutRecordAndSkipSentencesWithoutAGap) {
    startOnMap(3);
    // game1: 160 records, the last one cut off; 147 are read.
    p().replaceFile("HRY/game1.dat", zaznamy(1, 159) + "\"160\"");
    auto& h1 = dynamic_cast<zoo::frm_hra1&>(openGame(kZirafy, "frm_hra1"));
    ASSERT_EQ(h1.slova().size(), 148u);
    EXPECT_EQ(h1.slova()[147], "w147");
    for (int kolo = 0; kolo < 5; ++kolo) {
        for (int i = 0; i < 10; ++i) {
            const int n = std::stoi(h1.slovicko(i).Caption().substr(1));
            EXPECT_TRUE(n >= 1 && n <= 147) << n;
        }
        p().choose(h1.kralik_cmd, "DALSI_U");
    }
    p().choose(h1.kralik_cmd, "MAPA");
    // A file of 5 records with the second cut: four entries, the rest empty.
    p().replaceFile("HRY/game1.dat", zaznamy(1, 1) + "\"2\"");
    p().toPavilion(kZirafy);
    p().callGuide();
    p().choose("HRA");
    ASSERT_TRUE(d().runUntil([&] { return d().messageBox().has_value(); }, 2000));
    EXPECT_EQ(d().screen<zoo::frm_hra1>().slova()[1], "w1");
    EXPECT_EQ(d().screen<zoo::frm_hra1>().slova()[2], "");
    d().answer(ui::vbOK);
    p().reach([&] { return d().isLoaded("frm_animace") && !p().screen<zoo::frm_animace>().doktor_hraje() && p().inputOn(); }, 10000,
             "pavilion");
    p().callGuide();
    p().choose("MAPA");

    // game7: sentences without "???" are empty entries, never dealt.
    std::string veta;
    for (int k = 1; k <= 30; ++k)
        veta += (k % 3 == 0 ? "No gap " + std::to_string(k) + "." : "Gap ??? " + std::to_string(k) + ".") +
                "\r\n\"a\",\"b\",\"c\",\"x" + std::to_string(k) + "\"\r\n";
    p().replaceFile("HRY/game7.dat", veta);
    auto& h7 = dynamic_cast<zoo::frm_hra7&>(openGame(kLvi, "frm_hra7"));
    EXPECT_EQ(h7.vety()[3], "");
    EXPECT_EQ(h7.vety()[4], "Gap ???????? 4.");
    for (int i = 0; i < 10; ++i) EXPECT_EQ(h7.text_radek(i).Caption().find("No gap"), std::string::npos);
}

TEST_F(ExerciseData, AResultThatCannotBeSavedIsToldAndTheRoundStaysChecked) {
    startOnMap();
    auto& h = dynamic_cast<zoo::frm_hra1&>(openGame(kZirafy, "frm_hra1"));
    vyres_dvojice(d(), h);
    const std::string pred = p().resultsFile();
    {
        // As on a medium that takes no writes.
        platform::files::ScopedWriteFunction jen_cteni([](int, const void*, std::size_t) -> ssize_t {
            errno = EROFS;
            return -1;
        });
        p().callGuide(h.kralik_cmd);
        p().choose("KONTROLA");
        ASSERT_TRUE(d().runUntil([&] { return d().messageBox().has_value(); }, 2000));
    }
    const ui::MessageBoxInfo m = *d().messageBox();
    EXPECT_EQ(m.title, "Error");
    EXPECT_EQ(m.icon, ui::vbCritical);
    EXPECT_NE(m.text.find("VYSLEDKY.DAT"), std::string::npos) << m.text;
    EXPECT_FALSE(d().isLoaded("frm_bravo"));
    d().answer(ui::vbOK);
    EXPECT_FALSE(d().isLoaded("frm_bravo"));
    EXPECT_EQ(p().resultsFile(), pred);
    EXPECT_EQ(medicines(0), 0);
    EXPECT_TRUE(h.zkontrolovano());
    p().callGuide(h.kralik_cmd);
    EXPECT_EQ(p().offered(), "DALSI_U,PAVILON,MAPA,NIC");
}

TEST_F(ExerciseData, AGroupInNoKnownStateBeepsAndShowsNoPraise) {
    startOnMap();
    // The giraffes' first flag made a character that decodes to neither letter.
    std::string s = p().resultsFile();
    const auto at = s.find("Leky=");
    ASSERT_NE(at, std::string::npos);
    s[at + 5 + 2] = '#';
    {
        std::ofstream(p().hd() / "VYSLEDKY.DAT", std::ios::binary | std::ios::trunc) << s;
    }
    auto& h = dynamic_cast<zoo::frm_hra1&>(openGame(kZirafy, "frm_hra1"));
    vyres_dvojice(d(), h);
    const int pipnuti = d().beeps();
    p().choose(h.kralik_cmd, "KONTROLA");
    EXPECT_EQ(d().beeps(), pipnuti + 1);
    EXPECT_FALSE(d().isLoaded("frm_bravo"));
    EXPECT_FALSE(d().messageBox().has_value());
    EXPECT_EQ(p().resultsFile(), s);
}

TEST_F(ExerciseData, MissingPicturesAndSoundsLeaveTheGamePlayable) {
    startOnMap();
    for (const char* f : {"HRA11.16M", "CHYBA.16M", "PRIJMENI.16M"}) p().removeFile(fs::path("HRY") / f);
    p().removeFile("TEXTY/H1.16M");
    p().removeFile("TEXTY/H1.WAV");
    p().removeFile("LEKARNA/LEK1.16M");
    p().removeFile("OTAZKY/BRAVO.WAV");
    p().removeFile("OTAZKY/CHYBA.WAV");
    auto& h = dynamic_cast<zoo::frm_hra1&>(openGame(kZirafy, "frm_hra1"));
    // Dragging without the handle's picture, a wrong check without the mark's.
    vyres_dvojice(d(), h);
    d().drag(h.slovicko(0), d().centre(h.slovicko(1)));
    d().advance(600);
    p().choose(h.kralik_cmd, "KONTROLA");
    EXPECT_TRUE(h.vykricnik(0).Visible());
    EXPECT_FALSE(d().isLoaded("frm_bravo"));
    p().choose(h.kralik_cmd, "DALSI_U");
    vyres_dvojice(d(), h);
    // The praise screen without its picture and recording still ends.
    p().choose(h.kralik_cmd, "KONTROLA");
    EXPECT_TRUE(d().isLoaded("frm_bravo"));
    d().advance(6100);
    EXPECT_FALSE(d().isLoaded("frm_bravo"));
    EXPECT_EQ(medicines(0), 1);
    p().callGuide(h.kralik_cmd);
    EXPECT_EQ(p().offered(), "DALSI_U,PAVILON,MAPA,NIC");
}

TEST(DataFields, WholeNumbersInTheirRange) {
    struct Pripad {
        const char* pole;
        std::optional<long long> cislo;
    };
    const Pripad pripady[] = {{"3", 3},        {"007", 7},     {"+4", 4},         {"-2", std::nullopt},
                              {"1.5", std::nullopt}, {"", std::nullopt}, {"tři", std::nullopt}, {"12", std::nullopt},
                              {"10", 10},       {"99999999999999999999", std::nullopt}};
    for (const Pripad& p : pripady) EXPECT_EQ(zoo::cele_cislo(p.pole, 0, 10), p.cislo) << p.pole;
}

}  // namespace
}  // namespace zoo_test
