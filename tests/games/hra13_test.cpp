// The lions' odd word out as a child plays it: the red pen and the eraser on the
// rows, the group words dragged beside their rows, the guide's visit and the check.
#include "games/drag_fixture.h"

namespace zoo_test {
namespace {

namespace gfx = platform::gfx;
constexpr gfx::Color kCervena = gfx::rgb(255, 0, 0);

class Hra13 : public DragExerciseTest {
protected:
    // A click x pixels into row i.
    void klik(zoo::frm_hra13& h, int i, int x, int button = platform::ui::kLeftButton) {
        const auto r = d().screenRect(h.otazka(i));
        d().click(r.x + x, r.y + r.h / 2, button);
        oddech(d());
    }
    // Where word k (from 0) of row i runs, in the screen's font: (before, through).
    std::pair<int, int> slovo(zoo::frm_hra13& h, int i, int k) {
        const std::string& t = h.otazka(i).Caption();
        std::size_t p = 0;
        for (int j = 0; j < k; ++j) p = t.find(", ", p) + 2;
        std::size_t q = t.find(", ", p);
        if (q == std::string::npos) q = t.find(' ', p);
        return {h.TextWidth(t.substr(0, p)), h.TextWidth(t.substr(0, q))};
    }
    std::string slovo_text(zoo::frm_hra13& h, int i, int k) {
        const std::string& t = h.otazka(i).Caption();
        std::size_t p = 0;
        for (int j = 0; j < k; ++j) p = t.find(", ", p) + 2;
        std::size_t q = t.find(", ", p);
        if (q == std::string::npos) q = t.find(' ', p);
        return t.substr(p, q - p);
    }
    // The screen's pixel where word k of row i is underlined at x0 + dx.
    gfx::Color pod(zoo::frm_hra13& h, int i, int k, int dx = 1) {
        const auto& l = h.otazka(i);
        return pixelAt(h, l.Left() + slovo(h, i, k).first + dx, l.Top() + l.Height() + 2);
    }
};

TEST_F(Hra13, OddWordsUnderlinedAndGroupWordsBesideTheirRowsEarnAMedicine) {
    auto& h = playGame<zoo::frm_hra13>(kHra13);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(h.otazka(i).Top(), 29 + 29 * i);
        EXPECT_EQ(h.odpoved(i).Top(), 31 + 29 * i);
    }
    vyres_hra13(d(), h);
    expectPraise(h);
}

TEST_F(Hra13, ThePenHitsAWordOnItsEdgesAndNotBetweenWordsAndUnderlinesItOnce) {
    auto& h = playGame<zoo::frm_hra13>(kHra13);
    d().click(h.nehodi);
    EXPECT_EQ(h.pero().barva(), kCervena);
    const auto [a0, b0] = slovo(h, 0, 0);
    const auto [a1, b1] = slovo(h, 0, 1);
    klik(h, 0, b0 + (a1 - b0) / 2);  // on ", "
    klik(h, 0, h.TextWidth(h.otazka(0).Caption()) - 1);  // on the trailing blank
    EXPECT_EQ(h.pero().podtrzene(0), "");
    klik(h, 0, a1);  // the second word's first pixel
    EXPECT_EQ(h.pero().podtrzene(0), slovo_text(h, 0, 1) + " ");
    EXPECT_EQ(pod(h, 0, 1), kCervena);
    klik(h, 0, b1);  // its last: already underlined, kept once
    klik(h, 1, slovo(h, 1, 4).second);  // the last word's last pixel
    EXPECT_EQ(h.pero().podtrzene(0), slovo_text(h, 0, 1) + " ");
    EXPECT_EQ(h.pero().podtrzene(1), slovo_text(h, 1, 4) + " ");
    // The right button does nothing.
    klik(h, 2, 1, platform::ui::kRightButton);
    EXPECT_EQ(h.pero().podtrzene(2), "");
}

TEST_F(Hra13, TheEraserTakesAnUnderlinedWordAndLeavesAWordWithoutOneAlone) {
    auto& h = playGame<zoo::frm_hra13>(kHra13);
    const gfx::Color cisty = pod(h, 3, 0);
    d().click(h.nehodi);
    oddech(d());
    klik(h, 3, slovo(h, 3, 0).first + 2);
    klik(h, 3, slovo(h, 3, 2).first + 2);
    const std::string w0 = slovo_text(h, 3, 0), w2 = slovo_text(h, 3, 2);
    ASSERT_EQ(h.pero().podtrzene(3), w0 + " " + w2 + " ");
    d().click(h.smazat);
    oddech(d());
    EXPECT_EQ(h.pero().barva(), zoo::Pero::kGuma);
    // A word without an underline: nothing changes.
    klik(h, 3, slovo(h, 3, 1).first + 2);
    EXPECT_EQ(h.pero().podtrzene(3), w0 + " " + w2 + " ");
    klik(h, 3, slovo(h, 3, 0).first + 2);
    EXPECT_EQ(h.pero().podtrzene(3), w2 + " ");
    EXPECT_EQ(pod(h, 3, 0), cisty);
    EXPECT_EQ(pod(h, 3, 2), kCervena);
}

TEST_F(Hra13, AGuideVisitKeepsUnderlinesLeftOf400AndCleansTheGroupWordColumn) {
    auto& h = playGame<zoo::frm_hra13>(kHra13);
    d().click(h.nehodi);
    oddech(d());
    klik(h, 5, slovo(h, 5, 0).first + 2);
    const gfx::Color cisty = pixelAt(h, 450, 340);
    // A stroke drawn into the screen's picture across the group-word column.
    d().call([&] {
        h.setAutoRedraw(true);
        h.Line(300, 340, 500, 340, kCervena);
        h.Refresh();
    });
    ASSERT_EQ(pixelAt(h, 450, 340), kCervena);
    p().choose(h.kralik_cmd, "NIC");
    EXPECT_TRUE(h.Visible());
    EXPECT_EQ(pod(h, 5, 0), kCervena);
    EXPECT_EQ(pixelAt(h, 350, 340), kCervena);
    EXPECT_EQ(pixelAt(h, 450, 340), cisty);
    EXPECT_EQ(h.pero().podtrzene(5), slovo_text(h, 5, 0) + " ");
    // A new round: every underline gone.
    p().choose(h.kralik_cmd, "DALSI_U");
    EXPECT_NE(pixelAt(h, 350, 340), kCervena);
    EXPECT_EQ(h.pero().podtrzene(5), "");
    EXPECT_EQ(h.pero().barva(), zoo::Pero::kGuma);
}

TEST_F(Hra13, ARowIsRightOnlyWithItsGroupWordAndExactlyItsOddWord) {
    auto& h = playGame<zoo::frm_hra13>(kHra13);
    vyres_hra13(d(), h);
    // Row 0: a member underlined too. Rows 1 and 2: their group words swapped.
    klik(h, 0, [&] {
        for (int k = 0; k < 5; ++k)
            if (slovo_text(h, 0, k) != h.polozky()[std::stoul(h.otazka(0).Tag()) - 1].liche)
                return slovo(h, 0, k).first + 2;
        return 0;
    }());
    d().drag(h.odpoved(1), d().centre(h.odpoved(2)));
    oddech(d());
    EXPECT_EQ(h.odpoved(1).Tag(), h.otazka(2).Tag());
    p().choose(h.kralik_cmd, "KONTROLA");
    EXPECT_EQ(marked(h), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(h.vykricnik(1).Left(), 74 - 35);
    EXPECT_EQ(h.vykricnik(1).Top(), h.otazka(1).Top());
    d().move(h.vykricnik(1));
    d().press();
    const auto& p = h.polozky()[std::stoul(h.otazka(1).Tag()) - 1];
    EXPECT_EQ(h.spravna_odpoved.Width(),
              h.spravna_odpoved.TextWidth(std::string(zoo::kSpravnaOdpoved) + "group word - " + p.skupina) + 3);
    d().release();
    // The tool buttons still work; the rows do not.
    d().click(h.nehodi);
    EXPECT_EQ(h.pero().barva(), kCervena);
    const std::string pred = h.pero().podtrzene(4);
    klik(h, 4, 2);
    EXPECT_EQ(h.pero().podtrzene(4), pred);
}

}  // namespace
}  // namespace zoo_test
