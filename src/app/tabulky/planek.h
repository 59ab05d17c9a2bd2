#pragma once
// The zoo map's seventeen spots: where the map takes clicks and plays each spot's
// looped animation, and what a click opens. The generator draws the map and cuts
// the spots' videos from the same numbers.
#include <algorithm>
#include <array>
#include <span>

#include "app/tabulky/geometrie.h"

namespace zoo::tabulky {

struct MistoPlanku {
    Obdelnik stitek;             // the clickable label
    Obdelnik animace;            // the box the spot's video takes while it is active
    std::span<const int> snimky; // frame list in the order played, frames counted from 1
    const char* pavilon;         // folder opened by a click ("\lachtani"), nullptr: none
};

inline constexpr int kPocetMist = 17;
inline constexpr int kMistoSpital = 15;
inline constexpr int kMistoKralik = 16;

namespace snimky_mist {
inline constexpr int k0[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 7, 8, 9, 10, 11, 7, 8, 9, 10, 11, 7, 8, 9, 10, 11, 12};
inline constexpr int k1[] = {1, 2, 3, 4, 5, 4, 3, 2};
inline constexpr int k2[] = {2, 2, 2, 1, 1, 1};
inline constexpr int k3[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 13, 13, 12, 11, 10, 9, 8, 7, 6, 4, 3, 2, 1, 1};
inline constexpr int k4[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1, 2, 3, 4, 5, 6, 7, 8, 9,
                             10, 11, 12, 1, 13, 14, 15, 16, 16, 16, 16, 16, 16, 16, 16, 16, 16, 15, 14, 13};
inline constexpr int k5[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 10, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 1, 1};
inline constexpr int k6[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 8, 9, 10, 8, 9, 10, 8, 9, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
inline constexpr int k7[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 14, 14, 14, 14, 14, 14,
                             14, 14, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 1, 1, 1, 1, 1, 1, 1};
inline constexpr int k8[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9, 9, 8, 7, 6, 1, 1, 1, 1, 1, 1, 1};
inline constexpr int k9[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9, 9, 9, 8, 7, 6, 5, 4, 3, 2, 1, 1, 1};
inline constexpr int k10[] = {1, 2, 3, 4, 5, 6, 7, 7, 7, 7, 7, 6, 5, 4, 3, 2, 1, 1, 1, 1, 1};
inline constexpr int k11[] = {1, 2, 3, 4, 5, 6, 7, 7, 7, 7, 7, 7, 7, 6, 5, 4, 3, 2, 1, 1, 1, 1};
inline constexpr int k12[] = {1, 2, 3, 4, 5, 6, 7, 8, 7, 8, 7, 8, 7, 8, 7, 6, 5, 4, 3, 2};
inline constexpr int k13[] = {1,  2,  3,  4,  5,  5,  5,  6,  7, 8, 9, 9, 9, 10, 11,
                              12, 13, 13, 13, 12, 11, 10, 7, 6, 5, 4, 3, 2, 1,  1};
inline constexpr int k14[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 10, 10, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 1, 1};
inline constexpr int k15[] = {1, 1, 2, 2};
inline constexpr int k16[] = {2, 2, 3, 3, 4, 4, 5, 5, 1, 1};
}  // namespace snimky_mist

inline constexpr std::array<MistoPlanku, kPocetMist> kMistaPlanku = {{
    {{104, 340, 33, 61}, {97, 359, 52, 48}, snimky_mist::k0, "\\lachtani"},
    {{316, 340, 109, 101}, {313, 338, 120, 108}, snimky_mist::k1, "\\opice"},
    {{496, 328, 81, 89}, {488, 321, 96, 104}, snimky_mist::k2, "\\zebry"},
    {{544, 280, 65, 49}, {534, 268, 80, 72}, snimky_mist::k3, "\\zelvy"},
    {{260, 184, 117, 73}, {293, 173, 64, 40}, snimky_mist::k4, "\\ryby"},
    {{388, 212, 53, 69}, {355, 136, 100, 152}, snimky_mist::k5, "\\tucnaci"},
    {{452, 156, 33, 57}, {434, 153, 52, 52}, snimky_mist::k6, "\\hadi"},
    {{556, 168, 41, 65}, {511, 151, 92, 84}, snimky_mist::k7, "\\klokani"},
    {{528, 60, 41, 61}, {526, 50, 44, 76}, snimky_mist::k8, "\\ptaci"},
    {{396, 28, 57, 109}, {385, 26, 76, 112}, snimky_mist::k9, "\\pstrosi"},
    {{264, 60, 57, 61}, {257, 33, 68, 92}, snimky_mist::k10, "\\medvedi"},
    {{128, 64, 65, 29}, {119, 36, 68, 52}, snimky_mist::k11, "\\hrosi"},
    {{64, 132, 57, 65}, {48, 103, 88, 96}, snimky_mist::k12, "\\sloni"},
    {{188, 196, 49, 157}, {187, 95, 44, 140}, snimky_mist::k13, "\\zirafy"},
    {{84, 276, 57, 57}, {81, 260, 92, 64}, snimky_mist::k14, "\\lvi"},
    {{16, 8, 85, 105}, {17, 8, 52, 36}, snimky_mist::k15, nullptr},
    {{212, 400, 41, 69}, {228, 389, 60, 44}, snimky_mist::k16, nullptr},
}};

// The spot's video must hold this many frames.
constexpr int pocet_snimku_videa(const MistoPlanku& m) { return std::ranges::max(m.snimky); }

}  // namespace zoo::tabulky
