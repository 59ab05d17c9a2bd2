#pragma once
// The pavilion's animation scripts: a keyword language read line by line. Outside
// blocks a line runs while the script loads (sources, hot spots, the multiplier);
// "ANIM_SCRIPT_" n ... "END_SCRIPT_" n stores a block that a hot spot plays later,
// one line at a time, each "SHOW:" line held for its interval times the multiplier.
//
// The lines are read by the script reader (app/skripty/pavilon.h); this runs what it
// read. A line that fails (a missing file, a field that is not a number, a hot spot
// that does not exist) loses the rest of its steps and the next line follows, while
// loading and while playing.
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/skripty/pavilon.h"

namespace zoo {

class frm_animace;

using skripty::kKlicovaSlova;
using skripty::kNejvetsiPlocha;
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
    void proved(const skripty::Radek& radek);
    void prikaz(const skripty::Prikaz& p, const std::string& radek);
    void nacti_blok(int cislo);
    void prehraj_zvuk(const skripty::Prikaz& p);

    frm_animace& f_;
    // The script while it loads: the block command reads on from the line it is on.
    const skripty::Skript* skript_ = nullptr;
    std::size_t radek_ = 0;
    std::size_t dalsi_radek_ = 0;
    bool hraje_ = false;
    int chybne_radky_ = 0;
};

}  // namespace zoo
