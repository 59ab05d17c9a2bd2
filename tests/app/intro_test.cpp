// The intro on the sample content: clicks before the welcome do nothing, a click
// during it hands over to the player list once; the rabbit's last frame stays on
// the picture while the mouth moves every 75 ms.
#include <gtest/gtest.h>

#include <set>

#include "platform/media/video.h"
#include "support/files.h"
#include "support/scenario.h"

namespace zoo_test {
namespace {

namespace gfx = platform::gfx;
namespace ui = platform::ui;

class Intro : public ::testing::Test {
protected:
    explicit Intro(platform::ScreenInfo screen = {640, 480, 24, 1, 15}) : s(options(screen)) {}
    static Scenario::Options options(platform::ScreenInfo screen) {
        Scenario::Options o;
        o.screen = screen;
        return o;
    }
    zoo::frm_backgrnd& backgrnd() { return s.screen<zoo::frm_backgrnd>(); }

    Scenario s;
    platform::testing::Driver& d = s.driver();
};

TEST_F(Intro, ClicksBeforeTheWelcomeDoNothingAndAClickDuringItHandsOverOnce) {
    s.start();
    zoo::frm_backgrnd& bg = backgrnd();

    // Before the stars, during the stars and the reveal, after the reveal.
    const struct {
        platform::TimeMs at;  // since the intro started
        int x, y;
    } early[] = {{500, 300, 300}, {1350, 310, 300}, {2150, 320, 300}};
    const platform::TimeMs t0 = d.now();
    for (const auto& c : early) {
        d.advance(t0 + c.at - d.now());
        d.click(c.x, c.y);
        EXPECT_FALSE(d.isLoaded("frm_jmena")) << "a click at " << c.at << " ms";
    }
    // During the video, beside the rabbit's box.
    ASSERT_TRUE(s.waitFor([&] { return bg.video_zajice.Visible(); }, 10000));
    d.advance(300);
    d.click(400, 300);
    EXPECT_FALSE(d.isLoaded("frm_jmena"));
    EXPECT_TRUE(bg.video_zajice.Visible());

    ASSERT_TRUE(s.waitFor([&] { return s.welcomeStarted(); }, 20000));
    // Every completion that arrives after the hand-over must leave the toolbar
    // picture and the player list as they were.
    int late = 0, changed = 0;
    auto handler = bg.MMControl1.onDone;
    bg.MMControl1.onDone = [&, handler](int code) {
        const bool after = !bg.Enabled();
        const ui::Picture before = bg.intro_pic.getPicture();
        ui::Form* shown = d.screens().find("frm_jmena");
        handler(code);
        if (!after) return;
        ++late;
        if (!bg.intro_pic.getPicture().sameAs(before) || d.screens().find("frm_jmena") != shown) ++changed;
    };
    d.advance(500);
    d.click(330, 300);
    ASSERT_TRUE(d.isLoaded("frm_jmena"));
    ui::Form* list = &d.screen("frm_jmena");
    EXPECT_TRUE(list->Visible());
    EXPECT_EQ(d.activeForm(), list);
    EXPECT_FALSE(bg.Enabled());
    EXPECT_FALSE(bg.timer_huby.Enabled());
    EXPECT_NE(bg.MMControl1.Mode(), platform::media::kModePlaying);
    EXPECT_EQ(ui::Screen().MousePointer(), ui::kPointerDefault);
    EXPECT_EQ(bg.intro_pic.getPicture().Width(), s.picture("INTRO", "TOOLBAR").width());

    d.advance(3000);
    EXPECT_GE(late, 1) << "the cut welcome reports its end";
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(d.screens().find("frm_jmena"), list);
}

TEST_F(Intro, RabbitStaysAndMouthShowsCellsOneToThreeEvery75Ms) {
    s.start();
    zoo::frm_backgrnd& bg = backgrnd();
    ASSERT_TRUE(s.waitFor([&] { return bg.timer_huby.Enabled(); }, 20000));
    ASSERT_TRUE(s.welcomeStarted());
    ui::PictureBox& pic = bg.intro_pic;

    // The video's frame the box shows, told apart outside the mouth cell (the
    // frames of the rising rabbit all differ there).
    const std::string plot = readFile(s.tree() / "INTRO" / "PLOT.16M");
    const platform::media::VideoClip clip = platform::media::decodeAvi(
        std::span(reinterpret_cast<const std::uint8_t*>(plot.data()), plot.size()), "PLOT.16M");
    auto rabbit_frame = [&]() -> int {
        const gfx::Bitmap shown = s.grab(pic, 11, 144, 120, 244);
        const gfx::Rect mouthInBox{64 - 11, 312 - 144, 23, 21};
        for (int k = 0; k < clip.frameCount(); ++k) {
            const gfx::Bitmap& f = clip.frames[static_cast<std::size_t>(k)];
            bool same = true;
            for (int y = 0; same && y < f.height(); ++y)
                for (int x = 0; same && x < f.width(); ++x)
                    if (!mouthInBox.contains(x, y)) same = shown.at(x, y) == f.at(x, y);
            if (same) return k;
        }
        return -1;
    };
    EXPECT_EQ(rabbit_frame(), 15);

    const gfx::Bitmap strip = s.picture("INTRO", "HUBA");
    auto cell_shown = [&]() -> int {
        for (int k = 0; k < 4; ++k)
            if (s.shows(pic, 64, 312, 23, 21, strip, 23 * k, 0)) return k;
        return -1;
    };
    const gfx::Rect mouth{64, 312, 23, 21};
    auto blacken = [&] {
        d.call([&] {
            pic.surface().fillRect(mouth, gfx::kBlack);
            pic.surfaceChanged(mouth);
        });
    };
    auto black = [&] { return s.shows(pic, 64, 312, 23, 21, gfx::Bitmap(23, 21, gfx::Bitmap::Format::Color, 0)); };

    // Blacked out, the mouth shows whatever each tick draws, and only then.
    const platform::TimeMs t0 = d.now();
    blacken();
    std::set<int> seen;
    for (int tick = 1; tick <= 24; ++tick) {
        d.advance(t0 + 75 * tick - 1 - d.now());
        EXPECT_TRUE(black()) << "drawn before tick " << tick;
        d.advance(1);
        const int cell = cell_shown();
        EXPECT_GE(cell, 1) << "tick " << tick;
        seen.insert(cell);
        blacken();
    }
    EXPECT_EQ(seen.count(0), 0u);
    EXPECT_GE(seen.size(), 2u);
    EXPECT_EQ(rabbit_frame(), 15);

    // The welcome's own end hands over.
    ASSERT_TRUE(s.waitFor([&] { return d.isLoaded("frm_jmena"); }, 60000, 20));
    EXPECT_FALSE(bg.timer_huby.Enabled());
    EXPECT_FALSE(bg.Enabled());
    EXPECT_TRUE(bg.zdroj_drzky.getPicture().empty());
    const gfx::Bitmap toolbar = s.picture("INTRO", "TOOLBAR");
    EXPECT_EQ(bg.intro_pic.Width(), toolbar.width());
    EXPECT_EQ(bg.intro_pic.Height(), toolbar.height());
}

// The reveal's outermost strips reach 4 pixels past each side of the title; there
// the intro picture must stay, from the reveal until the hand-over.
TEST_F(Intro, TheRevealLeavesTheIntroPictureBesideTheTitle) {
    s.start();
    zoo::frm_backgrnd& bg = backgrnd();
    ui::PictureBox& pic = bg.intro_pic;
    const gfx::Bitmap intro = s.picture("INTRO", "INTRO");
    const gfx::Bitmap title = s.picture("INTRO", "NADPIS");
    const gfx::Rect rabbit{11, 144, 120, 244};  // drawn onto the picture after the video
    auto besideTheTitle = [&](const char* when) {
        for (int x0 : {28 - 4, 28 + 360})
            for (int y = 48; y < 48 + 103; ++y)
                for (int x = x0; x < x0 + 4; ++x) {
                    if (rabbit.contains(x, y)) continue;
                    ASSERT_EQ(d.pixel(pic, x, y), intro.at(x, y)) << when << " at " << x << ", " << y;
                }
    };
    ASSERT_TRUE(s.waitFor([&] { return bg.video_zajice.Visible(); }, 10000));
    EXPECT_TRUE(s.shows(pic, 28, 48, 360, 103, title)) << "the title revealed whole";
    besideTheTitle("after the reveal");
    ASSERT_TRUE(s.waitFor([&] { return bg.timer_huby.Enabled(); }, 20000));
    d.advance(300);
    besideTheTitle("during the welcome");
}

class WideIntro : public Intro {
protected:
    WideIntro() : Intro({1024, 768, 24, 1, 15}) {}
};

TEST_F(WideIntro, TheToolbarLiesAtTheBottomLeftAndTheScreenBehindStaysBehind) {
    s.toPlayerList();
    zoo::frm_backgrnd& bg = backgrnd();
    const gfx::Bitmap toolbar = s.picture("INTRO", "TOOLBAR");
    EXPECT_EQ(bg.intro_pic.Left(), bg.levy.Left() + bg.levy.Width());
    EXPECT_EQ(bg.intro_pic.Top() + toolbar.height(), bg.dolni.Top());
    EXPECT_EQ(bg.intro_pic.Left(), (1024 - 640) / 2);
    EXPECT_EQ(bg.intro_pic.Top() + toolbar.height(), (768 + 480) / 2);

    // A click beside the play area neither brings the start-up screen forward nor
    // takes the list away.
    ui::Form& list = d.screen("frm_jmena");
    const gfx::Color centre = d.pixel(512, 384);
    d.click(20, 20);
    d.advance(100);
    EXPECT_EQ(d.activeForm(), &list);
    EXPECT_EQ(d.pixel(512, 384), centre);
}

}  // namespace
}  // namespace zoo_test
