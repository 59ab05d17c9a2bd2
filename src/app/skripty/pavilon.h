#pragma once
// The pavilion animation script, read without running anything: every line is
// upper-cased, tested for the keywords in their order and its fields read, so the
// pavilion screen's interpreter and the content generator read a script alike.
//
// A command whose field does not read carries the error its line fails with; the
// commands after it on the same line are not read, as they would never run. A
// block ("ANIM_SCRIPT_" n) takes the lines after it up to one that is exactly
// "END_SCRIPT_" n; without that line it takes the rest of the file and keeps none.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zoo {

// Field n (from 1) of the text after the first `znak_pred_parametry` of `retezec`
// (the whole text when it is missing), fields separated by `oddelovac_parametru`;
// a field beyond the last, or n < 1, reads as empty.
std::string zjisti_parametr(std::string_view retezec, std::string_view znak_pred_parametry,
                            std::string_view oddelovac_parametru, int cislo_parametru);

namespace skripty {

// The keywords in the order a line is tested for them.
enum class Klic {
    NumOfSources, HotSpot, MouseClick, Source, Mply, AnimScript, PlaySnd,
    AnimDest,     AnimSize, Open,      Show,   NewBg, Close,     DisSpot,
};
inline constexpr std::string_view kKlicovaSlova[] = {
    "NUM_OF_SOURCES", "HOT_SPOT_", "MOUSE_CLICK_", "SOURCE_", "MPLY=", "ANIM_SCRIPT_", "PLAY_SND=",
    "ANIM_DEST=",     "ANIM_SIZE=", "OPEN:",       "SHOW:",   "NEW_BG:", "CLOSE:",      "DIS_SPOT_",
};
constexpr std::string_view klicove_slovo(Klic k) { return kKlicovaSlova[static_cast<std::size_t>(k)]; }

// Largest video surface a script may ask for, per side (pixels).
inline constexpr int kNejvetsiPlocha = 2048;

// Why a command fails: the runtime's error number and what is wrong.
struct Chyba {
    int cislo = 0;
    std::string zprava;
};

// One command of a line with its fields read. Which fields a command has:
//   HOT_SPOT_ k = x, y, w, h       MOUSE_CLICK_ k = _ _ text (blok: its number)
//   SOURCE_ k = text               MPLY= nasobitel            ANIM_SCRIPT_ k
//   PLAY_SND= text (cil)           ANIM_DEST= x, y            ANIM_SIZE= w, h
//   OPEN: k                        SHOW: _, snimek, interval  NEW_BG: snimek
//   CLOSE:                         DIS_SPOT_ k                NUM_OF_SOURCES
struct Prikaz {
    Klic klic = Klic::NumOfSources;
    int k = 0;
    int x = 0, y = 0, w = 0, h = 0;
    int snimek = 0;    // counted from 1
    int interval = 0;  // ms, 0..65535
    double nasobitel = 0;
    std::string text;  // the field as written (upper-cased)
    std::string cil;   // PLAY_SND=: the name the copy takes in the installation folder
    int blok = -1;     // MOUSE_CLICK_: the block its tag names
    std::optional<Chyba> chyba;  // set: the line fails here
};

struct Radek {
    std::string text;  // upper-cased
    bool komentar = false;
    std::vector<Prikaz> prikazy;  // in keyword order, up to the first that fails
    int pocet_klicu = 0;          // keywords found in the line (a comment has none)
    bool drzi = false;            // holds "SHOW:" and no ";": playing waits after it
};

// Reads one line of a script.
Radek precti_radek(std::string_view radek);

// The block number a hot spot's tag names; -1 for an empty tag or one outside 0..32767.
int cislo_bloku(std::string_view tag);

// A script's lines split as Line Input reads them (CR LF, LF or CR ends a line; a
// final line end makes no extra line).
std::vector<std::string> radky_textu(std::string_view text);

struct Blok {
    int cislo = 0;
    std::size_t prvni = 0;  // index of its first line
    std::size_t pocet = 0;  // lines it keeps (0 without its END line)
    bool ukoncen = false;   // its END line was found
    std::size_t dalsi = 0;  // where loading goes on: after the END line, or the end of the file
};

struct Skript {
    std::vector<Radek> radky;  // every line of the file, read
    // The block that line i starts, when its "ANIM_SCRIPT_" reads.
    std::optional<Blok> blok(std::size_t i) const;
};

Skript precti_skript(std::string_view text);

}  // namespace skripty
}  // namespace zoo
