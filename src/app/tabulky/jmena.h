#pragma once
// The player list screen's places: the twelve figures, the buttons, the class
// boxes and the photo. The generator draws the screen and cuts the highlight,
// hover and pressed pictures from the same places.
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

// The buttons: delete, new player, continue, up, down.
struct TlacitkoJmen {
    Obdelnik stitek;
    Bod misto;           // where its pictures are drawn
    const char* najeti;  // hover picture
    const char* stisk;   // pressed picture
};
inline constexpr std::array<TlacitkoJmen, 5> kTlacitkaJmen = {{
    {{156, 412, 101, 53}, {153, 403}, "SMAZAT_E", "SMAZAT_D"},
    {{272, 408, 101, 53}, {272, 403}, "NOVY_E", "NOVY_D"},
    {{384, 412, 101, 53}, {382, 403}, "POKR_E", "POKR_D"},
    {{436, 288, 29, 29}, {433, 283}, "UP_ME", "UP_DN"},
    {{436, 372, 29, 29}, {433, 367}, "DOWN_ME", "DOWN_DN"},
}};
inline constexpr int kSmazat = 0, kNovy = 1, kPokracovat = 2, kNahoru = 3, kDolu = 4;

// The four class boxes, classes 1..4.
inline constexpr std::array<Obdelnik, 4> kTridy = {{
    {234, 232, 27, 27}, {276, 232, 27, 27}, {319, 232, 27, 27}, {363, 232, 27, 27},
}};

// Where the chosen figure's photo is drawn.
inline constexpr Bod kFotka = {234, 15};

}  // namespace zoo::tabulky
