/*
 * Builds the list of fixed files the data tree must hold, with the sizes, keys and other limits
 * set on them. build() goes through the tree folder by folder with a Builder, taking places and
 * sizes from the game's tables where it can, and catalogue() runs it on its first call and hands
 * out that same list afterwards. Along the way commandWords() supplies the word pictures,
 * patientAt() the ward pictures and familyOf() the family of an entry. allFamilies() and
 * familiesFor() use the same upper-case family names, so a name typed by the user can be matched
 * with entries.
 */
#include "mkdata/tree.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <set>
#include <string_view>

#include "app/tabulky/cviceni.h"
#include "mkdata/tables.h"

namespace mkdata {

namespace {

std::string upper(std::string s) {
    // toupper is undefined for negative values, which a plain char may hold, hence the unsigned
    // char step.
    for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// A path of the exercise list as the tree spells it: the data file "\hry\game1.dat"
// is "HRY/game1.dat", the background "\HRY\HRA11." is "HRY/HRA11".
std::string exerciseTreePath(std::string_view program) {
    // Expects a leading backslash and a second one after the folder. The first is dropped here,
    // the second becomes the "/".
    std::string p(program.substr(1));
    if (!p.empty() && p.back() == '.') p.pop_back();
    const std::size_t slash = p.rfind('\\');
    // The folder alone is upper-cased; the file name keeps the case of the game's table, so later
    // comparisons with a path depend on that spelling.
    return upper(p.substr(0, slash)) + "/" + p.substr(slash + 1);
}

// Collects entries in the order they are added. The helpers return a reference into the vector, so
// the extra limits must be set before the next add, pic, vid or wav call: growth may move the
// elements and leave the reference dangling.
struct Builder {
    std::vector<Need> v;
    Need& add(std::string path, Kind k) {
        Need n;
        // The family has to be taken before the path is moved away on the next line.
        n.family = familyOf(path);
        n.path = std::move(path);
        n.kind = k;
        v.push_back(n);
        return v.back();
    }
    // Takes the path without its extension. A size left at 0 stays open, and the caller may then
    // set limits instead.
    Need& pic(std::string path, int w = 0, int h = 0) {
        Need& n = add(std::move(path) + ".16M", Kind::Picture);
        n.w = w;
        n.h = h;
        return n;
    }
    Need& vid(std::string path, int w, int h, int frames) {
        Need& n = add(std::move(path) + ".16M", Kind::Video);
        n.w = w;
        n.h = h;
        n.minFrames = frames;
        return n;
    }
    void wav(std::string path) { add(std::move(path), Kind::Sound); }
};

std::vector<Need> build() {
    Builder b;
    // Top level: the five recordings that are not deleted with the copied sounds.
    for (const char* s : {"pruvodce.zvk", "piskot.zvk", "kralik.zvk", "LEKARNA.ZVK", "DOKTOR.ZVK"}) b.wav(s);

    // INTRO
    b.pic("INTRO/INTRO", 640, 480);
    {
        Need& n = b.pic("INTRO/HUBA", 92, 21);
        // Four cells in 92 columns make each 23 wide, so a new width must stay divisible by the
        // cell count.
        n.cells = 4;
    }
    b.pic("INTRO/NADPIS", 360, 103);
    b.vid("INTRO/PLOT", 120, 244, 16);
    b.wav("INTRO/STARS.WAV");
    b.wav("INTRO/INTRO.WAV");
    {
        Need& n = b.pic("INTRO/TOOLBAR");
        n.minW = 640;
        n.minH = 90;
    }
    b.vid("INTRO/ZAJIC", 128, 196, 14).key = Key::Entrance;
    b.pic("INTRO/DR", 640, 480);
    b.vid("INTRO/DR_ANI", 224, 252, 30);
    b.pic("INTRO/DR_BG", 224, 252);
    {
        Need& n = b.pic("INTRO/SPITAL");
        // With even sizes required, the odd limit of 113 rows really allows 112 at most.
        n.even = true;
        n.maxW = 626;
        n.maxH = 113;
        n.key = Key::Magenta;
    }
    for (const char* set : {"8", "10"}) {
        bool wide = std::string(set) == "10";
        // Four borders round a 640x480 middle: 80 + 640 + 80 by 60 + 480 + 60 gives 800x600 for
        // set "8", and 192 + 640 + 192 by 144 + 480 + 144 gives 1024x768 for "10". The side
        // pictures take the full height, so the bands span just the middle 640 columns.
        int side = wide ? 192 : 80, rows = wide ? 768 : 600, band = wide ? 144 : 60;
        b.pic(std::string("INTRO/LEVY") + set, side, rows);
        b.pic(std::string("INTRO/PRAVY") + set, side, rows);
        b.pic(std::string("INTRO/HORNI") + set, 640, band);
        b.pic(std::string("INTRO/DOLNI") + set, 640, band);
    }

    // JMENA
    b.pic("JMENA/POZADI", 640, 480);
    {
        Need& n = b.pic("JMENA/EMPTY");
        // Joins the twelve F pictures below in one size group: all thirteen must agree, whatever
        // size within the limits is chosen.
        n.sameSize = "photo";
        n.maxW = 242;
        n.maxH = 165;
    }
    for (int i = 0; i < 12; ++i) {
        Need& f = b.pic("JMENA/F" + std::to_string(i));
        f.sameSize = "photo";
        f.maxW = 242;
        f.maxH = 165;
        Need& a = b.pic("JMENA/A" + std::to_string(i));
        a.cover = kFigures[static_cast<std::size_t>(i)].label;
        a.at = kFigures[static_cast<std::size_t>(i)].highlight;
        // One column is lost in drawing, so the width needs one more than the label asks for. A
        // label at x 100, 50 wide, with the picture placed at x 98 needs 100 + 50 - 98 + 1 = 53
        // columns.
        a.narrower = true;
    }
    // The game's buttons: the pictures of each must cover its label from its place.
    struct Button {
        const char* name;
        int index;  // in the game's button table
        std::initializer_list<const char*> states;
    };
    for (const Button& bt : {Button{"SMAZAT", zoo::tabulky::kSmazat, {"_E", "_D"}},
                             Button{"NOVY", zoo::tabulky::kNovy, {"_E", "_D"}},
                             Button{"POKR", zoo::tabulky::kPokracovat, {"_E", "_D"}},
                             Button{"UP", zoo::tabulky::kNahoru, {"_N", "_D", "_ME", "_DN"}},
                             Button{"DOWN", zoo::tabulky::kDolu, {"_N", "_D", "_ME", "_DN"}}}) {
        const zoo::tabulky::TlacitkoJmen& t = zoo::tabulky::kTlacitkaJmen[static_cast<std::size_t>(bt.index)];
        for (const char* st : bt.states) {
            Need& n = b.pic(std::string("JMENA/") + bt.name + st);
            n.cover = rect(t.stitek);
            n.at = point(t.misto);
            n.narrower = true;
        }
    }
    b.pic("JMENA/posuvnik").key = Key::Magenta;

    // ZOO
    b.pic("ZOO/POZADI", 640, 480);
    for (int s = 0; s < 17; ++s) {
        const MapSpot& m = kMapSpots[static_cast<std::size_t>(s)];
        // The video fills the hover rectangle exactly, while its frame count is a minimum; both
        // follow the game's map table.
        b.vid("ZOO/" + std::to_string(s), m.box.w, m.box.h, m.frames);
    }
    for (int i = 1; i <= 57; ++i) b.wav("ZOO/HLASENI/" + std::to_string(i) + ".WAV");

    // OTAZKY
    for (int k = 1; k <= 9; ++k) {
        Need& n = b.pic("OTAZKY/P" + std::to_string(k));
        n.maxW = 375;
        n.maxH = 25;
        b.wav("OTAZKY/P" + std::to_string(k) + ".WAV");
    }
    for (int m = 1; m <= 10; ++m) {
        Need& n = b.pic("OTAZKY/O" + std::to_string(m));
        n.maxW = 375;
        n.maxH = 40;
        b.wav("OTAZKY/O" + std::to_string(m) + ".WAV");
    }
    for (const char* t : {"TECKA", "TECKA_I"}) {
        Need& n = b.pic(std::string("OTAZKY/") + t);
        n.maxW = 25;
        n.maxH = 22;
        n.sameSize = "bullet";
    }
    for (const std::string& w : commandWords()) {
        Need& n = b.pic("OTAZKY/" + w);
        n.maxW = 350;
        n.maxH = 22;
    }
    for (const char* s : {"CHYBA", "K_BRAVO", "BRAVO"}) b.wav(std::string("OTAZKY/") + s + ".WAV");

    // TEXTY
    for (const auto& p : kPavilions) {
        Need& n = b.pic(std::string("TEXTY/") + p.folder);
        n.maxW = 536;
        n.maxH = 78;
        n.group = "description";
        b.wav(std::string("TEXTY/") + p.folder + ".WAV");
    }
    for (const zoo::tabulky::Cviceni& c : zoo::tabulky::kCviceni) {
        Need& n = b.pic("TEXTY/H" + std::to_string(c.cislo));
        n.maxW = 536;
        n.maxH = 78;
        // Exercise texts must be at least as large as the largest pavilion text above, yet within
        // the same limits. If the pavilion texts reach 500x70, these may be from 500x70 to 536x78.
        n.atLeastGroup = "description";
        b.wav("TEXTY/H" + std::to_string(c.cislo) + ".WAV");
    }

    // HRY pictures: each exercise's background (some share one), no larger than the
    // area the screen keys.
    std::set<std::string> backgrounds;
    for (const zoo::tabulky::Cviceni& c : zoo::tabulky::kCviceni) {
        const std::string bg = exerciseTreePath(c.pozadi);
        // A background shared by several exercises is listed once, with the limits of the first
        // exercise that names it.
        if (!backgrounds.insert(bg).second) continue;
        Need& n = b.pic(bg);
        // A zero key size in the table means no smaller area is set, so the whole screen is the
        // limit.
        n.maxW = c.klic_sirka ? c.klic_sirka : 640;
        n.maxH = c.klic_vyska ? c.klic_vyska : 480;
        n.key = Key::Magenta;
    }
    // Finds its entries by path, so it must run after the backgrounds have been added.
    for (auto& n : b.v) {
        // The eraser takes an underline for the pen's by its exact colour.
        if (n.path == "HRY/HRA8.16M") n.forbidden = platform::gfx::rgb(255, 0, 0);
        if (n.path == "HRY/HRA14.16M") n.forbidden = platform::gfx::rgb(0, 0, 255);
    }
    {
        Need& n = b.pic("HRY/CHYBA");
        n.maxW = 18;
        n.maxH = 25;
        n.key = Key::Magenta;
    }
    {
        Need& n = b.pic("HRY/PRIJMENI");
        n.minW = 149;
        n.minH = 29;
    }
    {
        Need& n = b.pic("HRY/REPRO");
        n.minW = 80;
        n.minH = 293;
    }
    for (int k = 1; k <= 4; ++k) {
        Need& n = b.pic("HRY/SLAB" + std::to_string(k));
        n.maxW = 31;
        n.maxH = 27;
        n.key = Key::Magenta;
    }
    {
        Need& n = b.pic("HRY/BUB_HRA2");
        n.cells = 4;
        n.key = Key::Magenta;
        // Besides the key colour, pure black and pure white are all this strip may contain.
        n.bubble = true;
    }
    for (const char* t : {"RED8", "ERASE8", "BLUE14", "ERASE14"}) b.pic(std::string("HRY/") + t);
    for (int n = 1; n <= 26; ++n) b.wav("HRY/abc/" + std::to_string(n) + ".WAV");
    for (const zoo::tabulky::Cviceni& c : zoo::tabulky::kCviceni)
        for (const std::string& f : zoo::tabulky::datove_soubory(c)) b.add(exerciseTreePath(f), Kind::Data);

    // LEKARNA
    b.pic("LEKARNA/POZADI", 640, 480);
    for (const char* m : {"INJEKCE", "PILULKA", "MASTICKA"}) b.pic(std::string("LEKARNA/") + m).key = Key::Magenta;
    b.vid("LEKARNA/ZAJIC", 100, 468, 9);
    for (int k = 1; k <= 3; ++k) {
        Need& n = b.pic("LEKARNA/LEK" + std::to_string(k));
        n.maxW = 640;
        n.maxH = 480;
        n.key = Key::Magenta;
    }

    // Wards
    for (int r = 1; r <= 3; ++r) {
        std::string ward = "NEM" + std::to_string(r);
        b.pic(ward + "/POZADI", 640, 480);
        for (int j = 1; j <= 5; ++j) {
            const PavilionInfo& p = patientAt(r, j);
            Point bed = kBeds[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(j - 1)];
            Need& n = b.pic(ward + "/" + p.patientFile + "_");
            // The picture is drawn from the bed's corner, so what remains of the 640x480 screen
            // limits it: a bed at (400, 300) leaves 240x180. Wards and patients count from 1, the
            // bed table from 0.
            n.maxW = 640 - bed.x;
            n.maxH = 480 - bed.y;
            b.add(ward + "/" + p.patientFile + ".SCR", Kind::Script);
        }
    }
    b.pic("DEKUJEM/POZADI", 640, 480);
    for (const char* s : {"PTAK", "LACHTAN", "USI", "OPICE", "KLOKAN", "ZAJOCH"})
        b.add(std::string("DEKUJEM/") + s + ".SCR", Kind::Script);

    // KREDITY
    b.pic("KREDITY/POZADI", 634, 410);
    {
        Need& n = b.pic("KREDITY/LEVY", 162, 50);
        // 162 columns in three cells are 54 each; the strip on the other side has 147, so 49 each.
        n.cells = 3;
    }
    {
        Need& n = b.pic("KREDITY/PRAVY", 147, 50);
        n.cells = 3;
    }

    // Pavilions
    for (const auto& p : kPavilions) {
        b.pic(std::string(p.folder) + "/POZADI", 640, 480);
        // The script's extension is lower case here but upper case in the wards and the thank-you
        // room; paths are kept as spelled.
        b.add(std::string(p.folder) + "/" + p.folder + ".scr", Kind::Script);
    }
    return b.v;
}

}  // namespace

// Eleven fixed words, then one for each bed, "NEM1_1" to "NEM3_5", 26 in all. They are built on
// the first call, and the returned reference stays valid afterwards.
const std::vector<std::string>& commandWords() {
    static const std::vector<std::string> words = [] {
        std::vector<std::string> w = {"KONEC", "LEKY", "MAPA", "N_JINY", "NIC", "KONTROLA", "DALSI_U",
                                      "DALPOKOJ", "PAVILON", "HRA", "HRA_VSE"};
        for (int r = 1; r <= 3; ++r)
            for (int j = 1; j <= 5; ++j) w.push_back("NEM" + std::to_string(r) + "_" + std::to_string(j));
        return w;
    }();
    return words;
}

std::string familyOf(const std::string& treePath) {
    // Cuts at the first slash, so a deeper path such as "HRY/abc/1.WAV" still belongs to "HRY".
    auto slash = treePath.find('/');
    if (slash == std::string::npos) return "ROOT";
    return upper(treePath.substr(0, slash));
}

const std::vector<std::string>& allFamilies() {
    static const std::vector<std::string> f = [] {
        std::vector<std::string> v = {"ROOT", "INTRO", "JMENA", "ZOO", "OTAZKY", "TEXTY", "HRY", "LEKARNA",
                                      "NEM1", "NEM2", "NEM3", "DEKUJEM", "KREDITY"};
        // Folder names go in unchanged, so the table must hold them in upper case or familiesFor()
        // would not find them.
        for (const auto& p : kPavilions) v.push_back(p.folder);
        return v;
    }();
    return f;
}

std::vector<std::string> familiesFor(const std::string& name) {
    std::string n = upper(name);
    // The group names come before the list search because they are not families themselves: "nem"
    // gives three wards, while "nem2" falls through and gives one.
    if (n == "NEM") return {"NEM1", "NEM2", "NEM3"};
    if (n == "PAVILIONS") {
        std::vector<std::string> v;
        for (const auto& p : kPavilions) v.push_back(p.folder);
        return v;
    }
    if (n == "ALL") return allFamilies();
    const auto& all = allFamilies();
    if (std::find(all.begin(), all.end(), n) != all.end()) return {n};
    return {};
}

const std::vector<Need>& catalogue() {
    static const std::vector<Need> c = build();
    return c;
}

// Searches by the 1-based pair; the table fills all fifteen beds of wards 1 to 3. A pair outside
// it yields the first pavilion rather than an error, so callers must keep to the ranges.
const PavilionInfo& patientAt(int ward, int patient) {
    for (const auto& p : kPavilions)
        if (p.ward == ward && p.patient == patient) return p;
    return kPavilions[0];
}

}  // namespace mkdata
