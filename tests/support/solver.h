#pragma once
// A child who knows the answers: solves the round of an exercise on screen by
// reading each row's expected answer from the rows' state and dragging or typing
// it, as the child would. Used by the exercise tests, the play-through and the
// benchmarks.
#include <stdexcept>
#include <string>

#include "games/drag/dvojice.h"
#include "games/typed/doplnovani.h"
#include "platform/testing/driver.h"
#include "support/solver_drag.h"
#include "support/solver_typed.h"

namespace zoo_test {

// Drags each row's word beside its prompt (the word of row i is the tag of the
// prompt of row i). A pause after each drag, so that the next press is no double click.
inline void vyres_dvojice(platform::testing::Driver& d, zoo::hra_dvojice& h) {
    for (int i = 0; i < 10; ++i) {
        const std::string chci = h.popisky(i).Tag();
        int j = 0;
        while (j < 10 && h.slovicko(j).Caption() != chci) ++j;
        if (j == 10) throw std::runtime_error("no word " + chci + " in the round");
        if (j != i) {
            d.drag(h.slovicko(j), d.centre(h.slovicko(i)));
            d.advance(600);
        }
        if (h.slovicko(i).Caption() != chci) throw std::runtime_error("the drag of " + chci + " did not land");
    }
}

// Types each row's answer into its box (blanks around it are allowed).
inline void vyres_doplnovani(platform::testing::Driver& d, zoo::hra_doplnovani& h, const std::string& okraj = "") {
    for (int i = 0; i < 10; ++i) type(d, h.odpoved(i), okraj + h.odpoved(i).Tag() + okraj);
}

// Whichever exercise is on screen.
inline void vyres(platform::testing::Driver& d, platform::ui::Form& hra) {
    if (auto* a = dynamic_cast<zoo::hra_dvojice*>(&hra)) return vyres_dvojice(d, *a);
    if (auto* b = dynamic_cast<zoo::hra_doplnovani*>(&hra)) return vyres_doplnovani(d, *b);
    if (vyres_drag(d, hra)) return;
    vyres_psanou(d, hra);
}

}  // namespace zoo_test
