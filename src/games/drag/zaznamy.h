#pragma once
// Reading the exercise data files. A file holds records of delimited fields (or
// whole lines) and carries no count: a loader reads at most its table's number of
// records and ignores the rest, and a record cut off by the end of the file is
// dropped. A missing file raises the runtime's error naming it.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zoo {

// Up to `nejvic` records of `pocet_poli` fields each from the data file `soubor`
// (a program path).
std::vector<std::vector<std::string>> nacti_zaznamy(const std::string& soubor, int pocet_poli, int nejvic);
// Up to `nejvic` whole lines, nothing trimmed.
std::vector<std::string> nacti_radky(const std::string& soubor, int nejvic);
// The field as a whole number from `od` to `po`; nullopt for anything else, so that
// a bad count leaves its entry empty instead of ending the game.
std::optional<int> cele_cislo(std::string_view pole, int od, int po);

}  // namespace zoo
