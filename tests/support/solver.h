#pragma once
// Whichever exercise is on screen, solved by the child who knows the answers (each
// game family's solver reads the rows' state); an exercise without one throws.
#include <stdexcept>

#include "games/resitel.h"
#include "platform/testing/driver.h"
#if __has_include("games/resitel_drag.h")
#include "games/resitel_drag.h"
#define ZOO_TEST_DRAG_SOLVER 1
#endif

namespace zoo_test {

inline void solve(platform::testing::Driver& d, platform::ui::Form& game) {
#ifdef ZOO_TEST_DRAG_SOLVER
    if (vyres_drag(d, game)) return;
#endif
    vyres(d, game);
}

}  // namespace zoo_test
