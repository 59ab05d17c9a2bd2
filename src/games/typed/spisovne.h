#pragma once
// The standard forms (frm_hra14) without its screen: the word pairs, the round,
// the row test and the hint.
#include <string>
#include <vector>

namespace zoo {

inline constexpr int kDvojicSlov = 100;

struct dvojice_slov {
    std::string nespisovne;  // the colloquial word shown; empty: never dealt
    std::string spisovne;    // its standard form, the expected answer
};

// "\hry\game14.dat": colloquial word, standard form; at most 100 records, places
// the file does not fill stay empty.
std::vector<dvojice_slov> nacti_dvojice(const std::string& soubor);

// Item numbers (from 1) of the ten rows, every colloquial word different; raises
// NepouzitelnaData when the list has fewer than ten different ones.
std::vector<int> vyber_dvojice(const std::vector<dvojice_slov>& dvojice, const std::string& soubor);

// Right when the typed text, trimmed, equals the standard form in either case.
bool spisovne_spravne(const std::string& napsano, const std::string& spisovne);

// The answer's outline: its first letter, a dot for each letter in between and its
// last letter, or its last two when it ends in "ch" in any case ("c...ch", "c.t").
// An empty answer gives an empty hint.
std::string napoveda(const std::string& odpoved);

}  // namespace zoo
