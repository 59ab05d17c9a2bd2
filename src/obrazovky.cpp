#include "obrazovky.h"

#include <array>

#include "app/frm_backgrnd.h"
#include "games/drag/frm_hra1.h"
#include "games/drag/frm_hra13.h"
#include "games/drag/frm_hra15.h"
#include "games/drag/frm_hra2.h"
#include "games/drag/frm_hra3.h"
#include "games/drag/frm_hra5.h"
#include "games/drag/frm_hra9.h"
#include "games/typed/frm_hra10.h"
#include "games/typed/frm_hra11.h"
#include "games/typed/frm_hra12.h"
#include "games/typed/frm_hra14.h"
#include "games/typed/frm_hra4.h"
#include "games/typed/frm_hra6.h"
#include "games/typed/frm_hra7.h"
#include "games/typed/frm_hra8.h"
#include "guide/frm_bravo.h"
#include "guide/pavilon/frm_animace.h"
#include "guide/frm_kralik.h"
#include "world/frm_jmena.h"
#include "world/frm_kredity.h"
#include "world/frm_lekarna.h"
#include "world/frm_spital.h"
#include "world/frm_planek.h"

namespace zoo {

namespace {

// The screens by number, each with how it is made.
constexpr std::array<Obrazovka, kPocetObrazovek> kObrazovky = {{
    {"frm_backgrnd", 1, pridej<frm_backgrnd>},
    {"frm_animace", 2, pridej<frm_animace>},
    {"frm_hra13", 3, pridej<frm_hra13>},
    {"frm_hra15", 4, pridej<frm_hra15>},
    {"frm_hra10", 5, pridej<frm_hra10>},
    {"frm_hra4", 6, pridej<frm_hra4>},
    {"frm_hra8", 7, pridej<frm_hra8>},
    {"frm_hra3", 8, pridej<frm_hra3>},
    {"frm_hra6", 9, pridej<frm_hra6>},
    {"frm_hra2", 10, pridej<frm_hra2>},
    {"frm_hra12", 11, pridej<frm_hra12>},
    {"frm_hra11", 12, pridej<frm_hra11>},
    {"frm_hra9", 13, pridej<frm_hra9>},
    {"frm_hra7", 14, pridej<frm_hra7>},
    {"frm_hra5", 15, pridej<frm_hra5>},
    {"frm_hra1", 16, pridej<frm_hra1>},
    {"frm_hra14", 17, pridej<frm_hra14>},
    {"frm_kredity", 18, pridej<frm_kredity>},
    {"frm_jmena", 19, pridej<frm_jmena>},
    {"frm_spital", 20, pridej<frm_spital>},
    {"frm_lekarna", 21, pridej<frm_lekarna>},
    {"frm_planek", 22, pridej<frm_planek>},
    {"frm_kralik", 23, pridej<frm_kralik>},
    {"frm_bravo", 24, pridej<frm_bravo>},
}};

// Rows count from 0 and numbers from 1, so row 0 must carry 1 and row 23 must carry 24. A row
// missing at the end would be zero-filled, and its number 0 fails here too.
constexpr bool v_poradku() {
    for (std::size_t i = 0; i < kObrazovky.size(); ++i)
        if (kObrazovky[i].cislo != static_cast<int>(i) + 1) return false;
    return true;
}
static_assert(v_poradku(), "kObrazovky: screen i + 1 in row i");

// Every exercise of the list is a screen of the program.
constexpr bool vsechna_cviceni() {
    // Names must match exactly, case included. The check runs one way: a row that is no exercise,
    // such as frm_planek, is fine.
    for (const tabulky::Cviceni& c : tabulky::kCviceni) {
        bool je = false;
        for (const Obrazovka& o : kObrazovky) je = je || o.jmeno == c.obrazovka;
        if (!je) return false;
    }
    return true;
}
static_assert(vsechna_cviceni(), "an exercise of tabulky::kCviceni has no screen in kObrazovky");

}  // namespace

void registruj_obrazovky(platform::ui::ScreenRegistry& r, const Nahrada& nahrada) {
    // An empty `nahrada` is tested first because calling an empty std::function throws. When it
    // returns true, the real class is not added.
    for (const Obrazovka& o : kObrazovky)
        if (!nahrada || !nahrada(r, o)) o.pridej(r, o);
}

}  // namespace zoo
