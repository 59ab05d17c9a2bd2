// The pavilion on a small zoo of the test's own: the doctor scene of an ill animal,
// the cured animal's background, script, hot spots and description, the hover voice.
#include "guide/pavilon/frm_animace.h"
#include "support/small_zoo.h"

namespace zoo_test {
namespace {

using zoo::frm_animace;
namespace ui = platform::ui;

// The accessors fetch the screen anew on each call, so a test that unloads the pavilion and opens
// it again holds no stale reference.
class Pavilion : public SmallZooTest {
protected:
    frm_animace& pav() { return s().screen<frm_animace>(); }
    // Reads the background bitmap alone. What a child control draws over it, such as the
    // description, shows only in compositePixel.
    gfx::Color imagePixel(int x, int y) { return pav().image().pixel(x, y); }
    // Replaces the whole script of the giraffes. It has to come before openPavilion, since the
    // script is read while the pavilion loads.
    void writeScript(const std::string& text) {
        writeFile(SmallZoo::get().data() / "ZIRAFY" / "ZIRAFY.scr", text);
    }
    // The pavilion has its sounds played by the map screen's player, so the file name found here
    // tells which sound was started last.
    platform::media::MediaPlayer& sharedPlayer() { return s().screen<zoo::frm_planek>().MMControl1; }
};

TEST_F(Pavilion, AnIllAnimalGetsTheDoctorSceneOnceWithInputBlocked) {
    openPavilion("\\zirafy");
    EXPECT_EQ(zoo::aktualni_pavilon, "\\ZIRAFY");
    EXPECT_EQ(pav().rect(), (gfx::Rect{0, 0, 640, 480}));
    EXPECT_EQ(imagePixel(20, 20), kDoctorRoom);
    EXPECT_EQ(imagePixel(20, 400), kToolbar);  // the toolbar strip from the start-up screen
    EXPECT_FALSE(pav().popis.Visible());

    // The scene plays: input off, cursor hidden, the doctor speaks.
    EXPECT_TRUE(pav().doktor_hraje());
    EXPECT_FALSE(s().inputOn());
    // The cursor is hidden while its display count is below zero, so the test checks the sign and
    // not an exact count.
    EXPECT_LT(d().desktop().cursorCount(), 0);
    EXPECT_TRUE(pav().overlay.Visible());
    EXPECT_EQ(pav().overlay.rect(), (gfx::Rect{206, 138, 224, 252}));
    EXPECT_EQ(frameShown(pav().overlay), 0);
    EXPECT_EQ(sharedPlayer().FileName(), zoo::cesta_hd + "\\DOKTOR.ZVK");
    EXPECT_EQ(sharedPlayer().Mode(), platform::media::kModePlaying);

    s().wait(1000);
    EXPECT_FALSE(s().inputOn());
    // 30 frames at 15 a second last 2000 ms. The two waits add up to 2100, which leaves 100 ms of
    // slack, while the check at 1000 falls in mid-scene.
    s().wait(1100);  // 30 frames at 15 a second
    EXPECT_FALSE(pav().doktor_hraje());
    EXPECT_TRUE(s().inputOn());
    EXPECT_GE(d().desktop().cursorCount(), 0);
    EXPECT_FALSE(pav().overlay.Visible());
    // Half of the overlay's 224 by 252 added to its corner gives its centre, (318, 264). With the
    // overlay hidden, the colour must come from the background itself.
    EXPECT_EQ(imagePixel(206 + 112, 138 + 126), kDoctorEnd);  // the closing picture stays
    EXPECT_EQ(pav().compositePixel(206 + 112, 138 + 126), kDoctorEnd);

    // Shown again without reloading (the guide's "NIC"): no second scene.
    s().inProgram([this] {
        pav().Hide();
        pav().Show();
    });
    d().runUntilIdle();
    EXPECT_FALSE(pav().doktor_hraje());
    EXPECT_TRUE(s().inputOn());
}

TEST_F(Pavilion, ADoctorSceneWhoseVideoIsMissingStillGivesInputBack) {
    const fs::path video = SmallZoo::get().data() / "INTRO" / "DR_ANI.16M";
    const fs::path stranou = SmallZoo::get().data() / "INTRO" / "DR_ANI.away";
    fs::rename(video, stranou);
    // Gives the video its name back however the test body is left, because later tests open the
    // same zoo folder.
    struct Vrat {
        fs::path a, b;
        ~Vrat() { fs::rename(b, a); }
    } vrat{video, stranou};
    openPavilion("\\zirafy");
    // Far shorter than the two-second scene: input must come back because the video failed to
    // open, not because the scene ran out.
    s().wait(10);
    EXPECT_FALSE(pav().doktor_hraje());
    EXPECT_TRUE(s().inputOn());
    EXPECT_GE(d().desktop().cursorCount(), 0);
    EXPECT_EQ(imagePixel(206 + 112, 138 + 126), kDoctorEnd);
}

TEST_F(Pavilion, ACuredAnimalShowsItsOwnPavilionAndDescription) {
    writeScript("HOT_SPOT_1=300,120,80,60\r\n");
    // The cure has to be recorded before the pavilion opens, as the choice between doctor scene
    // and own background is made then.
    s().cure("\\ZIRAFY");
    openPavilion("\\zirafy");
    EXPECT_FALSE(pav().doktor_hraje());
    EXPECT_TRUE(s().inputOn());
    EXPECT_EQ(imagePixel(20, 20), kPavilionColour);
    EXPECT_EQ(imagePixel(20, 400), kToolbar);
    EXPECT_TRUE(pav().hot_spot(1).Visible());
    EXPECT_EQ(pav().hot_spot(1).rect(), (gfx::Rect{300, 120, 80, 60}));
    EXPECT_TRUE(pav().popis.Visible());
    EXPECT_EQ(pav().popis.rect(), (gfx::Rect{1, 402, 200, 60}));
    // (50, 430) lies inside the description's rectangle, which spans x 1 to 200 and y 402 to 461.
    EXPECT_EQ(pav().compositePixel(50, 430), kDescription);

    s().click(50, 430);
    EXPECT_EQ(sharedPlayer().FileName(), zoo::cesta_dat + "\\TEXTY\\ZIRAFY.WAV");
    EXPECT_EQ(sharedPlayer().Mode(), platform::media::kModePlaying);
}

TEST_F(Pavilion, AMissingScriptGivesNoHotSpots) {
    // With the error code a failed removal does not throw, and a script that is already absent is
    // no error.
    std::error_code ec;
    fs::remove(SmallZoo::get().data() / "ZIRAFY" / "ZIRAFY.scr", ec);
    s().cure("\\ZIRAFY");
    openPavilion("\\zirafy");
    EXPECT_EQ(pav().hot_spot.Count(), 1);  // element 0 of the design only
    EXPECT_EQ(imagePixel(20, 20), kPavilionColour);
    EXPECT_TRUE(pav().popis.Visible());
}

TEST_F(Pavilion, TheGuidesVoiceSpeaksOnceUntilThePointerCrossesTheScreen) {
    writeScript("HOT_SPOT_1=300,120,80,60\r\n");
    s().cure("\\ZIRAFY");
    openPavilion("\\zirafy");
    auto pruvodce = [this] { return sharedPlayer().FileName() == zoo::cesta_hd + "\\pruvodce.zvk"; };
    // Clears the file name, so that a later match can only come from a new start of the voice.
    auto umlc = [this] { s().inProgram([] { ui::screens().get<zoo::frm_planek>().MMControl1.setFileName(""); }); };

    s().move(560, 430);  // the guide icon
    EXPECT_TRUE(pruvodce());
    umlc();
    // Still on the icon: moving within it must not start the voice again.
    s().move(570, 440);
    EXPECT_FALSE(pruvodce());
    // Over a hot spot and the description: not the screen's own surface.
    s().move(340, 150);
    s().move(50, 430);
    s().move(560, 430);
    EXPECT_FALSE(pruvodce());
    // Outside both the spot (x 300 to 379, y 120 to 179) and the description, so the screen itself
    // gets the move and the voice is armed again.
    s().move(400, 300);  // the plain pavilion
    s().move(560, 430);
    EXPECT_TRUE(pruvodce());
}

TEST_F(Pavilion, UnloadDeletesEveryWaveFileOfTheInstallationFolder) {
    s().cure("\\ZIRAFY");
    writeScript("");
    writeFile(hd() / "ZVUK.WAV", sound());
    // A lower-case name beside an upper-case one shows that the extension is matched in any letter
    // case.
    writeFile(hd() / "leaves.wav", sound());
    openPavilion("\\zirafy");
    s().inProgram([] { ui::screens().get<frm_animace>().Unload(); });
    EXPECT_FALSE(fs::exists(hd() / "ZVUK.WAV"));
    EXPECT_FALSE(fs::exists(hd() / "leaves.wav"));
    // The voice is sound too, but its extension is not WAV, so it must survive along with the data
    // files.
    EXPECT_TRUE(fs::exists(hd() / "pruvodce.zvk"));
    EXPECT_TRUE(fs::exists(hd() / "deti.dat"));
    EXPECT_TRUE(fs::exists(hd() / "VYSLEDKY.DAT"));
    // Nothing left to delete is no failure.
    openPavilion("\\zirafy");
    s().inProgram([] { ui::screens().get<frm_animace>().Unload(); });
}

}  // namespace
}  // namespace zoo_test
