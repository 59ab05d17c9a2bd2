#pragma once
// Places of the exercises that their backgrounds are drawn around: the rows the
// screens place their controls on, the bubble icons of the missing-word games and
// the loudspeakers' lit sheet.
// The generator draws the backgrounds from the same numbers.
#include <array>

#include "app/tabulky/geometrie.h"

namespace zoo::tabulky {

// The pitch of the rows of every ten-row exercise.
inline constexpr int kRoztecRadku = 29;

// Number words and clock times: row 0 of the word column, where the words are
// dragged and dropped (frm_hra1's words; frm_hra2's are 80 wide, right-aligned).
inline constexpr Obdelnik kSlovoDvojic{413, 35, 120, 21};

// The missing-word games: row 0's sentence, and the bubble icons beside the rows,
// never moved.
inline constexpr Obdelnik kVetaDoplnovani{85, 28, 435, 21};
inline constexpr int kIkonaBublinyX = 536;
inline constexpr int kIkonaBublinySirka = 29;
inline constexpr int kIkonaBublinyVyska = 17;
inline constexpr std::array<int, 10> kIkonaBublinyY = {40, 72, 100, 128, 156, 188, 216, 244, 272, 304};

// Alphabetical order: row 0 of the word column.
inline constexpr Obdelnik kSlovoAbecedy{261, 33, 117, 21};

// Syllable counts: word 4c + r stands in column c, row r, with its hole in front of
// it; below them the four symbols the child grabs.
inline constexpr std::array<int, 3> kSloupceSlabik = {106, 284, 461};
inline constexpr std::array<int, 4> kRadkySlabik = {31, 73, 115, 158};
inline constexpr int kSlovoSlabikSirka = 120, kSlovoSlabikVyska = 24;
inline constexpr std::array<int, 3> kSloupceDolku = {60, 240, 416};
inline constexpr std::array<int, 4> kRadkyDolku = {24, 68, 108, 152};
inline constexpr int kDolekSirka = 41, kDolekVyska = 37;
inline constexpr std::array<Obdelnik, 4> kSymbolySlabik = {
    {{104, 224, 69, 93}, {236, 224, 69, 93}, {368, 224, 69, 93}, {496, 224, 73, 93}}};

// Word groups: row 0 of the prompts, the answer lines and the pool, rows 28 apart.
inline constexpr int kRoztecSkupin = 28;
inline constexpr Obdelnik kZadaniSkupin{65, 39, 65, 20};
inline constexpr Obdelnik kRadekSkupin{167, 38, 269, 25};
inline constexpr Obdelnik kBazenSkupin{472, 38, 93, 28};

// Odd word out: row 0 of the group words, and where row 0's words stand (a label
// sized to them). Wrong word: row 0 of the typed words, and where row 0's sentence stands.
inline constexpr Obdelnik kSkupinaLiche{401, 31, 117, 25};
inline constexpr Bod kSlovaLiche{74, 29};
inline constexpr Obdelnik kOpravaSpatne{392, 33, 120, 28};
inline constexpr Bod kVetaSpatne{64, 28};

// The pen and the eraser of the odd-word and wrong-word games: where the background
// shows them (the clickable areas lie over them) and where their highlights go.
struct Nastroje {
    Obdelnik pero, guma;
    Bod zvyrazneni_pera, zvyrazneni_gumy;
};
inline constexpr Nastroje kNastrojeLiche{{552, 40, 37, 65}, {540, 260, 45, 57}, {552, 41}, {540, 262}};
inline constexpr Nastroje kNastrojeSpatne{{544, 68, 33, 65}, {536, 244, 45, 49}, {543, 66}, {533, 243}};

// The typed games: row 0 of each; rows 1..9 follow kRoztecRadku apart, except the
// verb table's.

// Heard letters (frm_hra4): box 0 of a row of three, the boxes kRozestupPismen apart.
inline constexpr Obdelnik kPismenoSlyseni{243, 30, 24, 28};
inline constexpr int kRozestupPismen = 35;

// Dictation (frm_hra6): the line typed.
inline constexpr Obdelnik kRadekDiktatu{80, 28, 405, 28};

// Missing letter (frm_hra8): the heard word with its "?", and the box that covers the "?".
inline constexpr Obdelnik kSlovoSPismenem{245, 33, 120, 26};
inline constexpr Obdelnik kChybejiciPismeno{243, 30, 22, 28};

// Verb table (frm_hra11): the infinitive and the boxes of the four forms in the
// screen's order (present, past, future, imperative), rows kRoztecSloves apart.
inline constexpr int kRoztecSloves = 28;
inline constexpr Obdelnik kInfinitiv{68, 40, 101, 21};
inline constexpr std::array<Obdelnik, 4> kTvarySloves = {
    {{170, 35, 100, 28}, {273, 35, 100, 28}, {376, 35, 100, 28}, {479, 35, 101, 28}}};

// Standard forms (frm_hra14): the colloquial word, the box for its standard form, and
// the hint marks beside the rows, never moved.
inline constexpr Obdelnik kNespisovne{113, 32, 117, 21};
inline constexpr Obdelnik kSpisovne{412, 27, 120, 28};
inline constexpr int kNapovedaX = 304, kNapovedaSirka = 41, kNapovedaVyska = 25;
inline constexpr std::array<int, 10> kNapovedaY = {28, 58, 87, 115, 145, 175, 204, 232, 261, 290};

// The loudspeaker sheet of the listening games: its point (dx, dy) is the lit form of
// the screen's (kListReproduktoru.x + dx, kListReproduktoru.y + dy), one per speaker.
inline constexpr Bod kListReproduktoru{493, 24};
inline constexpr std::array<Bod, 10> kPosunyReproduktoru = {
    {{50, 0}, {13, 26}, {50, 53}, {14, 82}, {50, 109}, {13, 141}, {48, 167}, {14, 200}, {50, 226}, {13, 258}}};

}  // namespace zoo::tabulky
