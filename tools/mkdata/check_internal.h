#pragma once
// Pieces of the check shared between its files and the tests.
#include <string>

namespace mkdata {

// A typed dictation line after the check's spacing rules (blanks before , . ! ? and
// after a period removed, one blank after every comma, runs of blanks collapsed).
std::string normaliseDictation(std::string typed);
// Records of game8.dat, or lines of a dictation file: the sounds the tree needs for it.
int recordCountOf(const std::string& treePath, const std::string& text);

}  // namespace mkdata
