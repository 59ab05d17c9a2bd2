#include "app/frm_backgrnd.h"

#include <cstdio>
#include <functional>
#include <string>

#include "app/spolecne.h"
#include "platform/files/fileops.h"
#include "platform/files/paths.h"
#include "platform/gfx/gdi.h"
#include "platform/runtime/runtime_error.h"
#include "platform/ui/application.h"
#include "platform/ui/cursors.h"
#include "platform/ui/desktop.h"
#include "platform/ui/layout.h"
#include "platform/ui/message_box.h"

namespace zoo {

namespace ui = platform::ui;

namespace {

const ui::Layout kLayout = {
    ui::form().windowState(2).pointer(ui::gloveCursor()),
    ui::control("intro_pic").border(0).autoSize().pointer(ui::gloveCursor()),
    ui::control("zdroj_drzky").with([](ui::Control& c) {
        static_cast<platform::media::PictureClip&>(c).setColumns(4);
    }),
    ui::control("levy").hidden().border(0).autoSize().pointer(ui::gloveCursor()),
    ui::control("pravy").hidden().border(0).autoSize().pointer(ui::gloveCursor()),
    ui::control("horni").hidden().border(0).autoSize().pointer(ui::gloveCursor()),
    ui::control("dolni").hidden().border(0).autoSize().pointer(ui::gloveCursor()),
    ui::control("video_zajice").hidden().border(0).pointer(ui::gloveCursor()),
    ui::control("pomocny_pic").hidden().border(0).autoSize().pointer(ui::gloveCursor()),
    ui::control("timer_huby").interval(75).disabled(),
    ui::control("copy").transparent().autoSize().caption(
        "Zoo - a free English adventure for children"),
};

// One running copy per settings folder: a second start with the same settings
// ends at once, while test runs with folders of their own do not disturb each other.
std::string zamek_instance() {
    const auto dir = platform::files::defaultResolver().windowsDirectory().string();
    char buf[32];
    std::snprintf(buf, sizeof buf, "zoo-%016zx", std::hash<std::string>{}(dir));
    return buf;
}

constexpr const char* kZadnyDisk =
    "There is no CD-ROM with application in the CD-ROM drive or it is not able to read it correctly.";

}  // namespace

frm_backgrnd::frm_backgrnd() {
    setCaption("Vendulix");
    ui::applyLayout(*this, kLayout);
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
        copy.setLeft(w - copy.Width());
        copy.setTop(h - copy.Height());
    } catch (const platform::RuntimeError& e) {
        const int n = e.number();
        std::fprintf(stderr, "zoo: start-up failed: error %d: %s\n", n, e.what());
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
