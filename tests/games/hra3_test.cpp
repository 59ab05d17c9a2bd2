// The penguins' alphabetical order as a child plays it: drags into order, the
// answer key's order, the marks and the data faults.
#include "games/drag_fixture.h"

namespace zoo_test {
namespace {

class Hra3 : public DragExerciseTest {};

TEST_F(Hra3, ARoundPutInOrderEarnsAMedicine) {
    auto& h = playGame<zoo::frm_hra3>(kHra3);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(h.slovicko(i).Top(), 33 + 29 * i);
        EXPECT_EQ(h.slovicko(i).BorderStyle(), 0);
    }
    vyres_hra3(d(), h);
    expectPraise(h);
}

TEST_F(Hra3, CapitalsSortAsLowerCaseAPrefixFirstAndWordsEqualButForCaseInEitherOrder) {
    startOnMap(kHra3.trida);
    // Exactly ten words, so every round deals them all.
    p().replaceFile("HRY/game3.dat", "zebra\r\nApple\r\napp\r\napple pie\r\nBear\r\nbear\r\ncat\r\nCattle\r\ndog\r\ndo\r\n");
    auto& h = openGame<zoo::frm_hra3>(kHra3);
    std::vector<std::string> klic;
    for (int i = 0; i < 10; ++i) klic.push_back(h.seradiste.List(i));
    // Bear and bear stand in the order they were dealt.
    EXPECT_EQ(platform::text::LCase(klic[3]), "bear");
    klic[3] = klic[4] = "bear";
    EXPECT_EQ(klic, (std::vector<std::string>{"app", "Apple", "apple pie", "bear", "bear", "cat", "Cattle", "do", "dog",
                                              "zebra"}));
    vyres_hra3(d(), h);
    // Bear and bear change places: still right.
    d().drag(h.slovicko(3), d().centre(h.slovicko(4)));
    oddech(d());
    EXPECT_NE(h.slovicko(3).Caption(), h.seradiste.List(3));
    expectPraise(h);
}

TEST_F(Hra3, AWrongRowIsMarkedLeftOfItsWordAndItsPopUpNamesTheRightWord) {
    auto& h = playGame<zoo::frm_hra3>(kHra3);
    vyres_hra3(d(), h);
    d().drag(h.slovicko(2), d().centre(h.slovicko(7)));
    oddech(d());
    p().choose(h.kralik_cmd, "KONTROLA");
    EXPECT_EQ(marked(h), (std::vector<int>{2, 7}));
    EXPECT_EQ(h.vykricnik(7).Left(), 211);
    EXPECT_EQ(h.vykricnik(7).Top(), 32 + 29 * 7);
    EXPECT_FALSE(d().isLoaded("frm_bravo"));
    d().move(h.vykricnik(7));
    d().press();
    EXPECT_TRUE(h.spravna_odpoved.Visible());
    EXPECT_EQ(h.spravna_odpoved.Left(), 211 + 15);
    const int sirka = h.spravna_odpoved.TextWidth(std::string(zoo::kSpravnaOdpoved) + h.seradiste.List(7)) + 3;
    EXPECT_EQ(h.spravna_odpoved.Width(), sirka);
    d().release();
    EXPECT_FALSE(h.spravna_odpoved.Visible());
    // After the check no word moves.
    const std::string w = h.slovicko(0).Caption();
    d().drag(h.slovicko(0), d().centre(h.slovicko(1)));
    EXPECT_EQ(h.slovicko(0).Caption(), w);
}

TEST_F(Hra3, TooFewDifferentWordsAreToldAndLeadBackToThePavilion) {
    startOnMap(kHra3.trida);
    // Nine different words; an empty line and a word again do not count.
    p().replaceFile("HRY/game3.dat", "a\r\nb\r\nc\r\nd\r\ne\r\nf\r\ng\r\nh\r\ni\r\n\r\na\r\n");
    expectUnusableData(p(), kHra3.misto, kHra3.hra, "\\hry\\game3.dat");
}

}  // namespace
}  // namespace zoo_test
