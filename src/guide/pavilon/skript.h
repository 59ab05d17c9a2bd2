#pragma once
// The pavilion's animation scripts: a keyword language read line by line. Outside
// blocks a line runs while the script loads (sources, hot spots, the multiplier);
// "ANIM_SCRIPT_" n ... "END_SCRIPT_" n stores a block that a hot spot plays later,
// one line at a time, each "SHOW:" line held for its interval times the multiplier.
//
// Every line is upper-cased first. A line that fails (a missing file, a field that
// is not a number, a hot spot that does not exist) loses the rest of its steps and
// the next line follows, while loading and while playing.
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zoo {

class frm_animace;

// Field n (from 1) of the text after the first `znak_pred_parametry` of `retezec`
// (the whole text when it is missing), fields separated by `oddelovac_parametru`;
// a field beyond the last, or n < 1, reads as empty.
std::string zjisti_parametr(std::string_view retezec, std::string_view znak_pred_parametry,
                            std::string_view oddelovac_parametru, int cislo_parametru);

// The keywords in the order a line is tested for them.
inline constexpr std::string_view kKlicovaSlova[] = {
    "NUM_OF_SOURCES", "HOT_SPOT_", "MOUSE_CLICK_", "SOURCE_", "MPLY=", "ANIM_SCRIPT_", "PLAY_SND=",
    "ANIM_DEST=",     "ANIM_SIZE=", "OPEN:",       "SHOW:",   "NEW_BG:", "CLOSE:",      "DIS_SPOT_",
};

// Largest video surface a script may ask for, per side (pixels).
inline constexpr int kNejvetsiPlocha = 2048;
// Longest hold of one "SHOW:" line (ms), whatever interval and multiplier say.
inline constexpr long long kNejdelsiDrzeni = 600000;

class animacni_skript {
public:
    explicit animacni_skript(frm_animace& f) : f_(f) {}

    // Reads the script (a program path) and runs its lines outside the blocks. A
    // missing or unreadable script leaves no hot spots.
    void nacti_data_animaci(const std::string& soubor);
    // Runs one line. Raises the runtime's error when the line fails.
    void vylusti_prikaz(const std::string& prikaz);
    // Plays block `cislo_animace` with input blocked; nothing for a block never
    // defined. Failing lines are skipped.
    void pust_animaci(int cislo_animace);

    // --- state ---
    std::map<int, std::string> zdroje;                 // source number -> full path
    std::map<int, std::vector<std::string>> bloky;     // block number -> its lines
    double nasobitel = 0;                              // "MPLY="
    int aktualni_animace = -1;
    bool hraje() const { return hraje_; }
    // Lines of the last block played that failed (for the tests).
    int chybne_radky() const { return chybne_radky_; }

private:
    void prikaz(std::string_view klic, const std::string& radek);
    void nacti_blok(const std::string& radek);
    void prehraj_zvuk(const std::string& radek);

    frm_animace& f_;
    // The script's lines while it loads: the block command reads on from here.
    const std::vector<std::string>* soubor_ = nullptr;
    std::size_t dalsi_radek_ = 0;
    bool hraje_ = false;
    int chybne_radky_ = 0;
};

}  // namespace zoo
