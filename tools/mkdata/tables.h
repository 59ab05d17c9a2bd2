#pragma once
// The zoo as the program lays it out: the fifteen animals and their folders, the
// map's hot spots, the player list's figures, the pharmacy shelf, the wards' beds
// and the thank-you room's places. The pictures must put things where the screens
// look for them, so the tables the game has are taken from the game's own headers.
#include <array>
#include <string_view>

#include "app/tabulky/jmena.h"
#include "app/tabulky/pavilony.h"
#include "app/tabulky/planek.h"
#include "platform/gfx/bitmap.h"

namespace mkdata {

using platform::gfx::Point;
using platform::gfx::Rect;

constexpr Rect rect(const zoo::tabulky::Obdelnik& o) { return {o.x, o.y, o.w, o.h}; }
constexpr Point point(const zoo::tabulky::Bod& b) { return {b.x, b.y}; }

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

namespace detail {

struct PavilionRow {
    Animal animal;
    const char* plural;
    const char* singular;
    int ward, patient;
    const char* patientFile;
};
// In the order of the results store (the game's folder table).
inline constexpr std::array<PavilionRow, 15> kPavilionRows = {{
    {Animal::Giraffe, "Giraffes", "giraffe", 1, 4, "ZIRAFA"},
    {Animal::Ostrich, "Ostriches", "ostrich", 2, 4, "PSTROS"},
    {Animal::Penguin, "Penguins", "penguin", 3, 2, "TUCNAK"},
    {Animal::Fish, "Fish", "fish", 3, 4, "RYBA"},
    {Animal::Bird, "Birds", "bird", 1, 1, "PTAK"},
    {Animal::Monkey, "Monkeys", "monkey", 2, 2, "OPICE"},
    {Animal::Lion, "Lions", "lion", 2, 1, "LEV"},
    {Animal::Elephant, "Elephants", "elephant", 1, 3, "SLON"},
    {Animal::SeaLion, "Sea lions", "sea lion", 3, 3, "LACHTAN"},
    {Animal::Bear, "Bears", "bear", 2, 3, "MEDVED"},
    {Animal::Zebra, "Zebras", "zebra", 2, 5, "ZEBRA"},
    {Animal::Kangaroo, "Kangaroos", "kangaroo", 1, 2, "KLOKAN"},
    {Animal::Snake, "Snakes", "snake", 1, 5, "HAD"},
    {Animal::Hippo, "Hippos", "hippo", 3, 1, "HROCH"},
    {Animal::Turtle, "Turtles", "turtle", 3, 5, "ZELVA"},
}};

constexpr bool sameFolder(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    auto up = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    for (std::size_t i = 0; i < a.size(); ++i)
        if (up(a[i]) != up(b[i])) return false;
    return true;
}

// The map spot whose click opens the folder ("\ZIRAFY"); -1 for none.
constexpr int spotOf(std::string_view folder) {
    for (std::size_t s = 0; s < zoo::tabulky::kMistaPlanku.size(); ++s) {
        const char* p = zoo::tabulky::kMistaPlanku[s].pavilon;
        if (p && sameFolder(p, folder)) return static_cast<int>(s);
    }
    return -1;
}

}  // namespace detail

// In the order of the results store (animal index 0..14).
inline constexpr std::array<PavilionInfo, 15> kPavilions = [] {
    std::array<PavilionInfo, 15> a{};
    for (std::size_t i = 0; i < a.size(); ++i) {
        const detail::PavilionRow& r = detail::kPavilionRows[i];
        const std::string_view folder = zoo::tabulky::kPavilony[i];
        // The folder without its "\"; the name is a literal, so it ends in NUL.
        a[i] = {folder.substr(1).data(), r.animal, r.plural, r.singular, detail::spotOf(folder),
                r.ward, r.patient, r.patientFile};
    }
    return a;
}();
static_assert([] {
    for (const PavilionInfo& p : kPavilions)
        if (p.mapSpot < 0) return false;
    return true;
}(), "every pavilion has its spot on the map");

// The pavilion lying in a ward's bed (ward 1..3, patient 1..5).
const PavilionInfo& patientAt(int ward, int patient);

struct MapSpot {
    Rect label;  // clickable rectangle
    Rect box;    // the hover video's rectangle
    int frames;  // frames the hover animation needs
};
inline constexpr std::array<MapSpot, 17> kMapSpots = [] {
    std::array<MapSpot, 17> a{};
    for (std::size_t i = 0; i < a.size(); ++i) {
        const zoo::tabulky::MistoPlanku& m = zoo::tabulky::kMistaPlanku[i];
        a[i] = {rect(m.stitek), rect(m.animace), zoo::tabulky::pocet_snimku_videa(m)};
    }
    return a;
}();
inline constexpr int kHospitalSpot = zoo::tabulky::kMistoSpital;
inline constexpr int kGuideSpot = zoo::tabulky::kMistoKralik;

// Player list figures: label rectangle and the place of the highlight picture.
struct FigurePlace {
    Rect label;
    Point highlight;
};
inline constexpr std::array<FigurePlace, 12> kFigures = [] {
    std::array<FigurePlace, 12> a{};
    for (std::size_t i = 0; i < a.size(); ++i)
        a[i] = {rect(zoo::tabulky::kPostavicky[i].stitek), point(zoo::tabulky::kPostavicky[i].zvyrazneni)};
    return a;
}();

// The tables below have no screen in the game yet; each moves to app/tabulky (the
// pharmacy's, the hospital's) with the screen that clicks on it.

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
