/*
 * Plays a short video over the pharmacy's background and then builds the shelf as one finished
 * picture. The first activation captures the video's last frame in pomocny_pic and starts
 * playback; the completion pastes that frame into the form, reads the player's medicines from the
 * results and draws them through rozsvit_leky. video_spusteno_ ties the two halves together: it is
 * set at the end of the activation, and the completion does nothing without it.
 */
#include "world/frm_lekarna.h"

#include "app/kresleni.h"
#include "app/spolecne.h"
#include "app/tabulky/lekarna.h"
#include "app/vysledky.h"
#include "app/zavolej_kralika.h"
#include "platform/gfx/gdi.h"
#include "platform/runtime/event_loop.h"
#include "platform/ui/cursors.h"
#include "platform/ui/desktop.h"
#include "platform/ui/handler.h"
#include "platform/ui/layout.h"

namespace zoo {

namespace ui = platform::ui;
namespace gdi = platform::gdi;
using tabulky::kVideoZajice;

namespace {

const ui::Layout kRozvrzeni = {
    ui::form().pointer(ui::gloveCursor()),
    ui::control("video_zajice").at(kVideoZajice.x, kVideoZajice.y, kVideoZajice.w, kVideoZajice.h).border(0)
        .autoRedraw().hidden(),
    ui::control("pomocny_pic").at(kVideoZajice.x, kVideoZajice.y, kVideoZajice.w, kVideoZajice.h).border(0)
        .autoRedraw().hidden(),
    ui::control("michacka").at(0, 0, 1, 1).border(0).autoRedraw().hidden(),
    ui::control("kralik_cmd").at(556, 336, 69, 133).transparent().caption("").pointer(ui::pointingHandCursor()),
};

}  // namespace

frm_lekarna::frm_lekarna() {
    ui::applyLayout(*this, kRozvrzeni);
    MMControl1.onDone = [this](int) { MMControl1_Done(); };
    kralik_cmd.onClick = ui::forward(this, &frm_lekarna::kralik_cmd_Click);
    kralik_cmd.onMouseMove = ui::forward(this, &frm_lekarna::kralik_cmd_MouseMove);
}

void frm_lekarna::Form_Load() {
    setWidth(640 * ui::Screen().TwipsPerPixelX());
    setHeight(480 * ui::Screen().TwipsPerPixelY());
    setLeft((ui::Screen().Width() - Width()) / 2);
    setTop((ui::Screen().Height() - Height()) / 2);
    setPicture(nacti_obrazek(cesta_dat + "\\LEKARNA\\POZADI." + barevny_rezim));
    obr_masticka = nacti_obrazek(cesta_dat + "\\LEKARNA\\MASTICKA." + barevny_rezim);
    obr_pilulka = nacti_obrazek(cesta_dat + "\\LEKARNA\\PILULKA." + barevny_rezim);
    obr_injekce = nacti_obrazek(cesta_dat + "\\LEKARNA\\INJEKCE." + barevny_rezim);
    video_spusteno_ = false;
}

void frm_lekarna::Form_Activate() {
    // A return from the guide does not replay the video.
    if (video_spusteno_) return;
    const auto& r = kVideoZajice;
    video_zajice.Move(r.x, r.y, r.w, r.h);
    pomocny_pic.Move(r.x, r.y, r.w, r.h);
    // The box covers part of the form, so it first takes the background it hides and shows no
    // blank area before the first frame.
    gdi::BitBlt(video_zajice.hDC(), 0, 0, r.w, r.h, hDC(), r.x, r.y, gdi::SRCCOPY);

    MMControl1.setFileName(cesta_dat + "\\LEKARNA\\ZAJIC." + barevny_rezim);
    MMControl1.setDeviceType("AVIVideo");
    MMControl1.setTimeFormat(platform::media::kTimeFormatFrames);
    MMControl1.setCommand("Open");
    MMControl1.setNotify(false);  // the capture of frame 8 reports nothing
    platform::DoEvents();
    // The yield above can unload the form, so this test comes before any further use of the
    // player.
    if (!isLoaded()) return;

    MMControl1.window(video_zajice);
    MMControl1.putDestination();
    // Frame 8 is played alone and painted into pomocny_pic before the real run. That run also ends
    // on frame 8, so swapping the video for the still later causes no visible jump.
    MMControl1.setFrom(8);
    MMControl1.setTo(8);
    MMControl1.setCommand("Play");
    MMControl1.update(pomocny_pic.hDC());

    // Reports its end, or its failure when the video cannot play: the shelf
    // comes either way.
    MMControl1.setFrom(0);
    MMControl1.setTo(8);
    MMControl1.setCommand("Play");
    pust_zvuk(cesta_hd + "\\LEKARNA.ZVK");

    video_zajice.setVisible(true);
    video_spusteno_ = true;
}

void frm_lekarna::MMControl1_Done() {
    // Completions before the activation has finished are not the video's end.
    if (!video_spusteno_ || !video_zajice.Visible()) return;
    const auto& r = kVideoZajice;
    setAutoRedraw(true);
    // The still goes in before the box is hidden, so the place is already filled when the video
    // vanishes. It must also precede rozsvit_leky, which loads pomocny_pic with medicine pictures.
    gdi::BitBlt(hDC(), r.x, r.y, r.w, r.h, pomocny_pic.hDC(), 0, 0, gdi::SRCCOPY);
    video_zajice.setVisible(false);
    setAutoRedraw(false);
    MMControl1.setCommand("Close");

    cIniFile& ini = vysledky_ini();
    ini.Path(cesta_hd + "\\VYSLEDKY.DAT");
    ini.Section(aktualni_hrac);
    ini.Key("Leky");
    const std::string leky = ini.Value();
    for (int a = 0; a < static_cast<int>(tabulky::kPolice.size()); ++a)
        for (int m = 1; m <= 3; ++m)
            if (lek_ziskan(leky, a, m)) {
                // Medicines are numbered from 1 and columns from 0: a = 2, m = 3 reads
                // kPolice[2][2].
                const tabulky::Bod& p = tabulky::kPolice[static_cast<std::size_t>(a)][static_cast<std::size_t>(m - 1)];
                rozsvit_leky(p.x, p.y, m);
            }

    // The filled shelf becomes the screen's persistent picture.
    michacka.Move(0, 0, 640, 480);
    // michacka may still be as small as the last medicine drawn, hence the resize to the full form
    // before this copy.
    gdi::BitBlt(michacka.hDC(), 0, 0, 640, 480, hDC(), 0, 0, gdi::SRCCOPY);
    setPicture(michacka.Image());
    michacka.setPicture(ui::Picture());
    pomocny_pic.setPicture(ui::Picture());
    video_zajice.setPicture(ui::Picture());
}

// Mixes the medicine with the background in michacka, light magenta being the transparent colour,
// and copies the result back in one go, so the form never shows a half-drawn icon. Numbers other
// than 1 and 2 give obr_masticka.
void frm_lekarna::rozsvit_leky(int x_pos, int y_pos, int cislo_leku) {
    pomocny_pic.setAutoSize(true);
    pomocny_pic.setPicture(cislo_leku == 1 ? obr_injekce : cislo_leku == 2 ? obr_pilulka : obr_masticka);
    const int w = pomocny_pic.ScaleWidth(), h = pomocny_pic.ScaleHeight();
    michacka.Move(0, 0, w, h);
    gdi::BitBlt(michacka.hDC(), 0, 0, w, h, hDC(), x_pos, y_pos, gdi::SRCCOPY);
    pruhledne_vykresli(michacka, pomocny_pic.getPicture().Handle(), 0, 0, kSvetlaMagenta);
    gdi::BitBlt(hDC(), x_pos, y_pos, w, h, michacka.hDC(), 0, 0, gdi::SRCCOPY);
}

void frm_lekarna::kralik_cmd_Click() {
    if (video_zajice.Visible()) return;
    zavolej_kralika(*this, false, "MAPA,NIC", "ZLEVA");
}

// Tag "1" means the pointer is already on the label, so the whistle sounds once per visit;
// Form_MouseMove ends the visit when the pointer is back on the form.
void frm_lekarna::kralik_cmd_MouseMove(int, int, float, float) {
    if (kralik_cmd.Tag() == "1") return;
    pust_zvuk(cesta_hd + "\\piskot.zvk");
    kralik_cmd.setTag("1");
}

void frm_lekarna::Form_MouseMove(int, int, float, float) {
    if (kralik_cmd.Tag() == "1") kralik_cmd.setTag("0");
}

}  // namespace zoo
