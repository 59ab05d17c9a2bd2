/*
 * Loads the words from a data file, draws ten different ones for a round and tests a single row of
 * the answer. The sorted list behind the row test comes from the caller.
 */
#include "games/drag/poradi.h"

#include <algorithm>

#include "app/spolecne.h"
#include "games/data_hry.h"
#include "platform/runtime/text.h"

namespace zoo::hra3 {

std::vector<std::string> nacti_data(const std::string& soubor) {
    return nacti_polozky<std::string>(soubor, kPolozek, [](DatovySoubor& f) { return f.radek(); });
}

// `slova` must hold at least ten different non-empty words: each row draws until it finds one not
// yet used, so with fewer the loop would not end.
std::array<std::string, kRadku> vyber_otazky(const std::vector<std::string>& slova) {
    zamichej();
    std::array<std::string, kRadku> radky;
    const int n = static_cast<int>(slova.size());
    for (int i = 0; i < kRadku; ++i) {
        // The row was just emptied, so an empty entry matches it and is drawn again.
        std::string s;
        do {
            s = slova[nahodne_cislo(1, n) - 1];
        } while (std::find(radky.begin(), radky.begin() + i + 1, s) != radky.begin() + i + 1);
        radky[i] = s;
    }
    return radky;
}

bool radek_spravne(const std::string& v_radku, const std::string& serazene) {
    return v_radku == serazene || platform::text::equalNoCase(v_radku, serazene);
}

}  // namespace zoo::hra3
