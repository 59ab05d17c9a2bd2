/*
 * Shows a speech bubble that grows cell by cell from a strip of pictures. otevri places it and
 * starts the timer; each tik then draws one cell over the screen's background and starts the timer
 * again until the last cell is shown. The timer's Tag carries the number of the next cell between
 * ticks, so nothing else may use it. nacti_pruh has to supply the strip first, otherwise no bubble
 * appears.
 */
#include "games/typed/bublina.h"

#include <cmath>

#include "app/kresleni.h"
#include "games/data_hry.h"
#include "platform/gfx/gdi.h"
#include "platform/runtime/text.h"

namespace zoo {

namespace ui = platform::ui;
namespace gdi = platform::gdi;
namespace gfx = platform::gfx;

RostouciBublina::RostouciBublina(ui::Form& obrazovka, platform::media::PictureClip& klip, ui::PictureBox& bublina,
                                 ui::PictureBox& pozadi, ui::PictureBox& zdroj, ui::Timer& casovac)
    : obrazovka_(obrazovka), klip_(klip), bublina_(bublina), pozadi_(pozadi), zdroj_(zdroj), casovac_(casovac) {}

void RostouciBublina::nacti_pruh(const std::string& soubor) {
    klip_.setColumns(kBunek);
    klip_.setRows(1);
    klip_.setPicture(obrazek_nebo_nic(soubor));
}

void RostouciBublina::otevri(int x, int y) {
    casovac_.setTag("0");
    casovac_.setEnabled(true);
    bublina_.Move(x, y);
}

bool RostouciBublina::tik() {
    // Stopped while the cell is drawn; it is started again only if another cell follows, so every
    // early return ends the growth.
    casovac_.setEnabled(false);
    if (!obrazovka_.isLoaded() || !obrazovka_.Visible()) return false;
    const int n = static_cast<int>(platform::text::Val(casovac_.Tag()));
    if (n < 0 || n >= kBunek) return false;
    ui::Picture bunka;
    try {
        bunka = klip_.GraphicCell(n);
    } catch (const std::exception&) {
        return false;  // no strip: no bubble
    }
    zdroj_.setPicture(bunka);

    // The first cell lies over what the screen shows now; the later ones over its
    // stored picture, since the window already shows the bubble.
    obrazovka_.setAutoRedraw(bublina_.Visible());
    const int w = bunka.Width(), h = bunka.Height();
    pozadi_.setAutoRedraw(true);
    pozadi_.Move(pozadi_.Left(), pozadi_.Top(), w, h);
    gdi::BitBlt(pozadi_.hDC(), 0, 0, w, h, obrazovka_.hDC(), bublina_.Left(), bublina_.Top(), gdi::SRCCOPY);
    pruhledne_vykresli(pozadi_, bunka.Handle(), 0, 0, kSvetlaMagenta);
    bublina_.setPicture(pozadi_.Image());
    bublina_.setVisible(true);

    casovac_.setTag(std::to_string(n + 1));
    // True is returned once, on the tick that shows the last cell, kBunek - 1.
    if (n + 1 >= kBunek) return true;
    casovac_.setEnabled(true);
    return false;
}

void RostouciBublina::zavri() { bublina_.setVisible(false); }

void RostouciBublina::zavri_a_zastav() {
    casovac_.setEnabled(false);
    zavri();
}

bool RostouciBublina::mimo_bublinu(float x, float y) {
    bublina_.setAutoRedraw(true);
    // White and black count as the bubble's own; any other colour under the point means it lies
    // outside.
    const gfx::Color c = bublina_.Point(std::floor(x), std::floor(y));
    bublina_.setAutoRedraw(false);
    return c != gfx::rgb(255, 255, 255) && c != gfx::rgb(0, 0, 0);
}

}  // namespace zoo
