#pragma once
// The hospital's scene script (".SCR"), read without playing it: six delimited
// fields (the scene's name, the rectangle's left, top, width and height, the
// background frame), then one step line per frame to the end of the file, such as
// "12x150": the frame, a lower-case "x", the duration in ms. The fields may share
// a line or stand on lines of their own; the name may stand in double quotes.
#include <string>
#include <string_view>
#include <vector>

namespace zoo::skripty {

struct KrokSceny {
    int snimek = 0;  // 1..255, counted from 1 (the video's frame snimek - 1)
    int trvani = 0;  // 0..32767 ms, as written (the player stretches it)
    friend bool operator==(const KrokSceny&, const KrokSceny&) = default;
};

struct Scena {
    std::string jmeno;  // "\NEM2\LEV": the video is that + "." + mode, the sound that + ".WAV"
    int left = 0, top = 0, width = 0, height = 0;  // the video's rectangle
    int pozadi = 0;     // 0..255: the frame painted onto the room first; 0 none
    std::vector<KrokSceny> kroky;  // 1..255 steps in file order
};

struct ChybaSceny {
    int radek = 0;  // line of the file, from 1; 0: the script as a whole
    std::string zprava;
};

struct PrectenaScena {
    Scena scena;                    // what could be read; play it only when chyby is empty
    std::vector<ChybaSceny> chyby;  // in file order
    bool ok() const { return chyby.empty(); }
};

PrectenaScena precti_scenu(std::string_view text);

}  // namespace zoo::skripty
