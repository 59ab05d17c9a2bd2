/*
 * Answers two questions from constant data, without keeping state: which exercise screen belongs
 * to a pavilion folder and class, and which command a word names.
 */
#include "guide/prikazy.h"

#include "platform/runtime/text.h"

namespace zoo {

std::string_view hra_pro(std::string_view pavilon, int trida) {
    if (trida < 1 || trida > 4) return {};
    // The class is 1-based and the array 0-based: "\OPICE" with class 3 reads index 2 and gives
    // "frm_hra14".
    for (const RadekHer& r : kTabulkaHer)
        if (platform::text::equalNoCase(r.pavilon, pavilon)) return r.hry[static_cast<std::size_t>(trida - 1)];
    return {};
}

Prikaz rozpoznej_prikaz(std::string_view slovo) {
    struct Slovo {
        std::string_view text;
        Prikaz prikaz;
    };
    static constexpr Slovo kSlova[] = {
        {"KONEC", Prikaz::Konec},       {"LEKY", Prikaz::Leky},         {"MAPA", Prikaz::Mapa},
        {"N_JINY", Prikaz::N_jiny},     {"NIC", Prikaz::Nic},           {"KONTROLA", Prikaz::Kontrola},
        {"DALSI_U", Prikaz::Dalsi_u},   {"DALPOKOJ", Prikaz::Dalpokoj}, {"PAVILON", Prikaz::Pavilon},
    };
    for (const Slovo& s : kSlova)
        if (slovo == s.text) return s.prikaz;
    // A word shorter than three letters, even an empty one, is still valid here, because substr
    // clips the length.
    if (slovo.substr(0, 3) == "NEM") return Prikaz::Nem;
    if (slovo == "HRA" || slovo == "HRA_VSE") return Prikaz::Hra;
    return Prikaz::Neznamy;
}

}  // namespace zoo
