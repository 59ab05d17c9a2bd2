#pragma once
// The fifteen pavilions' folders, in the order of the results store (animal index
// 0..14). The generator writes the pavilions' folders in this order too.
#include <array>
#include <string_view>

namespace zoo::tabulky {

inline constexpr int kPocetZvirat = 15;

inline constexpr std::array<std::string_view, kPocetZvirat> kPavilony = {
    "\\ZIRAFY", "\\PSTROSI", "\\TUCNACI", "\\RYBY",  "\\PTACI",
    "\\OPICE",  "\\LVI",     "\\SLONI",   "\\LACHTANI", "\\MEDVEDI",
    "\\ZEBRY",  "\\KLOKANI", "\\HADI",    "\\HROSI", "\\ZELVY"};

}  // namespace zoo::tabulky
