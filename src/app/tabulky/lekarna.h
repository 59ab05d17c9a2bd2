#pragma once
// The pharmacy shelf: where each animal's three medicines stand. The generator
// draws the empty shelf's places from the same numbers.
#include <array>

#include "app/tabulky/geometrie.h"
#include "app/tabulky/pavilony.h"

namespace zoo::tabulky {

// Top-left corners of medicines 1..3 (injection, pill, ointment) of each animal, in
// the order of the results store. Not all on a grid: each value is exact.
inline constexpr std::array<std::array<Bod, 3>, kPocetZvirat> kPolice = {{
    {{{262, 49}, {222, 124}, {294, 120}}},   // ZIRAFY
    {{{162, 229}, {122, 304}, {194, 300}}},  // PSTROSI
    {{{59, 166}, {18, 241}, {91, 237}}},     // TUCNACI
    {{{466, 166}, {426, 241}, {498, 237}}},  // RYBY
    {{{262, 166}, {222, 241}, {294, 237}}},  // PTACI
    {{{365, 229}, {325, 304}, {397, 300}}},  // OPICE
    {{{59, 285}, {19, 360}, {91, 356}}},     // LVI
    {{{59, 49}, {19, 124}, {92, 120}}},      // SLONI
    {{{364, 112}, {325, 187}, {397, 182}}},  // LACHTANI
    {{{365, 349}, {325, 423}, {397, 418}}},  // MEDVEDI
    {{{162, 112}, {122, 187}, {194, 182}}},  // ZEBRY
    {{{262, 285}, {222, 360}, {294, 356}}},  // KLOKANI
    {{{466, 285}, {426, 360}, {498, 356}}},  // HADI
    {{{162, 349}, {122, 423}, {194, 418}}},  // HROSI
    {{{466, 49}, {426, 124}, {498, 120}}},   // ZELVY
}};

// The window the pharmacy's rabbit video plays in, at the right edge.
inline constexpr Obdelnik kVideoZajice = {533, 3, 100, 468};

}  // namespace zoo::tabulky
