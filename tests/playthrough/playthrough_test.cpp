// The whole game played through for a child of each class: every pavilion's game
// three times right, the pharmacy, the hospital, the thank-you room and the credits,
// with the results file checked after every award and cure.
#include <gtest/gtest.h>

#include <iostream>

#include "support/playthrough.h"

namespace zoo_test {
namespace {

class PlayThrough : public ::testing::TestWithParam<int> {};

TEST_P(PlayThrough, FromTheIntroToTheEndOfTheCredits) {
    const int cls = GetParam();
    Playthrough walk(cls);
    try {
        walk.all();
    } catch (const std::exception& e) {
        FAIL() << "class " << cls << ": " << e.what();
    }
    std::string played, skipped;
    for (const auto& g : walk.played()) played += " " + g;
    for (const auto& g : walk.skipped()) skipped += " " + g;
    std::cout << "class " << cls << " played:" << played << "\n";
    // Every exercise is built: one that says it is not is a fault.
    EXPECT_TRUE(walk.skipped().empty()) << "class " << cls << " found games not built (medicines given through "
                                        << "the results store):" << skipped;
    EXPECT_EQ(walk.played().size(), 15u);
    // The new player, 45 medicines, 15 cures.
    EXPECT_EQ(walk.checks(), 1 + 45 + 15);
}

INSTANTIATE_TEST_SUITE_P(EveryClass, PlayThrough, ::testing::Values(1, 2, 3, 4),
                         [](const ::testing::TestParamInfo<int>& i) { return "Class" + std::to_string(i.param); });

}  // namespace
}  // namespace zoo_test
