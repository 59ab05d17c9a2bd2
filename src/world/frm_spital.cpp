/*
 * Shows one hospital room at a time, cures an animal by playing its scripted scene and keeps the
 * rabbit in front of the room between scenes. Form_Activate is the hub: the word in
 * posledni_prikaz selects the next room, a cure or a plain return. vyhod_zvirata composes the room
 * whose number the form's tag holds, and two methods dissolve the rabbit in and out of it.
 * play_video runs a scene to its end inside the call, and po_scene then chooses the next state.
 * nove_pozadi is work space shared by the composing, dissolving and scene code, so these must not
 * overlap.
 */
#include "world/frm_spital.h"

#include <cmath>
#include <optional>
#include <vector>

#include "app/kresleni.h"
#include "app/skripty/scena.h"
#include "app/spolecne.h"
#include "app/tabulky/spital.h"
#include "app/vysledky.h"
#include "app/zavolej_kralika.h"
#include "platform/files/atomic_file.h"
#include "platform/files/fileops.h"
#include "platform/gfx/gdi.h"
#include "platform/runtime/event_loop.h"
#include "platform/runtime/text.h"
#include "platform/ui/cursors.h"
#include "platform/ui/desktop.h"
#include "platform/ui/handler.h"
#include "platform/ui/input.h"
#include "platform/ui/layout.h"
#include "platform/ui/message_box.h"
#include "platform/ui/screens.h"

namespace zoo {

namespace ui = platform::ui;
namespace gdi = platform::gdi;
namespace txt = platform::text;
using tabulky::kKralikSpitalu;
using tabulky::kMistaDekujem;
using tabulky::kPacienti;
using tabulky::kPokojDekujem;

namespace {

ui::Layout rozvrzeni() {
    ui::Layout l = {
        ui::form().pointer(ui::gloveCursor()),
        ui::control("video").at(0, 0, 640, 480).border(0).autoRedraw().hidden(),
        ui::control("nove_pozadi").at(0, 0, 1, 1).border(0).autoRedraw().hidden(),
        ui::control("zdroj_kralika").at(0, 0, 1, 1).border(0).autoRedraw().autoSize().hidden(),
        ui::control("maskovany_kralik").at(kKralikSpitalu.x, kKralikSpitalu.y, 1, 1).border(0).hidden().pointer(
            ui::pointingHandCursor()),
        ui::control("timer_ani").disabled(),
    };
    for (int i = 0; i < static_cast<int>(kMistaDekujem.size()); ++i) {
        const tabulky::Obdelnik& r = kMistaDekujem[static_cast<std::size_t>(i)].r;
        l.push_back(ui::control("aktivni", i).at(r.x, r.y, r.w, r.h).transparent().caption("").disabled().pointer(
            ui::pointingHandCursor()));
    }
    return l;
}

std::string cislo(long long n) { return txt::Str(n); }

// The scene of a script file. A script that is missing or has any fault plays
// no scene (nor does a rectangle without area); whatever was read is not played.
std::optional<skripty::Scena> scena_ze_souboru(const std::string& soubor) {
    std::string obsah;
    try {
        obsah = txt::decodeFileText(
            platform::files::readWholeFile(platform::files::defaultResolver().resolveExisting(soubor)));
    } catch (const std::exception&) {
        return std::nullopt;
    }
    skripty::PrectenaScena p = skripty::precti_scenu(obsah);
    // play_video relies on this test: it reads kroky[0] and sizes the box without checking again.
    if (!p.ok() || p.scena.kroky.empty() || p.scena.width <= 0 || p.scena.height <= 0) return std::nullopt;
    return std::move(p.scena);
}

// Callers close the shared player first, since a sound that is still open may refuse to be
// deleted.
void smaz_zvuky() {
    try {
        platform::files::Kill(cesta_hd + "\\*.WAV");
    } catch (const std::exception&) {
        // nothing to delete, or a copy that cannot go: the next scene tries again
    }
}

}  // namespace

frm_spital::frm_spital() {
    ui::applyLayout(*this, rozvrzeni());
    maskovany_kralik.onClick = ui::forward(this, &frm_spital::maskovany_kralik_Click);
    maskovany_kralik.onMouseMove = ui::forward(this, &frm_spital::maskovany_kralik_MouseMove);
    aktivni.onClick = ui::forward(this, &frm_spital::aktivni_Click);
}

int frm_spital::pokoj() const { return static_cast<int>(txt::Val(Tag())); }

void frm_spital::Form_Load() {
    // A command left from an earlier visit must not start a cure or a room change at the first
    // activation.
    posledni_prikaz.clear();
    setWidth(640 * ui::Screen().TwipsPerPixelX());
    setHeight(480 * ui::Screen().TwipsPerPixelY());
    setLeft((ui::Screen().Width() - Width()) / 2);
    setTop((ui::Screen().Height() - Height()) / 2);
    if (vse_vyleceno()) {
        setTag(cislo(kPokojDekujem));
        for (int i = 0; i < static_cast<int>(kMistaDekujem.size()); ++i) aktivni(i).setEnabled(true);
    } else {
        setTag("1");
    }
    vyhod_zvirata();
    zdroj_kralika.setPicture(nacti_obrazek(cesta_dat + "\\INTRO\\SPITAL." + barevny_rezim));
}

// Composes the room off screen: the background goes into the hidden video box, each cured patient
// of this room is copied onto it at its bed, and the finished image becomes the form's picture. It
// must run again whenever the tag changes.
void frm_spital::vyhod_zvirata() {
    video.Move(0, 0, 640, 480);
    const int r = pokoj();
    if (r != kPokojDekujem)
        video.setPicture(nacti_obrazek(cesta_dat + "\\NEM" + cislo(r) + "\\POZADI." + barevny_rezim));
    else
        video.setPicture(nacti_obrazek(cesta_dat + "\\DEKUJEM\\POZADI." + barevny_rezim));
    nove_pozadi.setAutoSize(true);
    for (const tabulky::Pacient& p : kPacienti) {
        // A copy: the results store upper-cases its argument in place.
        std::string zvire(p.zvire);
        if (je_vylecene(zvire) && p.pokoj == r) {
            nove_pozadi.setPicture(nacti_obrazek(cesta_dat + std::string(p.obrazek) + barevny_rezim));
            gdi::BitBlt(video.hDC(), p.luzko.x, p.luzko.y, nove_pozadi.ScaleWidth(), nove_pozadi.ScaleHeight(),
                        nove_pozadi.hDC(), 0, 0, gdi::SRCCOPY);
        }
    }
    setPicture(video.Image());
    // AutoSize must be off again before other methods use this box, as they set its size with
    // Move.
    nove_pozadi.setAutoSize(false);
    nove_pozadi.setPicture(ui::Picture());
    video.setPicture(ui::Picture());
}

// Dissolves a part of nove_pozadi into maskovany_kralik: squares are copied in random order, each
// exactly once. The result is 1 in each case, also when an empty area or a square size below 1
// makes it return without copying.
int frm_spital::zrni(int vel_ctverce, int zdroj_x, int zdroj_y, int cil_x, int cil_y, int sirka, int vyska) {
    if (vel_ctverce < 1 || sirka < 1 || vyska < 1) return 1;
    zamichej();
    // A last column or row narrower than a square is copied as a part square.
    const int sloupcu = (sirka + vel_ctverce - 1) / vel_ctverce;
    // Rounded up: a height of 7 with squares of 2 gives 4 rows, and the last, at y = 6, is copied
    // 1 pixel high.
    const int radku = (vyska + vel_ctverce - 1) / vel_ctverce;
    const int n = sloupcu * radku;
    std::vector<bool> hotovo(static_cast<std::size_t>(n), false);
    const gdi::HDC cil = maskovany_kralik.hDC(), zdroj = nove_pozadi.hDC();
    for (int zbyva = n; zbyva > 0; --zbyva) {
        int k;
        do {
            // Draws again until it hits a square not yet copied. zbyva falls by one with each
            // copied square, so a free one exists whenever this loop runs.
            k = nahodne_cislo(0, n - 1);
        } while (hotovo[static_cast<std::size_t>(k)]);
        // With 51 columns, k = 120 gives row 2 and column 18, so squares of 2 start at x = 36, y =
        // 4.
        const int radek = k / sloupcu, sloupec = k - radek * sloupcu;
        const int x = sloupec * vel_ctverce, y = radek * vel_ctverce;
        gdi::BitBlt(cil, x + cil_x, y + cil_y, std::min(vel_ctverce, sirka - x), std::min(vel_ctverce, vyska - y),
                    zdroj, x + zdroj_x, y + zdroj_y, gdi::SRCCOPY);
        hotovo[static_cast<std::size_t>(k)] = true;
    }
    return 1;
}

void frm_spital::vymaskuj_kralika() {
    const int w = zdroj_kralika.ScaleWidth(), h = zdroj_kralika.ScaleHeight();
    maskovany_kralik.Move(kKralikSpitalu.x, kKralikSpitalu.y, w, h);
    nove_pozadi.Move(nove_pozadi.Left(), nove_pozadi.Top(), w, h);
    maskovany_kralik.setAutoRedraw(true);
    // The box shows exactly the background it covers...
    gdi::BitBlt(nove_pozadi.hDC(), 0, 0, w, h, hDC(), kKralikSpitalu.x, kKralikSpitalu.y, gdi::SRCCOPY);
    gdi::BitBlt(maskovany_kralik.hDC(), 0, 0, w, h, hDC(), kKralikSpitalu.x, kKralikSpitalu.y, gdi::SRCCOPY);
    // ...and the work picture holds it with the rabbit over it.
    pruhledne_vykresli(nove_pozadi, zdroj_kralika.getPicture().Handle(), 0, 0, kSvetlaMagenta);
    maskovany_kralik.setVisible(true);
    // Off before the dissolve, so that each square lands on the visible window as it is copied and
    // not in the stored picture.
    maskovany_kralik.setAutoRedraw(false);
    zrni(2, 0, 0, 0, 0, w, h);
    // The dissolve drew on the window alone; the box needs the finished picture as its own to
    // survive a repaint.
    maskovany_kralik.setPicture(nove_pozadi.Image());
}

// The reverse of vymaskuj_kralika: the bare background is dissolved over the rabbit. At the end
// the box looks like the form beneath it, so hiding it changes nothing on screen.
void frm_spital::odmaskuj_kralika() {
    const int w = zdroj_kralika.ScaleWidth(), h = zdroj_kralika.ScaleHeight();
    maskovany_kralik.Move(kKralikSpitalu.x, kKralikSpitalu.y, w, h);
    nove_pozadi.Move(nove_pozadi.Left(), nove_pozadi.Top(), w, h);
    // The screen's persistent picture has no rabbit: the box is a window of its own.
    setAutoRedraw(true);
    gdi::BitBlt(nove_pozadi.hDC(), 0, 0, w, h, hDC(), kKralikSpitalu.x, kKralikSpitalu.y, gdi::SRCCOPY);
    setAutoRedraw(false);
    maskovany_kralik.setAutoRedraw(false);
    zrni(2, 0, 0, 0, 0, w, h);
    maskovany_kralik.setVisible(false);
}

std::string frm_spital::slova_pro_kralika() const {
    std::string seznam;
    const int r = pokoj();
    if (r >= 1 && r <= tabulky::kPocetPokoju)
        for (int j = 1; j <= 5; ++j) {
            const tabulky::Pacient& p = tabulky::pacient(r, j);
            std::string z1(p.zvire), z2(p.zvire);
            const bool vylecene = je_vylecene(z1);
            const bool leky = ma_lek(z2);
            if (!vylecene && leky) seznam += std::string(p.slovo) + ",";
        }
    // Each word brings its own comma: two matching patients with the words A and B give
    // "DALPOKOJ,A,B,MAPA,NIC", none gives "DALPOKOJ,MAPA,NIC".
    return "DALPOKOJ," + seznam + "MAPA,NIC";
}

void frm_spital::maskovany_kralik_Click() {
    // A click that reaches a hidden or busy hospital (the guide already called).
    if (scena_hraje_ || !Visible()) return;
    zavolej_kralika(*this, false, slova_pro_kralika(), "ZPRAVA");
}

void frm_spital::maskovany_kralik_MouseMove(int, int, float, float) {
    if (maskovany_kralik.Tag() == "1") return;
    pust_zvuk(cesta_hd + "\\piskot.zvk");
    maskovany_kralik.setTag("1");
}

void frm_spital::Form_MouseMove(int, int, float, float) {
    if (maskovany_kralik.Tag() == "1") maskovany_kralik.setTag("0");
}

void frm_spital::aktivni_Click(int Index) {
    if (scena_hraje_ || Index < 0 || Index >= static_cast<int>(kMistaDekujem.size())) return;
    play_video(cesta_dat + std::string(kMistaDekujem[static_cast<std::size_t>(Index)].skript));
}

void frm_spital::Form_Activate() {
    platform::DoEvents();
    if (!isLoaded() || scena_hraje_) return;

    if (posledni_prikaz == "DALSI_POKOJ") {
        ui::Screen().setMousePointer(ui::kPointerHourglass);
        // The rabbit goes while the form still has the old room's picture, because the dissolve
        // takes its background from there.
        odmaskuj_kralika();
        posledni_prikaz.clear();
        int r = pokoj() + 1;
        if (r > tabulky::kPocetPokoju) r = 1;
        setTag(cislo(r));
        vyhod_zvirata();
        ui::Screen().setMousePointer(ui::kPointerDefault);
        vymaskuj_kralika();
        return;
    }
    for (const tabulky::Pacient& p : kPacienti) {
        if (posledni_prikaz != p.slovo) continue;
        // Cleared before the cure and its scene, so a later activation does not repeat them.
        posledni_prikaz.clear();
        std::string zvire(p.zvire);
        // Cured in the results store before its scene plays; a cure that could
        // not be stored plays no scene.
        if (vylec_zvire(zvire) == Zapis::Chyba_zapisu) {
            vymaskuj_kralika();
            ui::MsgBox("The result could not be saved in " + cesta_hd + "\\VYSLEDKY.DAT", ui::vbCritical | ui::vbOKOnly,
                       "Error");
            return;
        }
        odmaskuj_kralika();
        play_video(cesta_dat + std::string(p.skript));
        return;
    }
    if (pokoj() != kPokojDekujem) vymaskuj_kralika();
}

void frm_spital::Form_Unload() {
    animace.setCommand("Close");
    sdileny_prehravac().setCommand("Close");
    smaz_zvuky();
}

void frm_spital::play_video(const std::string& soubor) {
    if (scena_hraje_) return;
    scena_hraje_ = true;
    struct Konec {
        bool& b;
        ~Konec() { b = false; }
    } konec{scena_hraje_};
    auto drz = ui::ScreenRegistry::keepAlive(*this);

    animace.setCommand("Close");
    // Emptied so that po_scene, which compares this name, does not take the previous scene for the
    // current one when the script cannot be read.
    animace.setFileName("");
    sdileny_prehravac().setCommand("Close");
    smaz_zvuky();

    // The whole script is read before input goes off; one that cannot be read
    // plays no scene, and the hospital goes on to its next state.
    const std::optional<skripty::Scena> scena = scena_ze_souboru(soubor);
    if (scena) {
        ui::InputBlock blokace;
        video.Move(scena->left, scena->top, scena->width, scena->height);

        animace.setFileName(cesta_dat + scena->jmeno + "." + barevny_rezim);
        animace.setDeviceType("AVIVideo");
        animace.setTimeFormat(platform::media::kTimeFormatFrames);
        animace.setCommand("Open");
        animace.setNotify(false);
        animace.window(video);
        animace.putDestination();

        if (scena->pozadi != 0) {
            // That frame becomes part of the room's picture under the scene.
            nove_pozadi.Move(nove_pozadi.Left(), nove_pozadi.Top(), video.Width(), video.Height());
            // pozadi counts frames from 1, with 0 for none, and the player counts from 0: a value
            // of 12 captures frame 11.
            animace.setFrom(scena->pozadi - 1);
            animace.setTo(scena->pozadi - 1);
            animace.setCommand("Play");
            animace.update(nove_pozadi.hDC());
            nove_pozadi.Refresh();
            setAutoRedraw(true);
            gdi::BitBlt(hDC(), video.Left(), video.Top(), video.ScaleWidth(), video.ScaleHeight(), nove_pozadi.hDC(),
                        0, 0, gdi::SRCCOPY);
            setAutoRedraw(false);
        }

        std::size_t krok = 0;
        // Makes step krok current. The tag and the script's frames count from 1, the player from
        // 0: krok = 0 with snimek 5 sets the tag to 1 and plays frame 4. The waiting loop below
        // decides how long it stays.
        auto nastav_krok = [&] {
            timer_ani.setTag(cislo(static_cast<long long>(krok + 1)));
            timer_ani.setInterval(scena->kroky[krok].trvani);
            animace.setFrom(scena->kroky[krok].snimek - 1);
            animace.setTo(scena->kroky[krok].snimek - 1);
            animace.setCommand("Play");
        };
        nastav_krok();
        animace.update(video.hDC());
        video.Refresh();

        try {
            platform::files::FileCopy(cesta_dat + scena->jmeno + ".WAV", cesta_hd + "\\ZVUK.WAV");
            // A copy can take over a read-only attribute from its source, which would keep
            // smaz_zvuky from deleting it later.
            platform::files::SetAttr(cesta_hd + "\\ZVUK.WAV", platform::files::kAttrNormal);
            pust_zvuk(cesta_hd + "\\ZVUK.WAV");
        } catch (const std::exception&) {
            // a scene without its sound still plays
        }

        video.setVisible(true);
        platform::TimeMs zacatek = platform::timeGetTime();
        for (;;) {
            // A step lasts trvani times 1.85 in milliseconds: begun at 5000 with trvani 75 it ends
            // at 5138.75, and the wait is rounded up to 5139 so as not to wake too early.
            const double konec_kroku = static_cast<double>(zacatek) + scena->kroky[krok].trvani * 1.85;
            while (konec_kroku > static_cast<double>(platform::timeGetTime())) {
                platform::loop().waitUntil(static_cast<platform::TimeMs>(std::ceil(konec_kroku)));
                if (!isLoaded()) return;
            }
            // Measured afresh for each step, so a late step delays the rest instead of shortening
            // the next one.
            zacatek = platform::timeGetTime();
            // Three steps run as krok 0, 1 and 2; the increment to 3 leaves the loop before
            // nastav_krok could index past the end.
            if (++krok >= scena->kroky.size()) break;
            nastav_krok();
        }

        video.setVisible(false);
        animace.setCommand("Close");
        video.setPicture(ui::Picture());
        nove_pozadi.setPicture(ui::Picture());
    }
    // Input and the cursor are back before the rabbit, the room or the guide.
    po_scene(soubor);
}

// After the last cure the form switches to the thank-you room and enables its areas; until then
// the rabbit returns after each scene. Scenes replayed in the thank-you room leave tag and picture
// as they are.
void frm_spital::po_scene(const std::string& soubor) {
    if (vse_vyleceno()) {
        if (pokoj() != kPokojDekujem) {
            setTag(cislo(kPokojDekujem));
            for (int i = 0; i < static_cast<int>(kMistaDekujem.size()); ++i) aktivni(i).setEnabled(true);
            vyhod_zvirata();
        }
    } else {
        vymaskuj_kralika();
    }
    // The thank-you room's only way out: the guide comes after the ZAJOCH scene,
    // also when that scene could not play.
    const std::string zajoch = cesta_dat + std::string(tabulky::kScenaZajoch);
    // The player's name matches after the scene was opened; when the script gave no scene that
    // name is empty, and the script path, compared without regard to case, decides.
    if (pokoj() == kPokojDekujem &&
        (animace.FileName() == zajoch + "." + barevny_rezim || txt::equalNoCase(soubor, zajoch + ".SCR")))
        zavolej_kralika(*this, false, "MAPA,NIC", "CENTR");
}

}  // namespace zoo
