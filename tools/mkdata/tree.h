#pragma once
// The files of the data tree that do not depend on its scripts and data: each with
// its kind and the rules the program's screens put on it. The generator writes
// them; the check verifies them. Files named by the scripts and by the exercise
// data (their videos and sounds) are derived from those files (check.cpp).
#include <optional>
#include <string>
#include <vector>

#include "platform/gfx/bitmap.h"

namespace mkdata {

enum class Kind { Picture, Video, Sound, Data, Script };
enum class Key { None, Magenta, Entrance };

struct Need {
    std::string path;    // tree path with "/", as spelled: "INTRO/INTRO.16M", "HRY/game1.dat"
    std::string family;  // top folder, or "ROOT"
    Kind kind = Kind::Picture;
    int w = 0, h = 0;         // exact size (0: open)
    int maxW = 0, maxH = 0;   // upper limits (0: none)
    int minW = 0, minH = 0;   // lower limits
    int cells = 0;            // a strip of this many equal cells in one row
    int minFrames = 0;        // videos
    Key key = Key::None;      // keyed pictures and videos: near-key pixels must be the key
    bool even = false;        // width and height whole multiples of 2
    bool bubble = false;      // only pure white, pure black and the key
    // Drawn with its top-left corner at `at`, the picture (one column narrower when
    // `narrower`) must cover `cover`.
    std::optional<platform::gfx::Rect> cover;
    platform::gfx::Point at;
    bool narrower = false;
    // A colour the screen reads back as its own drawing (a pen's underline), so the
    // picture must not hold it.
    std::optional<platform::gfx::Color> forbidden;
    std::string sameSize;     // every picture of this group has one size
    std::string group;        // member of a group that atLeastGroup names
    std::string atLeastGroup; // at least as large as every picture of this group
};

// Families: the top folders of the tree, "ROOT" for its top level.
const std::vector<std::string>& allFamilies();
// Upper-cased family for a name given on the command line ("nem" = NEM1..3,
// "pavilions" = the fifteen pavilion folders); empty when unknown.
std::vector<std::string> familiesFor(const std::string& name);

const std::vector<Need>& catalogue();

// The guide's command words, each with a word picture "OTAZKY/<word>.16M".
const std::vector<std::string>& commandWords();

// "INTRO/INTRO.16M" -> family "INTRO"; "pruvodce.zvk" -> "ROOT".
std::string familyOf(const std::string& treePath);

}  // namespace mkdata
