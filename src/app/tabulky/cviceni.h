#pragma once
// The fifteen exercise screens, frm_hra1 to frm_hra15: the file each reads its
// items from and the background it keys over the pavilion's picture. The content
// generator writes these files and draws these backgrounds; the tests and the
// benchmark walk the same list.
#include <array>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zoo::tabulky {

struct Cviceni {
    int cislo = 0;               // n of frm_hra<n>; its instruction is "\TEXTY\H<n>." and ".WAV"
    std::string_view obrazovka;  // "frm_hra<n>"
    std::string_view data;       // its items ("" when it reads none); a '#' stands for 1 .. souboru
    int souboru = 1;
    std::string_view pozadi;     // "\HRY\HRA11." and the colour mode
    int klic_sirka = 0;          // the keyed area from (0, 0); 0 x 0: the background's own size
    int klic_vyska = 0;
};

inline constexpr auto kCviceni = std::to_array<Cviceni>({
    {.cislo = 1, .obrazovka = "frm_hra1", .data = "\\hry\\game1.dat", .pozadi = "\\HRY\\HRA11."},
    {.cislo = 2, .obrazovka = "frm_hra2", .data = "\\hry\\game2.dat", .pozadi = "\\HRY\\HRA11."},
    {.cislo = 3, .obrazovka = "frm_hra3", .data = "\\hry\\game3.dat", .pozadi = "\\HRY\\HRA15."},
    {.cislo = 4, .obrazovka = "frm_hra4", .data = "", .pozadi = "\\HRY\\HRA4A."},  // its letters are drawn
    {.cislo = 5, .obrazovka = "frm_hra5", .data = "\\hry\\game5.dat", .pozadi = "\\HRY\\HRA12."},
    {.cislo = 6, .obrazovka = "frm_hra6", .data = "\\hry\\d#.dat", .souboru = 10, .pozadi = "\\HRY\\HRA7.",
     .klic_sirka = 640, .klic_vyska = 398},
    {.cislo = 7, .obrazovka = "frm_hra7", .data = "\\hry\\game7.dat", .pozadi = "\\HRY\\HRA2.",
     .klic_sirka = 640, .klic_vyska = 398},
    {.cislo = 8, .obrazovka = "frm_hra8", .data = "\\hry\\game8.dat", .pozadi = "\\HRY\\HRA4."},
    {.cislo = 9, .obrazovka = "frm_hra9", .data = "\\hry\\game9.dat", .pozadi = "\\HRY\\HRA5.",
     .klic_sirka = 640, .klic_vyska = 398},
    {.cislo = 10, .obrazovka = "frm_hra10", .data = "\\hry\\game10.dat", .pozadi = "\\HRY\\HRA2.",
     .klic_sirka = 640, .klic_vyska = 398},
    {.cislo = 11, .obrazovka = "frm_hra11", .data = "\\hry\\game11.dat", .pozadi = "\\HRY\\HRA6.",
     .klic_sirka = 640, .klic_vyska = 394},
    {.cislo = 12, .obrazovka = "frm_hra12", .data = "\\hry\\game12.dat", .pozadi = "\\HRY\\HRA2.",
     .klic_sirka = 640, .klic_vyska = 398},
    {.cislo = 13, .obrazovka = "frm_hra13", .data = "\\hry\\game13.dat", .pozadi = "\\HRY\\HRA8."},
    {.cislo = 14, .obrazovka = "frm_hra14", .data = "\\hry\\game14.dat", .pozadi = "\\HRY\\HRA9."},
    {.cislo = 15, .obrazovka = "frm_hra15", .data = "\\hry\\game15.dat", .pozadi = "\\HRY\\HRA14."},
});
inline constexpr int kPocetCviceni = static_cast<int>(kCviceni.size());

// Whether a screen is one of the exercises.
constexpr bool je_cviceni(std::string_view obrazovka) {
    for (const Cviceni& c : kCviceni)
        if (c.obrazovka == obrazovka) return true;
    return false;
}

// Row k is frm_hra<k + 1>: the screens look their row up by their number.
constexpr bool cisla_v_poradku() {
    for (std::size_t k = 0; k < kCviceni.size(); ++k) {
        const Cviceni& c = kCviceni[k];
        if (c.cislo != static_cast<int>(k) + 1 || c.obrazovka.substr(0, 7) != "frm_hra") return false;
        int n = 0;
        for (char ch : c.obrazovka.substr(7)) n = n * 10 + (ch - '0');
        if (n != c.cislo) return false;
    }
    return true;
}
static_assert(cisla_v_poradku(), "kCviceni: row k must be frm_hra<k + 1>");

// The exercise frm_hra<cislo>; std::out_of_range for any other number.
inline const Cviceni& cviceni(int cislo) {
    if (cislo < 1 || cislo > kPocetCviceni)
        throw std::out_of_range("no exercise screen number " + std::to_string(cislo));
    return kCviceni[static_cast<std::size_t>(cislo - 1)];
}

// Data file k (1 .. souboru) of the exercise, as the program names it.
inline std::string datovy_soubor(const Cviceni& c, int k = 1) {
    const std::size_t mriz = c.data.find('#');
    if (mriz == std::string_view::npos) return std::string(c.data);
    return std::string(c.data.substr(0, mriz)) + std::to_string(k) + std::string(c.data.substr(mriz + 1));
}

// Every data file of the exercise, as the program names them.
inline std::vector<std::string> datove_soubory(const Cviceni& c) {
    std::vector<std::string> v;
    if (c.data.empty()) return v;
    if (c.data.find('#') == std::string_view::npos) return {std::string(c.data)};
    for (int k = 1; k <= c.souboru; ++k) v.push_back(datovy_soubor(c, k));
    return v;
}

}  // namespace zoo::tabulky
