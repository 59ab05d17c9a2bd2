#pragma once
// The player list screen's twelve figures: the clickable label and where the
// figure's highlight picture is drawn. The generator cuts the highlights from the
// same places.
#include <array>

#include "app/tabulky/geometrie.h"

namespace zoo::tabulky {

struct Postavicka {
    Obdelnik stitek;
    Bod zvyrazneni;
};

inline constexpr std::array<Postavicka, 12> kPostavicky = {{
    {{16, 80, 61, 77}, {10, 74}},     {{76, 120, 53, 105}, {69, 117}}, {{20, 176, 53, 93}, {17, 175}},
    {{72, 248, 81, 81}, {64, 244}},   {{24, 300, 41, 89}, {20, 295}},  {{72, 364, 65, 77}, {69, 358}},
    {{552, 60, 57, 89}, {549, 60}},   {{480, 128, 65, 81}, {476, 127}}, {{560, 160, 53, 93}, {558, 158}},
    {{480, 240, 81, 85}, {476, 238}}, {{560, 304, 57, 77}, {556, 300}}, {{500, 360, 57, 85}, {496, 358}},
}};

}  // namespace zoo::tabulky
