#pragma once
// The hospital: the fifteen patients in their three wards with their beds, cured
// pictures and treatment scenes, and the thank-you room's eight places. The
// generator draws the wards, the cured pictures and the scenes from the same table.
#include <array>
#include <string_view>

#include "app/tabulky/geometrie.h"

namespace zoo::tabulky {

struct Pacient {
    int pokoj;                  // ward 1..3
    int cislo;                  // patient 1..5 within the ward
    std::string_view zvire;     // the results store's folder, upper case ("\PTACI")
    std::string_view slovo;     // the guide's command word ("NEM1_1")
    std::string_view obrazek;   // cured picture without the mode ("\NEM1\PTAK_.")
    std::string_view skript;    // treatment scene ("\NEM1\PTAK.SCR")
    Bod luzko;                  // where the cured picture's top-left corner goes
};

inline constexpr int kPocetPokoju = 3;
inline constexpr int kPokojDekujem = 4;

// In ward order: ward 1 patients 1..5, then ward 2, then ward 3.
inline constexpr std::array<Pacient, 15> kPacienti = {{
    {1, 1, "\\PTACI", "NEM1_1", "\\NEM1\\PTAK_.", "\\NEM1\\PTAK.SCR", {28, 60}},
    {1, 2, "\\KLOKANI", "NEM1_2", "\\NEM1\\KLOKAN_.", "\\NEM1\\KLOKAN.SCR", {179, 0}},
    {1, 3, "\\SLONI", "NEM1_3", "\\NEM1\\SLON_.", "\\NEM1\\SLON.SCR", {251, 103}},
    {1, 4, "\\ZIRAFY", "NEM1_4", "\\NEM1\\ZIRAFA_.", "\\NEM1\\ZIRAFA.SCR", {5, 273}},
    {1, 5, "\\HADI", "NEM1_5", "\\NEM1\\HAD_.", "\\NEM1\\HAD.SCR", {332, 274}},
    {2, 1, "\\LVI", "NEM2_1", "\\NEM2\\LEV_.", "\\NEM2\\LEV.SCR", {37, 1}},
    {2, 2, "\\OPICE", "NEM2_2", "\\NEM2\\OPICE_.", "\\NEM2\\OPICE.SCR", {406, 3}},
    {2, 3, "\\MEDVEDI", "NEM2_3", "\\NEM2\\MEDVED_.", "\\NEM2\\MEDVED.SCR", {429, 279}},
    {2, 4, "\\PSTROSI", "NEM2_4", "\\NEM2\\PSTROS_.", "\\NEM2\\PSTROS.SCR", {256, 299}},
    {2, 5, "\\ZEBRY", "NEM2_5", "\\NEM2\\ZEBRA_.", "\\NEM2\\ZEBRA.SCR", {5, 259}},
    {3, 1, "\\HROSI", "NEM3_1", "\\NEM3\\HROCH_.", "\\NEM3\\HROCH.SCR", {39, 46}},
    {3, 2, "\\TUCNACI", "NEM3_2", "\\NEM3\\TUCNAK_.", "\\NEM3\\TUCNAK.SCR", {41, 78}},
    {3, 3, "\\LACHTANI", "NEM3_3", "\\NEM3\\LACHTAN_.", "\\NEM3\\LACHTAN.SCR", {443, 91}},
    {3, 4, "\\RYBY", "NEM3_4", "\\NEM3\\RYBA_.", "\\NEM3\\RYBA.SCR", {80, 322}},
    {3, 5, "\\ZELVY", "NEM3_5", "\\NEM3\\ZELVA_.", "\\NEM3\\ZELVA.SCR", {462, 313}},
}};

// The patient in ward `pokoj` (1..3), bed `cislo` (1..5).
constexpr const Pacient& pacient(int pokoj, int cislo) {
    return kPacienti[static_cast<std::size_t>((pokoj - 1) * 5 + (cislo - 1))];
}

struct MistoDekujem {
    Obdelnik r;                // the clickable place
    std::string_view skript;   // the scene it plays
};
inline constexpr std::array<MistoDekujem, 8> kMistaDekujem = {{
    {{248, 44, 57, 53}, "\\DEKUJEM\\PTAK.SCR"},
    {{268, 200, 61, 49}, "\\DEKUJEM\\PTAK.SCR"},
    {{56, 336, 57, 105}, "\\DEKUJEM\\LACHTAN.SCR"},
    {{44, 168, 77, 153}, "\\DEKUJEM\\USI.SCR"},
    {{120, 220, 69, 85}, "\\DEKUJEM\\USI.SCR"},
    {{364, 96, 53, 125}, "\\DEKUJEM\\OPICE.SCR"},
    {{404, 224, 69, 97}, "\\DEKUJEM\\KLOKAN.SCR"},
    {{296, 292, 77, 141}, "\\DEKUJEM\\ZAJOCH.SCR"},
}};
// The scene after which the guide leads the child out of the thank-you room.
inline constexpr std::string_view kScenaZajoch = "\\DEKUJEM\\ZAJOCH";

// The hospital's rabbit box, at the lower left.
inline constexpr Bod kKralikSpitalu = {14, 367};

}  // namespace zoo::tabulky
