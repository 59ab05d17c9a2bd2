#pragma once
// The zoo as the program lays it out: the fifteen animals and their folders, the
// map's hot spots, the player list's figures, the pharmacy shelf, the wards' beds
// and the thank-you room's places. The pictures must put things where the screens
// look for them, so the tables the game has are taken from the game's own headers.
#include <array>
#include <string_view>

#include "app/tabulky/jmena.h"
#include "app/tabulky/lekarna.h"
#include "app/tabulky/pavilony.h"
#include "app/tabulky/planek.h"
#include "app/tabulky/spital.h"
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
// The halo of the names on the map: nothing else on the map has this colour, so the
// check finds the names by it.
inline constexpr platform::gfx::Color kMapNameHalo = platform::gfx::rgb(255, 252, 236);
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
inline constexpr std::array<std::array<Point, 3>, 15> kShelf = [] {
    std::array<std::array<Point, 3>, 15> a{};
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t m = 0; m < 3; ++m) a[i][m] = point(zoo::tabulky::kPolice[i][m]);
    return a;
}();
// Medicine pictures (injection, pills, ointment) are this size: small enough that each
// animal's tray fits round its three places clear of every other animal's.
inline constexpr int kMedicineW = 50, kMedicineH = 34;

// Beds of the wards: top-left corner of patient j's cured picture (wards 1..3).
inline constexpr std::array<std::array<Point, 5>, 3> kBeds = [] {
    std::array<std::array<Point, 5>, 3> a{};
    for (const zoo::tabulky::Pacient& p : zoo::tabulky::kPacienti)
        a[static_cast<std::size_t>(p.pokoj - 1)][static_cast<std::size_t>(p.cislo - 1)] = point(p.luzko);
    return a;
}();
inline constexpr Point kHospitalRabbit = point(zoo::tabulky::kKralikSpitalu);

// Every pavilion lies in the bed the hospital's table gives its folder, and its
// cured picture and scene carry the file name written here.
static_assert([] {
    for (std::size_t i = 0; i < kPavilions.size(); ++i) {
        const detail::PavilionRow& r = detail::kPavilionRows[i];
        const zoo::tabulky::Pacient& p = zoo::tabulky::pacient(r.ward, r.patient);
        if (p.zvire != zoo::tabulky::kPavilony[i]) return false;
        const std::string_view file = r.patientFile;
        // "\NEM1\" + file + ".SCR" and "\NEM1\" + file + "_."
        if (p.skript.substr(6, file.size()) != file || p.skript.substr(6 + file.size()) != ".SCR") return false;
        if (p.obrazek.substr(6, file.size()) != file || p.obrazek.substr(6 + file.size()) != "_.") return false;
    }
    return true;
}(), "every pavilion lies in the hospital's bed for its folder");

// Thank-you room: the eight clickable places.
inline constexpr std::array<Rect, 8> kThanksPlaces = [] {
    std::array<Rect, 8> a{};
    for (std::size_t i = 0; i < a.size(); ++i) a[i] = rect(zoo::tabulky::kMistaDekujem[i].r);
    return a;
}();

}  // namespace mkdata
