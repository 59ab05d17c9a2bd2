#include "games/typed/chybejici_pismeno.h"

#include "app/spolecne.h"
#include "games/typed/zaznamy.h"
#include "platform/runtime/text.h"

namespace zoo {

namespace text = platform::text;

std::vector<slovo_s_pismenem> nacti_slova_s_pismenem(const std::string& soubor) {
    std::vector<slovo_s_pismenem> slova(kSlovSPismenem);
    auto zaznamy = nacti_zaznamy(soubor, kSlovSPismenem, 2);
    for (std::size_t k = 0; k < zaznamy.size(); ++k) {
        const auto& z = zaznamy[k];
        if (z[0].find('?') == std::string::npos) continue;
        slova[k].slovo = z[0];
        slova[k].pismeno = z[1].empty() ? std::string(" ") : text::Left(z[1], 1);
    }
    return slova;
}

std::optional<std::vector<int>> vyber_slova(const std::vector<slovo_s_pismenem>& slova) {
    std::vector<std::string> klice;
    for (const auto& s : slova) klice.push_back(s.slovo);
    return rozdej(klice, 10);
}

std::string pred_otaznikem(const std::string& slovo) {
    const auto p = text::InStr(1, slovo, "?");
    return p ? text::Left(slovo, p - 1) : slovo;
}

std::string zvuk_slova(int k) { return cesta_dat + "\\hry\\game8\\" + std::to_string(k) + ".WAV"; }

bool chybejici_pismeno_spravne(const std::string& napsano, const std::string& pismeno) {
    return text::UCase(text::Trim(napsano)) == text::UCase(pismeno);
}

}  // namespace zoo
