#pragma once
// A child who knows the answers to the drag-and-mark five: solves the round on
// screen from the rows' state by dragging, underlining and typing as the child
// would. Used by the scenario tests and the games benchmark.
#include <stdexcept>
#include <string>

#include "games/drag/frm_hra13.h"
#include "games/drag/frm_hra15.h"
#include "games/drag/frm_hra3.h"
#include "games/drag/frm_hra5.h"
#include "games/drag/frm_hra9.h"
#include "platform/runtime/text.h"
#include "platform/testing/driver.h"

namespace zoo_test {

// A pause after each press, so that the next is no double click.
inline void oddech(platform::testing::Driver& d) { d.advance(600); }

inline void vyres_hra3(platform::testing::Driver& d, zoo::frm_hra3& h) {
    for (int i = 0; i < 10; ++i) {
        const std::string chci = h.seradiste.List(i);
        int j = i;
        while (j < 10 && h.slovicko(j).Caption() != chci) ++j;
        if (j == 10) throw std::runtime_error("no word " + chci + " below row " + std::to_string(i));
        if (j != i) {
            d.drag(h.slovicko(j), d.centre(h.slovicko(i)));
            oddech(d);
        }
    }
}

// Symbol k (0..3) dropped on word i's centre.
inline void poloz_symbol(platform::testing::Driver& d, zoo::frm_hra5& h, int k, int i) {
    d.drag(h.slabiky_aktiv(k), d.centre(h.slovicko(i)));
    oddech(d);
}

inline void vyres_hra5(platform::testing::Driver& d, zoo::frm_hra5& h) {
    for (int i = 0; i < 12; ++i) poloz_symbol(d, h, std::stoi(h.slovicko(i).Tag()) - 1, i);
}

inline void vyres_hra9(platform::testing::Driver& d, zoo::frm_hra9& h) {
    for (int j = 0; j < 10; ++j) {
        d.drag(h.zdroj_slov(j), d.centre(h.odpoved(h.kolo().bazen[static_cast<std::size_t>(j)].skupina - 1)));
        oddech(d);
    }
}

// A click on the middle of the piece of row label `radek` that runs from character
// `od` (from 0) for `delka` characters, measured in the screen's font.
inline void klikni_na_text(platform::testing::Driver& d, zoo::Hra& h, const platform::ui::Label& radek,
                           std::size_t od, std::size_t delka, int button = platform::ui::kLeftButton) {
    const std::string& t = radek.Caption();
    const int a = h.TextWidth(t.substr(0, od)), b = h.TextWidth(t.substr(0, od + delka));
    const auto r = d.screenRect(radek);
    d.click(r.x + (a + b) / 2, r.y + r.h / 2, button);
    oddech(d);
}

inline void vyres_hra13(platform::testing::Driver& d, zoo::frm_hra13& h) {
    d.click(h.nehodi);
    oddech(d);
    for (int i = 0; i < 10; ++i) {
        const std::string& liche = h.polozky()[std::stoul(h.otazka(i).Tag()) - 1].liche;
        const std::string& t = h.otazka(i).Caption();
        std::size_t p = 0;
        // The odd word as a whole word of the row.
        for (;;) {
            p = t.find(liche, p);
            if (p == std::string::npos) throw std::runtime_error("no " + liche + " in " + t);
            if ((p == 0 || (p >= 2 && t.compare(p - 2, 2, ", ") == 0)) &&
                (t.compare(p + liche.size(), 2, ", ") == 0 || p + liche.size() + 1 == t.size()))
                break;
            ++p;
        }
        klikni_na_text(d, h, h.otazka(i), p, liche.size());
    }
    for (int i = 0; i < 10; ++i) {
        int j = i;
        while (j < 10 && h.odpoved(j).Tag() != h.otazka(i).Tag()) ++j;
        if (j == 10) throw std::runtime_error("no group word for row " + std::to_string(i));
        if (j != i) {
            d.drag(h.odpoved(j), d.centre(h.odpoved(i)));
            oddech(d);
        }
    }
}

// The wrong word of row i: where it stands in the sentence, with its period when last.
inline std::pair<std::size_t, std::size_t> spatne_v_radku(zoo::frm_hra15& h, int i) {
    const std::string& w = h.polozky()[std::stoul(h.text_radek(i).Tag()) - 1].spatne;
    const std::string t = " " + h.text_radek(i).Caption();
    std::size_t p = t.find(" " + w + " ");
    if (p == std::string::npos) p = t.find(" " + w + ". ");
    if (p == std::string::npos) throw std::runtime_error("no " + w + " in " + t);
    const bool posledni = t.compare(p + 1 + w.size(), 2, ". ") == 0;
    return {p, w.size() + (posledni ? 1 : 0)};
}

inline void vyres_hra15(platform::testing::Driver& d, zoo::frm_hra15& h, const std::string& okraj = "") {
    d.click(h.nehodi_se);
    oddech(d);
    for (int i = 0; i < 10; ++i) {
        const auto [od, delka] = spatne_v_radku(h, i);
        klikni_na_text(d, h, h.text_radek(i), od, delka);
        d.click(h.koren_txt(i));
        d.type(okraj + h.koren_txt(i).Tag() + okraj);
        oddech(d);
    }
}

// Whichever of the five is on screen; false for another screen.
inline bool vyres_drag(platform::testing::Driver& d, platform::ui::Form& hra) {
    if (auto* a = dynamic_cast<zoo::frm_hra3*>(&hra)) return vyres_hra3(d, *a), true;
    if (auto* b = dynamic_cast<zoo::frm_hra5*>(&hra)) return vyres_hra5(d, *b), true;
    if (auto* c = dynamic_cast<zoo::frm_hra9*>(&hra)) return vyres_hra9(d, *c), true;
    if (auto* e = dynamic_cast<zoo::frm_hra13*>(&hra)) return vyres_hra13(d, *e), true;
    if (auto* f = dynamic_cast<zoo::frm_hra15*>(&hra)) return vyres_hra15(d, *f), true;
    return false;
}

}  // namespace zoo_test
