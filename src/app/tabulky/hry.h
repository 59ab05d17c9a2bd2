#pragma once
// Places of the exercises that their backgrounds are drawn around: the rows the
// screens place their controls on, and the bubble icons of the missing-word games.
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

}  // namespace zoo::tabulky
