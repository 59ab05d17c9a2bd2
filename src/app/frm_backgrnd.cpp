#include "app/frm_backgrnd.h"

#include <cstdio>
#include <functional>
#include <string>

#include "app/spolecne.h"
#include "platform/files/atomic_file.h"
#include "platform/files/fileops.h"
#include "platform/files/paths.h"
#include "platform/gfx/gdi.h"
#include "platform/runtime/event_loop.h"
#include "platform/runtime/runtime_error.h"
#include "platform/runtime/text.h"
#include "platform/ui/application.h"
#include "platform/ui/cursors.h"
#include "platform/ui/desktop.h"
#include "platform/ui/handler.h"
#include "platform/ui/layout.h"
#include "platform/ui/message_box.h"
#include "platform/ui/screens.h"

namespace zoo {

namespace {

// A save killed midway leaves its temporary file beside the player list or the
// results file; the next start removes it.
void odstran_zbytky_ukladani() {
    for (const char* soubor : {"\\deti.dat", "\\VYSLEDKY.DAT"}) {
        try {
            platform::files::removeStaleTemporaries(platform::files::defaultResolver().resolveForWrite(cesta_hd + soubor));
        } catch (const platform::RuntimeError&) {
            // No such folder: nothing was saved there.
        }
    }
}

}  // namespace

namespace ui = platform::ui;
namespace gdi = platform::gdi;

namespace {

const ui::Layout kLayout = {
    ui::thisForm().windowState(2).pointer(ui::gloveCursor()),
    ui::control("intro_pic").border(0).autoSize().pointer(ui::gloveCursor()),
    ui::control("zdroj_drzky").with([](ui::Control& c) {
        static_cast<platform::media::PictureClip&>(c).setColumns(4);
    }),
    ui::control("levy").hidden().border(0).autoSize().pointer(ui::gloveCursor()),
    ui::control("pravy").hidden().border(0).autoSize().pointer(ui::gloveCursor()),
    ui::control("horni").hidden().border(0).autoSize().pointer(ui::gloveCursor()),
    ui::control("dolni").hidden().border(0).autoSize().pointer(ui::gloveCursor()),
    ui::control("video_zajice").hidden().border(0).pointer(ui::gloveCursor()),
    // Persistent, so that the captured video frame and the mouth cells stay in it
    // until they are copied out.
    ui::control("pomocny_pic").hidden().border(0).autoSize().autoRedraw().pointer(ui::gloveCursor()),
    ui::control("timer_huby").interval(75).disabled(),
};

// One running copy per settings folder: a second start with the same settings
// ends at once, while test runs with folders of their own do not disturb each other.
std::string zamek_instance() {
    const auto dir = platform::files::defaultResolver().windowsDirectory().string();
    char buf[32];
    std::snprintf(buf, sizeof buf, "zoo-%016zx", std::hash<std::string>{}(dir));
    return buf;
}

// Places of the intro, in pixels of intro_pic.
constexpr int kNadpisX = 28, kNadpisY = 48, kNadpisW = 360, kNadpisH = 103;
constexpr int kVideoX = 11, kVideoY = 144, kVideoW = 120, kVideoH = 244;
constexpr int kHubaX = 64, kHubaY = 312, kHubaW = 23, kHubaH = 21;
constexpr int kPosledniSnimek = 15;

constexpr const char* kZadnyDisk =
    "There is no CD-ROM with application in the CD-ROM drive or it is not able to read it correctly.";

}  // namespace

frm_backgrnd::frm_backgrnd() {
    setCaption("Vendulix");
    ui::applyLayout(*this, kLayout);
    MMControl1.onDone = [this](int) { MMControl1_Done(); };
    timer_huby.onTimer = ui::forward(this, &frm_backgrnd::timer_huby_Timer);
    intro_pic.onClick = ui::forward(this, &frm_backgrnd::intro_pic_Click);
}

long long frm_backgrnd::pocet_barev(int planes, int bitsPerPixel) {
    if (bitsPerPixel < 0) return 0;
    if (bitsPerPixel >= 62) return static_cast<long long>(planes) << 62;  // more than anything tested
    return static_cast<long long>(planes) * (1LL << bitsPerPixel);
}

void frm_backgrnd::Form_Load() {
    aktualni_formular = nullptr;
    ui::Screen().setMousePointer(ui::kPointerHourglass);
    try {
        if (!platform::files::acquireInstanceLock(zamek_instance())) ui::End();

        const long long barvy = pocet_barev(platform::gdi::GetDeviceCaps(hDC(), platform::gdi::PLANES),
                                            platform::gdi::GetDeviceCaps(hDC(), platform::gdi::BITSPIXEL));
        if (barvy > 256) barevny_rezim = "16M";
        barva_klice = barvy > 70000 ? platform::gfx::rgb(248, 0, 248) : platform::gfx::rgb(255, 0, 255);
        if (barvy < 30000) {
            ui::MsgBox(
                "Для нормальной работы игры вам следует установить режим экрана как минимум 16-бит High "
                "Color...",
                ui::vbExclamation | ui::vbOKOnly, "Ошибка!");
            ui::End();
        }
        if (ui::Screen().TwipsPerPixelX() != 15 || ui::Screen().TwipsPerPixelY() != 15) {
            ui::MsgBox("Сначала укажите режим Мелкого Фонта для экрана. ", ui::vbExclamation | ui::vbOKOnly,
                       "Ошибка!");
            ui::End();
        }

        cesta_dat = nacti_nastaveni("Pelinka tovikar", "HD");
        cesta_hd = nacti_nastaveni("Pelinka tovikar", "HD");
        for (std::string* koren : {&cesta_dat, &cesta_hd})
            if (!koren->empty() && koren->back() == '\\') koren->pop_back();
        odstran_zbytky_ukladani();

        intro_pic.setPicture(nacti_obrazek(cesta_dat + "\\INTRO\\INTRO." + barevny_rezim));
        zdroj_drzky.setPicture(nacti_obrazek(cesta_dat + "\\INTRO\\HUBA." + barevny_rezim));
        setBackColor(intro_pic.getPicture().bitmap().pixel(0, 0));

        const int tpp = ui::Screen().TwipsPerPixelX();
        const int w = ui::Screen().Width() / tpp;
        const int h = ui::Screen().Height() / ui::Screen().TwipsPerPixelY();
        if (w > 640) nacti_okraje(w, h);

        intro_pic.setLeft((ui::Screen().Width() - 9600) / 2 / tpp);
        intro_pic.setTop((ui::Screen().Height() - 7200) / 2 / ui::Screen().TwipsPerPixelY());

        ui::Screen().setMousePointer(ui::kPointerDefault);
    } catch (const platform::RuntimeError& e) {
        const int n = e.number();
        if (cesta_dat == "ERROR") {
            // No installation folder in the settings: say where they were looked for.
            const auto ini = platform::files::defaultResolver().profilePath("TOVIKAR.INI");
            std::fprintf(stderr,
                         "zoo: start-up failed: the settings file %s has no key \"HD\" in section "
                         "[Pelinka tovikar] (the installation folder); start the game with ./play.sh, "
                         "or give the folder of a TOVIKAR.INI with --windir\n",
                         ini.c_str());
        } else {
            std::fprintf(stderr, "zoo: start-up failed: error %d: %s\n", n, e.what());
        }
        ui::Screen().setMousePointer(ui::kPointerDefault);
        if (n == 53 || n == 57 || n == 71 || n == 76)
            ui::MsgBox(kZadnyDisk, ui::vbCritical | ui::vbOKOnly, "Error");
        else
            ui::MsgBox("There was an error no. " + std::to_string(n) +
                           " reported. Please contact the developer or publisher.",
                       ui::vbCritical | ui::vbOKOnly, "Error");
        ui::End();
    }
}

std::string frm_backgrnd::soubor(const std::string& jmeno) const { return cesta_dat + "\\INTRO\\" + jmeno; }

void frm_backgrnd::Form_Activate() {
    // Activated once only: the hand-over disables the screen, and nothing may start
    // the intro a second time before that.
    if (intro_spusteno_) return;
    intro_spusteno_ = true;

    intro_ = false;
    platform::DoEvents();
    pockej(1000);

    MMControl1.setCommand("Close");
    MMControl1.setDeviceType("WaveAudio");
    MMControl1.setFileName(soubor("STARS.WAV"));
    MMControl1.setNotify(true);
    MMControl1.setWait(false);
    MMControl1.setShareable(false);
    MMControl1.setCommand("Open");
    MMControl1.setCommand("Play");

    mrize(8);
    pockej(500);
    intro_ = false;

    // The video box first shows what lies behind it, until the video draws there.
    const int x = intro_pic.Left() + kVideoX, y = intro_pic.Top() + kVideoY;
    video_zajice.Move(x, y, kVideoW, kVideoH);
    pomocny_pic.Move(x, y, kVideoW, kVideoH);
    gdi::BitBlt(video_zajice.hDC(), 0, 0, kVideoW, kVideoH, hDC(), x, y, gdi::SRCCOPY);

    const std::string video = soubor("PLOT." + barevny_rezim);
    MMControl1.setCommand("Close");
    MMControl1.setFileName(video);
    MMControl1.setDeviceType("AVIVideo");
    MMControl1.setTimeFormat(platform::media::kTimeFormatFrames);
    MMControl1.setCommand("Open");
    MMControl1.setNotify(false);
    // The stars' completion (its cut by Close) is handled here, while the flag is off.
    platform::DoEvents();

    MMControl1.window(video_zajice);
    MMControl1.putDestination();

    // The last frame, shown in the hidden box, is kept for the end of the video.
    MMControl1.setFrom(kPosledniSnimek);
    MMControl1.setTo(kPosledniSnimek);
    MMControl1.setCommand("Play");
    MMControl1.update(pomocny_pic.hDC());
    pomocny_pic.Refresh();

    MMControl1.setFrom(0);
    MMControl1.setTo(kPosledniSnimek);
    MMControl1.setCommand("Play");
    video_zajice.setVisible(true);
    intro_ = true;
}

int frm_backgrnd::mrize(int roztec) {
    if (roztec <= 0) return 1;
    pomocny_pic.setPicture(nacti_obrazek(soubor("NADPIS." + barevny_rezim)));
    const int n = kNadpisW / roztec;
    // Straight to the window: the reveal is seen step by step.
    intro_pic.setAutoRedraw(false);
    for (int w = 0; w <= roztec; ++w) {
        for (int i = 0; i <= n; ++i) {
            const int x = static_cast<int>(platform::text::roundHalfEven(i * roztec - w / 2.0));
            gdi::BitBlt(intro_pic.hDC(), x + kNadpisX, kNadpisY, w, kNadpisH, pomocny_pic.hDC(), x, 0,
                        gdi::SRCCOPY);
        }
        pockej(100);
    }
    intro_pic.setAutoRedraw(true);
    pomocny_pic.setAutoSize(false);
    return 1;
}

void frm_backgrnd::MMControl1_Done() {
    // Completions of the stars sound, and whatever arrives after the hand-over,
    // change nothing.
    if (!intro_ || predano_) return;
    if (MMControl1.FileName() == soubor("PLOT." + barevny_rezim)) {
        // The rabbit stays on the picture as the video left it.
        setAutoRedraw(true);
        gdi::BitBlt(intro_pic.hDC(), kVideoX, kVideoY, kVideoW, kVideoH, pomocny_pic.hDC(), 0, 0,
                    gdi::SRCCOPY);
        video_zajice.setVisible(false);
        setAutoRedraw(false);

        MMControl1.setCommand("Close");
        MMControl1.setDeviceType("WaveAudio");
        MMControl1.setFileName(soubor("INTRO.WAV"));
        MMControl1.setNotify(true);
        MMControl1.setWait(true);
        MMControl1.setShareable(false);
        MMControl1.setCommand("Open");
        MMControl1.setCommand("Play");
        timer_huby.setEnabled(true);
    }
    // The welcome's completion; the one for its opening arrives while it plays.
    if (MMControl1.FileName() == soubor("INTRO.WAV") &&
        MMControl1.Mode() != platform::media::kModePlaying) {
        timer_huby.setEnabled(false);
        vypni_me();
    }
}

void frm_backgrnd::timer_huby_Timer() {
    zamichej();
    const int bunka = nahodne_cislo(1, 3);
    pomocny_pic.setPicture(zdroj_drzky.GraphicCell(bunka));
    intro_pic.setAutoRedraw(false);
    gdi::BitBlt(intro_pic.hDC(), kHubaX, kHubaY, kHubaW, kHubaH, pomocny_pic.hDC(), 0, 0, gdi::SRCCOPY);
}

void frm_backgrnd::Form_Click() { intro_pic_Click(); }

void frm_backgrnd::intro_pic_Click() {
    // Only the welcome can be cut short; earlier clicks do nothing.
    if (predano_ || MMControl1.FileName() != soubor("INTRO.WAV")) return;
    timer_huby.setEnabled(false);
    vypni_me();
}

void frm_backgrnd::vypni_me() {
    // Once: the completion of the welcome cut by a click arrives after the hand-over.
    if (predano_) return;
    predano_ = true;
    ui::Screen().setMousePointer(ui::kPointerHourglass);
    MMControl1.setCommand("Close");

    ui::Form& jmena = ui::screens().get("frm_jmena");
    jmena.Show();
    jmena.SetFocus();

    zdroj_drzky.setPicture(ui::Picture());
    intro_pic.setAutoRedraw(true);
    intro_pic.setPicture(nacti_obrazek(cesta_dat + "\\INTRO\\TOOLBAR." + barevny_rezim));
    // Bottom-left of the play area on wide screens, behind the 640 x 480 screens.
    intro_pic.Move(levy.Left() + levy.Width(), dolni.Top() - intro_pic.Height());

    ui::Screen().setMousePointer(ui::kPointerDefault);
    setEnabled(false);
}

void frm_backgrnd::Form_Unload() { MMControl1.setCommand("Close"); }

void frm_backgrnd::nacti_okraje(int w, int h) {
    const bool osm = w <= 800;
    const std::string pripona = osm ? "8" : "10";
    const int aw = osm ? 800 : 1024, ah = osm ? 600 : 768;
    const std::string cesta = cesta_dat + "\\INTRO\\";
    levy.setPicture(nacti_obrazek(cesta + "LEVY" + pripona + "." + barevny_rezim));
    pravy.setPicture(nacti_obrazek(cesta + "PRAVY" + pripona + "." + barevny_rezim));
    dolni.setPicture(nacti_obrazek(cesta + "DOLNI" + pripona + "." + barevny_rezim));
    horni.setPicture(nacti_obrazek(cesta + "HORNI" + pripona + "." + barevny_rezim));
    const int x0 = (w - aw) / 2, y0 = (h - ah) / 2;
    levy.Move(x0, y0);
    pravy.Move(x0 + aw - pravy.Width(), y0 + ah - pravy.Height());
    horni.Move(levy.Left() + levy.Width(), levy.Top());
    dolni.Move(levy.Left() + levy.Width(), levy.Top() + levy.Height() - dolni.Height());
}

}  // namespace zoo
