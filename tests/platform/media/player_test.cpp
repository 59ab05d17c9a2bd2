// The media player and picture-clip controls on a form, headless, under the
// virtual clock.
#include <gtest/gtest.h>

#include "fixtures.h"
#include "platform/backend/headless_backend.h"
#include "platform/media/media_player.h"
#include "platform/media/picture_clip.h"
#include "platform/runtime/runtime_error.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/ui/picture_box.h"

using namespace media_test;
namespace media = platform::media;
namespace ui = platform::ui;

namespace {

class frm_test : public ui::Form {
public:
    frm_test() : Form("frm_test") {}
    media::MediaPlayer MMControl1{*this, "MMControl1"};
    media::MediaPlayer MMControl2{*this, "MMControl2"};
    ui::PictureBox video{*this, "video"};
    ui::PictureBox pomocny_pic{*this, "pomocny_pic"};
    media::PictureClip klip{*this, "klip"};
    std::vector<std::string> dones;
};

class PlayerControl : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = new TempDir;
        // Installed under a folder with blanks, names in other letter cases than the program writes.
        writeFile(dir_->path() / "My Zoo" / "intro" / "Plot.16m", numberedAvi(12, 24, 16));
        writeFile(dir_->path() / "My Zoo" / "intro" / "intro.wav", toneWav(1500));
        writeFile(dir_->path() / "My Zoo" / "zoo" / "3.16M", numberedAvi(8, 8, 10));
    }
    static void TearDownTestSuite() {
        delete dir_;
        dir_ = nullptr;
    }
    void SetUp() override {
        form = &app.screens().get<frm_test>();
        form->setRect({0, 0, 200, 200});
        form->video.setBorderStyle(0);
        form->pomocny_pic.setBorderStyle(0);
        form->video.setRect({10, 10, 24, 48});
        form->pomocny_pic.setRect({40, 10, 24, 48});
        form->pomocny_pic.setAutoRedraw(true);
        for (auto* p : {&form->MMControl1, &form->MMControl2})
            p->onDone = [f = form, p](int code) { f->dones.push_back(p->Name() + ":" + std::to_string(code)); };
    }
    // cesta_dat as the program builds paths from it: backslashes, its own letter case.
    std::string root() const { return (dir_->path() / "My Zoo").string(); }
    void advance(platform::TimeMs ms) { app.loop().waitUntil(app.loop().now() + ms); }

    static inline TempDir* dir_ = nullptr;
    platform::HeadlessBackend backend;
    ui::Application app{backend};
    frm_test* form = nullptr;
    platform::TimeMs t0 = 0;
};

// The intro's video: a file name with blanks, mapped onto the disk; frame 15 shown
// in the hidden box and captured with update; then 0..15 ends with one Done.
TEST_F(PlayerControl, IntroVideoIntoPictureBoxes) {
    auto& m = form->MMControl1;
    const std::string file = root() + "\\INTRO\\PLOT.16M";
    m.setCommand("Close");
    m.setFileName(file);
    m.setDeviceType("AVIVideo");
    m.setTimeFormat(3);
    m.setCommand("Open");
    ASSERT_EQ(m.Error(), 0) << m.ErrorMessage();
    EXPECT_EQ(m.FileName(), file);  // read back exactly as set
    m.setNotify(false);
    app.loop().doEvents();
    form->video.setVisible(false);
    m.window(form->video);
    m.putDestination();
    m.setFrom(15);
    m.setTo(15);
    m.setCommand("Play");
    EXPECT_EQ(m.Position(), 15);
    m.update(form->pomocny_pic.hDC());
    EXPECT_EQ(frameNumber(form->pomocny_pic.image()), 15);
    EXPECT_EQ(form->pomocny_pic.image().pixel(0, 0), kKey1);
    EXPECT_EQ(frameNumber(form->video.surface()), 15);  // shown in the hidden box too

    m.setFrom(0);
    m.setTo(15);
    m.setCommand("Play");
    form->video.setVisible(true);
    EXPECT_EQ(m.Mode(), media::kModePlaying);
    advance(400);  // frame 6 is due at 400 ms
    EXPECT_EQ(frameNumber(form->video.surface()), 6);
    EXPECT_TRUE(form->dones.empty());
    advance(1000);
    EXPECT_EQ(form->dones, std::vector<std::string>{"MMControl1:1"});
    EXPECT_EQ(m.Mode(), media::kModeStopped);
    EXPECT_EQ(frameNumber(form->video.surface()), 15);
}

// Notify, From and To are for the next command only: the map's player shows spot
// frames and is then the shared sound player, whose sound plays whole.
TEST_F(PlayerControl, SettingsApplyToTheNextCommandOnly) {
    auto& m = form->MMControl1;
    m.setTag("3");
    m.setFileName(root() + "\\ZOO\\3.16M");
    m.setDeviceType("AVIVideo");
    m.setCommand("Open");
    m.setFrom(4);
    m.setTo(4);
    m.setCommand("Play");
    EXPECT_EQ(m.Position(), 4);
    advance(100);

    m.setCommand("Close");  // pust_zvuk
    m.setDeviceType("WaveAudio");
    m.setFileName(root() + "\\intro\\INTRO.WAV");
    m.setNotify(true);
    m.setWait(true);
    m.setShareable(false);
    m.setCommand("Open");
    EXPECT_FALSE(m.Notify());
    m.setNotify(true);
    m.setCommand("Play");
    EXPECT_EQ(m.From(), 4);  // read back as last set
    advance(1499);
    EXPECT_EQ(m.Mode(), media::kModePlaying);  // the whole sound, not "4 to 4"
    advance(1);
    EXPECT_EQ(m.Mode(), media::kModeStopped);
    EXPECT_EQ(m.Tag(), "3");  // closing the player leaves the tag alone
    EXPECT_TRUE(m.Wait());
    // The single frame's end, Open's Done and the sound's end.
    EXPECT_EQ(form->dones, (std::vector<std::string>{"MMControl1:1", "MMControl1:1", "MMControl1:1"}));
}

// Done is posted, never delivered inside the command; a Done of an unloaded form is dropped.
TEST_F(PlayerControl, DoneIsQueuedAndDroppedWithItsForm) {
    auto& m = form->MMControl2;
    m.setDeviceType("WaveAudio");
    m.setFileName(root() + "\\INTRO\\INTRO.WAV");
    m.setCommand("Open");
    m.setCommand("Play");
    advance(200);
    m.setCommand("Close");
    EXPECT_TRUE(form->dones.empty());
    app.loop().doEvents();
    EXPECT_EQ(form->dones, std::vector<std::string>{"MMControl2:4"});

    m.setCommand("Open");
    m.setCommand("Play");
    advance(100);
    m.setCommand("Close");  // its cut is queued...
    auto& m1 = form->MMControl1;
    m1.setDeviceType("WaveAudio");
    m1.setFileName(root() + "\\INTRO\\INTRO.WAV");
    m1.setCommand("Open");
    m1.setCommand("Play");
    auto keep = ui::ScreenRegistry::keepAlive(*form);
    form->dones.clear();
    form->Unload();  // ...and dropped with the form, as is the end of the other play
    advance(3000);
    EXPECT_TRUE(form->dones.empty());
    EXPECT_EQ(m1.Mode(), media::kModeNotOpen);
}

// A missing file: nothing plays, no exception, the Done asked for still comes; an
// unknown command is an error, not a crash.
TEST_F(PlayerControl, FailuresReturnNormally) {
    auto& m = form->MMControl1;
    m.setDeviceType("AVIVideo");
    m.setFileName(root() + "\\INTRO\\DR_ANI.16M");
    m.setCommand("Open");
    EXPECT_EQ(m.Error(), platform::err::FileNotFound);
    EXPECT_NE(m.ErrorMessage().find("DR_ANI"), std::string::npos);
    m.window(form->video.hWnd());
    m.putDestination();
    m.update(form->pomocny_pic.hDC());
    m.setNotify(true);
    m.setFrom(0);
    m.setTo(29);
    m.setCommand("Play");
    EXPECT_EQ(m.Mode(), media::kModeNotOpen);
    m.setCommand("Rewind");
    EXPECT_NE(m.Error(), 0);
    app.loop().doEvents();
    EXPECT_EQ(form->dones, std::vector<std::string>{"MMControl1:8"});
}

// The three-letter game: each letter through the shared player, then a wait while
// it reports 526. A second sequence started during a wait replaces the letter; the
// first wait then waits through the second sequence and goes on after it.
TEST_F(PlayerControl, NestedWaitsOnPlayingMode) {
    auto& m = form->MMControl1;
    auto& loop = app.loop();
    std::vector<std::string> heard;
    auto pust_zvuk = [&](const std::string& f) {
        m.setCommand("Close");
        m.setDeviceType("WaveAudio");
        m.setFileName(f);
        m.setNotify(true);
        m.setCommand("Open");
        m.setNotify(true);
        m.setCommand("Play");
    };
    auto sequence = [&](const std::string& tag, const std::vector<std::string>& files) {
        for (std::size_t k = 0; k < files.size(); ++k) {
            pust_zvuk(files[k]);
            heard.push_back(tag + std::to_string(k) + "@" + std::to_string(loop.now() - t0));
            loop.waitUntil(platform::kForever, [&] { return m.Mode() != media::kModePlaying; });
        }
    };
    const std::string wav = root() + "\\INTRO\\INTRO.WAV", missing = root() + "\\hry\\abc\\99.WAV";
    t0 = loop.now();
    platform::Lifetime owner;
    loop.schedule(owner, t0 + 500, [&] { sequence("B", {wav, missing, wav}); });
    sequence("A", {wav, wav});
    // A missing letter does not play, and its wait ends at once.
    EXPECT_EQ(heard, (std::vector<std::string>{"A0@0", "B0@500", "B1@2000", "B2@2000", "A1@3500"}));
    EXPECT_EQ(loop.now() - t0, 5000);
}

// A video window repaints its current frame: a frame put into a hidden box shows
// when the box is shown (the intro's rabbit, the doctor's first frame), and a
// refresh or an uncovered area brings it back, until the device closes or moves on.
TEST_F(PlayerControl, AVideoWindowRepaintsTheCurrentFrame) {
    auto& m = form->MMControl1;
    auto& video = form->video;
    auto shows = [&] { return frameNumber(video.composite()); };
    const gfx::Color bare = video.BackColor();
    auto showsBare = [&] { return video.composite().pixel(12, 24) == bare; };
    m.setFileName(root() + "\\INTRO\\PLOT.16M");
    m.setDeviceType("AVIVideo");
    m.setCommand("Open");
    video.setVisible(false);
    m.window(video);
    m.putDestination();
    m.setNotify(false);
    m.setFrom(15);
    m.setTo(15);
    m.setCommand("Play");
    video.setVisible(true);
    EXPECT_EQ(shows(), 15);

    m.setFrom(0);
    m.setTo(3);
    m.setCommand("Play");
    advance(1000);
    struct Case {
        const char* how;
        std::function<void()> repaint;
    } cases[] = {
        {"hidden and shown", [&] { video.setVisible(false), video.setVisible(true); }},
        {"refreshed", [&] { video.Refresh(); }},
        {"uncovered", [&] { form->pomocny_pic.Move(10, 10), form->pomocny_pic.Move(40, 10); }},
    };
    for (const Case& c : cases) {
        c.repaint();
        EXPECT_EQ(shows(), 3) << c.how;
    }

    // Frames shown elsewhere: the box repaints bare; the new window repaints them.
    ui::PictureBox& other = form->pomocny_pic;
    other.setAutoRedraw(false);
    m.window(other);
    m.setFrom(2);
    m.setTo(2);
    m.setCommand("Play");
    video.Refresh();
    EXPECT_TRUE(showsBare());
    other.Refresh();
    EXPECT_EQ(frameNumber(other.composite()), 2);
    m.setCommand("Close");
    other.Refresh();
    EXPECT_EQ(other.composite().pixel(12, 24), other.BackColor());

    // A window that is gone is never touched: its handle is stale.
    class frm_other : public ui::Form {
    public:
        frm_other() : Form("frm_other") {}
        ui::PictureBox box{*this, "box"};
    };
    auto& f2 = app.screens().get<frm_other>();
    m.setCommand("Open");
    m.window(f2.box);
    m.setFrom(1);
    m.setTo(1);
    m.setCommand("Play");
    f2.Unload();
    app.loop().doEvents();
    ASSERT_FALSE(app.screens().isLoaded("frm_other"));
    m.setFrom(5);
    m.setTo(7);
    m.setCommand("Play");
    advance(500);
    m.setCommand("Close");
    EXPECT_EQ(m.Error(), 0);
}

gfx::Bitmap strip(int w, int h) {
    gfx::Bitmap b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) b.setPixel(x, y, gfx::rgb(x, y, 7));
    return b;
}

TEST_F(PlayerControl, PictureClipCells) {
    auto& clip = form->klip;
    const struct {
        int w, h, cols, rows, cell, cellW, cellH, x0, y0;
    } cases[] = {
        {92, 21, 4, 1, 0, 23, 21, 0, 0},   // the mouth: 4 cells of 23 x 21
        {92, 21, 4, 1, 3, 23, 21, 69, 0},
        {94, 21, 4, 1, 3, 23, 21, 69, 0},  // two columns left over at the right
        {30, 40, 3, 1, 1, 10, 40, 10, 0},  // the birds: 3 columns
        {40, 20, 2, 2, 3, 20, 10, 20, 10}, // rows as well
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + " / " + std::to_string(c.cols) + " cell " + std::to_string(c.cell));
        clip.setColumns(c.cols);
        clip.setRows(c.rows);
        ui::Picture p(strip(c.w, c.h));
        clip.setPicture(p);
        ui::Picture cell = clip.GraphicCell(c.cell);
        ASSERT_EQ(cell.Width(), c.cellW);
        ASSERT_EQ(cell.Height(), c.cellH);
        EXPECT_EQ(cell.bitmap().at(0, 0), gfx::rgb(c.x0, c.y0, 7));
        EXPECT_EQ(cell.bitmap().at(c.cellW - 1, c.cellH - 1), gfx::rgb(c.x0 + c.cellW - 1, c.y0 + c.cellH - 1, 7));
        // Getting a cell leaves the strip as it was; any order, any number of times.
        EXPECT_TRUE(clip.getPicture().sameAs(p));
        EXPECT_TRUE(clip.getPicture().bitmap() == strip(c.w, c.h));
        EXPECT_TRUE(clip.GraphicCell(0).bitmap() == clip.GraphicCell(0).bitmap());
        EXPECT_TRUE(clip.GraphicCell(c.cell).bitmap() == cell.bitmap());
    }
    // A picture box that sizes itself takes the cell's size.
    clip.setColumns(4);
    clip.setRows(1);
    clip.setPicture(ui::Picture(strip(92, 21)));
    form->pomocny_pic.setAutoSize(true);
    form->pomocny_pic.setPicture(clip.GraphicCell(2));
    EXPECT_EQ(form->pomocny_pic.Width(), 23);
    EXPECT_EQ(form->pomocny_pic.Height(), 21);

    // No such cell: outside the layout, or the strip released.
    auto number = [&](int k) {
        try {
            clip.GraphicCell(k);
        } catch (const platform::RuntimeError& e) {
            return e.number();
        }
        return 0;
    };
    EXPECT_EQ(number(4), 380);
    EXPECT_EQ(number(-1), 380);
    clip.setPicture(ui::Picture());
    EXPECT_TRUE(clip.getPicture().empty());
    EXPECT_EQ(number(0), 380);
    clip.setPicture(ui::Picture(strip(3, 21)));  // narrower than its four columns
    EXPECT_EQ(number(0), 380);
}

}  // namespace
