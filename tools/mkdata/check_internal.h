#pragma once
// Pieces of the check shared between its files and the tests.
#include <optional>
#include <string>
#include <vector>

#include "mkdata/check.h"
#include "platform/gfx/bitmap.h"

namespace mkdata {

// A typed dictation line after the check's spacing rules (blanks before , . ! ? and
// after a period removed, one blank after every comma, runs of blanks collapsed).
std::string normaliseDictation(std::string typed);
// Records of game8.dat, or lines of a dictation file: the sounds the tree needs for it.
int recordCountOf(const std::string& treePath, const std::string& text);

// The names on the map picture: each clear of every spot, or inside one spot's
// clickable area and clear of the others.
std::vector<Fault> mapNameFaults(const std::string& path, const platform::gfx::Bitmap& map);
// Where the doctor's room shows its banner: the largest patch of the banner's paper.
std::optional<platform::gfx::Rect> bannerIn(const platform::gfx::Bitmap& doctorRoom);
// An exercise background (keyed) covers the banner whole or not at all.
std::vector<Fault> bannerFaults(const std::string& path, const platform::gfx::Bitmap& background,
                                const platform::gfx::Rect& banner);

}  // namespace mkdata
