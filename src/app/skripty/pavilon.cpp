/*
 * Turns the text of an animation script into commands with their fields already read.
 * precti_skript splits the text and hands each line to precti_radek, which upper-cases it, looks
 * for the keywords and has cti fill one Prikaz for each one found until a command fails. A field
 * that does not read throws Selhani, which precti_radek catches and stores in that command, so the
 * following lines are still read. Skript::blok works afterwards on the finished lines and pairs a
 * block's start with its end line.
 */
#include "app/skripty/pavilon.h"

#include "platform/files/seqfile.h"
#include "platform/runtime/runtime_error.h"
#include "platform/runtime/text.h"

namespace zoo {

namespace text = platform::text;
namespace err = platform::err;

// Field 2 of "HOT_SPOT_3=10,20" after "=" is "20". Only the first occurrence of the leading sign
// counts; later ones stay part of the fields.
std::string zjisti_parametr(std::string_view retezec, std::string_view znak_pred_parametry,
                            std::string_view oddelovac_parametru, int cislo_parametru) {
    if (cislo_parametru < 1) return "";
    std::string_view zbytek = retezec;
    if (!znak_pred_parametry.empty()) {
        const std::size_t p = retezec.find(znak_pred_parametry);
        if (p != std::string_view::npos) zbytek = retezec.substr(p + znak_pred_parametry.size());
    }
    // An empty separator would be found at position 0 without moving on, so the whole rest counts
    // as the one field.
    if (oddelovac_parametru.empty()) return cislo_parametru == 1 ? std::string(zbytek) : "";
    for (int n = 1;; ++n) {
        const std::size_t p = zbytek.find(oddelovac_parametru);
        // This test comes before the one for a missing separator because the last field has none
        // behind it: in "10,20" field 2 is returned here, while field 3 ends on the next line as
        // empty.
        if (n == cislo_parametru) return std::string(p == std::string_view::npos ? zbytek : zbytek.substr(0, p));
        if (p == std::string_view::npos) return "";
        zbytek.remove_prefix(p + oddelovac_parametru.size());
    }
}

namespace skripty {

namespace {

// A field that does not read: the command and the rest of its line are lost.
struct Selhani {
    Chyba chyba;
};

// As this never returns, callers may use the checked value straight after it without an else
// branch.
[[noreturn]] void chyba(int cislo, std::string co) { throw Selhani{{cislo, std::move(co)}}; }

// A numeric field: all of it (blanks aside) must read as a number.
double cislo(const std::string& pole, const char* jmeno) {
    const auto t = platform::files::numberText(pole);
    if (!t) chyba(err::TypeMismatch, std::string(jmeno) + " \"" + pole + "\" is not a number");
    return text::Val(*t);
}

// A whole-number field, rounded as the classic integer conversion rounds, within lo..hi.
int cele(const std::string& pole, const char* jmeno, int lo = -32768, int hi = 32767) {
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. The range is tested after
    // rounding, so 32767.4 passes and 32767.5 fails, and before the cast, which is undefined for a
    // value that int cannot hold.
    const double v = text::roundHalfEven(cislo(pole, jmeno));
    if (v < lo || v > hi) chyba(err::Overflow, std::string(jmeno) + " " + pole + " is out of range");
    return static_cast<int>(v);
}

// The decimal number right after the first `klic` of the line (up to the first
// character that cannot continue it), as a number 0..32767.
int cislo_za(const std::string& radek, std::string_view klic) {
    // The line must contain klic, as p is used without a test; precti_radek calls cti only for a
    // keyword it has found.
    const std::size_t p = radek.find(klic);
    const double v = text::roundHalfEven(text::Val(std::string_view(radek).substr(p + klic.size())));
    if (v < 0 || v > 32767) chyba(err::Overflow, "the number after " + std::string(klic) + " is out of range");
    return static_cast<int>(v);
}

bool je_komentar(const std::string& radek) {
    // Only blanks are skipped, so a line with a tab before its ";" does not count as a comment.
    const std::size_t p = radek.find_first_not_of(' ');
    return p != std::string::npos && radek[p] == ';';
}

// The last component of a script's sound name, or "" when it may not be written
// into the installation directory: a name that climbs out of it or names a drive,
// the player list, the results file or a voice recording.
std::string bezpecne_jmeno(const std::string& jmeno) {
    // Either slash ends a folder, so "SOUNDS\A.WAV" is reduced to "A.WAV" before the remaining
    // tests.
    const std::size_t lomitko = jmeno.find_last_of("\\/");
    std::string posledni = lomitko == std::string::npos ? jmeno : jmeno.substr(lomitko + 1);
    if (posledni.empty() || posledni.find(':') != std::string::npos || posledni.find("..") != std::string::npos)
        return "";
    // The reserved names are compared in upper case, so that no spelling of them gets past.
    const std::string velke = text::UCase(posledni);
    if (velke == "DETI.DAT" || velke == "VYSLEDKY.DAT") return "";
    if (velke.size() >= 4 && velke.compare(velke.size() - 4, 4, ".ZVK") == 0) return "";
    return posledni;
}

// Reads the fields of one command; throws Selhani where the line fails.
void cti(Prikaz& p, const std::string& radek) {
    // Fields are counted from the first such sign in the line, not from the keyword, so commands
    // on one line that use the same sign read the same fields.
    auto pole = [&](const char* znak, int n, const char* oddelovac = ",") {
        return zjisti_parametr(radek, znak, oddelovac, n);
    };
    const std::string_view klic = klicove_slovo(p.klic);
    switch (p.klic) {
    case Klic::NumOfSources:  // read and not used
    case Klic::Close:
        break;
    case Klic::HotSpot:
        p.k = cislo_za(radek, klic);
        p.x = cele(pole("=", 1), "left");
        p.y = cele(pole("=", 2), "top");
        p.w = cele(pole("=", 3), "width", 0);
        p.h = cele(pole("=", 4), "height", 0);
        break;
    case Klic::MouseClick:
        p.k = cislo_za(radek, klic);
        if (p.k < 1) chyba(err::ControlArrayElementMissing, "no hot spot 0");
        // The tag is split at "_": "MOUSE_CLICK_2=A_B_5" gives the text "5" and block 5. A tag
        // that names no block leaves blok at -1 and is not an error.
        p.text = pole("=", 3, "_");
        p.blok = cislo_bloku(p.text);
        break;
    case Klic::Source:
        p.k = cislo_za(radek, klic);
        p.text = pole("=", 1);
        break;
    case Klic::Mply:
        p.nasobitel = cislo(pole("=", 1), "multiplier");
        break;
    case Klic::AnimScript:
        p.k = cislo_za(radek, klic);
        break;
    case Klic::PlaySnd:
        p.text = pole("=", 1);
        p.cil = bezpecne_jmeno(p.text);
        if (p.cil.empty()) chyba(err::PathFileAccess, "the sound \"" + p.text + "\" may not be copied");
        break;
    case Klic::AnimDest:
        p.x = cele(pole("=", 1), "left");
        p.y = cele(pole("=", 2), "top");
        break;
    case Klic::AnimSize:
        p.w = cele(pole("=", 1), "width", 0, kNejvetsiPlocha);
        p.h = cele(pole("=", 2), "height", 0, kNejvetsiPlocha);
        break;
    case Klic::Open:
        p.k = cele(pole(":", 1), "source");
        break;
    case Klic::Show:
        // Field 1 is left unread: "SHOW:1,4,100" gives frame 4 and an interval of 100.
        p.snimek = cele(pole(":", 2), "frame");
        p.interval = cele(pole(":", 3), "interval", 0, 65535);
        break;
    case Klic::NewBg:
        p.snimek = cele(pole(":", 1), "frame");
        break;
    case Klic::DisSpot:
        // "POT_" is the end of the keyword, so "DIS_SPOT_3" gives 3.
        p.k = cislo_za(radek, "POT_");
        if (p.k < 1) chyba(err::ControlArrayElementMissing, "no hot spot 0");
        break;
    }
}

}  // namespace

Radek precti_radek(std::string_view radek) {
    Radek r;
    r.text = text::UCase(radek);
    r.drzi = r.text.find("SHOW:") != std::string::npos && r.text.find(';') == std::string::npos;
    if (je_komentar(r.text)) {
        r.komentar = true;
        return r;
    }
    bool selhal = false;
    // The index is cast to Klic below, so the keyword table and the enum must keep the same order.
    for (std::size_t i = 0; i < std::size(kKlicovaSlova); ++i) {
        if (r.text.find(kKlicovaSlova[i]) == std::string::npos) continue;
        ++r.pocet_klicu;
        // Counting goes on after a failure while reading stops: three keywords of which the second
        // fails give pocet_klicu 3 and two commands.
        if (selhal) continue;
        // The command is added before its fields are read, so a failing one stays in the list to
        // carry its error.
        Prikaz& p = r.prikazy.emplace_back();
        p.klic = static_cast<Klic>(i);
        try {
            cti(p, r.text);
        } catch (Selhani& s) {
            p.chyba = std::move(s.chyba);
            selhal = true;
        }
    }
    return r;
}

int cislo_bloku(std::string_view tag) {
    // Without this test an empty tag would read as 0 and name block 0.
    if (tag.empty()) return -1;
    const long long n = text::roundToInteger(text::Val(tag));
    return n < 0 || n > 32767 ? -1 : static_cast<int>(n);
}

std::vector<std::string> radky_textu(std::string_view text) {
    std::vector<std::string> radky;
    std::string radek;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            radky.push_back(std::move(radek));
            // A moved-from string has no specified content, so it is emptied before the next line
            // is gathered.
            radek.clear();
            // CR LF is one line end, so its LF is skipped here; two such pairs in a row still give
            // an empty line between them.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            radek += c;
        }
    }
    if (!radek.empty()) radky.push_back(std::move(radek));
    return radky;
}

std::optional<Blok> Skript::blok(std::size_t i) const {
    if (i >= radky.size()) return std::nullopt;
    for (const Prikaz& p : radky[i].prikazy) {
        if (p.klic != Klic::AnimScript) continue;
        // The start line itself failed, so there is no block number to search an end for.
        if (p.chyba) return std::nullopt;
        Blok b;
        b.cislo = p.k;
        b.prvni = i + 1;
        // The end line must match in full, so "END_SCRIPT_05" or a trailing blank does not close
        // block 5.
        const std::string konec = "END_SCRIPT_" + std::to_string(p.k);
        std::size_t j = i + 1;
        while (j < radky.size() && radky[j].text != konec) ++j;
        b.ukoncen = j < radky.size();
        // With the start at index 4 and the end line at 8, prvni is 5, pocet 3 and dalsi 9.
        b.pocet = b.ukoncen ? j - b.prvni : 0;
        b.dalsi = b.ukoncen ? j + 1 : radky.size();
        return b;
    }
    return std::nullopt;
}

Skript precti_skript(std::string_view text) {
    Skript s;
    for (const std::string& r : radky_textu(text)) s.radky.push_back(precti_radek(r));
    return s;
}

}  // namespace skripty
}  // namespace zoo
