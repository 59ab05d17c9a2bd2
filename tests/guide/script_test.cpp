// The pavilion's animation scripts: fields, loading, playing, and what a script may
// not do to the installation folder.
#include <algorithm>
#include <iterator>
#include <set>

#include "guide/pavilon/frm_animace.h"
#include "guide/pavilon/skript.h"
#include "support/small_zoo.h"

namespace zoo_test {
namespace {

using zoo::frm_animace;
namespace ui = platform::ui;

// Fields are counted from 1 in the text after the first marker. "MOUSE_CLICK_1=PLAY_ANIM_1" leaves
// "PLAY_ANIM_1" after the "=", and split at "_" its third field is "1"; the underscores before the
// marker do not count. A field number of 0 or one past the last field gives an empty string.
TEST(ScriptFields, FieldsAfterTheMarker) {
    struct Pripad {
        const char* retezec;
        const char* znak;
        const char* oddelovac;
        int n;
        const char* ocekavane;
    };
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
    // tolower is undefined for negative values, which a plain char above 127 may have, hence the
    // cast to unsigned char first.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Each test writes a script, opens the cured giraffes' pavilion with it and plays blocks by
// clicking hot spots. Time is virtual, so the durations can be checked to within a few
// milliseconds.
class Script : public SmallZooTest {
protected:
    // The base class sets up first, because s() is used below. The giraffes are cured so that
    // opening the pavilion loads the script instead of playing the doctor scene.
    void SetUp() override {
        SmallZooTest::SetUp();
        const fs::path pav = SmallZoo::get().data() / "ZIRAFY";
        // Three frames of 80 by 60, the size that the scripts give in ANIM_SIZE. frameShown and
        // frameOfColour count them from 0, whereas a SHOW line counts from 1.
        writeVideo(pav / "ANIM1.16M", 80, 60, 3);
        writeFile(pav / "ANIM1.WAV", sound());
        writeFile(pav / "ZIRAFY.scr", std::string());
        s().cure("\\ZIRAFY");
    }
    // The giraffes' pavilion opened with `text` as its script.
    void openWithScript(const std::string& text) {
        writeFile(SmallZoo::get().data() / "ZIRAFY" / "ZIRAFY.scr", text);
        openPavilion("\\zirafy");
    }
    frm_animace& pav() { return s().screen<frm_animace>(); }
    zoo::animacni_skript& skript() { return pav().skript; }
    platform::media::MediaPlayer& sharedPlayer() { return s().screen<zoo::frm_planek>().MMControl1; }

    // Clicks hot spot k and returns how long its block played (virtual ms).
    platform::TimeMs playHotSpot(int k) {
        const gfx::Rect r = pav().hot_spot(k).rect();
        // The press comes before the clock is read, so only the release, which makes the click and
        // runs the block, is timed.
        s().press(r.x + r.w / 2, r.y + r.h / 2);
        const platform::TimeMs t0 = d().now();
        s().release(r.x + r.w / 2, r.y + r.h / 2);
        // The block plays inside the click: it is over when the script stops.
        s().reach([this] { return !skript().hraje(); }, 60000, "the block never ended", 1);
        return d().now() - t0;
    }

    // While a block plays: the overlay's frames as they change, sampled every ms.
    struct Zaznam {
        platform::TimeMs cas;
        int snimek;
    };
    // Appends an entry only when the frame differs from the last one, so a frame held for 150 ms
    // gives one entry, not 150. Clear zaznam_ first, or the entries of an earlier run stay in
    // front.
    void watchFrames() {
        s().inProgram([this] {
            d().app().loop().startTimer(sledovani_, 1, [this] {
                std::optional<int> f;
                if (pav().overlay.Visible()) f = frameShown(pav().overlay);
                const int n = f.value_or(-1);
                if (zaznam_.empty() || zaznam_.back().snimek != n) zaznam_.push_back({d().now(), n});
            });
        });
    }
    void stopWatching() {
        // The timer runs for as long as this lifetime, so resetting it ends the sampling. It is
        // done inside the program, as the start was.
        s().inProgram([this] { sledovani_.reset(); });
    }
    platform::Lifetime sledovani_;
    std::vector<Zaznam> zaznam_;
};

TEST_F(Script, TheWorkedExampleInAnyLetterCase) {
    // The second pass lower-cases the whole script, file names included, yet the same upper-case
    // results are expected: letter case must be evened out on loading.
    for (const std::string& text : {std::string(kPriklad), mala(kPriklad)}) {
        SCOPED_TRACE(text.substr(0, 30));
        openWithScript(text);
        ASSERT_TRUE(pav().hot_spot.exists(1));
        EXPECT_TRUE(pav().hot_spot(1).Visible());
        EXPECT_EQ(pav().hot_spot(1).rect(), (gfx::Rect{300, 120, 80, 60}));
        // The tag is the third "_" field of PLAY_ANIM_1 and names the block that a click plays.
        EXPECT_EQ(pav().hot_spot(1).Tag(), "1");
        ASSERT_EQ(skript().bloky.count(1), 1u);
        // The nine lines from PLAY_SND to DIS_SPOT_1; the ANIM_SCRIPT_1 and END_SCRIPT_1 lines are
        // not stored.
        EXPECT_EQ(skript().bloky[1].size(), 9u);
        EXPECT_EQ(skript().bloky[1].front(), "PLAY_SND=\\ANIM1.WAV");
        EXPECT_DOUBLE_EQ(skript().nasobitel, 1.5);
        // The script gives the name only up to its dot. Loading adds the pavilion's folder in
        // front and the extension 16M behind.
        EXPECT_EQ(skript().zdroje[1], zoo::cesta_dat + "\\ZIRAFY\\ANIM1.16M");

        zaznam_.clear();
        watchFrames();
        const platform::TimeMs trvani = playHotSpot(1);
        stopWatching();

        // Frames 1 and 2 (video frames 0 and 1), each held at least 150 ms.
        while (!zaznam_.empty() && zaznam_.front().snimek == -1) zaznam_.erase(zaznam_.begin());
        // Exactly two changes are left: hiding the overlay at the end would add a third entry if a
        // sample fell after it, so NEW_BG and CLOSE must follow the last hold at once.
        ASSERT_EQ(zaznam_.size(), 2u);
        EXPECT_EQ(zaznam_[0].snimek, 0);
        EXPECT_EQ(zaznam_[1].snimek, 1);
        EXPECT_GE(zaznam_[1].cas - zaznam_[0].cas, 150);
        // Two SHOW lines of 100 at a multiplier of 1.5 make 2 * 150 = 300 ms. The upper bound
        // allows 5 ms for the steps between them.
        EXPECT_GE(trvani, 300);
        EXPECT_LE(trvani, 305);

        // Frame 2 stays in the background; the spot is off; input is back.
        EXPECT_FALSE(pav().overlay.Visible());
        // (340, 150) is the centre of the 80 by 60 spot at (300, 120). NEW_BG:2 must have left
        // video frame 1 in the bitmap there.
        EXPECT_EQ(frameOfColour(pav().image().pixel(340, 150)), 1);
        EXPECT_EQ(frameShown(pav(), 340, 150), 1);
        EXPECT_FALSE(pav().hot_spot(1).Enabled());
        EXPECT_TRUE(s().inputOn());
        EXPECT_GE(d().desktop().cursorCount(), 0);
        // The sound is copied from the pavilion's folder to the installation folder and played
        // from there. The copy stays until Unload.
        EXPECT_TRUE(fs::exists(hd() / "ANIM1.WAV"));
        EXPECT_EQ(sharedPlayer().FileName(), zoo::cesta_hd + "\\ANIM1.WAV");

        // A disabled spot plays nothing: the click reaches the screen.
        EXPECT_LE(playHotSpot(1), 2);
        s().inProgram([] { ui::screens().get<frm_animace>().Unload(); });
        EXPECT_FALSE(fs::exists(hd() / "ANIM1.WAV"));
    }
}

TEST_F(Script, AShowLineIsHeldForItsIntervalTimesTheMultiplier) {
    struct Pripad {
        const char* mply;  // the multiplier line, or ""
        const char* show;  // the two frame lines' tail
        platform::TimeMs drzeni;
    };
    // The hold in whole milliseconds is the interval times the multiplier: 100 * 0.333 = 33.3
    // gives 33, and 100 * 1.5 gives 150.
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
        // A_B_4 shows that only the third field of the click line counts: the spot plays block 4,
        // whatever the first two fields say.
        openWithScript(std::string("SOURCE_1=\\ANIM1.\r\nHOT_SPOT_1=300,120,80,60\r\nMOUSE_CLICK_1=A_B_4\r\n") + p.mply +
              "ANIM_SCRIPT_4\r\nANIM_DEST=300,120\r\nANIM_SIZE=80,60\r\nOPEN:1\r\n"
              "SHOW:1,1," + p.show + "\r\nSHOW:1,2," + p.show + "\r\nEND_SCRIPT_4\r\n");
        zaznam_.clear();
        watchFrames();
        const platform::TimeMs trvani = playHotSpot(1);
        stopWatching();
        // Both SHOW lines hold, the last one too, so the block lasts twice the hold. 3 ms are
        // allowed on top.
        EXPECT_GE(trvani, 2 * p.drzeni);
        EXPECT_LE(trvani, 2 * p.drzeni + 3);
        // There is no CLOSE line in this script, so the overlay still shows the second frame after
        // the block has ended.
        EXPECT_EQ(frameShown(pav().overlay), 1);
        // Frame 2 follows frame 1 after the hold; without a hold no sample sees frame 1.
        std::optional<platform::TimeMs> prvni, druhy;
        for (const Zaznam& z : zaznam_) {
            if (z.snimek == 0 && !prvni) prvni = z.cas;
            if (z.snimek == 1 && !druhy) druhy = z.cas;
        }
        if (p.drzeni > 0) {
            ASSERT_TRUE(prvni && druhy);
            EXPECT_LE(*druhy - *prvni, p.drzeni);
            // Both times come from samples 1 ms apart, so the measured distance may fall 1 ms
            // short of the hold.
            EXPECT_GE(*druhy - *prvni, p.drzeni - 1);
        } else {
            // Without a hold frame 2 replaces frame 1 before the timer gets a turn.
            EXPECT_FALSE(prvni);
        }
        s().inProgram([] { ui::screens().get<frm_animace>().Unload(); });
    }
}

TEST_F(Script, LinesThatFailWhileLoadingAreSkipped) {
    openWithScript(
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
    // The first definition wins: the later line with 50,50 must not move the spot.
    EXPECT_EQ(pav().hot_spot(1).rect(), (gfx::Rect{10, 10, 20, 20}));
    EXPECT_FALSE(pav().hot_spot(0).Visible());
    // The bad second field must leave no half-made spot behind, although the first field was a
    // valid number.
    EXPECT_FALSE(pav().hot_spot.exists(2));
    EXPECT_FALSE(pav().hot_spot.exists(3));
    // MPLY=abc fails without touching the value 2 set by the first line.
    EXPECT_DOUBLE_EQ(skript().nasobitel, 2);
    // Spot 4 comes after all the failing lines, so finding it complete shows that loading went on
    // to the end.
    EXPECT_EQ(pav().hot_spot(4).rect(), (gfx::Rect{100, 100, 30, 40}));
    EXPECT_EQ(pav().hot_spot(4).Tag(), "2");
    EXPECT_EQ(skript().zdroje.size(), 1u);
    EXPECT_TRUE(s().inputOn());
}

TEST_F(Script, ABlockWithoutItsEndTakesTheRestOfTheFile) {
    openWithScript(
        "HOT_SPOT_1=10,10,20,20\r\n"
        "MOUSE_CLICK_1=PLAY_ANIM_1\r\n"
        "ANIM_SCRIPT_1\r\n"
        "ANIM_DEST=5,5\r\n"
        "END_SCRIPT_1 \r\n"                 // a trailing blank: not the end
        "HOT_SPOT_2=40,40,20,20\r\n");
    // The line that defines spot 2 was swallowed by the open block and so never took effect.
    EXPECT_FALSE(pav().hot_spot.exists(2));
    // The lines collected for the open block are not kept for playing. The index operator makes an
    // empty block if there is none, so this holds whether an empty one was stored or nothing at
    // all.
    EXPECT_EQ(skript().bloky[1].size(), 0u);
    const int vlevo = pav().overlay.Left();
    EXPECT_LE(playHotSpot(1), 2);
    // ANIM_DEST=5,5 would have moved the overlay, so an unchanged position shows that no line of
    // the block ran.
    EXPECT_EQ(pav().overlay.Left(), vlevo);
    EXPECT_TRUE(s().inputOn());
}

TEST_F(Script, BlocksThatPlayNothingStillRestoreInput) {
    openWithScript(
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
    for (int k : {1, 2}) {
        // The planted wave file and the running voice give the end of the click something to clear
        // away. Without them the two checks at the end of the loop would hold even if nothing had
        // been done.
        writeFile(hd() / "ZVUK.WAV", sound());
        s().inProgram([] { zoo::pust_zvuk(zoo::cesta_hd + "\\pruvodce.zvk"); });
        EXPECT_LE(playHotSpot(k), 2) << "spot " << k;
        EXPECT_TRUE(s().inputOn());
        EXPECT_GE(d().desktop().cursorCount(), 0);
        EXPECT_NE(sharedPlayer().Mode(), platform::media::kModePlaying);  // the shared player closed
        EXPECT_FALSE(fs::exists(hd() / "ZVUK.WAV"));                  // copied sounds deleted
    }
    zaznam_.clear();
    watchFrames();
    const platform::TimeMs trvani = playHotSpot(3);
    stopWatching();
    // SHOW:5,1,50 has no video to show but still holds its 50 ms at a multiplier of 1.
    EXPECT_GE(trvani, 50);
    for (const Zaznam& z : zaznam_) EXPECT_EQ(z.snimek, -1) << "a frame showed at " << z.cas;
    // Only the SHOW line with "zz" counts as failed. Opening, showing and closing the undefined
    // source 5 pass without being counted.
    EXPECT_EQ(skript().chybne_radky(), 1);
    EXPECT_FALSE(pav().overlay.Visible());
    EXPECT_TRUE(s().inputOn());
}

TEST_F(Script, AHotSpotIgnoresClicksWhileAnAnimationPlays) {
    openWithScript(
        "SOURCE_1=\\anim1.\r\nMPLY=1\r\n"
        "HOT_SPOT_1=300,120,80,60\r\nMOUSE_CLICK_1=PLAY_ANIM_1\r\n"
        "HOT_SPOT_2=10,10,20,20\r\nMOUSE_CLICK_2=PLAY_ANIM_2\r\n"
        "ANIM_SCRIPT_1\r\nANIM_DEST=300,120\r\nOPEN:1\r\nSHOW:1,1,100\r\nSHOW:1,2,100\r\nEND_SCRIPT_1\r\n"
        "ANIM_SCRIPT_2\r\nANIM_DEST=5,5\r\nEND_SCRIPT_2\r\n");
    bool poslano = false;
    s().inProgram([&] {
        // 50 ms falls in the middle of the first frame's hold of 100 ms, while block 1 is surely
        // still playing.
        d().app().loop().startTimer(sledovani_, 50, [&] {
            // The timer keeps firing until it is stopped, and the flag limits it to one click.
            if (poslano) return;
            poslano = true;
            // Raises the click on the spot directly instead of through the mouse, so it is the
            // spot's own handling that has to ignore it.
            pav().hot_spot(2).raiseClick();
        });
    });
    const platform::TimeMs trvani = playHotSpot(1);
    stopWatching();
    EXPECT_TRUE(poslano);
    EXPECT_GE(trvani, 200);
    // Block 1 put the overlay at 300. Had the second click been taken or kept for later, block 2
    // would have moved it to 5.
    EXPECT_EQ(pav().overlay.Left(), 300);
}

TEST_F(Script, ASoundNeverLandsOutsideTheInstallationFolderNorOverItsFiles) {
    const fs::path slozka = SmallZoo::get().data() / "ZIRAFY";
    // Decoys in the pavilion's folder with the names of installation files: if a PLAY_SND line
    // were allowed to copy one, it would replace the real file, and the comparison of contents
    // below would show it.
    writeFile(slozka / "DETI.DAT", std::string("\"Intruder\",1,0\r\n"));
    writeFile(slozka / "VYSLEDKY.DAT", std::string("[Test]\r\nLeky=x\r\n"));
    writeFile(slozka / "PRUVODCE.ZVK", std::string("noise"));
    writeFile(slozka / "SUB" / "OK.WAV", sound());
    const std::string deti = readFile(hd() / "deti.dat");
    const std::string vysledky = readFile(hd() / "VYSLEDKY.DAT");
    const std::string pruvodce = readFile(hd() / "pruvodce.zvk");
    // Everything in the zoo and the scenario's folders but the installation folder's files.
    auto mimo = [&] {
        std::set<std::string> v;
        for (const fs::path& kde : {SmallZoo::get().root(), s().root()})
            for (const auto& e : fs::recursive_directory_iterator(kde))
                if (e.path().parent_path() != hd()) v.insert(e.path().string());
        return v;
    };
    // Taken after the decoys are written. The script file exists since SetUp, so rewriting it for
    // each case adds no path.
    const auto pred = mimo();

    struct Pripad {
        const char* jmeno;
        bool povoleno;
    };
    // The refused names cover installation files in any letter case, paths that climb out with
    // "..", a drive prefix, a folder without a file and an empty name. A plain subfolder is
    // allowed.
    const Pripad pripady[] = {
        {"\\DETI.DAT", false},       {"\\vysledky.dat", false},  {"\\PRUVODCE.ZVK", false},
        {"\\..\\..\\EVIL.WAV", false}, {"\\SUB\\..\\..\\X.WAV", false}, {"\\C:X.WAV", false},
        {"\\SUB\\", false},          {"", false},                {"\\SUB\\OK.WAV", true},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.jmeno);
        openWithScript(std::string("HOT_SPOT_1=10,10,20,20\r\nMOUSE_CLICK_1=PLAY_ANIM_1\r\n"
                          "ANIM_SCRIPT_1\r\nPLAY_SND=") + p.jmeno + "\r\nEND_SCRIPT_1\r\n");
        playHotSpot(1);
        // A refused name makes its PLAY_SND line count as one failed line; the allowed one leaves
        // the count at 0.
        EXPECT_EQ(skript().chybne_radky(), p.povoleno ? 0 : 1);
        // \SUB\OK.WAV arrives as OK.WAV directly in the installation folder: the subfolder is
        // dropped from the target.
        EXPECT_EQ(fs::exists(hd() / "OK.WAV"), p.povoleno);
        s().inProgram([] { ui::screens().get<frm_animace>().Unload(); });
    }
    EXPECT_EQ(readFile(hd() / "deti.dat"), deti);
    EXPECT_EQ(readFile(hd() / "VYSLEDKY.DAT"), vysledky);
    EXPECT_EQ(readFile(hd() / "pruvodce.zvk"), pruvodce);
    const auto po = mimo();
    std::vector<std::string> nove, chybi;
    // set_difference needs sorted input, which std::set gives. The first call finds paths that
    // appeared, the second those that vanished.
    std::set_difference(po.begin(), po.end(), pred.begin(), pred.end(), std::back_inserter(nove));
    std::set_difference(pred.begin(), pred.end(), po.begin(), po.end(), std::back_inserter(chybi));
    EXPECT_TRUE(nove.empty() && chybi.empty()) << "new: " << ::testing::PrintToString(nove)
                                               << " gone: " << ::testing::PrintToString(chybi);
    // The zoo's data folder is shared with other tests, so the decoys have to go.
    fs::remove(slozka / "DETI.DAT");
    fs::remove(slozka / "VYSLEDKY.DAT");
    fs::remove(slozka / "PRUVODCE.ZVK");
    fs::remove_all(slozka / "SUB");
}

}  // namespace
}  // namespace zoo_test
