#pragma once
// A child who knows the answers of the typed games: types each open box's expected
// text, read from the rows' state, as the child would. Used by the scenario tests
// and the games benchmark.
#include <stdexcept>
#include <string>

#include "games/typed/frm_hra11.h"
#include "games/typed/frm_hra14.h"
#include "games/typed/frm_hra4.h"
#include "games/typed/frm_hra6.h"
#include "games/typed/frm_hra8.h"
#include "games/typed/pismena.h"
#include "platform/testing/driver.h"

namespace zoo_test {

// A click into the box, then the text (the driver's side of Scenario::type).
inline void type(platform::testing::Driver& d, platform::ui::TextBox& b, const std::string& text) {
    d.click(b);
    d.type(text);
}

inline void vyres_pismena(platform::testing::Driver& d, zoo::frm_hra4& h) {
    for (int b = 0; b < zoo::kPismenBoxu; ++b)
        type(d, h.odpoved(b), std::string(1, static_cast<char>('a' - 1 + std::stoi(h.odpoved(b).Tag()))));
}
inline void vyres_pismeno(platform::testing::Driver& d, zoo::frm_hra8& h) {
    for (int i = 0; i < 10; ++i) type(d, h.odpoved(i), h.odpoved(i).Tag());
}
inline void vyres_diktat(platform::testing::Driver& d, zoo::frm_hra6& h) {
    for (int i = 0; i < zoo::kRadkuDiktatu; ++i)
        if (h.radek(i).Enabled()) type(d, h.radek(i), h.ocekavane()[static_cast<std::size_t>(i)]);
}
inline void vyres_slovesa(platform::testing::Driver& d, zoo::frm_hra11& h) {
    for (int i = 0; i < 10; ++i)
        for (zoo::sloupec s :
             {zoo::sloupec::pritomny, zoo::sloupec::minuly, zoo::sloupec::budouci, zoo::sloupec::rozkazovaci})
            if (h.box(s, i).Enabled()) type(d, h.box(s, i), h.box(s, i).Tag());
}
inline void vyres_spisovne(platform::testing::Driver& d, zoo::frm_hra14& h) {
    for (int i = 0; i < 10; ++i) type(d, h.spisovne_txt(i), h.spisovne_txt(i).Tag());
}

// Whichever of the typed five is on screen.
inline void vyres_psanou(platform::testing::Driver& d, platform::ui::Form& hra) {
    if (auto* a = dynamic_cast<zoo::frm_hra4*>(&hra)) return vyres_pismena(d, *a);
    if (auto* b = dynamic_cast<zoo::frm_hra8*>(&hra)) return vyres_pismeno(d, *b);
    if (auto* c = dynamic_cast<zoo::frm_hra6*>(&hra)) return vyres_diktat(d, *c);
    if (auto* e = dynamic_cast<zoo::frm_hra11*>(&hra)) return vyres_slovesa(d, *e);
    if (auto* f = dynamic_cast<zoo::frm_hra14*>(&hra)) return vyres_spisovne(d, *f);
    throw std::runtime_error("no solver for " + hra.Name());
}

}  // namespace zoo_test
