/*
 * Runs the screen of the pavilion named in aktualni_pavilon, in one of two states chosen at load
 * by je_vylecene. A cured animal gets its background, script and description; otherwise the
 * doctor's room appears and doktor_ asks Form_Activate to start the scene. From then until
 * MMControl1_Done, blokace_ both blocks input and marks the scene as playing. Script animations
 * run through skript, which works directly on this form's controls.
 */
#include "guide/pavilon/frm_animace.h"

#include "app/frm_backgrnd.h"
#include "app/spolecne.h"
#include "app/vysledky.h"
#include "app/zavolej_kralika.h"
#include "platform/files/fileops.h"
#include "platform/gfx/gdi.h"
#include "platform/ui/cursors.h"
#include "platform/ui/desktop.h"
#include "platform/ui/handler.h"
#include "platform/ui/layout.h"
#include "platform/ui/screens.h"
#include "platform/media/media_player.h"

namespace zoo {

namespace ui = platform::ui;
namespace gdi = platform::gdi;

namespace {

// kralik_cmd has no picture of its own: it is a clickable area over the icon painted in the strip,
// which is why it lies at y 402, below the strip's top at 390.
const ui::Layout kRozvrzeni = {
    ui::form().pointer(ui::gloveCursor()),
    ui::control("popis").at(1, 402, 1, 1).border(0).autoSize().hidden().pointer(ui::pointingHandCursor()),
    // The first frame of a play is painted into the persistent image, so that it
    // stays when the surface shows.
    ui::control("overlay").at(0, 0, 1, 1).border(0).autoRedraw().hidden(),
    ui::control("okynko_animace").at(0, 0, 1, 1).border(0).autoRedraw().hidden(),
    ui::control("kralik_cmd").at(537, 402, 86, 76).transparent().caption("").pointer(ui::pointingHandCursor()),
    ui::control("hot_spot", 0).at(0, 0, 1, 1).transparent().caption("").hidden().pointer(
        ui::pointingHandCursor()),
    ui::control("zdroj_animace", 0),
    ui::control("timer_ani").disabled(),
};

// The bottom strip: the top 640 x 90 pixels of the start-up screen's toolbar picture.
constexpr int kPasY = 390;
constexpr int kPasVyska = 90;

// The doctor scene.
constexpr int kDoktorX = 206;
constexpr int kDoktorY = 138;
constexpr int kDoktorW = 224;
// 138 + 252 = 390, so the scene's lower edge meets the strip at kPasY without covering it.
constexpr int kDoktorH = 252;
constexpr int kDoktorPosledni = 29;


}  // namespace

frm_animace::frm_animace() {
    ui::applyLayout(*this, kRozvrzeni);
    MMControl1.onDone = [this](int) { MMControl1_Done(); };
    kralik_cmd.onClick = ui::forward(this, &frm_animace::kralik_cmd_Click);
    kralik_cmd.onMouseMove = ui::forward(this, &frm_animace::kralik_cmd_MouseMove);
    popis.onClick = ui::forward(this, &frm_animace::popis_Click);
    hot_spot.onClick = ui::forward(this, &frm_animace::hot_spot_Click);
}

void frm_animace::Form_Load() {
    setWidth(640 * ui::Screen().TwipsPerPixelX());
    setHeight(480 * ui::Screen().TwipsPerPixelY());
    setLeft((ui::Screen().Width() - Width()) / 2);
    setTop((ui::Screen().Height() - Height()) / 2);
    doktor_ = false;

    // Upper-cases the folder in place: every path from here on carries "\ZIRAFY".
    if (je_vylecene(aktualni_pavilon)) {
        const std::string& pav = aktualni_pavilon;
        setPicture(nacti_obrazek(cesta_dat + pav + "\\POZADI." + barevny_rezim));
        // The pavilion's name brings its own backslash: "\ZIRAFY" gives "\ZIRAFY\ZIRAFY.scr" under
        // cesta_dat. If reading the script raises a RuntimeError, the load goes on and the
        // pavilion has no hot spots.
        skript.nacti_data_animaci(cesta_dat + pav + pav + ".scr");
        popis.Move(1, 402);
        popis.setPicture(nacti_obrazek(cesta_dat + "\\TEXTY" + pav + "." + barevny_rezim));
        popis.setVisible(true);
    } else {
        setPicture(nacti_obrazek(cesta_dat + "\\INTRO\\DR." + barevny_rezim));
        doktor_ = true;
    }

    frm_backgrnd& pozadi = ui::screens().get<frm_backgrnd>();
    // AutoRedraw sends the copy into the form's persistent image. It follows the choice of picture
    // above, so the strip lies on top of either background.
    setAutoRedraw(true);
    gdi::BitBlt(hDC(), 0, kPasY, 640, kPasVyska, pozadi.intro_pic.hDC(), 0, 0, gdi::SRCCOPY);
    setAutoRedraw(false);
}

void frm_animace::Form_Activate() {
    // True for one activation at most per load: doktor_ is cleared below whether the scene starts
    // or fails.
    if (!doktor_) return;
    blokace_.emplace();
    try {
        const std::string soubor = cesta_dat + "\\INTRO\\DR_ANI." + barevny_rezim;
        MMControl1.setFileName(soubor);
        MMControl1.setDeviceType("AVIVideo");
        MMControl1.setCommand("Open");
        overlay.Move(kDoktorX, kDoktorY, kDoktorW, kDoktorH);
        MMControl1.window(overlay);
        MMControl1.putDestination();

        // The first frame stands in the still hidden surface...
        MMControl1.setNotify(false);
        // From 0 to 0 shows a single frame. Its end must go unreported, because blokace_ is
        // already held and MMControl1_Done would take it for the end of the scene.
        MMControl1.setFrom(0);
        MMControl1.setTo(0);
        MMControl1.setCommand("Play");
        MMControl1.update(overlay.hDC());
        overlay.Refresh();

        // ...then the whole scene, whose end is reported.
        MMControl1.setNotify(true);
        MMControl1.setFrom(0);
        MMControl1.setTo(kDoktorPosledni);
        overlay.setVisible(true);
        MMControl1.setCommand("Play");

        doktor_ = false;
        pust_zvuk(cesta_hd + "\\DOKTOR.ZVK");
    } catch (...) {
        // A scene that failed is not tried again at the next activation, and input returns before
        // the error travels on.
        doktor_ = false;
        blokace_.reset();
        throw;
    }
}

void frm_animace::MMControl1_Done() {
    if (!blokace_) return;  // only the scene's end is acted on
    // Releases the block on every way out, even if the picture fails to load; until then
    // doktor_hraje() stays true.
    struct Obnov {
        std::optional<ui::InputBlock>& b;
        ~Obnov() { b.reset(); }
    } obnov{blokace_};

    okynko_animace.setAutoRedraw(true);
    okynko_animace.Move(okynko_animace.Left(), okynko_animace.Top(), kDoktorW, kDoktorH);
    okynko_animace.setPicture(nacti_obrazek(cesta_dat + "\\INTRO\\DR_BG." + barevny_rezim));
    setAutoRedraw(true);
    gdi::BitBlt(hDC(), kDoktorX, kDoktorY, kDoktorW, kDoktorH, okynko_animace.hDC(), 0, 0, gdi::SRCCOPY);
    setAutoRedraw(false);

    // Hidden only after the background is in the form's image, so the old picture does not show
    // through in between.
    overlay.setVisible(false);
    MMControl1.setCommand("Close");
}

void frm_animace::kralik_cmd_Click() {
    sdileny_prehravac().setCommand("Close");
    const char* slova = ma_lek(aktualni_pavilon) ? "HRA_VSE,MAPA,NIC" : "HRA,MAPA,NIC";
    zavolej_kralika(*this, true, slova, "ZLEVA");
}

void frm_animace::kralik_cmd_MouseMove(int, int, float, float) {
    // The tag is a latch: "1" means the sound has played for this visit of the pointer, and
    // Form_MouseMove rearms it once the pointer is back on the form.
    if (kralik_cmd.Tag() == "1") return;
    pust_zvuk(cesta_hd + "\\pruvodce.zvk");
    kralik_cmd.setTag("1");
}

void frm_animace::Form_MouseMove(int, int, float, float) {
    if (kralik_cmd.Tag() == "1") kralik_cmd.setTag("0");
}

void frm_animace::popis_Click() { pust_zvuk(cesta_dat + "\\TEXTY" + aktualni_pavilon + ".WAV"); }

void frm_animace::hot_spot_Click(int Index) {
    if (skript.hraje() || doktor_hraje()) return;  // no second animation over the first
    // The spot's tag names its block; without "MOUSE_CLICK_" it is empty and plays nothing.
    skript.aktualni_animace = skripty::cislo_bloku(hot_spot(Index).Tag());
    // Returns only when the block has played through. Events are handled meanwhile, so the form
    // may already be unloaded by then.
    skript.pust_animaci(skript.aktualni_animace);
}

void frm_animace::Form_Unload() {
    zdroj_animace(0).setCommand("Close");
    MMControl1.setCommand("Close");
    // Covers an unload in mid-scene; a completion arriving later finds no block and is ignored.
    blokace_.reset();
    try {
        platform::files::Kill(cesta_hd + "\\*.WAV");
    } catch (const std::exception&) {
        // nothing to delete, or a copy that cannot go: the next visit tries again
    }
}

}  // namespace zoo
