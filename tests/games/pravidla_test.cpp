// Small rules of the exercises that need no screen.
#include <gtest/gtest.h>

#include "games/typed/doplnovani.h"
#include "guide/frm_bravo.h"

namespace {

TEST(ExerciseRules, TheGapIsWidenedOnceAndASentenceWithoutOneIsEmpty) {
    EXPECT_EQ(zoo::rozsir_mezeru("The cat ??? the mat."), "The cat ???????? the mat.");
    EXPECT_EQ(zoo::rozsir_mezeru("??? first"), "???????? first");
    EXPECT_EQ(zoo::rozsir_mezeru("Why ??? now ???"), "Why ???????? now ???");
    // The first three marks become eight and the fourth is kept behind them, so four give nine.
    EXPECT_EQ(zoo::rozsir_mezeru("Is it ????"), "Is it ?????????");
    // A single question mark does not count as a gap, so the result is empty rather than the
    // sentence unchanged.
    EXPECT_EQ(zoo::rozsir_mezeru("No gap here?"), "");
    EXPECT_EQ(zoo::rozsir_mezeru(""), "");
}

TEST(ExerciseRules, ThePraiseBackgroundIsTakenFromUnderTheCentredWindow) {
    struct Pripad {
        // x fits (640 - w) / 2 and y fits (482 - h) / 2: height 240 gives 121, and 97 gives 192.5,
        // rounded to 192.
        int w, h, x, y;
    };
    // Halves rounded to even: 269.5 -> 270, 190.5 -> 190.
    const Pripad pripady[] = {{101, 101, 270, 190}, {320, 240, 160, 121}, {99, 97, 270, 192}, {640, 480, 0, 1}};
    for (const Pripad& p : pripady) {
        const zoo::MistoPochvaly m = zoo::misto_pochvaly(p.w, p.h);
        EXPECT_EQ(m.x, p.x) << p.w;
        EXPECT_EQ(m.y, p.y) << p.h;
    }
}

}  // namespace
