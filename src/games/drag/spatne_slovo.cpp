/*
 * Deals ten sentences that each hold a wrong word, then tests the typed correction and the
 * underlined text of a row. Dealing works by substring search over the sentences, so `lze_rozdat`
 * has to accept the store before `vyber_otazky` may draw from it. The row test can shorten the
 * underlined text, and the pop-up's answer is meant to be built from that shortened text.
 */
#include "games/drag/spatne_slovo.h"

#include <algorithm>
#include <functional>

#include "app/spolecne.h"
#include "games/data_hry.h"
#include "platform/runtime/text.h"

namespace zoo::hra15 {

using namespace platform::text;

bool polozka::pouzitelna() const {
    return !spatne.empty() && !veta.empty() && !spravne.empty() && radek().find(spatne) != std::string::npos;
}

std::vector<polozka> nacti_data(const std::string& soubor) {
    return nacti_polozky<polozka>(soubor, kPolozek, [](DatovySoubor& f) {
        polozka p;
        p.spatne = f.pole();
        p.veta = f.pole();
        p.spravne = f.pole();
        return p;
    });
}

bool lze_rozdat(const std::vector<polozka>& polozky) {
    // Nine dealt rows rule out themselves and every item whose wrong word their
    // sentences hold; one usable item must be left whichever nine were dealt. Two
    // bounds on what they rule out: the nine that rule out most, and the nine
    // themselves with every item some other sentence rules out.
    std::vector<std::size_t> vylouci;
    std::size_t pouzitelnych = 0, vylucitelnych = 0;
    for (std::size_t i = 0; i < polozky.size(); ++i) {
        if (!polozky[i].pouzitelna()) continue;
        ++pouzitelnych;
        std::size_t n = 0;
        bool vylucitelna = false;
        for (std::size_t j = 0; j < polozky.size(); ++j) {
            if (!polozky[j].pouzitelna()) continue;
            // An item's own sentence holds its wrong word, so `n` counts the item itself and is at
            // least 1.
            if (polozky[i].radek().find(polozky[j].spatne) != std::string::npos) ++n;
            if (j != i && polozky[j].radek().find(polozky[i].spatne) != std::string::npos) vylucitelna = true;
        }
        vylouci.push_back(n);
        vylucitelnych += vylucitelna;
    }
    // This also guarantees the nine entries that are summed below.
    if (pouzitelnych < kRadku) return false;
    std::sort(vylouci.begin(), vylouci.end(), std::greater<>());
    std::size_t nejvic = 0;
    for (int i = 0; i < kRadku - 1; ++i) nejvic += vylouci[i];
    // With 20 usable items, nine largest counts adding up to 21 and 4 items that other sentences
    // rule out, the bounds are 21 and 9 + 4 = 13. As 13 < 20, an item is always left for the tenth
    // row.
    return std::min(nejvic, kRadku - 1 + vylucitelnych) < pouzitelnych;
}

std::array<int, kRadku> vyber_otazky(const std::vector<polozka>& polozky) {
    zamichej();
    std::array<int, kRadku> radky{};
    const int n = static_cast<int>(polozky.size());
    for (int i = 0; i < kRadku; ++i) {
        for (;;) {
            int x = nahodne_cislo(1, n);
            const polozka& p = polozky[x - 1];
            if (!p.pouzitelna()) continue;
            bool obsazeno = false;
            // Only the new wrong word is sought in the earlier sentences, not the reverse. A
            // repeated item is refused here too, because its own sentence contains its wrong word.
            for (int j = 0; j < i && !obsazeno; ++j)
                obsazeno = polozky[radky[j] - 1].radek().find(p.spatne) != std::string::npos;
            if (!obsazeno) {
                radky[i] = x;
                break;
            }
        }
    }
    return radky;
}

namespace {

bool napsano_spravne(const std::string& napsano, const polozka& p) {
    return UCase(Trim(napsano)) == UCase(p.spravne);
}

}  // namespace

bool oba_testy(const std::string& napsano, const std::string& podtrzene, const polozka& p) {
    return napsano_spravne(napsano, p) && p.spatne == Trim(podtrzene);
}

bool odrizni_tecku(std::string& podtrzene) {
    // Both the period and the blank must be there: "pes. " becomes "pes", while "pes." stays as it
    // is.
    if (Right(podtrzene, 2) != ". ") return false;
    podtrzene = Left(podtrzene, Len(podtrzene) - 2);
    return true;
}

bool radek_spravne(const std::string& napsano, std::string& podtrzene, const polozka& p) {
    // The uncut text goes first because a wrong word may itself end with the period: "pes. "
    // trimmed matches "pes.", which the cut would spoil.
    if (oba_testy(napsano, podtrzene, p)) return true;
    return odrizni_tecku(podtrzene) && oba_testy(napsano, podtrzene, p);
}

std::string spravna_odpoved(const std::string& napsano, const std::string& podtrzene, const polozka& p) {
    std::string t;
    if (!napsano_spravne(napsano, p)) t = "right word - " + p.spravne;
    // The comma appears only when both parts are wrong; with both right the answer is empty.
    if (p.spatne != Trim(podtrzene)) t += (t.empty() ? "" : ", ") + std::string("wrong word - ") + p.spatne;
    return t;
}

}  // namespace zoo::hra15
