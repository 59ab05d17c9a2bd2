// The pavilion's animation scripts: fields, loading, playing, and what a script may
// not do to the installation folder.
#include <algorithm>
#include <iterator>
#include <set>

#include "guide/pavilon/frm_animace.h"
#include "guide/pavilon/skript.h"
#include "world/zoo_fixture.h"

namespace zoo_test {
namespace {

using zoo::frm_animace;
namespace ui = platform::ui;

// The text after the first marker is split at the separator, and the wanted field is counted from
// 1. A field number of 0, a number past the last field and an empty field each give an empty
// string, not an error.
TEST(Pole, FieldsAfterTheMarker) {
    struct Pripad {
        const char* retezec;
        const char* znak;
        const char* oddelovac;
        int n;
        const char* ocekavane;
    };
    // In the fourth row the text after "=" is PLAY_ANIM_1, which splits at "_" into PLAY, ANIM and
    // 1, so field 3 is the block number. The first two fields play no part in it, which is why
    // another test below can write A_B_4 for block 4.
    const Pripad pripady[] = {
        {"HOT_SPOT_1=300,120,80,60", "=", ",", 1, "300"},
        {"HOT_SPOT_1=300,120,80,60", "=", ",", 4, "60"},
        {"HOT_SPOT_1=300,120,80,60", "=", ",", 5, ""},
        {"MOUSE_CLICK_1=PLAY_ANIM_1", "=", "_", 3, "1"},
        {"SHOW:1,2,100", ":", ",", 3, "100"},
        {"SHOW:1,2,100,X", ":", ",", 4, "X"},
        {"A=1=2,3", "=", ",", 1, "1=2"},       // the first marker only
        {"NO MARKER,HERE", "=", ",", 2, "HERE"},  // the whole text
        {"SHOW:1,,3", ":", ",", 2, ""},
        {"SHOW:1,2,", ":", ",", 3, ""},
        {"SHOW:1", ":", ",", 0, ""},
    };
    for (const Pripad& p : pripady)
        EXPECT_EQ(zoo::zjisti_parametr(p.retezec, p.znak, p.oddelovac, p.n), p.ocekavane)
            << p.retezec << " field " << p.n;
}

// The made-up giraffe corner: two frames held, the second burnt in, the spot switched off.
const char* kPriklad =
    "; giraffe corner\r\n"
    "NUM_OF_SOURCES=1\r\n"
    "SOURCE_1=\\anim1.\r\n"
    "HOT_SPOT_1=300,120,80,60\r\n"
    "MOUSE_CLICK_1=PLAY_ANIM_1\r\n"
    "MPLY=1.5\r\n"
    "ANIM_SCRIPT_1\r\n"
    "PLAY_SND=\\ANIM1.WAV\r\n"
    "ANIM_DEST=300,120\r\n"
    "ANIM_SIZE=80,60\r\n"
    "OPEN:1\r\n"
    "SHOW:1,1,100\r\n"
    "SHOW:1,2,100\r\n"
    "NEW_BG:2\r\n"
    "CLOSE:1\r\n"
    "DIS_SPOT_1\r\n"
    "END_SCRIPT_1\r\n";

std::string mala(std::string s) {
    // The detour through unsigned char is needed because std::tolower is undefined for negative
    // values other than EOF, which a plain char above 127 may become.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Each test writes a script with nacti, clicks a spot with klikni and compares the virtual time
// spent. Where the frames matter, sleduj runs beside the click and fills zaznam_.
class Skript : public Zoo {
protected:
    // The base set-up has to run first. The animal is cured here because an ill one would get the
    // doctor scene, with input blocked, in place of its script. The empty script file gives nacti
    // a file to overwrite, so loading a script adds no new path to the data folder.
    void SetUp() override {
        Zoo::SetUp();
        const fs::path pav = Strom::get().data / "ZIRAFY";
        video(pav / "ANIM1.16M", 80, 60, 3);
        zapis(pav / "ANIM1.WAV", zvuk());
        zapis(pav / "ZIRAFY.scr", std::string());
        vylec("\\ZIRAFY");
    }
    // The script must be on disk before Show, which loads it. A test that loads several scripts in
    // a loop calls Unload at the end of each round, so that the next Show reads the new text.
    void nacti(const std::string& text) {
        zapis(Strom::get().data / "ZIRAFY" / "ZIRAFY.scr", text);
        zoo::aktualni_pavilon = "\\zirafy";
        udalost([] { ui::screens().get("frm_animace").Show(); });
        krok();
    }
    frm_animace& pav() { return obrazovka<frm_animace>(); }
    zoo::animacni_skript& s() { return pav().skript; }
    bool vstup() { return app_->loop().hardwareInputEnabled(); }
    platform::media::MediaPlayer& sdileny() { return obrazovka<zoo::frm_planek>().MMControl1; }

    // Clicks hot spot k and returns how long its block played (virtual ms).
    platform::TimeMs klikni(int k) {
        // The spot's rectangle is copied first, so press and release hit the same point whatever
        // the block does to the spot.
        const gfx::Rect r = pav().hot_spot(k).rect();
        stisk(r.x + r.w / 2, r.y + r.h / 2);
        // The clock is read after the press, so only the release is timed. The release returns
        // once the block has played out, which makes the difference the block's playing time.
        const platform::TimeMs t0 = ted();
        pusteni(r.x + r.w / 2, r.y + r.h / 2);
        return ted() - t0;
    }

    // While a block plays: the overlay's frames as they change, sampled every ms.
    struct Zaznam {
        platform::TimeMs cas;
        // The number counts from 0, as carried by the frame's colour; -1 stands for a hidden
        // overlay or a picture without a readable number.
        int snimek;
    };
    // The timer fires while a block plays because the block's holds let the loop run. It goes on
    // until sledovani_ is reset, which the tests do straight after the click.
    void sleduj() {
        app_->loop().startTimer(sledovani_, 1, [this] {
            std::optional<int> f;
            if (pav().overlay.Visible()) f = snimek(pav().overlay);
            const int n = f.value_or(-1);
            // Only changes are stored: samples of -1, -1, 0, 0, 1 leave three entries, each with
            // the time its value was first seen.
            if (zaznam_.empty() || zaznam_.back().snimek != n) zaznam_.push_back({ted(), n});
        });
    }
    platform::Lifetime sledovani_;
    std::vector<Zaznam> zaznam_;
};

TEST_F(Skript, TheWorkedExampleInAnyLetterCase) {
    // The second round lowers commands and file names alike, yet the expected lines and paths
    // below stay in capitals: loading must not keep the letter case of the script.
    for (const std::string& text : {std::string(kPriklad), mala(kPriklad)}) {
        // Thirty characters reach into NUM_OF_SOURCES, where the two texts first differ in case,
        // so a failure tells which round it belongs to.
        SCOPED_TRACE(text.substr(0, 30));
        nacti(text);
        ASSERT_TRUE(pav().hot_spot.exists(1));
        EXPECT_TRUE(pav().hot_spot(1).Visible());
        EXPECT_EQ(pav().hot_spot(1).rect(), (gfx::Rect{300, 120, 80, 60}));
        EXPECT_EQ(pav().hot_spot(1).Tag(), "1");
        ASSERT_EQ(s().bloky.count(1), 1u);
        // Nine lines stand between ANIM_SCRIPT_1 and END_SCRIPT_1; the two marker lines are not
        // stored.
        EXPECT_EQ(s().bloky[1].size(), 9u);
        EXPECT_EQ(s().bloky[1].front(), "PLAY_SND=\\ANIM1.WAV");
        EXPECT_DOUBLE_EQ(s().nasobitel, 1.5);
        // The source line ends in a dot: loading puts the pavilion's folder before it and the
        // extension 16M after it.
        EXPECT_EQ(s().zdroje[1], zoo::cesta_dat + "\\ZIRAFY\\ANIM1.16M");

        zaznam_.clear();
        sleduj();
        const platform::TimeMs trvani = klikni(1);
        sledovani_.reset();

        // Frames 1 and 2 (video frames 0 and 1), each held at least 150 ms.
        while (!zaznam_.empty() && zaznam_.front().snimek == -1) zaznam_.erase(zaznam_.begin());
        // Exactly two entries also means that the overlay neither blinked between the frames nor
        // was sampled hidden after the second.
        ASSERT_EQ(zaznam_.size(), 2u);
        EXPECT_EQ(zaznam_[0].snimek, 0);
        EXPECT_EQ(zaznam_[1].snimek, 1);
        EXPECT_GE(zaznam_[1].cas - zaznam_[0].cas, 150);
        // Two SHOW lines of 100 times 1.5 make 300 ms; the upper limit leaves 5 ms for the loop's
        // own steps.
        EXPECT_GE(trvani, 300);
        EXPECT_LE(trvani, 305);

        // Frame 2 stays in the background; the spot is off; input is back.
        EXPECT_FALSE(pav().overlay.Visible());
        // The point 340,150 is the middle of the 80 by 60 animation placed at 300,120. It is read
        // from the background picture first and then from the screen as shown, where a leftover
        // overlay would cover it.
        EXPECT_EQ(snimekZBarvy(pav().image().pixel(340, 150)), 1);
        EXPECT_EQ(snimek(pav(), 340, 150), 1);
        EXPECT_FALSE(pav().hot_spot(1).Enabled());
        EXPECT_TRUE(vstup());
        EXPECT_GE(plocha().cursorCount(), 0);
        // The sound is played from a copy in the installation folder. The copy outlives the block
        // and goes only with Unload below.
        EXPECT_TRUE(fs::exists(hd_ / "ANIM1.WAV"));
        EXPECT_EQ(sdileny().FileName(), zoo::cesta_hd + "\\ANIM1.WAV");

        // A disabled spot plays nothing: the click reaches the screen.
        EXPECT_LE(klikni(1), 2);
        udalost([this] { pav().Unload(); });
        EXPECT_FALSE(fs::exists(hd_ / "ANIM1.WAV"));
    }
}

TEST_F(Skript, AShowLineIsHeldForItsIntervalTimesTheMultiplier) {
    struct Pripad {
        const char* mply;  // the multiplier line, or ""
        const char* show;  // the two frame lines' tail
        platform::TimeMs drzeni;
    };
    // The hold is a whole number of milliseconds: 100 times 0.333 is 33.3 and counts as 33.
    const Pripad pripady[] = {
        {"MPLY=0.333\r\n", "100", 33},
        {"MPLY=1.5\r\n", "100", 150},
        {"MPLY=2\r\n", "0", 0},
        {"", "100", 0},                        // no multiplier: 0, no hold
        {"MPLY=1.5\r\n", "100,; no hold", 0},  // a ";" anywhere in the line
        {"MPLY=1\r\n", "1", 1},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(std::string(p.mply) + p.show);
        nacti(std::string("SOURCE_1=\\ANIM1.\r\nHOT_SPOT_1=300,120,80,60\r\nMOUSE_CLICK_1=A_B_4\r\n") + p.mply +
              "ANIM_SCRIPT_4\r\nANIM_DEST=300,120\r\nANIM_SIZE=80,60\r\nOPEN:1\r\n"
              "SHOW:1,1," + p.show + "\r\nSHOW:1,2," + p.show + "\r\nEND_SCRIPT_4\r\n");
        zaznam_.clear();
        sleduj();
        const platform::TimeMs trvani = klikni(1);
        sledovani_.reset();
        EXPECT_GE(trvani, 2 * p.drzeni);
        EXPECT_LE(trvani, 2 * p.drzeni + 3);
        // The block has no CLOSE line, so its last frame is still on the overlay after the click.
        EXPECT_EQ(snimek(pav().overlay), 1);
        // Frame 2 follows frame 1 after the hold; without a hold no sample sees frame 1.
        std::optional<platform::TimeMs> prvni, druhy;
        for (const Zaznam& z : zaznam_) {
            if (z.snimek == 0 && !prvni) prvni = z.cas;
            if (z.snimek == 1 && !druhy) druhy = z.cas;
        }
        if (p.drzeni > 0) {
            ASSERT_TRUE(prvni && druhy);
            // Sampling once a millisecond may see the first frame up to 1 ms late, so the measured
            // gap can be 1 ms short of the hold.
            EXPECT_LE(*druhy - *prvni, p.drzeni);
            EXPECT_GE(*druhy - *prvni, p.drzeni - 1);
        } else {
            EXPECT_FALSE(prvni);
        }
        udalost([this] { pav().Unload(); });
    }
}

// A failing line leaves what earlier lines set: spot 1 keeps its first rectangle and the
// multiplier stays 2 after MPLY=abc. The lines after it still load, as spot 4 at the end shows.
TEST_F(Skript, LinesThatFailWhileLoadingAreSkipped) {
    nacti(
        "MPLY=2\r\n"
        "HOT_SPOT_1=10,10,20,20\r\n"
        "HOT_SPOT_0=30,30,20,20\r\n"        // spot 0 is the design's hidden area
        "HOT_SPOT_1=50,50,20,20\r\n"        // defined twice
        "HOT_SPOT_2=10,X,20,20\r\n"         // not a number
        "HOT_SPOT_3=10,10\r\n"              // fields missing
        "MOUSE_CLICK_7=PLAY_ANIM_1\r\n"     // a spot never made
        "DIS_SPOT_8\r\n"
        "MPLY=abc\r\n"
        "SOURCE_1=\\anim1.\r\n"
        "ANIM_SIZE=99999,10\r\n"            // larger than any surface
        "HOT_SPOT_4=100,100,30,40\r\n"
        "MOUSE_CLICK_4=PLAY_ANIM_2\r\n");
    EXPECT_EQ(pav().hot_spot(1).rect(), (gfx::Rect{10, 10, 20, 20}));
    EXPECT_FALSE(pav().hot_spot(0).Visible());
    EXPECT_FALSE(pav().hot_spot.exists(2));
    EXPECT_FALSE(pav().hot_spot.exists(3));
    EXPECT_DOUBLE_EQ(s().nasobitel, 2);
    EXPECT_EQ(pav().hot_spot(4).rect(), (gfx::Rect{100, 100, 30, 40}));
    EXPECT_EQ(pav().hot_spot(4).Tag(), "2");
    EXPECT_EQ(s().zdroje.size(), 1u);
    EXPECT_TRUE(vstup());
}

// The unended block swallows HOT_SPOT_2, so that spot is never made, and the block itself is left
// empty: its ANIM_DEST line is not kept either.
TEST_F(Skript, ABlockWithoutItsEndTakesTheRestOfTheFile) {
    nacti(
        "HOT_SPOT_1=10,10,20,20\r\n"
        "MOUSE_CLICK_1=PLAY_ANIM_1\r\n"
        "ANIM_SCRIPT_1\r\n"
        "ANIM_DEST=5,5\r\n"
        "END_SCRIPT_1 \r\n"                 // a trailing blank: not the end
        "HOT_SPOT_2=40,40,20,20\r\n");
    EXPECT_FALSE(pav().hot_spot.exists(2));
    EXPECT_EQ(s().bloky[1].size(), 0u);
    // Had ANIM_DEST=5,5 run, the overlay would have moved to 5; its place is noted first for
    // comparison.
    const int vlevo = pav().overlay.Left();
    EXPECT_LE(klikni(1), 2);
    EXPECT_EQ(pav().overlay.Left(), vlevo);
    EXPECT_TRUE(vstup());
}

TEST_F(Skript, BlocksThatPlayNothingStillRestoreInput) {
    nacti(
        "SOURCE_1=\\anim1.\r\n"
        "MPLY=1\r\n"
        "HOT_SPOT_1=10,10,20,20\r\n"          // no MOUSE_CLICK_: an empty tag
        "HOT_SPOT_2=40,40,20,20\r\n"
        "MOUSE_CLICK_2=PLAY_ANIM_9\r\n"       // a block never defined
        "HOT_SPOT_3=300,120,80,60\r\n"
        "MOUSE_CLICK_3=PLAY_ANIM_3\r\n"
        "ANIM_SCRIPT_3\r\n"
        "ANIM_DEST=300,120\r\n"
        "ANIM_SIZE=80,60\r\n"
        "OPEN:5\r\n"                          // source 5 was never defined
        "SHOW:5,1,50\r\n"
        "SHOW:5,2,zz\r\n"                     // not a number: the line fails
        "CLOSE:5\r\n"
        "END_SCRIPT_3\r\n");
    // A playing voice and a copied wave file are set up before each click, so the clean-up at the
    // end of a block can be seen even where no block was found.
    for (int k : {1, 2}) {
        zapis(hd_ / "ZVUK.WAV", zvuk());
        udalost([this] { zoo::pust_zvuk(zoo::cesta_hd + "\\pruvodce.zvk"); });
        EXPECT_LE(klikni(k), 2) << "spot " << k;
        EXPECT_TRUE(vstup());
        EXPECT_GE(plocha().cursorCount(), 0);
        EXPECT_NE(sdileny().Mode(), platform::media::kModePlaying);  // the shared player closed
        EXPECT_FALSE(fs::exists(hd_ / "ZVUK.WAV"));                  // copied sounds deleted
    }
    zaznam_.clear();
    sleduj();
    const platform::TimeMs trvani = klikni(3);
    sledovani_.reset();
    // SHOW:5,1,50 is still held for 50 times 1 ms although its source does not exist; only the
    // picture is absent.
    EXPECT_GE(trvani, 50);
    for (const Zaznam& z : zaznam_) EXPECT_EQ(z.snimek, -1) << "a frame showed at " << z.cas;
    // Just the line with "zz" counts as failed. OPEN, SHOW and CLOSE on an undefined source pass
    // without being counted.
    EXPECT_EQ(s().chybne_radky(), 1);
    EXPECT_FALSE(pav().overlay.Visible());
    EXPECT_TRUE(vstup());
}

TEST_F(Skript, AHotSpotIgnoresClicksWhileAnAnimationPlays) {
    nacti(
        "SOURCE_1=\\anim1.\r\nMPLY=1\r\n"
        "HOT_SPOT_1=300,120,80,60\r\nMOUSE_CLICK_1=PLAY_ANIM_1\r\n"
        "HOT_SPOT_2=10,10,20,20\r\nMOUSE_CLICK_2=PLAY_ANIM_2\r\n"
        "ANIM_SCRIPT_1\r\nANIM_DEST=300,120\r\nOPEN:1\r\nSHOW:1,1,100\r\nSHOW:1,2,100\r\nEND_SCRIPT_1\r\n"
        "ANIM_SCRIPT_2\r\nANIM_DEST=5,5\r\nEND_SCRIPT_2\r\n");
    bool poslano = false;
    app_->loop().startTimer(sledovani_, 50, [&] {
        // The timer repeats every 50 ms, and the flag limits it to one click.
        if (poslano) return;
        poslano = true;
        // The click is raised on the spot directly, not through the pointer, so it is the spot's
        // own handling that has to refuse it.
        pav().hot_spot(2).raiseClick();
    });
    const platform::TimeMs trvani = klikni(1);
    sledovani_.reset();
    EXPECT_TRUE(poslano);
    EXPECT_GE(trvani, 200);
    // Block 2 would have moved the overlay to 5. A value of 300 shows that it ran neither during
    // block 1 nor afterwards.
    EXPECT_EQ(pav().overlay.Left(), 300);
}

TEST_F(Skript, ASoundNeverLandsOutsideTheInstallationFolderNorOverItsFiles) {
    const fs::path slozka = Strom::get().data / "ZIRAFY";
    zapis(slozka / "DETI.DAT", std::string("\"Intruder\",1,0\r\n"));
    zapis(slozka / "VYSLEDKY.DAT", std::string("[Test]\r\nLeky=x\r\n"));
    zapis(slozka / "PRUVODCE.ZVK", std::string("noise"));
    zapis(slozka / "SUB" / "OK.WAV", zvuk());
    const std::string deti = precti(hd_ / "deti.dat");
    const std::string vysledky = precti(hd_ / "VYSLEDKY.DAT");
    const std::string pruvodce = precti(hd_ / "pruvodce.zvk");
    // Collects the paths that do not lie directly in the installation folder. Files there may come
    // and go with the sounds; anything else must stay the same.
    auto mimo = [&] {
        std::set<std::string> v;
        for (const auto& e : fs::recursive_directory_iterator(Strom::get().koren))
            if (e.path().parent_path() != hd_) v.insert(e.path().string());
        return v;
    };
    // Taken after the planted files are written, so that they do not count as new.
    const auto pred = mimo();

    struct Pripad {
        const char* jmeno;
        bool povoleno;
    };
    // The refused names would overwrite a file of the installation folder in another letter case,
    // climb out with "..", name a drive, or hold no file name. The last one shows that a subfolder
    // of the pavilion is allowed as a source.
    const Pripad pripady[] = {
        {"\\DETI.DAT", false},       {"\\vysledky.dat", false},  {"\\PRUVODCE.ZVK", false},
        {"\\..\\..\\EVIL.WAV", false}, {"\\SUB\\..\\..\\X.WAV", false}, {"\\C:X.WAV", false},
        {"\\SUB\\", false},          {"", false},                {"\\SUB\\OK.WAV", true},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.jmeno);
        nacti(std::string("HOT_SPOT_1=10,10,20,20\r\nMOUSE_CLICK_1=PLAY_ANIM_1\r\n"
                          "ANIM_SCRIPT_1\r\nPLAY_SND=") + p.jmeno + "\r\nEND_SCRIPT_1\r\n");
        klikni(1);
        // A refused name is counted as one failed line, and the block still ends normally.
        EXPECT_EQ(s().chybne_radky(), p.povoleno ? 0 : 1);
        // The copy lands under its bare file name, without SUB. Unload then deletes it, so the
        // next round starts without it.
        EXPECT_EQ(fs::exists(hd_ / "OK.WAV"), p.povoleno);
        udalost([this] { pav().Unload(); });
    }
    EXPECT_EQ(precti(hd_ / "deti.dat"), deti);
    EXPECT_EQ(precti(hd_ / "VYSLEDKY.DAT"), vysledky);
    EXPECT_EQ(precti(hd_ / "pruvodce.zvk"), pruvodce);
    const auto po = mimo();
    std::vector<std::string> nove, chybi;
    // std::set_difference needs sorted ranges, which std::set provides. It is run both ways: once
    // for paths that appeared, once for paths that vanished.
    std::set_difference(po.begin(), po.end(), pred.begin(), pred.end(), std::back_inserter(nove));
    std::set_difference(pred.begin(), pred.end(), po.begin(), po.end(), std::back_inserter(chybi));
    EXPECT_TRUE(nove.empty() && chybi.empty()) << "new: " << ::testing::PrintToString(nove)
                                               << " gone: " << ::testing::PrintToString(chybi);
    fs::remove(slozka / "DETI.DAT");
    fs::remove(slozka / "VYSLEDKY.DAT");
    fs::remove(slozka / "PRUVODCE.ZVK");
    fs::remove_all(slozka / "SUB");
}

}  // namespace
}  // namespace zoo_test
