/*
 * Supplies the rules for the word-pair exercise: reading the pairs, dealing ten with different
 * colloquial words, testing a typed answer and building its hint. It keeps no state, so the caller
 * holds the pairs and the item numbers.
 */
#include "games/typed/spisovne.h"

#include "games/data_hry.h"
#include "games/typed/kolo.h"
#include "platform/runtime/text.h"

namespace zoo {

namespace text = platform::text;

std::vector<dvojice_slov> nacti_dvojice(const std::string& soubor) {
    return nacti_polozky<dvojice_slov>(soubor, kDvojicSlov, [](DatovySoubor& f) {
        std::string nespisovne = f.pole();
        std::string spisovne = f.pole();
        return dvojice_slov{std::move(nespisovne), std::move(spisovne)};
    });
}

std::vector<int> vyber_dvojice(const std::vector<dvojice_slov>& dvojice, const std::string& soubor) {
    std::vector<std::string> klice;
    for (const auto& d : dvojice) klice.push_back(d.nespisovne);
    return rozdej(klice, 10, soubor);
}

bool spisovne_spravne(const std::string& napsano, const std::string& spisovne) {
    // The typed text alone is trimmed; blanks around the stored form would count as part of the
    // answer.
    return text::UCase(spisovne) == text::UCase(text::Trim(napsano));
}

std::string napoveda(const std::string& odpoved) {
    // Working on code points gives an accented letter one dot, not one per byte.
    const std::u32string a = text::toUtf32(odpoved);
    if (a.empty()) return "";
    std::u32string h(a.size(), U'.');
    h.front() = a.front();
    const bool ch = a.size() >= 2 && text::upperChar(a[a.size() - 2]) == U'C' && text::upperChar(a.back()) == U'H';
    h.back() = a.back();
    // The last letter is already in place, so "ch" needs just its first half restored: "nech"
    // becomes "n.ch". A one-letter answer is shown whole.
    if (ch) h[h.size() - 2] = a[a.size() - 2];
    return text::toUtf8(h);
}

}  // namespace zoo
