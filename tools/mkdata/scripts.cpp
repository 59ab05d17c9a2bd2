/*
 * Turns both kinds of script into plain structures with a list of the faults found. A pavilion
 * script is walked line by line, and every Walker adds to one shared PavilionScript; links between
 * spots, clicks and blocks are tested after the walk, when all definitions are known. A scene
 * script is copied over from the game reader's result and its rectangle tested. Faults are
 * collected and not thrown, so one pass can report many and the caller must look at the lists.
 */
#include "mkdata/scripts.h"

#include <algorithm>

#include "app/skripty/pavilon.h"
#include "app/skripty/scena.h"
#include "mkdata/records.h"

namespace mkdata {

using platform::gfx::Rect;
namespace skripty = zoo::skripty;

namespace {

// Walks a pavilion script as the screen loads it, every line read by the game's
// own reader, and plays each block once where it is defined to learn what it shows.
struct Walker {
    // The result and the script are shared by reference with the walkers of blocks; surface, open
    // and block belong to each walker.
    PavilionScript& s;
    const skripty::Skript& script;
    // Where a shown frame lands, and below it the number of the open source, with 0 for none.
    // Block 0 stands for lines outside any block.
    Rect surface;
    int open = 0;
    int block = 0;

    // Takes the 0-based index into script.radky and prints it counted from 1.
    void fault(std::size_t index, const std::string& what) {
        s.faults.push_back("line " + std::to_string(index + 1) + ": " + what);
    }
    void warn(std::size_t index, const std::string& what) {
        s.warnings.push_back("line " + std::to_string(index + 1) + ": " + what);
    }

    // Runs line `index`; returns the index of the line loading goes on with.
    std::size_t run(std::size_t index, bool inBlock) {
        const skripty::Radek& r = script.radky[index];
        std::size_t next = index + 1;
        const int ln = static_cast<int>(index) + 1;
        if (r.komentar) return next;
        for (const skripty::Prikaz& p : r.prikazy) {
            // A command the reader refused ends the line; the commands before it have already
            // taken effect.
            if (p.chyba) {
                fault(index, p.chyba->zprava);
                break;
            }
            const std::string n = std::to_string(p.k);
            switch (p.klic) {
            case skripty::Klic::NumOfSources:
                break;
            case skripty::Klic::HotSpot: {
                const Rect rc{p.x, p.y, p.w, p.h};
                // A second definition is reported but still replaces the first.
                if (s.spots.count(p.k)) fault(index, "hot spot " + n + " is defined twice");
                if (p.k == 0) fault(index, "hot spot 0 is the hidden element of the screen");
                s.spots[p.k] = rc;
                if (rc.w <= 0 || rc.h <= 0) fault(index, "hot spot " + n + " has no area");
                // A spot at y 300 with height 100 ends at 400, past 390, and gets a warning; it is
                // no fault.
                if (rc.x < 0 || rc.y < 0 || rc.right() > 640 || rc.bottom() > 390)
                    warn(index, "hot spot " + n + " reaches outside 640 x 390 (the toolbar starts at y 390)");
                break;
            }
            case skripty::Klic::MouseClick:
                // With no block number no click is stored, so the spot, if defined, also gets the
                // "plays nothing" warning at the end.
                if (p.blok < 0) fault(index, "MOUSE_CLICK_" + n + " names no block number (\"" + p.text + "\")");
                else s.clicks[p.k] = p.blok;
                break;
            case skripty::Klic::Source: {
                const std::string name = trim(p.text);
                if (name.empty() || name[0] != '\\') fault(index, "source name \"" + name + "\" does not begin with \"\\\"");
                if (name.empty() || name.back() != '.') fault(index, "source name \"" + name + "\" does not end in \".\"");
                if (std::count(name.begin(), name.end(), '\\') > 1)
                    fault(index, "source name \"" + name + "\" names a sub-folder");
                s.sources[p.k] = name;
                break;
            }
            case skripty::Klic::Mply:
                s.hasMultiplier = true;
                break;
            case skripty::Klic::AnimScript: {
                if (inBlock) fault(index, "a block starts inside block " + std::to_string(block));
                const std::optional<skripty::Blok> b = script.blok(index);
                if (!b) break;
                // Loading goes on behind the block, so its lines are not run a second time as
                // lines of the outer level.
                next = b->dalsi;
                if (!b->ukoncen) {
                    fault(index, "block " + n + " has no line that is exactly \"END_SCRIPT_" + n +
                                     "\"; it swallows the rest of the file");
                    // Entered with 0 lines so that a click on this block is not reported as naming
                    // an undefined one as well.
                    s.blockLines[p.k] = 0;
                    break;
                }
                if (s.blockLines.count(p.k)) fault(index, "block " + n + " is defined twice");
                s.blockLines[p.k] = static_cast<int>(b->pocet);
                // The block starts with a copy of the surface and open source in force where it is
                // defined. What it changes stays inside: if it opens source 2, the lines after the
                // block still have the source that was open before it.
                Walker sub{s, script, surface, open, p.k};
                for (std::size_t k = b->prvni; k < b->prvni + b->pocet; ++k) sub.run(k, true);
                break;
            }
            case skripty::Klic::PlaySnd: {
                const std::string name = trim(p.text);
                // The name is stored even when the tests below find fault with it.
                s.sounds.push_back(name);
                if (name.empty() || name[0] != '\\') fault(index, "sound name \"" + name + "\" does not begin with \"\\\"");
                if (std::count(name.begin(), name.end(), '\\') > 1)
                    fault(index, "sound name \"" + name + "\" names a sub-folder (the copy goes to the top folder)");
                // The length is tested first because size() - 4 would wrap around for a shorter
                // name.
                if (name.size() < 4 || name.substr(name.size() - 4) != ".WAV")
                    fault(index, "sound name \"" + name + "\" does not end in \".WAV\", so its copy is never deleted");
                break;
            }
            case skripty::Klic::AnimDest:
                // ANIM_DEST and ANIM_SIZE each set one half of the rectangle and leave the other
                // half alone, so they may come in either order.
                surface.x = p.x;
                surface.y = p.y;
                break;
            case skripty::Klic::AnimSize:
                surface.w = p.w;
                surface.h = p.h;
                break;
            case skripty::Klic::Open:
                // Set even when the source is unknown, so the frames that follow are not also
                // reported as shown with no source open. The source must be defined earlier in the
                // walk than the line that opens it.
                open = p.k;
                if (!s.sources.count(open)) fault(index, "opens source " + n + ", which no SOURCE_ line defines");
                break;
            case skripty::Klic::Show:
            case skripty::Klic::NewBg: {
                const bool bg = p.klic == skripty::Klic::NewBg;
                if (p.snimek < 1) fault(index, "frame " + std::to_string(p.snimek) + " (frames count from 1)");
                if (!open) fault(index, "shows a frame while no source is open");
                if (surface.w <= 0 || surface.h <= 0) fault(index, "shows a frame before ANIM_SIZE= gives the surface a size");
                if (surface.x < 0 || surface.y < 0 || surface.right() > 640 || surface.bottom() > 390)
                    warn(index, "the surface reaches outside 640 x 390 (the toolbar starts at y 390)");
                // Recorded in spite of any fault above, so dest may be empty and the source 0;
                // users of shows must allow for that.
                s.shows.push_back({block, open, p.snimek, surface, bg, ln});
                break;
            }
            case skripty::Klic::Close:
                open = 0;
                break;
            case skripty::Klic::DisSpot:
                s.disabled.push_back(p.k);
                break;
            }
        }
        // Reported after the commands have run, so their effects are in the result all the same.
        if (r.pocet_klicu > 1) fault(index, "the line holds more than one keyword; every one of them would run");
        return next;
    }
};

}  // namespace

PavilionScript parsePavilionScript(std::string_view text) {
    PavilionScript s;
    const skripty::Skript script = skripty::precti_skript(text);
    Walker w{s, script, {}, 0, 0};
    // run() gives the next index itself, which lets it jump over a whole block.
    for (std::size_t i = 0; i < script.radky.size();) i = w.run(i, false);
    if (!s.hasMultiplier) s.warnings.push_back("no MPLY= line: no frame is held");
    // Done after the walk because a click line may stand before the spot or the block it names.
    for (auto& [spot, block] : s.clicks) {
        if (!s.spots.count(spot)) s.faults.push_back("MOUSE_CLICK_" + std::to_string(spot) + " names no hot spot");
        if (!s.blockLines.count(block))
            s.faults.push_back("hot spot " + std::to_string(spot) + " plays block " + std::to_string(block) +
                               ", which is not defined");
    }
    // A spot without a click is only a warning.
    for (auto& [spot, rect] : s.spots)
        if (!s.clicks.count(spot)) s.warnings.push_back("hot spot " + std::to_string(spot) + " plays nothing");
    return s;
}

// The highest frame number the scene uses: background 12 with steps 3 and 9 gives 12. Without
// steps it is the background frame.
int SceneScript::maxFrame() const {
    int m = backgroundFrame;
    for (auto& st : steps) m = std::max(m, st.frame);
    return m;
}

SceneScript parseSceneScript(std::string_view text) {
    SceneScript sc;
    const skripty::PrectenaScena v = skripty::precti_scenu(text);
    // Line number 0 marks a fault that belongs to no single line, so its message goes without the
    // "line N" prefix.
    for (const skripty::ChybaSceny& c : v.chyby)
        sc.faults.push_back(c.radek ? "line " + std::to_string(c.radek) + ": " + c.zprava : c.zprava);
    const skripty::Scena& s = v.scena;
    sc.name = s.jmeno;
    sc.rect = {s.left, s.top, s.width, s.height};
    sc.backgroundFrame = s.pozadi;
    for (const skripty::KrokSceny& k : s.kroky) sc.steps.push_back({k.snimek, k.trvani});
    if (sc.rect.w <= 0 || sc.rect.h <= 0) sc.faults.push_back("the video rectangle has no area");
    // The limit here is the full height of 480, not the 390 of the pavilion scripts.
    if (sc.rect.x < 0 || sc.rect.y < 0 || sc.rect.right() > 640 || sc.rect.bottom() > 480)
        sc.faults.push_back("the video rectangle reaches outside the 640 x 480 room");
    return sc;
}

}  // namespace mkdata
