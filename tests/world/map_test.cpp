// The zoo map on a small zoo of the test's own: hovering, clicking, announcements.
#include <set>

#include "world/zoo_fixture.h"

namespace zoo_test {
namespace {

using zoo::frm_planek;
namespace ui = platform::ui;

// Stands in for a screen the map opens and records what it found at its load.
template <int N>
struct Sonda : ui::Form {
    void Form_Load() override {
        pavilon = zoo::aktualni_pavilon;
        ++nacteni;
    }
    static inline std::string pavilon;
    static inline int nacteni = 0;
};
using SondaPavilonu = Sonda<2>;
using SondaSpitalu = Sonda<20>;

gfx::Point stred(const gfx::Rect& r) { return {r.x + r.w / 2, r.y + r.h / 2}; }
const zoo::AktivniMisto& misto(int i) { return zoo::aktivni_mista()[static_cast<std::size_t>(i)]; }

class Mapa : public Zoo {
protected:
    void SetUp() override {
        SondaPavilonu::pavilon.clear();
        SondaPavilonu::nacteni = 0;
        SondaSpitalu::nacteni = 0;
        Zoo::SetUp();
        ukaz_mapu();
    }
    void registruj(ui::ScreenRegistry& r) override {
        if (sondy_) {
            r.add<SondaPavilonu>("frm_animace", 2);
            r.add<SondaSpitalu>("frm_spital", 20);
        }
        Zoo::registruj(r);
    }
    void ukaz_mapu() {
        udalost([this] { mapa().Show(); });
        krok();
    }
    frm_planek& mapa() { return obrazovka<frm_planek>(); }
    void nad(int i) {
        const gfx::Point p = stred(misto(i).stitek);
        pohyb(p.x, p.y);
    }
    // A point of the plain map, outside every label and box.
    void nad_mapou() { pohyb(250, 290); }
    // The frame `video` shows, counted from 1 as the lists count.
    std::optional<int> ukazany() {
        auto f = snimek(mapa().video);
        return f ? std::optional<int>(*f + 1) : std::nullopt;
    }
    // Lets one frame of the clock pass (ticks of 10 ms, a frame once 75 ms are over).
    void dalsi_snimek() { cekej(80); }

    bool sondy_ = true;
};

TEST_F(Mapa, EachPavilionSpotOpensItsFolderInLowerCase) {
    const char* ocekavane[15] = {"\\lachtani", "\\opice",  "\\zebry", "\\zelvy",   "\\ryby",
                                 "\\tucnaci",  "\\hadi",   "\\klokani", "\\ptaci", "\\pstrosi",
                                 "\\medvedi",  "\\hrosi",  "\\sloni", "\\zirafy",  "\\lvi"};
    for (int i = 0; i < 15; ++i) {
        SCOPED_TRACE("spot " + std::to_string(i));
        const gfx::Point p = stred(misto(i).stitek);
        klik(p.x, p.y);
        EXPECT_EQ(SondaPavilonu::pavilon, ocekavane[i]);
        EXPECT_TRUE(app_->screens().isLoaded("frm_animace"));
        EXPECT_FALSE(mapa().Visible());
        EXPECT_FALSE(mapa().video.Visible());
        EXPECT_EQ(mapa().MMControl1.Tag(), "");
        EXPECT_EQ(ui::Screen().MousePointer(), ui::kPointerDefault);
        udalost([] { ui::screens().get("frm_animace").Unload(); });
        ukaz_mapu();
    }
    EXPECT_EQ(SondaPavilonu::nacteni, 15);
}

TEST_F(Mapa, HoverStartsAtTheFirstListedFrameInTheSpotsBox) {
    nad(1);
    EXPECT_EQ(mapa().MMControl1.Tag(), "1");
    EXPECT_TRUE(mapa().video.Visible());
    EXPECT_EQ(mapa().video.rect(), misto(1).animace);
    EXPECT_EQ(ukazany(), 1);
    dalsi_snimek();
    dalsi_snimek();
    EXPECT_EQ(mapa().pozice_snimku(), 3);
    EXPECT_EQ(ukazany(), 3);

    // Within the label, and from the box back onto the label: no restart.
    pohyb(misto(1).stitek.x + 2, misto(1).stitek.y + 2);
    pohyb(misto(1).animace.x + 1, misto(1).animace.y + 1);
    pohyb(stred(misto(1).stitek).x, stred(misto(1).stitek).y);
    EXPECT_EQ(mapa().pozice_snimku(), 3);

    // Straight onto spot 2: it starts at its first frame, in its own box.
    nad(2);
    EXPECT_EQ(mapa().MMControl1.Tag(), "2");
    EXPECT_EQ(mapa().video.rect(), misto(2).animace);
    EXPECT_EQ(mapa().pozice_snimku(), 1);
    EXPECT_EQ(ukazany(), 2);  // spot 2's list begins with frame 2

    // The plain map stops it; the cursor is shown again.
    nad_mapou();
    EXPECT_EQ(mapa().MMControl1.Tag(), "");
    EXPECT_FALSE(mapa().video.Visible());
    EXPECT_FALSE(mapa().animace.Enabled());
    EXPECT_GE(plocha().cursorCount(), 0);
}

TEST_F(Mapa, FramesFollowTheListAndWrap) {
    struct Pripad {
        int misto;
        std::vector<int> ocekavane;  // frames shown, from the first
    };
    const Pripad pripady[] = {
        // Spot 12 plays its 20 positions, then starts again: ..., 3, 2, 1, 2, 3.
        {12, {1, 2, 3, 4, 5, 6, 7, 8, 7, 8, 7, 8, 7, 8, 7, 6, 5, 4, 3, 2, 1, 2, 3}},
        {16, {2, 2, 3, 3, 4, 4, 5, 5, 1, 1, 2}},
        {3, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 13, 13, 12, 11, 10, 9, 8, 7, 6, 4, 3, 2, 1, 1, 1}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE("spot " + std::to_string(p.misto));
        nad(p.misto);
        std::vector<int> videne = {ukazany().value_or(-1)};
        for (std::size_t k = 1; k < p.ocekavane.size(); ++k) {
            dalsi_snimek();
            videne.push_back(ukazany().value_or(-1));
        }
        EXPECT_EQ(videne, p.ocekavane);
        nad_mapou();
    }
}

TEST_F(Mapa, FramesComeNoFasterThanEvery75Ms) {
    nad(0);
    const platform::TimeMs t0 = ted();
    cekej(70);
    EXPECT_EQ(mapa().pozice_snimku(), 1);
    cekej(10);
    EXPECT_EQ(mapa().pozice_snimku(), 2);
    EXPECT_GE(ted() - t0, 75);
}

TEST_F(Mapa, ABoxCoveringOtherLabelsKeepsItsSpot) {
    nad(5);
    // Inside spot 4's label, but under spot 5's box.
    pohyb(365, 220);
    EXPECT_EQ(mapa().MMControl1.Tag(), "5");
    klik(365, 220);
    EXPECT_EQ(SondaPavilonu::pavilon, "\\tucnaci");
}

TEST_F(Mapa, ARightButtonReleaseOverASpotDoesNothing) {
    nad(13);
    const gfx::Point p = stred(misto(13).stitek);
    klik(p.x, p.y, ui::kRightButton);
    EXPECT_EQ(SondaPavilonu::nacteni, 0);
    EXPECT_TRUE(mapa().Visible());
    EXPECT_EQ(mapa().MMControl1.Tag(), "13");
}

TEST_F(Mapa, BackFromTheHospitalSpot15StaysActiveUntilThePlainMap) {
    const gfx::Point p = stred(misto(zoo::kMistoSpital).stitek);
    klik(p.x, p.y);
    EXPECT_EQ(SondaSpitalu::nacteni, 1);
    EXPECT_FALSE(mapa().Visible());
    EXPECT_EQ(mapa().MMControl1.Tag(), "15");

    // The map comes back as the guide's "MAPA" shows it.
    udalost([] { ui::screens().get("frm_spital").Unload(); });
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

TEST_F(Mapa, AHoverSilencesTheSharedPlayer) {
    udalost([this] { zoo::pust_zvuk(zoo::cesta_hd + "\\pruvodce.zvk"); });
    EXPECT_EQ(mapa().MMControl1.Mode(), platform::media::kModePlaying);
    nad(9);
    EXPECT_EQ(mapa().MMControl1.DeviceType(), "AVIVideo");
    EXPECT_NE(mapa().MMControl1.FileName().find("\\ZOO\\9."), std::string::npos);
}

TEST_F(Mapa, AClickQueuedDuringAClickOpensNothingElse) {
    // The hospital's click yields once; the second click arrives then.
    const gfx::Point a = stred(misto(zoo::kMistoSpital).stitek);
    const gfx::Point b = stred(misto(13).stitek);
    using K = platform::InputEvent::Kind;
    pohyb(a.x, a.y);
    backend_->inject({K::MouseDown, a.x, a.y, 1});
    backend_->inject({K::MouseUp, a.x, a.y, 1});
    backend_->inject({K::MouseMove, b.x, b.y});
    backend_->inject({K::MouseDown, b.x, b.y, 1});
    backend_->inject({K::MouseUp, b.x, b.y, 1});
    krok();
    krok();
    EXPECT_EQ(SondaSpitalu::nacteni, 1);
    EXPECT_EQ(SondaPavilonu::nacteni, 0);
    EXPECT_EQ(zoo::aktualni_pavilon, "");
    EXPECT_FALSE(mapa().klik_bezi());
}

// --- announcements ---------------------------------------------------------------------

int cislo_hlaseni(const frm_planek& m) {
    const std::string& f = m.MMControl2.FileName();
    const auto p = f.rfind('\\');
    return std::stoi(f.substr(p + 1));
}

TEST_F(Mapa, AnAnnouncementPlays12sAfterThePreviousEnded) {
    cekej(11900);
    EXPECT_NE(mapa().MMControl2.Mode(), platform::media::kModePlaying);
    cekej(150);
    EXPECT_EQ(mapa().MMControl2.Mode(), platform::media::kModePlaying);
    EXPECT_LE(cislo_hlaseni(mapa()), 56);
    EXPECT_FALSE(mapa().timer_hlaseni.Enabled());
    cekej(kDelkaZvuku);
    EXPECT_TRUE(mapa().timer_hlaseni.Enabled());
    EXPECT_EQ(mapa().MMControl2.Mode(), platform::media::kModeNotOpen);
    cekej(11750);
    EXPECT_NE(mapa().MMControl2.Mode(), platform::media::kModePlaying);
    cekej(200);
    EXPECT_EQ(mapa().MMControl2.Mode(), platform::media::kModePlaying);
}

TEST_F(Mapa, TheClockNeverDraws57AKeyCan) {
    std::set<int> casovac, klavesy;
    for (int i = 0; i < 300; ++i) {
        cekej(12000 + kDelkaZvuku + 10);
        casovac.insert(cislo_hlaseni(mapa()));
    }
    for (int i = 0; i < 300; ++i) {
        klavesa(65);
        klavesy.insert(cislo_hlaseni(mapa()));
        cekej(kDelkaZvuku + 10);
    }
    EXPECT_EQ(*casovac.begin(), 1);
    EXPECT_EQ(*casovac.rbegin(), 56);
    EXPECT_EQ(*klavesy.begin(), 1);
    EXPECT_EQ(*klavesy.rbegin(), 57);
}

TEST_F(Mapa, AKeyPlaysAtOnceAndHoldsTheClockUntilItEnds) {
    cekej(5000);
    klavesa(32);
    EXPECT_EQ(mapa().MMControl2.Mode(), platform::media::kModePlaying);
    EXPECT_FALSE(mapa().timer_hlaseni.Enabled());
    // A second key while it plays: a new announcement without closing first.
    cekej(50);
    klavesa(32);
    EXPECT_EQ(mapa().MMControl2.Mode(), platform::media::kModePlaying);
    cekej(kDelkaZvuku - 20);
    EXPECT_FALSE(mapa().timer_hlaseni.Enabled());
    cekej(40);
    EXPECT_TRUE(mapa().timer_hlaseni.Enabled());
}

TEST_F(Mapa, AClickStopsTheAnnouncementAndTheClockStaysOffWhileHidden) {
    klavesa(32);
    const gfx::Point p = stred(misto(zoo::kMistoSpital).stitek);
    klik(p.x, p.y);
    EXPECT_NE(mapa().MMControl2.Mode(), platform::media::kModePlaying);
    EXPECT_FALSE(mapa().timer_hlaseni.Enabled());
    cekej(30000);
    EXPECT_NE(mapa().MMControl2.Mode(), platform::media::kModePlaying);
    EXPECT_FALSE(mapa().timer_hlaseni.Enabled());
}

}  // namespace
}  // namespace zoo_test
