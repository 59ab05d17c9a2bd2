#pragma once
// The zoo as the program lays it out: the fifteen animals and their folders, the
// map's hot spots, the player list's figures, the pharmacy shelf, the wards' beds
// and the thank-you room's places. The pictures must put things where the screens
// look for them.
#include <array>

#include "platform/gfx/bitmap.h"

namespace mkdata {

using platform::gfx::Point;
using platform::gfx::Rect;

enum class Animal {
    Giraffe, Ostrich, Penguin, Fish, Bird, Monkey, Lion, Elephant,
    SeaLion, Bear, Zebra, Kangaroo, Snake, Hippo, Turtle
};

struct PavilionInfo {
    const char* folder;    // tree folder, upper case
    Animal animal;
    const char* plural;    // "Giraffes"
    const char* singular;  // "giraffe"
    int mapSpot;
    int ward, patient;     // hospital bed (1-based)
    const char* patientFile;  // "ZIRAFA": cured picture ZIRAFA_, scene ZIRAFA
};

// In the order of the results store (animal index 0..14).
inline constexpr std::array<PavilionInfo, 15> kPavilions = {{
    {"ZIRAFY", Animal::Giraffe, "Giraffes", "giraffe", 13, 1, 4, "ZIRAFA"},
    {"PSTROSI", Animal::Ostrich, "Ostriches", "ostrich", 9, 2, 4, "PSTROS"},
    {"TUCNACI", Animal::Penguin, "Penguins", "penguin", 5, 3, 2, "TUCNAK"},
    {"RYBY", Animal::Fish, "Fish", "fish", 4, 3, 4, "RYBA"},
    {"PTACI", Animal::Bird, "Birds", "bird", 8, 1, 1, "PTAK"},
    {"OPICE", Animal::Monkey, "Monkeys", "monkey", 1, 2, 2, "OPICE"},
    {"LVI", Animal::Lion, "Lions", "lion", 14, 2, 1, "LEV"},
    {"SLONI", Animal::Elephant, "Elephants", "elephant", 12, 1, 3, "SLON"},
    {"LACHTANI", Animal::SeaLion, "Sea lions", "sea lion", 0, 3, 3, "LACHTAN"},
    {"MEDVEDI", Animal::Bear, "Bears", "bear", 10, 2, 3, "MEDVED"},
    {"ZEBRY", Animal::Zebra, "Zebras", "zebra", 2, 2, 5, "ZEBRA"},
    {"KLOKANI", Animal::Kangaroo, "Kangaroos", "kangaroo", 7, 1, 2, "KLOKAN"},
    {"HADI", Animal::Snake, "Snakes", "snake", 6, 1, 5, "HAD"},
    {"HROSI", Animal::Hippo, "Hippos", "hippo", 11, 3, 1, "HROCH"},
    {"ZELVY", Animal::Turtle, "Turtles", "turtle", 3, 3, 5, "ZELVA"},
}};

// The pavilion lying in a ward's bed (ward 1..3, patient 1..5).
const PavilionInfo& patientAt(int ward, int patient);

struct MapSpot {
    Rect label;  // clickable rectangle
    Rect box;    // the hover video's rectangle
    int frames;  // frames the hover animation needs
};
inline constexpr std::array<MapSpot, 17> kMapSpots = {{
    {{104, 340, 33, 61}, {97, 359, 52, 48}, 12},
    {{316, 340, 109, 101}, {313, 338, 120, 108}, 5},
    {{496, 328, 81, 89}, {488, 321, 96, 104}, 2},
    {{544, 280, 65, 49}, {534, 268, 80, 72}, 13},
    {{260, 184, 117, 73}, {293, 173, 64, 40}, 16},
    {{388, 212, 53, 69}, {355, 136, 100, 152}, 10},
    {{452, 156, 33, 57}, {434, 153, 52, 52}, 10},
    {{556, 168, 41, 65}, {511, 151, 92, 84}, 14},
    {{528, 60, 41, 61}, {526, 50, 44, 76}, 9},
    {{396, 28, 57, 109}, {385, 26, 76, 112}, 9},
    {{264, 60, 57, 61}, {257, 33, 68, 92}, 7},
    {{128, 64, 65, 29}, {119, 36, 68, 52}, 7},
    {{64, 132, 57, 65}, {48, 103, 88, 96}, 8},
    {{188, 196, 49, 157}, {187, 95, 44, 140}, 13},
    {{84, 276, 57, 57}, {81, 260, 92, 64}, 10},
    {{16, 8, 85, 105}, {17, 8, 52, 36}, 2},
    {{212, 400, 41, 69}, {228, 389, 60, 44}, 5},
}};
inline constexpr int kHospitalSpot = 15;
inline constexpr int kGuideSpot = 16;

// Player list figures: label rectangle and the place of the highlight picture.
struct FigurePlace {
    Rect label;
    Point highlight;
};
inline constexpr std::array<FigurePlace, 12> kFigures = {{
    {{16, 80, 61, 77}, {10, 74}},   {{76, 120, 53, 105}, {69, 117}}, {{20, 176, 53, 93}, {17, 175}},
    {{72, 248, 81, 81}, {64, 244}}, {{24, 300, 41, 89}, {20, 295}},  {{72, 364, 65, 77}, {69, 358}},
    {{552, 60, 57, 89}, {549, 60}}, {{480, 128, 65, 81}, {476, 127}}, {{560, 160, 53, 93}, {558, 158}},
    {{480, 240, 81, 85}, {476, 238}}, {{560, 304, 57, 77}, {556, 300}}, {{500, 360, 57, 85}, {496, 358}},
}};

// Pharmacy shelf: top-left corners of medicines 1..3 for each animal.
inline constexpr std::array<std::array<Point, 3>, 15> kShelf = {{
    {{{262, 49}, {222, 124}, {294, 120}}}, {{{162, 229}, {122, 304}, {194, 300}}},
    {{{59, 166}, {18, 241}, {91, 237}}},   {{{466, 166}, {426, 241}, {498, 237}}},
    {{{262, 166}, {222, 241}, {294, 237}}}, {{{365, 229}, {325, 304}, {397, 300}}},
    {{{59, 285}, {19, 360}, {91, 356}}},   {{{59, 49}, {19, 124}, {92, 120}}},
    {{{364, 112}, {325, 187}, {397, 182}}}, {{{365, 349}, {325, 423}, {397, 418}}},
    {{{162, 112}, {122, 187}, {194, 182}}}, {{{262, 285}, {222, 360}, {294, 356}}},
    {{{466, 285}, {426, 360}, {498, 356}}}, {{{162, 349}, {122, 423}, {194, 418}}},
    {{{466, 49}, {426, 124}, {498, 120}}},
}};
// Medicine pictures (injection, pills, ointment) are this size, so no two places overlap.
inline constexpr int kMedicineW = 60, kMedicineH = 40;

// Beds of the wards: top-left corner of patient j's cured picture (wards 1..3).
inline constexpr std::array<std::array<Point, 5>, 3> kBeds = {{
    {{{28, 60}, {179, 0}, {251, 103}, {5, 273}, {332, 274}}},
    {{{37, 1}, {406, 3}, {429, 279}, {256, 299}, {5, 259}}},
    {{{39, 46}, {41, 78}, {443, 91}, {80, 322}, {462, 313}}},
}};
inline constexpr Point kHospitalRabbit = {14, 367};

// Thank-you room: the eight clickable places.
inline constexpr std::array<Rect, 8> kThanksPlaces = {{
    {248, 44, 57, 53}, {268, 200, 61, 49}, {56, 336, 57, 105}, {44, 168, 77, 153},
    {120, 220, 69, 85}, {364, 96, 53, 125}, {404, 224, 69, 97}, {296, 292, 77, 141},
}};

}  // namespace mkdata
