// The zoo map on a small zoo of the test's own: hovering, clicking, announcements.
#include <set>

#include "support/small_zoo.h"

namespace zoo_test {
namespace {

using zoo::frm_planek;
namespace ui = platform::ui;

// Stands in for a screen the map opens and records what it found at its load.
template <int N>
struct Sonda : ui::Form {
    // The name is copied at load time because the test reads it after the click has been handled.
    // The counter tells one load from a repeated one.
    void Form_Load() override {
        pavilon = zoo::aktualni_pavilon;
        ++nacteni;
    }
    // These are static so that a test can read them without holding the form, even after it is
    // unloaded. Each value of N makes a separate type with its own pair, so pavilion and hospital
    // loads are counted apart.
    static inline std::string pavilon;
    static inline int nacteni = 0;
};
using SondaPavilonu = Sonda<2>;
using SondaSpitalu = Sonda<20>;

gfx::Point stred(const gfx::Rect& r) { return {r.x + r.w / 2, r.y + r.h / 2}; }
const zoo::AktivniMisto& misto(int i) { return zoo::aktivni_mista()[static_cast<std::size_t>(i)]; }

class Map : public SmallZooTest {
protected:
    // The probes' statics outlive a test, so they are reset before the base fixture starts the
    // program. Otherwise loads from an earlier test would spoil the counts.
    void SetUp() override {
        SondaPavilonu::pavilon.clear();
        SondaPavilonu::nacteni = 0;
        SondaSpitalu::nacteni = 0;
        SmallZooTest::SetUp();
        ukaz_mapu();
    }
    // With sondy_ set, the probes are registered under the screen names the map opens, so a click
    // on a spot loads a recorder.
    void registerScreens(ui::ScreenRegistry& r) override {
        if (sondy_) {
            r.add<SondaPavilonu>("frm_animace", 2);
            r.add<SondaSpitalu>("frm_spital", 20);
        }
        SmallZooTest::registerScreens(r);
    }
    // Show runs inside the program, then the queue is drained, so the map has settled before a
    // test moves the pointer.
    void ukaz_mapu() {
        s().inProgram([] { ui::screens().get("frm_planek").Show(); });
        d().runUntilIdle();
    }
    frm_planek& mapa() { return s().screen<frm_planek>(); }
    // Moves to the centre of the spot's label without pressing, so this is a hover and opens
    // nothing.
    void nad(int i) {
        const gfx::Point p = stred(misto(i).stitek);
        s().move(p.x, p.y);
    }
    // A point of the plain map, outside every label and box.
    void nad_mapou() { s().move(250, 290); }
    // The frame `video` shows, counted from 1 as the lists count.
    std::optional<int> ukazany() {
        // frameShown counts from 0, hence the + 1. With no recognised frame the result stays empty
        // and does not turn into a number.
        auto f = frameShown(mapa().video);
        return f ? std::optional<int>(*f + 1) : std::nullopt;
    }
    // Lets one frame of the clock pass (ticks of 10 ms, a frame once 75 ms are over).
    void dalsi_snimek() { s().wait(80); }

    bool sondy_ = true;
};

TEST_F(Map, EachPavilionSpotOpensItsFolderInLowerCase) {
    const char* ocekavane[15] = {"\\lachtani", "\\opice",  "\\zebry", "\\zelvy",   "\\ryby",
                                 "\\tucnaci",  "\\hadi",   "\\klokani", "\\ptaci", "\\pstrosi",
                                 "\\medvedi",  "\\hrosi",  "\\sloni", "\\zirafy",  "\\lvi"};
    for (int i = 0; i < 15; ++i) {
        SCOPED_TRACE("spot " + std::to_string(i));
        const gfx::Point p = stred(misto(i).stitek);
        s().click(p.x, p.y);
        EXPECT_EQ(SondaPavilonu::pavilon, ocekavane[i]);
        EXPECT_TRUE(d().isLoaded("frm_animace"));
        EXPECT_FALSE(mapa().Visible());
        EXPECT_FALSE(mapa().video.Visible());
        EXPECT_EQ(mapa().MMControl1.Tag(), "");
        EXPECT_EQ(ui::Screen().MousePointer(), ui::kPointerDefault);
        // The probe is unloaded before the map returns, so the next spot has to load it afresh.
        // That gives one Form_Load per pass, 15 after the loop.
        s().inProgram([] { ui::screens().get("frm_animace").Unload(); });
        ukaz_mapu();
    }
    EXPECT_EQ(SondaPavilonu::nacteni, 15);
}

TEST_F(Map, HoverStartsAtTheFirstListedFrameInTheSpotsBox) {
    nad(1);
    EXPECT_EQ(mapa().MMControl1.Tag(), "1");
    EXPECT_TRUE(mapa().video.Visible());
    EXPECT_EQ(mapa().video.rect(), misto(1).animace);
    EXPECT_EQ(ukazany(), 1);
    // Two waits of 80 ms each pass the 75 ms limit once, so the position goes from 1 to 3.
    dalsi_snimek();
    dalsi_snimek();
    EXPECT_EQ(mapa().pozice_snimku(), 3);
    EXPECT_EQ(ukazany(), 3);

    // Within the label, and from the box back onto the label: no restart.
    s().move(misto(1).stitek.x + 2, misto(1).stitek.y + 2);
    s().move(misto(1).animace.x + 1, misto(1).animace.y + 1);
    s().move(stred(misto(1).stitek).x, stred(misto(1).stitek).y);
    EXPECT_EQ(mapa().pozice_snimku(), 3);

    // Straight onto spot 2: it starts at its first frame, in its own box.
    nad(2);
    EXPECT_EQ(mapa().MMControl1.Tag(), "2");
    EXPECT_EQ(mapa().video.rect(), misto(2).animace);
    // Position and frame are different things: pozice_snimku is the place in the spot's list,
    // ukazany the picture found there. Here place 1 holds frame 2.
    EXPECT_EQ(mapa().pozice_snimku(), 1);
    EXPECT_EQ(ukazany(), 2);  // spot 2's list begins with frame 2

    // The plain map stops it; the cursor is shown again.
    nad_mapou();
    EXPECT_EQ(mapa().MMControl1.Tag(), "");
    EXPECT_FALSE(mapa().video.Visible());
    EXPECT_FALSE(mapa().animace.Enabled());
    EXPECT_GE(d().desktop().cursorCount(), 0);
}

TEST_F(Map, FramesFollowTheListAndWrap) {
    struct Pripad {
        int misto;
        std::vector<int> ocekavane;  // frames shown, from the first
    };
    // In the first case the 21st to 23rd values repeat the first three, which shows the wrap after
    // 20 positions. In the last case the way back goes 7, 6, 4: the list is followed literally,
    // including the gap at 5.
    const Pripad pripady[] = {
        // Spot 12 plays its 20 positions, then starts again: ..., 3, 2, 1, 2, 3.
        {12, {1, 2, 3, 4, 5, 6, 7, 8, 7, 8, 7, 8, 7, 8, 7, 6, 5, 4, 3, 2, 1, 2, 3}},
        {16, {2, 2, 3, 3, 4, 4, 5, 5, 1, 1, 2}},
        {3, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 13, 13, 12, 11, 10, 9, 8, 7, 6, 4, 3, 2, 1, 1, 1}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE("spot " + std::to_string(p.misto));
        nad(p.misto);
        // The first frame is read before any wait because the hover shows it at once. A missing
        // frame is recorded as -1, so it appears in the comparison as a mismatch.
        std::vector<int> videne = {ukazany().value_or(-1)};
        for (std::size_t k = 1; k < p.ocekavane.size(); ++k) {
            dalsi_snimek();
            videne.push_back(ukazany().value_or(-1));
        }
        EXPECT_EQ(videne, p.ocekavane);
        // Leaving for the plain map stops the animation, so the next case begins from a cleared
        // spot.
        nad_mapou();
    }
}

TEST_F(Map, FramesComeNoFasterThanEvery75Ms) {
    nad(0);
    const platform::TimeMs t0 = d().now();
    // With 10 ms ticks, 70 ms is the last tick below 75 and 80 ms the first above it, so the
    // change must fall between these two checks.
    s().wait(70);
    EXPECT_EQ(mapa().pozice_snimku(), 1);
    s().wait(10);
    EXPECT_EQ(mapa().pozice_snimku(), 2);
    EXPECT_GE(d().now() - t0, 75);
}

TEST_F(Map, ABoxCoveringOtherLabelsKeepsItsSpot) {
    nad(5);
    // Inside spot 4's label, but under spot 5's box.
    s().move(365, 220);
    EXPECT_EQ(mapa().MMControl1.Tag(), "5");
    // If the label underneath won, the click would open spot 4's "\\ryby"; the visible box makes
    // it spot 5's "\\tucnaci".
    s().click(365, 220);
    EXPECT_EQ(SondaPavilonu::pavilon, "\\tucnaci");
}

TEST_F(Map, ARightButtonReleaseOverASpotDoesNothing) {
    nad(13);
    const gfx::Point p = stred(misto(13).stitek);
    s().click(p.x, p.y, ui::kRightButton);
    EXPECT_EQ(SondaPavilonu::nacteni, 0);
    EXPECT_TRUE(mapa().Visible());
    EXPECT_EQ(mapa().MMControl1.Tag(), "13");
}

TEST_F(Map, BackFromTheHospitalSpot15StaysActiveUntilThePlainMap) {
    const gfx::Point p = stred(misto(zoo::kMistoSpital).stitek);
    s().click(p.x, p.y);
    EXPECT_EQ(SondaSpitalu::nacteni, 1);
    EXPECT_FALSE(mapa().Visible());
    // Unlike a pavilion click, which clears the Tag, the hospital leaves "15" in it. On return,
    // hovering over spot 15 therefore counts as no change and starts nothing until the plain map
    // clears the Tag.
    EXPECT_EQ(mapa().MMControl1.Tag(), "15");

    // The map comes back as the guide's "MAPA" shows it.
    s().inProgram([] { ui::screens().get("frm_spital").Unload(); });
    ukaz_mapu();
    nad(zoo::kMistoSpital);
    EXPECT_FALSE(mapa().video.Visible());
    EXPECT_FALSE(mapa().animace.Enabled());
    nad_mapou();
    EXPECT_EQ(mapa().MMControl1.Tag(), "");
    nad(zoo::kMistoSpital);
    EXPECT_TRUE(mapa().video.Visible());
    EXPECT_EQ(ukazany(), 1);
}

TEST_F(Map, AHoverSilencesTheSharedPlayer) {
    s().inProgram([] { zoo::pust_zvuk(zoo::cesta_hd + "\\pruvodce.zvk"); });
    EXPECT_EQ(mapa().MMControl1.Mode(), platform::media::kModePlaying);
    nad(9);
    // The hover loads its animation into the same MMControl1 that was playing the sound, so the
    // sound's file is replaced.
    EXPECT_EQ(mapa().MMControl1.DeviceType(), "AVIVideo");
    EXPECT_NE(mapa().MMControl1.FileName().find("\\ZOO\\9."), std::string::npos);
}

TEST_F(Map, AClickQueuedDuringAClickOpensNothingElse) {
    // The hospital's click yields once; the second click arrives then.
    const gfx::Point a = stred(misto(zoo::kMistoSpital).stitek);
    const gfx::Point b = stred(misto(13).stitek);
    using K = platform::InputEvent::Kind;
    s().move(a.x, a.y);
    // The events go straight into the backend as one batch, so the second click is already waiting
    // when the first handler yields.
    d().backend().inject({K::MouseDown, a.x, a.y, 1});
    d().backend().inject({K::MouseUp, a.x, a.y, 1});
    d().backend().inject({K::MouseMove, b.x, b.y});
    d().backend().inject({K::MouseDown, b.x, b.y, 1});
    d().backend().inject({K::MouseUp, b.x, b.y, 1});
    d().runUntilIdle();
    d().runUntilIdle();
    EXPECT_EQ(SondaSpitalu::nacteni, 1);
    EXPECT_EQ(SondaPavilonu::nacteni, 0);
    EXPECT_EQ(zoo::aktualni_pavilon, "");
    // The busy mark must be down again once the first click is finished.
    EXPECT_FALSE(mapa().klik_bezi());
}

// --- announcements ---------------------------------------------------------------------

int cislo_hlaseni(const frm_planek& m) {
    const std::string& f = m.MMControl2.FileName();
    const auto p = f.rfind('\\');
    // stoi stops at the first character that is not a digit, so "\\12.wav" would give 12. A name
    // without a backslash is read from its start, since npos + 1 wraps to 0; one without leading
    // digits throws.
    return std::stoi(f.substr(p + 1));
}

TEST_F(Map, AnAnnouncementPlays12sAfterThePreviousEnded) {
    s().wait(11900);
    EXPECT_NE(mapa().MMControl2.Mode(), platform::media::kModePlaying);
    s().wait(150);
    EXPECT_EQ(mapa().MMControl2.Mode(), platform::media::kModePlaying);
    EXPECT_LE(cislo_hlaseni(mapa()), 56);
    EXPECT_FALSE(mapa().timer_hlaseni.Enabled());
    s().wait(kSoundMs);
    EXPECT_TRUE(mapa().timer_hlaseni.Enabled());
    EXPECT_EQ(mapa().MMControl2.Mode(), platform::media::kModeNotOpen);
    // The earlier wait ran up to 50 ms past the 12 s mark, so the sound ended up to 50 ms ago.
    // Then 50 + 11750 = 11800 ms is too early, and 200 ms more reaches 12000.
    s().wait(11750);
    EXPECT_NE(mapa().MMControl2.Mode(), platform::media::kModePlaying);
    s().wait(200);
    EXPECT_EQ(mapa().MMControl2.Mode(), platform::media::kModePlaying);
}

TEST_F(Map, TheClockNeverDraws57AKeyCan) {
    std::set<int> casovac, klavesy;
    for (int i = 0; i < 300; ++i) {
        // One wait covers a whole round of clock and sound, so each pass reads a new draw. The
        // sets are sorted, so begin and rbegin give the lowest and highest number drawn.
        s().wait(12000 + kSoundMs + 10);
        casovac.insert(cislo_hlaseni(mapa()));
    }
    for (int i = 0; i < 300; ++i) {
        s().key(65);
        klavesy.insert(cislo_hlaseni(mapa()));
        s().wait(kSoundMs + 10);
    }
    EXPECT_EQ(*casovac.begin(), 1);
    EXPECT_EQ(*casovac.rbegin(), 56);
    EXPECT_EQ(*klavesy.begin(), 1);
    EXPECT_EQ(*klavesy.rbegin(), 57);
}

TEST_F(Map, AKeyPlaysAtOnceAndHoldsTheClockUntilItEnds) {
    s().wait(5000);
    s().key(32);
    EXPECT_EQ(mapa().MMControl2.Mode(), platform::media::kModePlaying);
    EXPECT_FALSE(mapa().timer_hlaseni.Enabled());
    // A second key while it plays: a new announcement without closing first.
    s().wait(50);
    s().key(32);
    EXPECT_EQ(mapa().MMControl2.Mode(), platform::media::kModePlaying);
    // The first sound would have ended 30 ms before this point, 50 ms having passed before the
    // second key. The clock still being off shows that the second sound's end is what counts; 40
    // ms later that end is 20 ms past.
    s().wait(kSoundMs - 20);
    EXPECT_FALSE(mapa().timer_hlaseni.Enabled());
    s().wait(40);
    EXPECT_TRUE(mapa().timer_hlaseni.Enabled());
}

TEST_F(Map, AClickStopsTheAnnouncementAndTheClockStaysOffWhileHidden) {
    s().key(32);
    const gfx::Point p = stred(misto(zoo::kMistoSpital).stitek);
    s().click(p.x, p.y);
    EXPECT_NE(mapa().MMControl2.Mode(), platform::media::kModePlaying);
    EXPECT_FALSE(mapa().timer_hlaseni.Enabled());
    // 30 s is more than two 12 s periods, so a clock still running behind the hidden map would
    // have started an announcement.
    s().wait(30000);
    EXPECT_NE(mapa().MMControl2.Mode(), platform::media::kModePlaying);
    EXPECT_FALSE(mapa().timer_hlaseni.Enabled());
}

}  // namespace
}  // namespace zoo_test
