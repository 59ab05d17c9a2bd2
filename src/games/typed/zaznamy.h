#pragma once
// Reading the typed games' data files and dealing their rows: the parts that every
// one of them repeats, with one rule for what is dealt and what is left out.
#include <optional>
#include <string>
#include <vector>

namespace zoo {

// Up to `pocet` records of `poli` delimited fields each, in file order. A record
// that the end of the file cuts short is dropped; whatever follows record `pocet`
// is not read. A missing file raises the runtime's error naming it.
std::vector<std::vector<std::string>> nacti_zaznamy(const std::string& soubor, int pocet, int poli);

// Up to `pocet` whole lines of a text file, blanks kept.
std::vector<std::string> nacti_radky(const std::string& soubor, int pocet);

// Item numbers (from 1) of a round of `radku` rows. `klice[k - 1]` is what makes
// item k different from the others on screen; every row draws 1..klice.size() and
// draws again while the key is empty or already on an earlier row. nullopt when the
// items hold fewer than `radku` different non-empty keys, so the draw could never end.
std::optional<std::vector<int>> rozdej(const std::vector<std::string>& klice, int radku);

}  // namespace zoo
