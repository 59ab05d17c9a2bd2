// The birds' syllable counts as a child plays it: symbols dragged into the holes,
// the last one counting, the marks and the data faults.
#include "games/drag_fixture.h"

#include "app/kresleni.h"
#include "platform/gfx/picture_io.h"
#include "platform/ui/picture.h"

namespace zoo_test {
namespace {

namespace gfx = platform::gfx;

// The helpers read the symbol pictures from the sample tree and compare them with the screen, so a
// round is checked both by the answers the form holds and by what the child would see.
class Hra5 : public DragExerciseTest {
protected:
    // Pictures are numbered from 1, the draggable symbols from 0: slabiky_aktiv(1) is SLAB2 and
    // stands for the answer 2.
    gfx::Bitmap symbol(int k) {
        return platform::ui::LoadPicture((p().hd() / ("HRY/SLAB" + std::to_string(k) + ".16M")).string()).bitmap();
    }
    // The screen's pixels where a symbol dropped on word i stands.
    bool ukazuje(zoo::frm_hra5& h, int i, int k) {
        const gfx::Bitmap s = symbol(k);
        const auto o = d().screenRect(h);
        const int x = o.x + h.slovicko(i).Left() - 36, y = o.y + h.slovicko(i).Top() + 3;
        // Pixels of kSvetlaMagenta in the picture are skipped, as the background may show there;
        // one other differing pixel is enough to fail.
        for (int yy = 0; yy < s.height(); ++yy)
            for (int xx = 0; xx < s.width(); ++xx)
                if (s.pixel(xx, yy) != zoo::kSvetlaMagenta && d().pixel(x + xx, y + yy) != s.pixel(xx, yy))
                    return false;
        return true;
    }
};

TEST_F(Hra5, EveryRoundDealsThreeWordsOfEachCountAndASolvedRoundEarnsAMedicine) {
    auto& h = playGame<zoo::frm_hra5>(kHra5);
    // Round 0 is the one playGame opened; the three after it are asked for through the guide, and
    // only the last is solved.
    for (int kolo = 0; kolo < 4; ++kolo) {
        if (kolo) p().choose(h.kralik_cmd, "DALSI_U");
        std::map<std::string, int> pocet;
        std::set<std::string> slova;
        for (int i = 0; i < 12; ++i) ++pocet[h.slovicko(i).Tag()], slova.insert(h.slovicko(i).Caption());
        // Comparing whole maps also rules out a fifth kind of Tag. The set of captions then shows
        // that no word is dealt twice in a round.
        EXPECT_EQ(pocet, (std::map<std::string, int>{{"1", 3}, {"2", 3}, {"3", 3}, {"4", 3}}));
        EXPECT_EQ(slova.size(), 12u);
    }
    vyres_hra5(d(), h);
    for (int i = 0; i < 12; ++i) EXPECT_TRUE(ukazuje(h, i, std::stoi(h.slovicko(i).Tag()))) << i;
    expectPraise(h);
}

TEST_F(Hra5, TheLastSymbolCountsAWordWithoutOneIsMarkedAndANewRoundClearsTheHoles) {
    auto& h = playGame<zoo::frm_hra5>(kHra5);
    // Taken while the hole is still empty, to compare with the same spot once a new round has
    // begun.
    const gfx::Color cisty = pixelAt(h.dolik(0), 20, 18);
    poloz_symbol(d(), h, 1, 0);
    EXPECT_EQ(h.odpoved(0), 2);
    poloz_symbol(d(), h, 2, 0);
    EXPECT_EQ(h.odpoved(0), 3);
    EXPECT_TRUE(ukazuje(h, 0, 3));
    // Every word right but word 5, which got nothing.
    for (int i = 1; i < 12; ++i)
        if (i != 5) poloz_symbol(d(), h, std::stoi(h.slovicko(i).Tag()) - 1, i);
    // Word 0 already holds 3 from the second drop, so it needs another symbol only when its count
    // differs.
    if (h.slovicko(0).Tag() != "3") poloz_symbol(d(), h, std::stoi(h.slovicko(0).Tag()) - 1, 0);
    p().choose(h.kralik_cmd, "KONTROLA");
    EXPECT_EQ(marked(h), (std::vector<int>{5}));
    EXPECT_EQ(h.vykricnik(5).Left(), h.slovicko(5).Left() - 5);
    EXPECT_EQ(h.vykricnik(5).Top(), h.slovicko(5).Top() - 1);
    // After the check no symbol moves.
    d().drag(h.slabiky_aktiv(0), d().centre(h.slovicko(5)));
    EXPECT_EQ(h.odpoved(5), 0);
    p().choose(h.kralik_cmd, "DALSI_U");
    EXPECT_EQ(pixelAt(h.dolik(0), 20, 18), cisty);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(h.odpoved(i), 0);
}

TEST_F(Hra5, ADropCountsOnAWordsOrHolesEdgesAndNowhereElse) {
    auto& h = playGame<zoo::frm_hra5>(kHra5);
    const auto o = d().screenRect(h);
    const auto& w = h.slovicko(4);
    const auto& hole = h.dolik(5);
    // Points are relative to the form; the drag adds the form's screen origin. The right and
    // bottom edges themselves still count, one pixel further does not.
    struct Case {
        int x, y;
        int slovo;  // -1: none
    } cases[] = {
        {w.Left() + w.Width(), w.Top() + w.Height(), 4},          // the word's right bottom corner
        {hole.Left() + hole.Width(), hole.Top() + hole.Height(), 5},  // the hole's
        {w.Left() + w.Width() + 1, w.Top(), -1},                   // just right of the word
        {200, 200, -1},                                            // between the grid and the symbols
    };
    for (const auto& c : cases) {
        // The cases share one round, so answers pile up: the 4 dropped on word 4 must still be
        // there after the later cases. With slovo -1 no index matches and all twelve must stay as
        // they were.
        std::array<int, 12> pred{};
        for (int i = 0; i < 12; ++i) pred[i] = h.odpoved(i);
        d().drag(h.slabiky_aktiv(3), {o.x + c.x, o.y + c.y});
        oddech(d());
        EXPECT_FALSE(h.pozadi.Visible());
        for (int i = 0; i < 12; ++i) EXPECT_EQ(h.odpoved(i), i == c.slovo ? 4 : pred[i]) << c.x << "," << c.y << " " << i;
    }
}

TEST_F(Hra5, TheSpriteFollowsOnlyTheLeftButtonAndShowsTheSymbolOverTheScreen) {
    auto& h = playGame<zoo::frm_hra5>(kHra5);
    d().move(h.slabiky_aktiv(1));
    d().press(platform::ui::kRightButton);
    EXPECT_FALSE(h.pozadi.Visible());
    d().release(platform::ui::kRightButton);
    oddech(d());
    const auto c = d().centre(h.slabiky_aktiv(1));
    d().move(c.x, c.y);
    d().press();
    ASSERT_TRUE(h.pozadi.Visible());
    const auto o = d().screenRect(h);
    EXPECT_EQ(h.pozadi.Left(), c.x - o.x - 15);
    d().move(300, 300);
    // This second, short move overlaps the sprite's last place, so the pixel check below also
    // covers redrawing over itself.
    d().move(310, 300);
    EXPECT_EQ(h.pozadi.Left(), 310 - o.x - 15);
    // Drawn from the sprite's previous place: the symbol over what lay there.
    const gfx::Bitmap s = symbol(2);
    const auto r = d().screenRect(h.pozadi);
    EXPECT_EQ(d().pixel(r.x + s.width() / 2, r.y + s.height() / 2), s.pixel(s.width() / 2, s.height() / 2));
    // The left button is still held here. Moving with both down leaves the sprite at 310, and only
    // the left release hides it.
    d().press(platform::ui::kRightButton);
    d().move(400, 300);
    EXPECT_EQ(h.pozadi.Left(), 310 - o.x - 15);
    d().release(platform::ui::kRightButton);
    d().release();
    EXPECT_FALSE(h.pozadi.Visible());
}

TEST_F(Hra5, ABlockOfTwoWordsIsToldAndLeadsBackToThePavilion) {
    startOnMap(kHra5.trida);
    std::string s;
    // Lines per count. The last block has nine lines but two different words: w3_0, w3_1, then
    // w3_0 seven times more, too few for the three a round deals.
    const int bloky[4] = {30, 31, 32, 9};
    for (int b = 0; b < 4; ++b)
        for (int k = 0; k < bloky[b]; ++k)
            s += "\"" + std::string(b == 3 && k >= 2 ? "w3_0" : "w" + std::to_string(b) + "_" + std::to_string(k)) +
                 "\"," + std::to_string(b + 1) + "\r\n";
    p().replaceFile("HRY/game5.dat", s);
    expectUnusableData(p(), kHra5.misto, kHra5.hra, "\\hry\\game5.dat");
}

}  // namespace
}  // namespace zoo_test
