/*
 * Builds and shows the praise window in two stages. Loading sizes the window to the medicine's
 * picture, copies the matching piece of the exercise screen as background and draws the picture
 * over it; activation then starts the sound and the timer that unloads the window. The caller must
 * set ziskany_lek and aktualni_formular before the form loads, and the latter is cleared once its
 * pixels have been copied.
 */
#include "guide/frm_bravo.h"

#include "app/kresleni.h"
#include "app/spolecne.h"
#include "platform/gfx/gdi.h"
#include "platform/runtime/text.h"
#include "platform/ui/cursors.h"
#include "platform/ui/desktop.h"
#include "platform/ui/handler.h"
#include "platform/ui/layout.h"
#include "platform/ui/picture.h"

namespace zoo {

namespace ui = platform::ui;
namespace gdi = platform::gdi;

namespace {

const ui::Layout kRozvrzeni = {
    ui::form(),
    ui::control("bravo_pic").at(0, 0, 1, 1).border(0).autoSize().autoRedraw().hidden(),
    ui::control("pozadi").at(0, 0, 1, 1).border(0).autoRedraw().hidden().pointer(ui::gloveCursor()),
    ui::control("Timer1").interval(6000).disabled(),
};

ui::Picture obrazek_leku(const std::string& soubor) {
    try {
        return nacti_obrazek(soubor);
    } catch (const std::exception&) {
        return {};  // no picture: the praise goes on without it
    }
}

}  // namespace

// The vertical place is one pixel below the centre. For 201 x 101, x is 219.5, rounded to 220, and
// y is 189.5 + 1 = 190.5, rounded to 190.
MistoPochvaly misto_pochvaly(int w, int h) {
    return {static_cast<int>(platform::text::roundToInteger((640 - w) / 2.0)),
            static_cast<int>(platform::text::roundToInteger((480 - h) / 2.0 + 1))};
}

frm_bravo::frm_bravo() {
    ui::applyLayout(*this, kRozvrzeni);
    Timer1.onTimer = ui::forward(this, &frm_bravo::Timer1_Timer);
}

void frm_bravo::Form_Load() {
    bravo_pic.setPicture(obrazek_leku(cesta_dat + "\\LEKARNA\\LEK" + std::to_string(ziskany_lek) + "." + barevny_rezim));
    const int w = bravo_pic.getPicture().Width();
    const int h = bravo_pic.getPicture().Height();
    pozadi.Move(0, 0, w, h);
    // Both sides at once: without a picture the window has no size at all.
    const int sw = w * ui::Screen().TwipsPerPixelX(), sh = h * ui::Screen().TwipsPerPixelY();
    // The window sits one twip below the centre, as this sum is in twips while misto_pochvaly
    // works in pixels.
    Move((ui::Screen().Width() - sw) / 2, (ui::Screen().Height() - sh) / 2 + 1, sw, sh);

    if (aktualni_formular && w > 0 && h > 0) {
        const MistoPochvaly m = misto_pochvaly(w, h);
        gdi::BitBlt(pozadi.hDC(), 0, 0, w, h, aktualni_formular->hDC(), m.x, m.y, gdi::SRCCOPY);
        // The background has to be in pozadi already, because the picture is drawn over it with
        // kSvetlaMagenta as the key colour.
        pruhledne_vykresli(pozadi, bravo_pic.getPicture().Handle(), 0, 0, kSvetlaMagenta);
    }
    pozadi.setVisible(true);
    aktualni_formular = nullptr;
}

void frm_bravo::Form_Activate() {
    pust_zvuk(cesta_dat + "\\OTAZKY\\BRAVO.WAV");
    // Starting the timer on activation, not on load, keeps loading time out of the six seconds.
    Timer1.setEnabled(true);
}

void frm_bravo::Timer1_Timer() { Unload(); }

}  // namespace zoo
