// The drag handle on the ostriches' clock times: where a dropped word goes, and
// when no drag starts.
#include "games/exercise_fixture.h"

#include "games/drag/frm_hra2.h"

namespace zoo_test {
namespace {

namespace ui = platform::ui;

class DragHandle : public ExerciseTest {
protected:
    void SetUp() override {
        startOnMap();
        openGame(kPstrosi, "frm_hra2");
        h_ = &d().screen<zoo::frm_hra2>();
        for (int i = 0; i < 10; ++i) slova_.push_back(h_->slovicko(i).Caption());
    }
    // A left-button drag of word `z` released at (x, y), with a pause after it.
    void tahni(int z, int x, int y) {
        d().drag(h_->slovicko(z), {x, y});
        d().advance(600);
    }
    std::string slovo(int i) { return h_->slovicko(i).Caption(); }
    std::string puvodni(int i) { return slova_[static_cast<std::size_t>(i)]; }
    void vse_na_miste() {
        for (int i = 0; i < 10; ++i) EXPECT_EQ(slovo(i), puvodni(i)) << i;
        EXPECT_FALSE(h_->tahoun.Visible());
    }
    zoo::frm_hra2* h_ = nullptr;
    std::vector<std::string> slova_;
};

TEST_F(DragHandle, AWordDroppedNowhereOrOnItselfGoesBack) {
    const auto& s3 = h_->slovicko(3);
    EXPECT_EQ(s3.Left(), 413);
    EXPECT_EQ(s3.Top(), 35 + 29 * 3);
    const int x = s3.Left() + s3.Width() / 2;
    for (int y : {s3.Top() + 22, s3.Top() + 28}) {  // the gap below row 3
        tahni(1, x, y);
        vse_na_miste();
    }
    tahni(1, 300, s3.Top() + 10);                  // off the column
    vse_na_miste();
    tahni(1, 620, 20);
    vse_na_miste();
    tahni(1, x, h_->slovicko(1).Top() + 3);        // its own slot
    vse_na_miste();
}

TEST_F(DragHandle, ADropOnAnotherWordSwapsTheTwoEdgesIncluded) {
    const auto& s5 = h_->slovicko(5);
    // The right edge and the bottom edge of a label count as the label.
    tahni(0, s5.Left() + s5.Width(), s5.Top() + 5);
    EXPECT_EQ(slovo(5), puvodni(0));
    EXPECT_EQ(slovo(0), puvodni(5));
    tahni(5, s5.Left() + 3, h_->slovicko(8).Top() + h_->slovicko(8).Height());
    EXPECT_EQ(slovo(8), puvodni(0));
    EXPECT_EQ(slovo(5), puvodni(8));
    EXPECT_EQ(slovo(0), puvodni(5));
    // The handle carried the word, at the offset it was taken with.
    const auto a = d().centre(h_->slovicko(2));
    d().move(a.x, a.y);
    d().press();
    EXPECT_TRUE(h_->tahoun.Visible());
    EXPECT_EQ(h_->tahoun_lbl.Caption(), puvodni(2));
    EXPECT_EQ(slovo(2), "");
    d().move(a.x + 7, a.y + 14);
    EXPECT_EQ(h_->tahoun.Left(), h_->slovicko(2).Left() + 7);
    EXPECT_EQ(h_->tahoun.Top(), h_->slovicko(2).Top() + 14);
    d().release();
    EXPECT_EQ(slovo(2), puvodni(2));  // dropped in a gap
}

TEST_F(DragHandle, NoDragWithTheRightButtonNorAHandleMovedWithBothButtons) {
    d().drag({d().centre(h_->slovicko(4)).x, d().centre(h_->slovicko(4)).y}, d().centre(h_->slovicko(6)));
    d().advance(600);
    const auto a = d().centre(h_->slovicko(1));
    const auto b = d().centre(h_->slovicko(7));
    // A right-button drag.
    d().move(a.x, a.y);
    d().press(ui::kRightButton);
    EXPECT_FALSE(h_->tahoun.Visible());
    d().move(b.x, b.y);
    d().release(ui::kRightButton);
    d().advance(600);
    EXPECT_EQ(slovo(1), puvodni(1));
    EXPECT_EQ(slovo(7), puvodni(7));
    // Left held, then the right too: the handle stays where it was.
    d().move(a.x, a.y);
    d().press();
    d().move(a.x, a.y + 10);
    const int top = h_->tahoun.Top();
    d().press(ui::kRightButton);
    d().move(b.x, b.y);
    EXPECT_EQ(h_->tahoun.Top(), top);
    d().release(ui::kRightButton);
    d().release();
    d().advance(600);
    EXPECT_FALSE(h_->tahoun.Visible());
    EXPECT_EQ(slovo(7), puvodni(1));  // dropped where the pointer was
    EXPECT_EQ(slovo(1), puvodni(7));
}

TEST_F(DragHandle, FocusLostMidDragDropsWhereThePointerIs) {
    const auto a = d().centre(h_->slovicko(3));
    d().move(a.x, a.y);
    d().press();
    d().move(a.x, h_->slovicko(3).Top() + 25);  // the gap
    d().loseFocus();
    d().runUntilIdle();
    vse_na_miste();
    // Nothing is stuck: the next drag works.
    d().advance(600);
    tahni(3, a.x, d().centre(h_->slovicko(9)).y);
    EXPECT_EQ(slovo(9), puvodni(3));
}

}  // namespace
}  // namespace zoo_test

namespace zoo_test {
namespace {

TEST_F(DragHandle, ClockTimesMarkTheirWrongRowsInTheGapAndAnswerWithTheTime) {
    vyres_dvojice(d(), *h_);
    d().drag(h_->slovicko(1), d().centre(h_->slovicko(6)));
    d().advance(600);
    p().choose(h_->kralik_cmd, "KONTROLA");
    for (int i = 0; i < 10; ++i) EXPECT_EQ(h_->vykricnik(i).Visible(), i == 1 || i == 6) << i;
    EXPECT_EQ(h_->vykricnik(6).Left(), 317);
    EXPECT_EQ(h_->vykricnik(6).Top(), 34 + 29 * 6);
    d().move(h_->vykricnik(6));
    d().press();
    const std::string text = zoo::kSpravnaOdpoved + h_->cas_txt(6).Caption() + " = " + h_->cas_txt(6).Tag();
    EXPECT_EQ(h_->spravna_odpoved.Width(), h_->spravna_odpoved.TextWidth(text) + 3);
    EXPECT_EQ(h_->spravna_odpoved.Height(), h_->spravna_odpoved.TextHeight(text) + 3);
    d().release();
}

}  // namespace
}  // namespace zoo_test
