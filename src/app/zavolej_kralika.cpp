#include "app/zavolej_kralika.h"

#include <stdexcept>

#include "app/spolecne.h"
#include "platform/media/media_player.h"
#include "platform/ui/picture_box.h"
#include "platform/runtime/text.h"
#include "platform/ui/desktop.h"
#include "platform/ui/screens.h"

namespace zoo {

namespace ui = platform::ui;
namespace gdi = platform::gdi;

namespace {

ui::PictureBox& obrazek(ui::Form& f, const char* jmeno) {
    auto* p = dynamic_cast<ui::PictureBox*>(f.findControl(jmeno));
    if (!p) throw std::logic_error(f.Name() + " has no picture box " + jmeno);
    return *p;
}

}  // namespace

void zavolej_kralika(ui::Form& volajici, bool prichod, const std::string& prikazy, const std::string& strana) {
    strana_bubliny = strana;
    s_prichodem = prichod;
    aktualni_formular = &volajici;
    // Its device context now shows what is on screen.
    volajici.setAutoRedraw(false);

    // The guide screen by name: the app layer does not know the guide's class.
    ui::Form& kralik = ui::screens().get("frm_kralik");
    kralik.Cls();
    auto& bublina = obrazek(kralik, "bublina_pic");
    bublina.setVisible(false);
    bublina.setPicture(ui::Picture());
    bublina.Cls();
    obrazek(kralik, "kralik_bez_magenty").setVisible(false);

    gdi::BitBlt(kralik.hDC(), 0, 0, 640, 480, volajici.hDC(), 0, 0, gdi::SRCCOPY);
    if (ui::Screen().Width() / ui::Screen().TwipsPerPixelX() > 640) {
        // The guide screen reaches over the bottom and right borders there.
        if (auto* dolni = obrazek_pozadi("dolni"))
            gdi::BitBlt(kralik.hDC(), 0, 480, 640, 43, dolni->hDC(), 0, 0, gdi::SRCCOPY);
        if (auto* pravy = obrazek_pozadi("pravy")) {
            const auto t = static_cast<int>(platform::text::roundToInteger((pravy->ScaleHeight() - 480) / 2.0));
            gdi::BitBlt(kralik.hDC(), 640, 0, 5, 523, pravy->hDC(), 0, t, gdi::SRCCOPY);
        }
    }

    sdileny_prehravac().Close();
    kralik.Show();
    kralik.SetFocus();
    // Read by the guide's activation, which runs once this handler has returned.
    kralik.setTag(prikazy);
    volajici.Hide();
}

}  // namespace zoo
