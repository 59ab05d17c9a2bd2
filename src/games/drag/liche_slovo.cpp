/*
 * Loads the items, deals a round of rows with one odd word each, and judges a row by its group
 * word and its underlined word. Item numbers in a round start at 1, so every lookup subtracts one.
 * The dealing loops draw again until a choice fits, which means lze_rozdat must hold before
 * vyber_otazky is called. The rules in pouzitelna let the rows be searched as plain text.
 */
#include "games/drag/liche_slovo.h"

#include <algorithm>
#include <set>

#include "app/spolecne.h"
#include "games/data_hry.h"
#include "platform/runtime/text.h"

namespace zoo::hra13 {

using platform::text::Trim;

bool polozka::pouzitelna() const {
    if (skupina.empty()) return false;
    std::array<const std::string*, 5> slova = {&cleny[0], &cleny[1], &cleny[2], &cleny[3], &liche};
    for (const std::string* a : slova) {
        if (a->empty() || a->find(',') != std::string::npos || a->front() == ' ') return false;
        // Compares addresses so that a word is not tested against itself; two equal words at
        // different places still reject the item, as does les beside lesy.
        for (const std::string* b : slova)
            if (a != b && b->find(*a) != std::string::npos) return false;
    }
    return true;
}

std::vector<polozka> nacti_data(const std::string& soubor) {
    return nacti_polozky<polozka>(soubor, kPolozek, [](DatovySoubor& f) {
        polozka p;
        p.skupina = f.pole();
        p.liche = f.pole();
        for (auto& c : p.cleny) c = f.pole();
        return p;
    });
}

bool lze_rozdat(const std::vector<polozka>& polozky) {
    // A set, because several usable items may share a group word and only one of them fits in a
    // round.
    std::set<std::string> skupiny;
    for (const auto& p : polozky)
        if (p.pouzitelna()) skupiny.insert(p.skupina);
    return skupiny.size() >= kRadku;
}

kolo vyber_otazky(const std::vector<polozka>& polozky) {
    zamichej();
    kolo k;
    std::array<std::string, kRadku> skupiny;  // the group-word labels' captions
    const int n = static_cast<int>(polozky.size());
    for (int i = 0; i < kRadku; ++i) {
        int x;
        for (;;) {
            x = nahodne_cislo(1, n);
            const polozka& p = polozky[x - 1];
            if (!p.pouzitelna()) continue;
            // The searched range includes slot i, which is still empty. That never matches, as a
            // usable item's group word is not empty.
            if (std::find(skupiny.begin(), skupiny.begin() + i + 1, p.skupina) == skupiny.begin() + i + 1) break;
        }
        const polozka& p = polozky[x - 1];
        std::string text;
        for (int m = 0; m < 5; ++m) {
            const std::string* w;
            do {
                int j = nahodne_cislo(1, 5);
                w = j == 5 ? &p.liche : &p.cleny[j - 1];
            } while (text.find(*w) != std::string::npos);
            text += (m ? ", " : "") + *w;
        }
        skupiny[i] = p.skupina;
        k.polozka_radku[i] = x;
        k.polozka_skupiny[i] = x;
        k.radek[i] = text + " ";
    }
    // Only the group column is shuffled, so both columns keep the same items. A swap may pick one
    // index twice, and a group word may end up beside its own row.
    for (int s = 0; s < 50; ++s) {
        int a = nahodne_cislo(0, kRadku - 1);
        int b = nahodne_cislo(0, kRadku - 1);
        std::swap(k.polozka_skupiny[a], k.polozka_skupiny[b]);
    }
    return k;
}

bool radek_spravne(int skupina_vedle, int polozka_radku, const std::string& podtrzene,
                   const std::vector<polozka>& polozky) {
    // Trim drops the blank the pen adds after each word; a second underlined word makes the texts
    // differ.
    return skupina_vedle == polozka_radku && polozky[polozka_radku - 1].liche == Trim(podtrzene);
}

// Names only the wrong parts: both wrong gives "group word - ..., odd - ...", and a correct row
// gives an empty text.
std::string spravna_odpoved(int skupina_vedle, int polozka_radku, const std::string& podtrzene,
                            const std::vector<polozka>& polozky) {
    const polozka& p = polozky[polozka_radku - 1];
    std::string t;
    if (skupina_vedle != polozka_radku) t = "group word - " + p.skupina;
    if (p.liche != Trim(podtrzene)) t += (t.empty() ? "" : ", ") + std::string("odd - ") + p.liche;
    return t;
}

}  // namespace zoo::hra13
