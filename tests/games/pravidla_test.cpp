// Small rules of the exercises that need no screen.
#include <gtest/gtest.h>

#include "games/hra.h"
#include "games/typed/doplnovani.h"
#include "guide/frm_bravo.h"

namespace {

TEST(ExerciseRules, TheGapIsWidenedOnceAndASentenceWithoutOneIsEmpty) {
    EXPECT_EQ(zoo::rozsir_mezeru("The cat ??? the mat."), "The cat ???????? the mat.");
    EXPECT_EQ(zoo::rozsir_mezeru("??? first"), "???????? first");
    EXPECT_EQ(zoo::rozsir_mezeru("Why ??? now ???"), "Why ???????? now ???");
    EXPECT_EQ(zoo::rozsir_mezeru("Is it ????"), "Is it ?????????");
    EXPECT_EQ(zoo::rozsir_mezeru("No gap here?"), "");
    EXPECT_EQ(zoo::rozsir_mezeru(""), "");
}

TEST(ExerciseRules, ThePraiseBackgroundIsTakenFromUnderTheCentredWindow) {
    struct Pripad {
        int w, h, x, y;
    };
    // Halves rounded to even: 269.5 -> 270, 190.5 -> 190.
    const Pripad pripady[] = {{101, 101, 270, 190}, {320, 240, 160, 121}, {99, 97, 270, 192}, {640, 480, 0, 1}};
    // The values fit x = (640 - w) / 2 and y = (482 - h) / 2: a height of 240 gives 121, and 97
    // gives 192.5, which rounds to the even 192.
    for (const Pripad& p : pripady) {
        const zoo::MistoPochvaly m = zoo::misto_pochvaly(p.w, p.h);
        EXPECT_EQ(m.x, p.x) << p.w;
        EXPECT_EQ(m.y, p.y) << p.h;
    }
}

TEST(ExerciseRules, EveryScreenHasItsTableRow) {
    for (int n = 1; n <= 15; ++n) {
        const zoo::PopisHry& p = zoo::popis_hry(n);
        EXPECT_EQ(p.cislo, n);
        EXPECT_FALSE(p.pozadi.empty());
        EXPECT_FALSE(p.znacka_x.empty());
        EXPECT_FALSE(p.pismo.empty());
        EXPECT_EQ(p.radku, n == 5 ? 12 : 10);
    }
    // Numbers just outside 1 to 15 must throw instead of reading past the table.
    EXPECT_THROW(zoo::popis_hry(0), std::out_of_range);
    EXPECT_THROW(zoo::popis_hry(16), std::out_of_range);
}

}  // namespace
