// The sea lions' word groups as a child plays it: pool words onto the lines, at
// most three to a line, words clicked back into the pool, the check and the data
// faults.
#include "games/drag_fixture.h"

namespace zoo_test {
namespace {

class Hra9 : public DragExerciseTest {
protected:
    // Pool slots that still hold a word of group g (1..10).
    std::vector<int> slova_skupiny(zoo::frm_hra9& h, int g) {
        std::vector<int> v;
        for (int j = 0; j < 10; ++j)
            if (!h.zdroj_slov(j).Caption().empty() && h.kolo().bazen[static_cast<std::size_t>(j)].skupina == g)
                v.push_back(j);
        return v;
    }
    void na_radek(zoo::frm_hra9& h, int j, int radek) {
        d().drag(h.zdroj_slov(j), d().centre(h.odpoved(radek)));
        oddech(d());
    }
    // A click at x pixels into line `radek`.
    void klik(zoo::frm_hra9& h, int radek, int x) {
        const auto r = d().screenRect(h.odpoved(radek));
        d().click(r.x + x, r.y + r.h / 2);
        oddech(d());
    }
};

TEST_F(Hra9, EveryPoolWordOnItsGroupsLineEarnsAMedicine) {
    auto& h = playGame<zoo::frm_hra9>(kHra9);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(h.odpoved(i).Top(), 38 + 28 * i);
        EXPECT_EQ(h.zadani(i).Top(), 39 + 28 * i);
        EXPECT_EQ(h.zdroj_slov(i).Top(), 38 + 28 * i);
    }
    vyres_hra9(d(), h);
    for (int j = 0; j < 10; ++j) EXPECT_EQ(h.zdroj_slov(j).Caption(), "");
    expectPraise(h);
}

TEST_F(Hra9, AFourthWordOnALineIsRefusedWithAMessageAndGoesBackToThePool) {
    auto& h = playGame<zoo::frm_hra9>(kHra9);
    // Four words of any groups onto line 0.
    for (int j = 0; j < 3; ++j) na_radek(h, j, 0);
    const std::string radek = h.odpoved(0).Caption();
    EXPECT_EQ(h.odpoved(0).Tag(), "3");
    EXPECT_EQ(radek, h.kolo().bazen[0].slovo + ", " + h.kolo().bazen[1].slovo + ", " + h.kolo().bazen[2].slovo + " ");
    const std::string ctvrte = h.zdroj_slov(3).Caption();
    d().drag(h.zdroj_slov(3), d().centre(h.odpoved(0)));
    ASSERT_TRUE(d().messageBox().has_value());
    EXPECT_EQ(d().messageBox()->text, "Nelze umístit více než tři slovíčka do jednoho řádku.");
    EXPECT_EQ(d().messageBox()->title, "Informace");
    EXPECT_EQ(d().messageBox()->icon, platform::ui::vbInformation);
    // Back in the pool before the message shows.
    EXPECT_EQ(h.zdroj_slov(3).Caption(), ctvrte);
    d().answer(platform::ui::vbOK);
    EXPECT_EQ(h.odpoved(0).Caption(), radek);
    EXPECT_EQ(h.odpoved(0).Tag(), "3");
}

TEST_F(Hra9, TakingBackAWordLeavesTheOthersJoinedAndFillsTheLowestEmptySlot) {
    auto& h = playGame<zoo::frm_hra9>(kHra9);
    for (int j = 0; j < 3; ++j) na_radek(h, j, 4);
    const std::string a = h.kolo().bazen[0].slovo, b = h.kolo().bazen[1].slovo, c = h.kolo().bazen[2].slovo;
    const std::string radek = a + ", " + b + ", " + c + " ";
    ASSERT_EQ(h.odpoved(4).Caption(), radek);
    auto w = [&](const std::string& t) { return h.TextWidth(t); };
    // On the ", " between the first two, and right of the last word: nothing.
    klik(h, 4, w(a) + 2);
    klik(h, 4, w(radek) + 1);
    EXPECT_EQ(h.odpoved(4).Caption(), radek);
    // The middle word's left boundary takes it; it goes to slot 0, the lowest empty.
    klik(h, 4, w(a + ", "));
    EXPECT_EQ(h.odpoved(4).Caption(), a + ", " + c + " ");
    EXPECT_EQ(h.odpoved(4).Tag(), "2");
    EXPECT_EQ(h.zdroj_slov(0).Caption(), b);
    // The last word's right boundary; then the only word.
    klik(h, 4, w(a + ", " + c));
    EXPECT_EQ(h.odpoved(4).Caption(), a + " ");
    EXPECT_EQ(h.zdroj_slov(1).Caption(), c);
    klik(h, 4, 0);
    EXPECT_EQ(h.odpoved(4).Caption(), "");
    EXPECT_EQ(h.odpoved(4).Tag(), "0");
    EXPECT_EQ(h.zdroj_slov(2).Caption(), a);
    // A word that went back is dragged again from its new slot.
    na_radek(h, 0, 6);
    EXPECT_EQ(h.odpoved(6).Caption(), b + " ");
}

TEST_F(Hra9, ALineIsWrongWhenAWordOfItsGroupIsMissingAndItsPopUpListsThem) {
    auto& h = playGame<zoo::frm_hra9>(kHra9);
    vyres_hra9(d(), h);
    // One word of some group back to the pool.
    int g = 1;
    while (slova_skupiny(h, g).empty() && h.odpoved(g - 1).Caption().empty()) ++g;
    klik(h, g - 1, 1);
    p().choose(h.kralik_cmd, "KONTROLA");
    EXPECT_EQ(marked(h), (std::vector<int>{g - 1}));
    EXPECT_EQ(h.vykricnik(g - 1).Left(), 47);
    EXPECT_EQ(h.vykricnik(g - 1).Top(), 38 + 28 * (g - 1));
    std::string cekam;
    for (const auto& p : h.kolo().bazen)
        if (p.skupina == g) cekam += (cekam.empty() ? " " : ", ") + p.slovo;
    d().move(h.vykricnik(g - 1));
    d().press();
    const int sirka = h.spravna_odpoved.TextWidth(std::string(zoo::kSpravnaOdpoved) + cekam + " ") + 3;
    EXPECT_EQ(h.spravna_odpoved.Width(), sirka);
    d().release();
    // Checked: no drag and no take-back.
    const std::string radek = h.odpoved(g - 1).Caption();
    klik(h, g - 1, 1);
    EXPECT_EQ(h.odpoved(g - 1).Caption(), radek);
}

TEST_F(Hra9, AGroupOfThreeWordsIsToldAndLeadsBackToThePavilion) {
    startOnMap(kHra9.trida);
    std::string s;
    for (int g = 1; g <= 10; ++g)
        for (int k = 0; k < (g == 7 ? 3 : 15); ++k) s += "\"g" + std::to_string(g) + "w" + std::to_string(k) + "\"," + std::to_string(g) + "\r\n";
    p().replaceFile("HRY/game9.dat", s);
    expectUnusableData(p(), kHra9.misto, kHra9.hra, "\\hry\\game9.dat");
}

}  // namespace
}  // namespace zoo_test
