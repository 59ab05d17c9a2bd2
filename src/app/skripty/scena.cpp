/*
 * Reads a scene from its text: six header fields, then one step per line, written as a frame, an
 * "x" and a duration. precti_scenu moves a single position through the text, first by fields and
 * then by lines, and asks Radky for the line number before each read so that an error can name it.
 * A bad value adds an error and reading goes on; only a text that ends within the header stops it
 * early. Errors that belong to no single line carry 0.
 */
#include "app/skripty/scena.h"

#include <optional>

#include "platform/files/seqfile.h"
#include "platform/runtime/text.h"

namespace zoo::skripty {

namespace text = platform::text;

namespace {

// The line (from 1) a position of the text lies on, counted on as the reading moves.
class Radky {
public:
    explicit Radky(std::string_view t) : t_(t) {}
    int na(std::size_t pos) {
        for (; i_ < pos && i_ < t_.size(); ++i_) {
            if (t_[i_] == '\n' || (t_[i_] == '\r' && (i_ + 1 >= t_.size() || t_[i_ + 1] != '\n'))) ++radek_;
        }
        return radek_;
    }

private:
    std::string_view t_;
    std::size_t i_ = 0;
    int radek_ = 1;
};

// Where the next field starts: past the blanks Input # skips.
std::size_t zacatek_pole(std::string_view t, std::size_t pos) {
    while (pos < t.size() && (t[pos] == ' ' || t[pos] == '\t')) ++pos;
    return pos;
}

// A number field read into a whole-number variable: rounded half to even, within lo..hi.
std::optional<int> cele(const std::string& pole, int lo, int hi) {
    const auto n = platform::files::numberText(pole);
    if (!n) return std::nullopt;
    const double v = text::roundHalfEven(text::Val(*n));
    // Written as a negation so that a value that is not a number, for which both comparisons are
    // false, is refused too.
    if (!(v >= lo && v <= hi)) return std::nullopt;
    return static_cast<int>(v);
}

// Whether a step's part starts with a number (blanks aside), as its reading needs.
bool zacina_cislem(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    if (i < s.size() && s[i] == '.') ++i;
    return i < s.size() && s[i] >= '0' && s[i] <= '9';
}

// The number a step's part starts with, taken to the nearest whole number, within lo..hi.
std::optional<int> cislo_kroku(std::string_view s, int lo, int hi) {
    // Val gives 0 for text without a number, and 0 is a valid duration, so the start is checked
    // first. What follows the number is ignored, unlike in cele.
    if (!zacina_cislem(s)) return std::nullopt;
    const double v = text::roundHalfEven(text::Val(s));
    if (!(v >= lo && v <= hi)) return std::nullopt;
    return static_cast<int>(v);
}

}  // namespace

PrectenaScena precti_scenu(std::string_view t) {
    PrectenaScena v;
    Scena& s = v.scena;
    Radky radky(t);
    std::size_t pos = 0;

    struct Pole {
        const char* co;
        int lo, hi;
        int* cil;
    };
    // A null target marks the field kept as text; the others are stored through pointers into the
    // result.
    const Pole pole[] = {
        {"scene name", 0, 0, nullptr},
        {"left", -32768, 32767, &s.left},
        {"top", -32768, 32767, &s.top},
        {"width", -32768, 32767, &s.width},
        {"height", -32768, 32767, &s.height},
        {"background frame", 0, 255, &s.pozadi},
    };
    for (int i = 0; i < 6; ++i) {
        const Pole& p = pole[i];
        const std::string nazev = "field " + std::to_string(i + 1) + " (" + p.co + ")";
        // Taken before readField moves pos, and past the blanks, so the error names the line the
        // field starts on.
        const int radek = radky.na(zacatek_pole(t, pos));
        const std::optional<std::string> f = platform::files::readField(t, pos);
        if (!f) {
            v.chyby.push_back({0, "the file ends before " + nazev});
            return v;
        }
        if (!p.cil) {
            s.jmeno = *f;
        } else if (const auto n = cele(*f, p.lo, p.hi)) {
            *p.cil = *n;
        } else {
            v.chyby.push_back({radek, nazev + " \"" + *f + "\" is not a whole number in " + std::to_string(p.lo) +
                                          ".." + std::to_string(p.hi)});
        }
    }

    int pocet = 0;
    for (;;) {
        const int radek = radky.na(pos);
        const std::optional<std::string> l = platform::files::readLine(t, pos);
        if (!l) break;
        // Lines that fail count as well, so the limit of 255 applies to the lines, not to the
        // steps kept.
        ++pocet;
        const std::size_t x = l->find('x');
        if (x == std::string::npos) {
            v.chyby.push_back({radek, "step \"" + *l + "\" has no \"x\""});
            continue;
        }
        // "12x500" gives frame 12 for 500 ms. Both halves are read before either is judged, so
        // "0x70000" reports two errors and adds no step.
        const auto snimek = cislo_kroku(std::string_view(*l).substr(0, x), 1, 255);
        const auto trvani = cislo_kroku(std::string_view(*l).substr(x + 1), 0, 32767);
        if (!snimek) v.chyby.push_back({radek, "the frame of step \"" + *l + "\" is not in 1..255"});
        if (!trvani) v.chyby.push_back({radek, "the duration of step \"" + *l + "\" is not in 0..32767 ms"});
        if (snimek && trvani) s.kroky.push_back({*snimek, *trvani});
    }
    if (pocet == 0) v.chyby.push_back({0, "the script has no step line"});
    if (pocet > 255) v.chyby.push_back({0, "the script has more than 255 step lines"});
    return v;
}

}  // namespace zoo::skripty
