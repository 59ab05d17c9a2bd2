#pragma once
// The round of the typed games that draw items by a text of theirs: no text twice
// in a round, no empty one.
#include <string>
#include <vector>

namespace zoo {

// Item numbers (from 1) of a round of `radku` rows. `klice[k - 1]` is what makes
// item k different from the others on screen; every row draws 1..klice.size() and
// draws again while the key is empty or already on an earlier row. Raises
// NepouzitelnaData naming `soubor` when the items hold fewer than `radku`
// different non-empty keys, so the draw could never end.
std::vector<int> rozdej(const std::vector<std::string>& klice, int radku, const std::string& soubor);

}  // namespace zoo
