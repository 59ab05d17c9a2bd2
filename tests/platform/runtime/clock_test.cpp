/*
 * Checks that the virtual clock ignores a move into the past and that the real clock never runs
 * backwards.
 */
#include <gtest/gtest.h>

#include "platform/runtime/clock.h"

TEST(Clock, VirtualClockOnlyMovesForward) {
    platform::VirtualClock c(5000);
    c.advanceTo(4000);
    EXPECT_EQ(c.now(), 5000);
    c.advanceBy(12000);
    EXPECT_EQ(c.now(), 17000);
}

TEST(Clock, RealClockStartsAboveZeroAndIsMonotonic) {
    platform::RealClock c;
    auto a = c.now();
    EXPECT_GE(a, 1000);
    EXPECT_GE(c.now(), a);
}
