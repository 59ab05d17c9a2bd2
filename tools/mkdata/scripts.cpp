#include "mkdata/scripts.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "mkdata/records.h"

namespace mkdata {

using platform::gfx::Rect;

namespace {

// Field n (from 1) of the text after the first marker, split at sep.
std::string param(const std::string& line, char marker, char sep, int n) {
    std::size_t at = line.find(marker);
    std::string rest = at == std::string::npos ? line : line.substr(at + 1);
    int k = 1;
    std::size_t start = 0;
    for (;;) {
        std::size_t e = rest.find(sep, start);
        if (k == n) return rest.substr(start, e == std::string::npos ? std::string::npos : e - start);
        if (e == std::string::npos) return "";
        start = e + 1;
        ++k;
    }
}

std::optional<int> integer(const std::string& s) {
    std::string t = trim(s);
    if (t.empty()) return std::nullopt;
    std::size_t i = 0;
    if (t[0] == '-' || t[0] == '+') i = 1;
    if (i >= t.size()) return std::nullopt;
    for (std::size_t j = i; j < t.size(); ++j)
        if (!std::isdigit(static_cast<unsigned char>(t[j]))) return std::nullopt;
    if (t.size() > 9) return std::nullopt;
    return std::atoi(t.c_str());
}

// The number written right after a keyword (up to the first non-digit).
std::optional<int> numberAfter(const std::string& line, std::size_t at) {
    std::string d;
    while (at < line.size() && std::isdigit(static_cast<unsigned char>(line[at]))) d += line[at++];
    if (d.empty() || d.size() > 9) return std::nullopt;
    return std::atoi(d.c_str());
}

struct Runner {
    PavilionScript& s;
    std::vector<std::string>& lines;  // upper-cased lines of the file
    Rect surface;
    int open = 0;
    int block = 0;

    void fault(int line, const std::string& what) { s.faults.push_back("line " + std::to_string(line) + ": " + what); }
    void warn(int line, const std::string& what) { s.warnings.push_back("line " + std::to_string(line) + ": " + what); }

    int num(int line, const std::string& field, const char* what) {
        auto v = integer(field);
        if (!v) {
            fault(line, std::string(what) + " \"" + trim(field) + "\" is not a whole number");
            return 0;
        }
        return *v;
    }

    // Runs one upper-cased line; returns how many further lines a block took in.
    std::size_t run(std::size_t index, bool inBlock) {
        const std::string& l = lines[index];
        int ln = static_cast<int>(index) + 1;
        std::string t = trim(l);
        if (!t.empty() && t[0] == ';') return 0;
        static const char* kw[] = {"NUM_OF_SOURCES", "HOT_SPOT_", "MOUSE_CLICK_", "SOURCE_", "MPLY=",
                                   "ANIM_SCRIPT_", "PLAY_SND=", "ANIM_DEST=", "ANIM_SIZE=", "OPEN:",
                                   "SHOW:", "NEW_BG:", "CLOSE:", "DIS_SPOT_"};
        int found = 0;
        std::size_t consumed = 0;
        for (const char* k : kw) {
            std::size_t at = l.find(k);
            if (at == std::string::npos) continue;
            ++found;
            std::string key = k;
            std::size_t after = at + key.size();
            if (key == "HOT_SPOT_") {
                auto n = numberAfter(l, after);
                if (!n) {
                    fault(ln, "HOT_SPOT_ without a number");
                    continue;
                }
                Rect r{num(ln, param(l, '=', ',', 1), "left"), num(ln, param(l, '=', ',', 2), "top"),
                       num(ln, param(l, '=', ',', 3), "width"), num(ln, param(l, '=', ',', 4), "height")};
                if (s.spots.count(*n)) fault(ln, "hot spot " + std::to_string(*n) + " is defined twice");
                if (*n == 0) fault(ln, "hot spot 0 is the hidden element of the screen");
                s.spots[*n] = r;
                if (r.w <= 0 || r.h <= 0) fault(ln, "hot spot " + std::to_string(*n) + " has no area");
                if (r.x < 0 || r.y < 0 || r.right() > 640 || r.bottom() > 390)
                    warn(ln, "hot spot " + std::to_string(*n) + " reaches outside 640 x 390 (the toolbar starts at y 390)");
            } else if (key == "MOUSE_CLICK_") {
                auto n = numberAfter(l, after);
                if (!n) {
                    fault(ln, "MOUSE_CLICK_ without a number");
                    continue;
                }
                s.clicks[*n] = num(ln, param(l, '=', '_', 3), "block number");
            } else if (key == "SOURCE_") {
                auto n = numberAfter(l, after);
                if (!n) {
                    fault(ln, "SOURCE_ without a number");
                    continue;
                }
                std::string name = trim(param(l, '=', ',', 1));
                if (name.empty() || name[0] != '\\') fault(ln, "source name \"" + name + "\" does not begin with \"\\\"");
                if (name.empty() || name.back() != '.') fault(ln, "source name \"" + name + "\" does not end in \".\"");
                if (std::count(name.begin(), name.end(), '\\') > 1)
                    fault(ln, "source name \"" + name + "\" names a sub-folder");
                s.sources[*n] = name;
            } else if (key == "MPLY=") {
                s.hasMultiplier = true;
                std::string v = trim(param(l, '=', ',', 1));
                if (!numberText(v)) fault(ln, "multiplier \"" + v + "\" is not a number");
            } else if (key == "ANIM_SCRIPT_") {
                auto n = numberAfter(l, after);
                if (!n) {
                    fault(ln, "ANIM_SCRIPT_ without a number");
                    continue;
                }
                if (inBlock) fault(ln, "a block starts inside block " + std::to_string(block));
                std::string end = "END_SCRIPT_" + std::to_string(*n);
                std::size_t j = index + 1;
                while (j < lines.size() && lines[j] != end) ++j;
                if (j >= lines.size()) {
                    fault(ln, "block " + std::to_string(*n) + " has no line that is exactly \"" + end +
                                  "\"; it swallows the rest of the file");
                    s.blockLines[*n] = 0;
                    consumed = lines.size() - index - 1;
                } else {
                    if (s.blockLines.count(*n)) fault(ln, "block " + std::to_string(*n) + " is defined twice");
                    s.blockLines[*n] = static_cast<int>(j - index - 1);
                    consumed = j - index;
                    // Play the block once to learn what it shows.
                    Runner sub{s, lines, surface, open, *n};
                    for (std::size_t k2 = index + 1; k2 < j; ++k2) sub.run(k2, true);
                }
            } else if (key == "PLAY_SND=") {
                std::string name = trim(param(l, '=', ',', 1));
                s.sounds.push_back(name);
                if (name.empty() || name[0] != '\\') fault(ln, "sound name \"" + name + "\" does not begin with \"\\\"");
                if (std::count(name.begin(), name.end(), '\\') > 1)
                    fault(ln, "sound name \"" + name + "\" names a sub-folder (the copy goes to the top folder)");
                if (name.size() < 4 || name.substr(name.size() - 4) != ".WAV")
                    fault(ln, "sound name \"" + name + "\" does not end in \".WAV\", so its copy is never deleted");
            } else if (key == "ANIM_DEST=") {
                surface.x = num(ln, param(l, '=', ',', 1), "x");
                surface.y = num(ln, param(l, '=', ',', 2), "y");
            } else if (key == "ANIM_SIZE=") {
                surface.w = num(ln, param(l, '=', ',', 1), "width");
                surface.h = num(ln, param(l, '=', ',', 2), "height");
            } else if (key == "OPEN:") {
                open = num(ln, param(l, ':', ',', 1), "source number");
                if (!s.sources.count(open)) fault(ln, "opens source " + std::to_string(open) + ", which no SOURCE_ line defines");
            } else if (key == "SHOW:" || key == "NEW_BG:") {
                bool bg = key == "NEW_BG:";
                int f = num(ln, param(l, ':', ',', bg ? 1 : 2), "frame");
                if (!bg) num(ln, param(l, ':', ',', 3), "frame interval");
                if (f < 1) fault(ln, "frame " + std::to_string(f) + " (frames count from 1)");
                if (!open) fault(ln, "shows a frame while no source is open");
                if (surface.w <= 0 || surface.h <= 0) fault(ln, "shows a frame before ANIM_SIZE= gives the surface a size");
                if (surface.x < 0 || surface.y < 0 || surface.right() > 640 || surface.bottom() > 390)
                    warn(ln, "the surface reaches outside 640 x 390 (the toolbar starts at y 390)");
                s.shows.push_back({block, open, f, surface, bg, ln});
            } else if (key == "CLOSE:") {
                open = 0;
            } else if (key == "DIS_SPOT_") {
                std::size_t p = l.find("POT_");
                auto n = numberAfter(l, p + 4);
                if (!n) fault(ln, "DIS_SPOT_ without a number");
                else s.disabled.push_back(*n);
            }
        }
        if (found > 1) fault(ln, "the line holds more than one keyword; every one of them would run");
        return consumed;
    }
};

double leadingNumber(const std::string& s, bool& ok) {
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    std::size_t start = i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    bool digits = false;
    while (i < s.size() && (std::isdigit(static_cast<unsigned char>(s[i])) || s[i] == '.')) {
        digits = digits || s[i] != '.';
        ++i;
    }
    ok = digits;
    return digits ? std::atof(s.substr(start, i - start).c_str()) : 0;
}

}  // namespace

PavilionScript parsePavilionScript(std::string_view text) {
    PavilionScript s;
    std::vector<std::string> lines;
    for (auto& l : splitLines(text)) lines.push_back(toUpper(l));
    Runner r{s, lines, {}, 0, 0};
    for (std::size_t i = 0; i < lines.size(); ++i) i += r.run(i, false);
    if (!s.hasMultiplier) s.warnings.push_back("no MPLY= line: no frame is held");
    for (auto& [spot, block] : s.clicks) {
        if (!s.spots.count(spot)) s.faults.push_back("MOUSE_CLICK_" + std::to_string(spot) + " names no hot spot");
        if (!s.blockLines.count(block))
            s.faults.push_back("hot spot " + std::to_string(spot) + " plays block " + std::to_string(block) +
                               ", which is not defined");
    }
    for (auto& [spot, rect] : s.spots)
        if (!s.clicks.count(spot)) s.warnings.push_back("hot spot " + std::to_string(spot) + " plays nothing");
    return s;
}

int SceneScript::maxFrame() const {
    int m = backgroundFrame;
    for (auto& st : steps) m = std::max(m, st.frame);
    return m;
}

SceneScript parseSceneScript(std::string_view text) {
    SceneScript sc;
    FieldReader r(text);
    std::vector<Field> f;
    for (int i = 0; i < 6; ++i) {
        if (r.eof()) {
            sc.faults.push_back("the file ends before its six fields");
            return sc;
        }
        f.push_back(r.field());
    }
    sc.name = f[0].text;
    int v[5] = {};
    const char* what[5] = {"left", "top", "width", "height", "background frame"};
    for (int i = 0; i < 5; ++i) {
        auto n = numberText(f[static_cast<std::size_t>(i) + 1].raw);
        if (!n || f[static_cast<std::size_t>(i) + 1].quoted) {
            sc.faults.push_back(std::string("field ") + std::to_string(i + 2) + " (" + what[i] + ") \"" +
                                f[static_cast<std::size_t>(i) + 1].raw + "\" is not a number");
            continue;
        }
        v[i] = static_cast<int>(std::lround(std::atof(n->c_str())));
    }
    sc.rect = {v[0], v[1], v[2], v[3]};
    sc.backgroundFrame = v[4];
    if (sc.rect.w <= 0 || sc.rect.h <= 0) sc.faults.push_back("the video rectangle has no area");
    if (sc.rect.x < 0 || sc.rect.y < 0 || sc.rect.right() > 640 || sc.rect.bottom() > 480)
        sc.faults.push_back("the video rectangle reaches outside the 640 x 480 room");
    if (v[4] < 0 || v[4] > 255) sc.faults.push_back("background frame " + std::to_string(v[4]) + " is outside 0..255");
    while (!r.eof()) {
        int ln = r.lineNo();
        std::string l = r.line();
        auto x = l.find('x');
        if (x == std::string::npos) {
            sc.faults.push_back("line " + std::to_string(ln) + ": step \"" + l + "\" has no \"x\"");
            continue;
        }
        bool ok1 = false, ok2 = false;
        double fr = leadingNumber(l.substr(0, x), ok1);
        double du = leadingNumber(l.substr(x + 1), ok2);
        SceneStep st{static_cast<int>(std::nearbyint(fr)), static_cast<int>(std::nearbyint(du))};
        if (!ok1 || st.frame < 1 || st.frame > 255)
            sc.faults.push_back("line " + std::to_string(ln) + ": frame of \"" + l + "\" is not in 1..255");
        if (!ok2 || st.duration < 0 || st.duration > 32767)
            sc.faults.push_back("line " + std::to_string(ln) + ": duration of \"" + l + "\" is not in 0..32767");
        sc.steps.push_back(st);
    }
    if (sc.steps.empty()) sc.faults.push_back("the script has no step line");
    if (sc.steps.size() > 255) sc.faults.push_back("the script has more than 255 step lines");
    return sc;
}

}  // namespace mkdata
