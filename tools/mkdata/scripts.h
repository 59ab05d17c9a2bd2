#pragma once
// The two script languages of the tree, read by the game's own readers
// (app/skripty): pavilion animation scripts ("<PAV>.scr": keywords, hot spots,
// blocks) and the hospital and thank-you scene scripts (".SCR": six fields, then
// step lines). The generator reads them to film the videos they show; the check
// adds its own rules on top of what the game refuses.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gfx/bitmap.h"

namespace mkdata {

// One frame a pavilion block shows or burns in, with the surface rectangle it lands in.
struct ScriptShow {
    int block = 0;
    int source = 0;  // the source opened at that moment (0: none)
    int frame = 0;   // from 1
    platform::gfx::Rect dest;
    bool newBackground = false;
    int line = 0;
};

struct PavilionScript {
    std::map<int, std::string> sources;        // k -> name as written after "=", upper-cased ("\ANIM1.")
    std::map<int, platform::gfx::Rect> spots;  // hot spots
    std::map<int, int> clicks;                 // hot spot -> block
    std::map<int, int> blockLines;             // block -> line count
    std::vector<std::string> sounds;           // every "PLAY_SND=" name, upper-cased
    std::vector<ScriptShow> shows;
    std::vector<int> disabled;                 // DIS_SPOT_ numbers
    bool hasMultiplier = false;
    std::vector<std::string> faults;           // "line N: ..."
    std::vector<std::string> warnings;
};
PavilionScript parsePavilionScript(std::string_view text);

struct SceneStep {
    int frame = 0;
    int duration = 0;
};
struct SceneScript {
    std::string name;  // field 1, as written (quotes removed)
    platform::gfx::Rect rect;
    int backgroundFrame = 0;
    std::vector<SceneStep> steps;
    std::vector<std::string> faults;
    int maxFrame() const;
};
SceneScript parseSceneScript(std::string_view text);

// A video file named by a script: tree path ("ZIRAFY/ANIM1.16M") -> what it must be.
struct ScriptVideo {
    int w = 0, h = 0;
    int frames = 0;  // frames it must have at least
    bool sizeKnown = false;
};

}  // namespace mkdata
