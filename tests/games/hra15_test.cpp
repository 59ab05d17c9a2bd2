// The turtles' wrong word as a child plays it: the blue pen and the eraser on the
// sentences, the typed corrections, Enter between the boxes and the check.
#include "games/drag_fixture.h"

#include "platform/ui/picture.h"

namespace zoo_test {
namespace {

namespace gfx = platform::gfx;
constexpr gfx::Color kModra = gfx::rgb(0, 0, 255);

class Hra15 : public DragExerciseTest {
protected:
    void klik(zoo::frm_hra15& h, int i, int x, int button = platform::ui::kLeftButton) {
        const auto r = d().screenRect(h.text_radek(i));
        d().click(r.x + x, r.y + r.h / 2, button);
        oddech(d());
    }
    // The wrong word of row i: TextWidth before it and through it (with its period).
    std::pair<int, int> spatne(zoo::frm_hra15& h, int i) {
        const auto [p, n] = spatne_v_radku(h, i);
        const std::string& t = h.text_radek(i).Caption();
        return {h.TextWidth(t.substr(0, p)), h.TextWidth(t.substr(0, p + n))};
    }
    gfx::Color pod(zoo::frm_hra15& h, int i, int x) {
        const auto& l = h.text_radek(i);
        return pixelAt(h, l.Left() + x, l.Top() + l.Height() + 2);
    }
    // A round whose every sentence ends with its wrong word.
    void posledni_slova() {
        std::string s;
        for (int k = 0; k < 12; ++k) {
            const std::string n = std::to_string(k);
            s += "\"wrng" + n + "\",\"Row " + n + " ends with wrng" + n + "\",\"right" + n + "\"\r\n";
        }
        p().replaceFile("HRY/game15.dat", s);
    }
};

TEST_F(Hra15, UnderlinedWrongWordsAndTypedCorrectionsInAnyCaseWithBlanksEarnAMedicine) {
    auto& h = playGame<zoo::frm_hra15>(kHra15);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(h.text_radek(i).Top(), 28 + 29 * i);
        EXPECT_EQ(h.koren_txt(i).Top(), 33 + 29 * i);
    }
    d().click(h.nehodi_se);
    oddech(d());
    for (int i = 0; i < 10; ++i) {
        const auto [a, b] = spatne(h, i);
        klik(h, i, (a + b) / 2);
        d().click(h.koren_txt(i));
        std::string w = h.koren_txt(i).Tag();
        for (std::size_t k = 0; k < w.size(); k += 2) w[k] = static_cast<char>(std::toupper(w[k]));
        d().type("  " + w + " ");
    }
    expectPraise(h);
}

TEST_F(Hra15, AClickOnAWordsFirstOrLastPixelOrABlankOnlyBeepsAndAnyButtonUnderlines) {
    auto& h = playGame<zoo::frm_hra15>(kHra15);
    d().click(h.nehodi_se);
    oddech(d());
    const auto [a, b] = spatne(h, 0);
    const int pipnuti = d().beeps();
    const std::string& t = h.text_radek(0).Caption();
    const int konec = h.TextWidth(t), mezera = h.TextWidth(t.substr(0, t.find(' '))) + 1;
    // The edges, a blank between words, the blank behind the period.
    for (int x : {a, b, mezera, konec - 1}) klik(h, 0, x);
    EXPECT_EQ(d().beeps(), pipnuti + 4);
    EXPECT_EQ(h.pero().podtrzene(0), "");
    klik(h, 0, a + 1, platform::ui::kRightButton);
    EXPECT_NE(h.pero().podtrzene(0), "");
    const auto [c, e] = spatne(h, 1);
    klik(h, 1, e - 1, 4);  // the middle button
    EXPECT_NE(h.pero().podtrzene(1), "");
    EXPECT_EQ(d().beeps(), pipnuti + 4);
}

TEST_F(Hra15, TheLastWordsUnderlineStopsBeforeItsPeriodAndTheRowIsRight) {
    startOnMap(kHra15.trida);
    posledni_slova();
    auto& h = openGame<zoo::frm_hra15>(kHra15);
    d().click(h.nehodi_se);
    oddech(d());
    const auto [a, b] = spatne(h, 0);
    klik(h, 0, a + 2);
    const std::string w = h.polozky()[std::stoul(h.text_radek(0).Tag()) - 1].spatne;
    EXPECT_EQ(h.pero().podtrzene(0), w + ". ");
    const int tecka = h.TextWidth(".");
    EXPECT_EQ(pod(h, 0, a + 1), kModra);
    EXPECT_EQ(pod(h, 0, b - tecka - 2), kModra);
    EXPECT_NE(pod(h, 0, b - 1), kModra);
    // Every row: its last word underlined; row 1's typed word is wrong.
    for (int i = 1; i < 10; ++i) klik(h, i, spatne(h, i).first + 2);
    for (int i = 0; i < 10; ++i) {
        d().click(h.koren_txt(i));
        d().type(i == 1 ? "nope" : h.koren_txt(i).Tag());
    }
    p().choose(h.kralik_cmd, "KONTROLA");
    EXPECT_EQ(marked(h), (std::vector<int>{1}));
    // The list lost its period for the check and the pop-up.
    EXPECT_EQ(h.pero().podtrzene(0), w);
    d().move(h.vykricnik(1));
    d().press();
    const std::string odp = "right word - " + h.koren_txt(1).Tag();
    EXPECT_EQ(h.spravna_odpoved.Width(), h.spravna_odpoved.TextWidth(std::string(zoo::kSpravnaOdpoved) + odp) + 3);
    d().release();
    EXPECT_EQ(h.vykricnik(1).Left(), 64 - 23);
    EXPECT_EQ(h.vykricnik(1).Top(), h.text_radek(1).Top() - 3);
    EXPECT_TRUE(h.koren_txt(1).Locked());
}

TEST_F(Hra15, TheEraserTakesOneWordOfTwoAndANewRoundCleansTheSentences) {
    auto& h = playGame<zoo::frm_hra15>(kHra15);
    const std::string& t = h.text_radek(2).Caption();
    const std::size_t b1 = t.find(' '), b2 = t.find(' ', b1 + 1);
    const std::string w1 = t.substr(0, b1), w2 = t.substr(b1 + 1, b2 - b1 - 1);
    const int x2 = h.TextWidth(t.substr(0, b1 + 1));
    const gfx::Color cisty = pod(h, 2, x2 + 1);
    d().click(h.nehodi_se);
    oddech(d());
    klik(h, 2, 2);
    klik(h, 2, x2 + 2);
    ASSERT_EQ(h.pero().podtrzene(2), w1 + " " + w2 + " ");
    EXPECT_EQ(pod(h, 2, x2 + 1), kModra);
    d().click(h.smazat);
    oddech(d());
    // The eraser's highlight leaves out its picture's last column.
    const auto guma = platform::ui::LoadPicture((p().hd() / "HRY/ERASE14.16M").string());
    EXPECT_EQ(h.m_over.Width(), guma.Width() - 1);
    EXPECT_EQ(h.m_over.Left(), 533);
    klik(h, 2, x2 + 2);
    EXPECT_EQ(h.pero().podtrzene(2), w1 + " ");
    EXPECT_EQ(pod(h, 2, x2 + 1), cisty);
    EXPECT_EQ(pod(h, 2, 1), kModra);
    // Erasing a word with no underline changes nothing.
    klik(h, 2, x2 + 2);
    EXPECT_EQ(h.pero().podtrzene(2), w1 + " ");
    // The underline is in the screen's picture: it survives a guide visit.
    p().choose(h.kralik_cmd, "NIC");
    EXPECT_EQ(pod(h, 2, 1), kModra);
    p().choose(h.kralik_cmd, "DALSI_U");
    EXPECT_NE(pod(h, 2, 1), kModra);
    EXPECT_EQ(h.pero().podtrzene(2), "");
    EXPECT_FALSE(h.koren_txt(0).Locked());
}

TEST_F(Hra15, EnterMovesToTheNextBoxAndFromTheLastToTheFirstAlsoAfterTheCheck) {
    auto& h = playGame<zoo::frm_hra15>(kHra15);
    d().click(h.koren_txt(8));
    d().key(13);
    EXPECT_EQ(h.focusedControl(), &h.koren_txt(9));
    d().key(13);
    EXPECT_EQ(h.focusedControl(), &h.koren_txt(0));
    p().choose(h.kralik_cmd, "KONTROLA");
    d().click(h.koren_txt(9));
    d().type("x");
    EXPECT_EQ(h.koren_txt(9).Text(), "");
    d().key(13);
    EXPECT_EQ(h.focusedControl(), &h.koren_txt(0));
}

}  // namespace
}  // namespace zoo_test
