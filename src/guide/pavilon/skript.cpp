#include "guide/pavilon/skript.h"

#include <cmath>
#include <exception>

#include "app/spolecne.h"
#include "guide/pavilon/frm_animace.h"
#include "platform/files/atomic_file.h"
#include "platform/files/fileops.h"
#include "platform/files/seqfile.h"
#include "platform/gfx/gdi.h"
#include "platform/runtime/event_loop.h"
#include "platform/runtime/runtime_error.h"
#include "platform/runtime/text.h"
#include "platform/ui/input.h"
#include "platform/ui/screens.h"
#include "platform/media/media_player.h"

namespace zoo {

namespace ui = platform::ui;
namespace gdi = platform::gdi;
namespace text = platform::text;
using platform::RuntimeError;

namespace {

constexpr int kChybnaHodnota = 380;  // the classic "invalid property value"

[[noreturn]] void chyba(int cislo, const std::string& radek, const std::string& co) {
    throw RuntimeError(cislo, "script line \"" + radek + "\": " + co);
}

// A numeric field: all of it (blanks aside) must read as a number.
double cislo(const std::string& pole, const std::string& radek, const char* jmeno) {
    const auto t = platform::files::numberText(pole);
    if (!t) chyba(platform::err::TypeMismatch, radek, std::string(jmeno) + " \"" + pole + "\" is not a number");
    return text::Val(*t);
}

// A whole-number field, rounded as the classic integer conversion rounds, within lo..hi.
int cele(const std::string& pole, const std::string& radek, const char* jmeno, int lo = -32768, int hi = 32767) {
    const double v = text::roundHalfEven(cislo(pole, radek, jmeno));
    if (v < lo || v > hi) chyba(platform::err::Overflow, radek, std::string(jmeno) + " " + pole + " is out of range");
    return static_cast<int>(v);
}

// The decimal number right after the first `klic` of the line (up to the first
// character that cannot continue it), as a number 0..32767.
int cislo_za(const std::string& radek, std::string_view klic) {
    const std::size_t p = radek.find(klic);
    const double v = text::roundHalfEven(text::Val(std::string_view(radek).substr(p + klic.size())));
    if (v < 0 || v > 32767)
        chyba(platform::err::Overflow, radek, "the number after " + std::string(klic) + " is out of range");
    return static_cast<int>(v);
}

// The lines of a text file as Line Input reads them (CR LF, LF or CR ends a line;
// a final line end makes no extra line).
std::vector<std::string> radky_souboru(const std::string& soubor) {
    const std::string obsah = text::decodeFileText(
        platform::files::readWholeFile(platform::files::defaultResolver().resolveExisting(soubor)));
    std::vector<std::string> radky;
    std::string radek;
    for (std::size_t i = 0; i < obsah.size(); ++i) {
        const char c = obsah[i];
        if (c == '\r' || c == '\n') {
            radky.push_back(std::move(radek));
            radek.clear();
            if (c == '\r' && i + 1 < obsah.size() && obsah[i + 1] == '\n') ++i;
        } else {
            radek += c;
        }
    }
    if (!radek.empty()) radky.push_back(std::move(radek));
    return radky;
}

bool je_komentar(const std::string& radek) {
    const std::size_t p = radek.find_first_not_of(' ');
    return p != std::string::npos && radek[p] == ';';
}

// The last component of a script's sound name, or "" when it may not be written
// into the installation directory: a name that climbs out of it or names a drive,
// the player list, the results file or a voice recording.
std::string bezpecne_jmeno(const std::string& jmeno) {
    const std::size_t lomitko = jmeno.find_last_of("\\/");
    std::string posledni = lomitko == std::string::npos ? jmeno : jmeno.substr(lomitko + 1);
    if (posledni.empty() || posledni.find(':') != std::string::npos || posledni.find("..") != std::string::npos)
        return "";
    const std::string velke = text::UCase(posledni);
    if (velke == "DETI.DAT" || velke == "VYSLEDKY.DAT") return "";
    if (velke.size() >= 4 && velke.compare(velke.size() - 4, 4, ".ZVK") == 0) return "";
    return posledni;
}


}  // namespace

std::string zjisti_parametr(std::string_view retezec, std::string_view znak_pred_parametry,
                            std::string_view oddelovac_parametru, int cislo_parametru) {
    if (cislo_parametru < 1) return "";
    std::string_view zbytek = retezec;
    if (!znak_pred_parametry.empty()) {
        const std::size_t p = retezec.find(znak_pred_parametry);
        if (p != std::string_view::npos) zbytek = retezec.substr(p + znak_pred_parametry.size());
    }
    if (oddelovac_parametru.empty()) return cislo_parametru == 1 ? std::string(zbytek) : "";
    for (int n = 1;; ++n) {
        const std::size_t p = zbytek.find(oddelovac_parametru);
        if (n == cislo_parametru) return std::string(p == std::string_view::npos ? zbytek : zbytek.substr(0, p));
        if (p == std::string_view::npos) return "";
        zbytek.remove_prefix(p + oddelovac_parametru.size());
    }
}

void animacni_skript::nacti_data_animaci(const std::string& soubor) {
    std::vector<std::string> radky;
    try {
        radky = radky_souboru(soubor);
    } catch (const RuntimeError&) {
        return;  // no script: a pavilion without hot spots
    }
    soubor_ = &radky;
    dalsi_radek_ = 0;
    struct Zavri {
        animacni_skript& s;
        ~Zavri() { s.soubor_ = nullptr; }
    } zavri{*this};
    while (dalsi_radek_ < radky.size()) {
        const std::string radek = radky[dalsi_radek_++];
        try {
            vylusti_prikaz(radek);
        } catch (const std::exception&) {
            // a failing line is skipped, as it is while playing
        }
        if (!f_.isLoaded()) return;
    }
}

void animacni_skript::vylusti_prikaz(const std::string& prikaz) {
    const std::string radek = text::UCase(prikaz);
    if (je_komentar(radek)) return;
    for (std::string_view klic : kKlicovaSlova)
        if (radek.find(klic) != std::string::npos) this->prikaz(klic, radek);
}

void animacni_skript::prikaz(std::string_view klic, const std::string& radek) {
    auto pole = [&](const char* znak, int n, const char* oddelovac = ",") {
        return zjisti_parametr(radek, znak, oddelovac, n);
    };
    if (klic == "NUM_OF_SOURCES") {
        // read and not used
    } else if (klic == "HOT_SPOT_") {
        const int k = cislo_za(radek, klic);
        const int left = cele(pole("=", 1), radek, "left");
        const int top = cele(pole("=", 2), radek, "top");
        const int width = cele(pole("=", 3), radek, "width", 0);
        const int height = cele(pole("=", 4), radek, "height", 0);
        ui::Label& h = f_.hot_spot.load(k);  // 360 for spot 0 or one made twice
        h.Move(left, top, width, height);
        h.setVisible(true);
    } else if (klic == "MOUSE_CLICK_") {
        const int k = cislo_za(radek, klic);
        if (k < 1) chyba(platform::err::ControlArrayElementMissing, radek, "no hot spot 0");
        f_.hot_spot(k).setTag(pole("=", 3, "_"));
    } else if (klic == "SOURCE_") {
        const int k = cislo_za(radek, klic);
        zdroje[k] = cesta_dat + aktualni_pavilon + pole("=", 1) + barevny_rezim;
    } else if (klic == "MPLY=") {
        nasobitel = cislo(pole("=", 1), radek, "multiplier");
    } else if (klic == "ANIM_SCRIPT_") {
        nacti_blok(radek);
    } else if (klic == "PLAY_SND=") {
        prehraj_zvuk(radek);
    } else if (klic == "ANIM_DEST=") {
        const int x = cele(pole("=", 1), radek, "left");
        const int y = cele(pole("=", 2), radek, "top");
        f_.overlay.Move(x, y);
    } else if (klic == "ANIM_SIZE=") {
        const int w = cele(pole("=", 1), radek, "width", 0, kNejvetsiPlocha);
        const int h = cele(pole("=", 2), radek, "height", 0, kNejvetsiPlocha);
        f_.okynko_animace.Move(f_.okynko_animace.Left(), f_.okynko_animace.Top(), w, h);
        f_.overlay.Move(f_.overlay.Left(), f_.overlay.Top(), w, h);
    } else if (klic == "OPEN:") {
        auto& z = f_.zdroj_animace(0);
        z.setTag("NOT INIT");
        z.setDeviceType("AVIVideo");
        z.setTimeFormat(platform::media::kTimeFormatFrames);
        const int k = cele(pole(":", 1), radek, "source");
        // A source no line defined opens nothing: the frames after it show nothing.
        auto it = zdroje.find(k);
        z.setFileName(it == zdroje.end() ? std::string() : it->second);
        z.setNotify(true);
        z.setWait(true);
        z.setCommand("Open");
        z.window(f_.overlay);
        z.putDestination();
        platform::DoEvents();
    } else if (klic == "SHOW:") {
        const int snimek = cele(pole(":", 2), radek, "frame");
        const int t = cele(pole(":", 3), radek, "interval", 0, 65535);
        f_.timer_ani.setInterval(t);
        auto& z = f_.zdroj_animace(0);
        z.setFrom(snimek - 1);
        z.setTo(snimek - 1);
        z.setCommand("Play");
        if (z.Tag() == "NOT INIT") {
            z.update(f_.overlay.hDC());
            f_.overlay.Refresh();
            z.setTag("");
            auto& zvuk = sdileny_prehravac();
            zvuk.setNotify(true);
            zvuk.setCommand("Play");
        }
        if (!f_.overlay.Visible()) {
            // Shown now from its image, which holds this frame: the next line's frame may
            // follow before the loop turns, and must not be painted over by this repaint.
            f_.overlay.setVisible(true);
            f_.overlay.paintPending();
        }
    } else if (klic == "NEW_BG:") {
        const int snimek = cele(pole(":", 1), radek, "frame");
        auto& z = f_.zdroj_animace(0);
        z.window(f_.okynko_animace);
        z.putDestination();
        z.setFrom(snimek - 1);
        z.setTo(snimek - 1);
        z.setCommand("Play");
        z.update(f_.okynko_animace.hDC());
        f_.okynko_animace.Refresh();
        // Burnt into the screen's own picture: it stays when the surface hides.
        f_.setAutoRedraw(true);
        gdi::BitBlt(f_.hDC(), f_.overlay.Left(), f_.overlay.Top(), f_.overlay.Width(), f_.overlay.Height(),
                    f_.okynko_animace.hDC(), 0, 0, gdi::SRCCOPY);
        f_.setAutoRedraw(false);
        z.window(f_.overlay);
        z.putDestination();
        z.setTag("NOT INIT");
    } else if (klic == "CLOSE:") {
        f_.overlay.setVisible(false);
        auto& z = f_.zdroj_animace(0);
        z.setCommand("Close");
        z.setTag("NOT INIT");
    } else if (klic == "DIS_SPOT_") {
        const int k = cislo_za(radek, "POT_");
        if (k < 1) chyba(platform::err::ControlArrayElementMissing, radek, "no hot spot 0");
        f_.hot_spot(k).setEnabled(false);
    }
}

void animacni_skript::nacti_blok(const std::string& radek) {
    const int n = cislo_za(radek, "ANIM_SCRIPT_");
    if (!soubor_) chyba(platform::err::BadFileNameOrNumber, radek, "a block is read only while the script loads");
    std::vector<std::string>& blok = bloky[n];
    blok.clear();
    const std::string konec = "END_SCRIPT_" + std::to_string(n);
    std::vector<std::string> radky;
    while (dalsi_radek_ < soubor_->size()) {
        std::string r = text::UCase((*soubor_)[dalsi_radek_++]);
        if (r == konec) {
            blok = std::move(radky);
            return;
        }
        radky.push_back(std::move(r));
    }
    // No END line: the block took in the rest of the file and plays nothing.
}

void animacni_skript::prehraj_zvuk(const std::string& radek) {
    const std::string jmeno = zjisti_parametr(radek, "=", ",", 1);
    const std::string cil_jmeno = bezpecne_jmeno(jmeno);
    if (cil_jmeno.empty())
        chyba(platform::err::PathFileAccess, radek, "the sound \"" + jmeno + "\" may not be copied");
    const std::string cil = cesta_hd + "\\" + cil_jmeno;
    platform::files::FileCopy(cesta_dat + aktualni_pavilon + jmeno, cil);
    platform::files::SetAttr(cil, platform::files::kAttrNormal);
    auto& p = sdileny_prehravac();
    p.setCommand("Close");
    p.setDeviceType("WaveAudio");
    p.setFileName(cil);
    p.setNotify(true);
    p.setWait(true);
    p.setShareable(false);
    p.setCommand("Open");
    platform::DoEvents();
}

void animacni_skript::pust_animaci(int cislo_animace) {
    hraje_ = true;
    chybne_radky_ = 0;
    struct Konec {
        animacni_skript& s;
        ~Konec() { s.hraje_ = false; }
    } konec{*this};
    ui::InputBlock blokace;  // input and cursor come back on every way out
    sdileny_prehravac().setCommand("Close");

    try {
        platform::files::Kill(cesta_hd + "\\*.WAV");
    } catch (const std::exception&) {
        // nothing copied yet
    }
    platform::DoEvents();
    if (!f_.isLoaded()) return;

    auto it = bloky.find(cislo_animace);
    if (it == bloky.end()) return;
    // A copy: a line may yield, and the block must not change under the loop.
    const std::vector<std::string> blok = it->second;
    for (const std::string& radek : blok) {
        const platform::TimeMs t0 = platform::timeGetTime();
        try {
            vylusti_prikaz(radek);
        } catch (const std::exception&) {
            ++chybne_radky_;
        }
        if (!f_.isLoaded()) return;
        if (radek.find("SHOW:") != std::string::npos && radek.find(';') == std::string::npos) {
            double m = std::floor(f_.timer_ani.Interval() * nasobitel);
            if (m > static_cast<double>(kNejdelsiDrzeni)) m = static_cast<double>(kNejdelsiDrzeni);
            if (m >= 1) platform::loop().waitUntil(t0 + static_cast<platform::TimeMs>(m));
            if (!f_.isLoaded()) return;
        }
    }
}

}  // namespace zoo
