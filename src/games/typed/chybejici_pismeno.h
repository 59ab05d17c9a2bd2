#pragma once
// The missing letter of a heard word (frm_hra8) without its screen: the word
// list, the round, the row test.
#include <string>
#include <vector>

namespace zoo {

inline constexpr int kSlovSPismenem = 160;

struct slovo_s_pismenem {
    std::string slovo;    // as shown, one letter written as "?"; empty: never dealt
    std::string pismeno;  // one character; a blank when the file gave none
};

// "\hry\game8.dat": the word and its missing letter, at most 160 records; places
// the file does not fill stay empty. A word without its "?" stays empty too: its
// box would have no place. A missing file raises NepouzitelnaData.
std::vector<slovo_s_pismenem> nacti_slova_s_pismenem(const std::string& soubor);

// Item numbers (from 1) of the ten rows: no word twice, no empty place. Raises
// NepouzitelnaData when the list has fewer than ten different words.
std::vector<int> vyber_slova(const std::vector<slovo_s_pismenem>& slova, const std::string& soubor);

// The word's text before its "?" (the answer box stands right after it).
std::string pred_otaznikem(const std::string& slovo);

// The spoken word of item k: cesta_dat + "\hry\game8\" + k + ".WAV".
std::string zvuk_slova(int k);

// Right when the typed text, trimmed, is the letter in either case; a blank
// letter is never right.
bool chybejici_pismeno_spravne(const std::string& napsano, const std::string& pismeno);

}  // namespace zoo
