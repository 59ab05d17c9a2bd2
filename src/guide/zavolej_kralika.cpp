#include "guide/zavolej_kralika.h"

#include "app/spolecne.h"
#include "guide/frm_kralik.h"
#include "platform/runtime/text.h"
#include "platform/ui/desktop.h"
#include "platform/ui/screens.h"

namespace zoo {

namespace ui = platform::ui;
namespace gdi = platform::gdi;

void zavolej_kralika(ui::Form& volajici, bool prichod, const std::string& prikazy, const std::string& strana) {
    strana_bubliny = strana;
    s_prichodem = prichod;
    aktualni_formular = &volajici;
    // Its device context now shows what is on screen.
    volajici.setAutoRedraw(false);

    auto& kralik = ui::screens().get<frm_kralik>();
    kralik.Cls();
    kralik.bublina_pic.setVisible(false);
    kralik.bublina_pic.setPicture(ui::Picture());
    kralik.bublina_pic.Cls();
    kralik.kralik_bez_magenty.setVisible(false);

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

    if (auto* p = sdileny_prehravac()) p->Close();
    kralik.Show();
    kralik.SetFocus();
    // Read by the guide's activation, which runs once this handler has returned.
    kralik.setTag(prikazy);
    volajici.Hide();
}

}  // namespace zoo
