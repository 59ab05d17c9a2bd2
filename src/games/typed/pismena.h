#pragma once
// The three heard letters (frm_hra4) without its screen: the letters of a round,
// the row test and the row's correct answer. A letter is its number 1..26 (a..z).
#include <array>
#include <string>

namespace zoo {

inline constexpr int kPismenBoxu = 30;  // ten rows of three boxes

// The spoken letter n: cesta_dat + "\hry\abc\" + n + ".WAV".
std::string zvuk_pismena(int n);

// The letters of boxes 0..29 in box order: no letter equals either of the two
// before it, so a row's three differ and a row does not begin with one of the
// last two of the row above.
std::array<int, kPismenBoxu> vyber_pismena();

// A box holds letter n when its text, trimmed, is that letter in either case.
bool pismeno_napsano(const std::string& text, int n);

// "a b c": the three letters of a row, for the correct-answer pop-up.
std::string pismena_radku(int a, int b, int c);

}  // namespace zoo
