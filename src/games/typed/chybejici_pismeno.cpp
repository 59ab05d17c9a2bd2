/*
 * Loads words with a "?" in place of a missing letter, picks ten for a round, and supplies their
 * sound paths and the test of a typed letter.
 */
#include "games/typed/chybejici_pismeno.h"

#include "app/spolecne.h"
#include "games/data_hry.h"
#include "games/typed/kolo.h"
#include "platform/runtime/text.h"

namespace zoo {

namespace text = platform::text;

std::vector<slovo_s_pismenem> nacti_slova_s_pismenem(const std::string& soubor) {
    return nacti_polozky<slovo_s_pismenem>(soubor, kSlovSPismenem, [](DatovySoubor& f) {
        // Both fields are read before the test, so a rejected record does not shift the reading of
        // the next one.
        std::string slovo = f.pole();
        const std::string pismeno = f.pole();
        if (slovo.find('?') == std::string::npos) return slovo_s_pismenem{};
        return slovo_s_pismenem{std::move(slovo), pismeno.empty() ? " " : text::Left(pismeno, 1)};
    });
}

std::vector<int> vyber_slova(const std::vector<slovo_s_pismenem>& slova, const std::string& soubor) {
    std::vector<std::string> klice;
    for (const auto& s : slova) klice.push_back(s.slovo);
    return rozdej(klice, 10, soubor);
}

std::string pred_otaznikem(const std::string& slovo) {
    // In "ab?d" the mark is at position 3, so the first 2 characters, "ab", come back; a word
    // without a mark comes back whole.
    const auto p = text::InStr(1, slovo, "?");
    return p ? text::Left(slovo, p - 1) : slovo;
}

std::string zvuk_slova(int k) { return cesta_dat + "\\hry\\game8\\" + std::to_string(k) + ".WAV"; }

bool chybejici_pismeno_spravne(const std::string& napsano, const std::string& pismeno) {
    return text::UCase(text::Trim(napsano)) == text::UCase(pismeno);
}

}  // namespace zoo
