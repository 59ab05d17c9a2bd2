/*
 * Draws a round of item numbers by repeated random tries, refusing empty and already dealt keys.
 */
#include "games/typed/kolo.h"

#include <set>

#include "app/spolecne.h"
#include "games/data_hry.h"

namespace zoo {

std::vector<int> rozdej(const std::vector<std::string>& klice, int radku, const std::string& soubor) {
    over_dost_polozek(klice, radku, soubor);
    const int n = static_cast<int>(klice.size());
    std::vector<int> kolo;
    std::set<std::string> rozdane;
    for (int i = 0; i < radku; ++i) {
        int x;
        do {
            // With keys "a", "", "a", "b" and item 1 dealt, items 2 and 3 are refused and only 4
            // remains.
            x = nahodne_cislo(1, n);
        } while (klice[x - 1].empty() || rozdane.count(klice[x - 1]));
        rozdane.insert(klice[x - 1]);
        kolo.push_back(x);
    }
    return kolo;
}

}  // namespace zoo
