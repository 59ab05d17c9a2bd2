#pragma once
// What the guide's command words do, as data: the game table (pavilion x class ->
// exercise screen) and the words that hand a result back to the caller.
#include <array>
#include <string_view>

#include "app/tabulky/cviceni.h"
#include "app/tabulky/pavilony.h"

namespace zoo {

// The exercise screen of a pavilion folder (compared without regard to case, so
// "\OPICE" and "\opice" match) for a class 1..4; empty for any other pavilion or
// class.
std::string_view hra_pro(std::string_view pavilon, int trida);

struct RadekHer {
    std::string_view pavilon;             // lower case, with the leading "\"
    std::array<std::string_view, 4> hry;  // classes 1 to 4
};
inline constexpr std::array<RadekHer, 15> kTabulkaHer = {{
    {"\\zirafy", {"frm_hra1", "frm_hra1", "frm_hra1", "frm_hra1"}},
    {"\\pstrosi", {"frm_hra2", "frm_hra2", "frm_hra2", "frm_hra2"}},
    {"\\tucnaci", {"frm_hra3", "frm_hra3", "frm_hra3", "frm_hra3"}},
    {"\\ryby", {"frm_hra4", "frm_hra4", "frm_hra4", "frm_hra4"}},
    {"\\ptaci", {"frm_hra5", "frm_hra5", "frm_hra5", "frm_hra5"}},
    {"\\opice", {"frm_hra12", "frm_hra8", "frm_hra14", "frm_hra6"}},
    {"\\lvi", {"frm_hra2", "frm_hra13", "frm_hra7", "frm_hra7"}},
    {"\\sloni", {"frm_hra12", "frm_hra8", "frm_hra8", "frm_hra8"}},
    {"\\lachtani", {"frm_hra3", "frm_hra14", "frm_hra9", "frm_hra9"}},
    {"\\medvedi", {"frm_hra5", "frm_hra5", "frm_hra10", "frm_hra10"}},
    {"\\zebry", {"frm_hra1", "frm_hra3", "frm_hra9", "frm_hra11"}},
    {"\\klokani", {"frm_hra4", "frm_hra4", "frm_hra12", "frm_hra12"}},
    {"\\hadi", {"frm_hra12", "frm_hra12", "frm_hra13", "frm_hra13"}},
    {"\\hrosi", {"frm_hra4", "frm_hra13", "frm_hra14", "frm_hra14"}},
    {"\\zelvy", {"frm_hra5", "frm_hra14", "frm_hra10", "frm_hra15"}},
}};

namespace detail {
constexpr bool stejne_bez_velikosti(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        const char y = b[i] >= 'A' && b[i] <= 'Z' ? static_cast<char>(b[i] - 'A' + 'a') : b[i];
        if (x != y) return false;
    }
    return true;
}
// Row k is the pavilion of animal k, and every cell is an exercise screen.
constexpr bool tabulka_her_v_poradku() {
    for (std::size_t k = 0; k < kTabulkaHer.size(); ++k) {
        if (!stejne_bez_velikosti(kTabulkaHer[k].pavilon, tabulky::kPavilony[k])) return false;
        for (std::string_view hra : kTabulkaHer[k].hry)
            if (!tabulky::je_cviceni(hra)) return false;
    }
    return true;
}
}  // namespace detail
static_assert(detail::tabulka_her_v_poradku(), "kTabulkaHer: a pavilion out of order or a cell that is no exercise");

// The command words, in the order the dispatcher tests them.
enum class Prikaz {
    Neznamy,
    Konec,     // "KONEC": confirmation, then the credits
    Leky,      // "LEKY": the pharmacy; the caller stays loaded and recorded
    Mapa,      // "MAPA": the map; the caller unloaded
    N_jiny,    // "N_JINY": the player list; the caller unloaded
    Nic,       // "NIC": result word, the caller shown again
    Kontrola,  // "KONTROLA": result word
    Dalsi_u,   // "DALSI_U": result word
    Dalpokoj,  // "DALPOKOJ": result "DALSI_POKOJ"
    Pavilon,   // "PAVILON": the pavilion; the caller (a game) unloaded
    Nem,       // "NEM<ward>_<patient>": the word itself as the result
    Hra,       // "HRA", "HRA_VSE": the exercise of the game table
};
// Exact, case-sensitive comparison of the whole word; the patient words by their
// first three letters.
Prikaz rozpoznej_prikaz(std::string_view slovo);

}  // namespace zoo
