#pragma once
// The tree check: every file the program reads is present and follows the rules
// its screens rely on (sizes, cells, key colours, frame counts, sound format,
// record counts, blocks and distinct items, dictation spacing, scripts), and what a
// child reads on the pictures (the map's names clear of the spots, the doctor's
// banner never cut by an exercise's panel).
#include <string>
#include <vector>

namespace mkdata {

struct Fault {
    std::string file;     // tree path, "/" separated
    std::string message;
    bool warning = false; // advice only: does not fail the check
};

// Checks the given families of the tree in dir (all when empty).
std::vector<Fault> checkTree(const std::string& dir, const std::vector<std::string>& families = {});

// The checks of single data files, by tree path ("HRY/game5.dat"); text is the
// file's content. Used by checkTree and directly by the tests.
std::vector<Fault> checkDataFile(const std::string& treePath, const std::string& text);

}  // namespace mkdata
