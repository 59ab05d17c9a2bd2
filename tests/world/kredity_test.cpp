// The credits on the sample content: reached by a confirmed "KONEC", the strip
// rising one pixel per tick until the program ends, a click ending it at once,
// every line centred on its own width, the birds flapping in step.
#include <gtest/gtest.h>

#include <set>

#include "world/frm_kredity.h"
#include "support/on_the_map.h"

namespace zoo_test {
namespace {

namespace gfx = platform::gfx;
namespace ui = platform::ui;
using zoo::frm_kredity;

class Credits : public OnTheMapTest {
protected:
    void SetUp() override {
        OnTheMapTest::SetUp();
        if (HasFatalFailure()) return;
        try {
            p_->clickSpot(zoo::kMistoKralik);
            p_->waitForBubble();
            p_->choose("KONEC");
        } catch (const Stuck& e) {
            FAIL() << e.what();
        }
        ASSERT_TRUE(p_->driver().messageBox());
        p_->driver().answer(ui::vbYes);
        ASSERT_TRUE(p_->driver().isLoaded("frm_kredity"));
        zacatek_ = p_->driver().now();
        p_->driver().runUntilIdle();
    }
    frm_kredity& kredity() { return p().driver().screen<frm_kredity>(); }

    platform::TimeMs zacatek_ = 0;
};

TEST_F(Credits, TheProgramEndsWhenTheStripHasLeftTheWindow) {
    EXPECT_TRUE(kredity().Visible());
    EXPECT_TRUE(kredity().titulky.Visible());
    EXPECT_EQ(kredity().titulky.Top(), zoo::kStartTitulku);
    // 1025 ticks of 100 ms: the last pixel row leaves at the 1025th.
    p().driver().advance(1024 * 100 - (p().driver().now() - zacatek_) + 50);
    ASSERT_FALSE(p().driver().ended());
    EXPECT_EQ(kredity().titulky.Top() + kredity().titulky.Height(), 0);
    p().driver().advance(100);
    EXPECT_TRUE(p().driver().ended());
}

// Where a click lands, on a credits screen 250 ms after it opened.
class ClickOnCredits : public Credits, public ::testing::WithParamInterface<int> {};

TEST_P(ClickOnCredits, EndsTheProgramAtOnce) {
    p().driver().advance(250);
    const gfx::Rect okno = p().driver().screenRect(kredity());
    const gfx::Point mista[] = {
        {okno.x + 20, okno.y + 380},                                   // the background
        p().driver().centre(kredity().titulky),                             // the strip
        {p().driver().screenRect(kredity().Picture1).x + 2, p().driver().screenRect(kredity().Picture1).y + 2},
        p().driver().centre(kredity().levy),
        p().driver().centre(kredity().pravy),
    };
    const gfx::Point m = mista[GetParam()];
    ASSERT_FALSE(p().driver().ended());
    p().driver().click(m.x, m.y);
    EXPECT_TRUE(p().driver().ended());
}
INSTANTIATE_TEST_SUITE_P(Places, ClickOnCredits, ::testing::Range(0, 5));

TEST_F(Credits, EveryLineIsCentredOnItsOwnWidth) {
    ui::PictureBox& pas = kredity().titulky;
    const gfx::Bitmap& obraz = pas.image();
    const gfx::Color pozadi = pas.BackColor();
    int y = 0, sirokych = 0;
    std::set<int> zacatky;
    for (const zoo::RadekTitulku& r : zoo::titulky_kreditu()) {
        pas.setFontBold(r.tlusty);
        const int h = pas.TextHeight(std::string(r.text));
        int l = obraz.width(), p = -1;
        for (int yy = y; yy < y + h; ++yy)
            for (int x = 0; x < obraz.width(); ++x)
                if (obraz.at(x, yy) != pozadi) {
                    l = std::min(l, x);
                    p = std::max(p, x);
                }
        if (r.text != " ") {
            SCOPED_TRACE(std::string(r.text));
            ASSERT_GE(p, 0) << "nothing printed";
            // Centred: as much room on the left as on the right, give or take the
            // glyphs' own side bearings.
            EXPECT_NEAR(l, obraz.width() - 1 - p, 3);
            zacatky.insert(l);
            ++sirokych;
        } else {
            EXPECT_EQ(p, -1);
        }
        y += h;
    }
    EXPECT_EQ(sirokych, 36);
    EXPECT_GT(zacatky.size(), 10u);  // lines of different widths start at different x
}

TEST_F(Credits, TheBirdsFlapInStepFromTheFirstCell) {
    EXPECT_FALSE(kredity().levy.Visible());
    EXPECT_FALSE(kredity().pravy.Visible());
    const int kroku = 7;
    for (int i = 0; i < kroku; ++i) {
        p().driver().advance(100);
        SCOPED_TRACE(i);
        ASSERT_TRUE(kredity().levy.Visible());
        ASSERT_TRUE(kredity().pravy.Visible());
        const int n = i % 3;
        EXPECT_TRUE(kredity().levy.getPicture().bitmap() == kredity().levy_ptak.GraphicCell(n).bitmap());
        EXPECT_TRUE(kredity().pravy.getPicture().bitmap() == kredity().pravy_ptak.GraphicCell(n).bitmap());
    }
    EXPECT_EQ(kredity().levy.rect(), (gfx::Rect{150, 33, 54, 50}));
    EXPECT_EQ(kredity().pravy.rect(), (gfx::Rect{460, 33, 49, 50}));
}

}  // namespace
}  // namespace zoo_test
