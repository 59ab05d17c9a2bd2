#include "guide/pavilon/skript.h"

#include <cmath>
#include <exception>
#include <optional>

#include "app/spolecne.h"
#include "guide/pavilon/frm_animace.h"
#include "platform/files/atomic_file.h"
#include "platform/files/fileops.h"
#include "platform/gfx/gdi.h"
#include "platform/runtime/event_loop.h"
#include "platform/runtime/runtime_error.h"
#include "platform/runtime/text.h"
#include "platform/ui/input.h"
#include "platform/media/media_player.h"
#include "platform/ui/screens.h"

namespace zoo {

namespace ui = platform::ui;
namespace gdi = platform::gdi;
namespace text = platform::text;
using platform::RuntimeError;

namespace {

[[noreturn]] void chyba(int cislo, const std::string& radek, const std::string& co) {
    throw RuntimeError(cislo, "script line \"" + radek + "\": " + co);
}

// The script's text, decoded as the runtime reads a text file.
std::string text_souboru(const std::string& soubor) {
    return text::decodeFileText(
        platform::files::readWholeFile(platform::files::defaultResolver().resolveExisting(soubor)));
}

}  // namespace

void animacni_skript::nacti_data_animaci(const std::string& soubor) {
    std::string obsah;
    try {
        obsah = text_souboru(soubor);
    } catch (const RuntimeError&) {
        return;  // no script: a pavilion without hot spots
    }
    const skripty::Skript skript = skripty::precti_skript(obsah);
    skript_ = &skript;
    struct Zavri {
        animacni_skript& s;
        ~Zavri() { s.skript_ = nullptr; }
    } zavri{*this};
    for (radek_ = 0; radek_ < skript.radky.size(); radek_ = dalsi_radek_) {
        dalsi_radek_ = radek_ + 1;  // a block moves it past its END line
        try {
            proved(skript.radky[radek_]);
        } catch (const std::exception&) {
            // a failing line is skipped, as it is while playing
        }
        if (!f_.isLoaded()) return;
    }
}

void animacni_skript::vylusti_prikaz(const std::string& prikaz) { proved(skripty::precti_radek(prikaz)); }

void animacni_skript::proved(const skripty::Radek& radek) {
    for (const skripty::Prikaz& p : radek.prikazy) prikaz(p, radek.text);
}

void animacni_skript::prikaz(const skripty::Prikaz& p, const std::string& radek) {
    using skripty::Klic;
    // The player is prepared before its source number is read.
    if (p.klic == Klic::Open) {
        auto& z = f_.zdroj_animace(0);
        z.setTag("NOT INIT");
        z.setDeviceType("AVIVideo");
        z.setTimeFormat(platform::media::kTimeFormatFrames);
    }
    if (p.chyba) chyba(p.chyba->cislo, radek, p.chyba->zprava);
    switch (p.klic) {
    case Klic::NumOfSources:  // read and not used
        break;
    case Klic::HotSpot: {
        ui::Label& h = f_.hot_spot.load(p.k);  // 360 for spot 0 or one made twice
        h.Move(p.x, p.y, p.w, p.h);
        h.setVisible(true);
        break;
    }
    case Klic::MouseClick:
        f_.hot_spot(p.k).setTag(p.text);
        break;
    case Klic::Source:
        zdroje[p.k] = cesta_dat + aktualni_pavilon + p.text + barevny_rezim;
        break;
    case Klic::Mply:
        nasobitel = p.nasobitel;
        break;
    case Klic::AnimScript:
        if (!skript_) chyba(platform::err::BadFileNameOrNumber, radek, "a block is read only while the script loads");
        nacti_blok(p.k);
        break;
    case Klic::PlaySnd:
        prehraj_zvuk(p);
        break;
    case Klic::AnimDest:
        f_.overlay.Move(p.x, p.y);
        break;
    case Klic::AnimSize:
        f_.okynko_animace.Move(f_.okynko_animace.Left(), f_.okynko_animace.Top(), p.w, p.h);
        f_.overlay.Move(f_.overlay.Left(), f_.overlay.Top(), p.w, p.h);
        break;
    case Klic::Open: {
        auto& z = f_.zdroj_animace(0);
        // A source no line defined opens nothing: the frames after it show nothing.
        auto it = zdroje.find(p.k);
        z.setFileName(it == zdroje.end() ? std::string() : it->second);
        z.setNotify(true);
        z.setWait(true);
        z.setCommand("Open");
        z.window(f_.overlay);
        z.putDestination();
        platform::DoEvents();
        break;
    }
    case Klic::Show: {
        f_.timer_ani.setInterval(p.interval);
        auto& z = f_.zdroj_animace(0);
        z.setFrom(p.snimek - 1);
        z.setTo(p.snimek - 1);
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
        break;
    }
    case Klic::NewBg: {
        auto& z = f_.zdroj_animace(0);
        z.window(f_.okynko_animace);
        z.putDestination();
        z.setFrom(p.snimek - 1);
        z.setTo(p.snimek - 1);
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
        break;
    }
    case Klic::Close: {
        f_.overlay.setVisible(false);
        auto& z = f_.zdroj_animace(0);
        z.setCommand("Close");
        z.setTag("NOT INIT");
        break;
    }
    case Klic::DisSpot:
        f_.hot_spot(p.k).setEnabled(false);
        break;
    }
}

void animacni_skript::nacti_blok(int cislo) {
    std::vector<std::string>& blok = bloky[cislo];
    blok.clear();
    const std::optional<skripty::Blok> b = skript_->blok(radek_);
    if (!b) return;
    // Without its END line the block took in the rest of the file and plays nothing.
    for (std::size_t i = b->prvni; i < b->prvni + b->pocet; ++i) blok.push_back(skript_->radky[i].text);
    dalsi_radek_ = b->dalsi;
}

void animacni_skript::prehraj_zvuk(const skripty::Prikaz& z) {
    const std::string cil = cesta_hd + "\\" + z.cil;
    platform::files::FileCopy(cesta_dat + aktualni_pavilon + z.text, cil);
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
    for (const std::string& text : blok) {
        const skripty::Radek radek = skripty::precti_radek(text);
        const platform::TimeMs t0 = platform::timeGetTime();
        try {
            proved(radek);
        } catch (const std::exception&) {
            ++chybne_radky_;
        }
        if (!f_.isLoaded()) return;
        if (radek.drzi) {
            double m = std::floor(f_.timer_ani.Interval() * nasobitel);
            if (m > static_cast<double>(kNejdelsiDrzeni)) m = static_cast<double>(kNejdelsiDrzeni);
            if (m >= 1) platform::loop().waitUntil(t0 + static_cast<platform::TimeMs>(m));
            if (!f_.isLoaded()) return;
        }
    }
}

}  // namespace zoo
