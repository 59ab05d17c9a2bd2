/*
 * Drags a picture across a window without repainting what lies beneath. A press stores the symbol
 * and a copy of the window; each image is then built in the buffer from that copy and the symbol.
 * zvedni must come first, since tahni and poloz compose from what it stored.
 */
#include "games/drag/skritek.h"

#include "app/kresleni.h"
#include "games/drag/vrstvy.h"
#include "platform/gfx/gdi.h"

namespace zoo {

namespace ui = platform::ui;
namespace gdi = platform::gdi;

Skritek::Skritek(ui::Form& obrazovka, ui::PictureBox& skritek, ui::PictureBox& buffer, ui::PictureBox& snimek)
    : obrazovka_(obrazovka), skritek_(skritek), buffer_(buffer), snimek_(snimek) {}

void Skritek::zvedni(const ui::Picture& symbol, int x, int y) {
    symbol_ = symbol;
    snimek_.setAutoRedraw(true);
    // Copied before the sprite is shown, or the sprite would become part of its own background.
    na_okne(obrazovka_, [&] { gdi::BitBlt(snimek_.hDC(), 0, 0, 640, 480, obrazovka_.hDC(), 0, 0, gdi::SRCCOPY); });
    skritek_.setAutoRedraw(true);
    skritek_.Move(x - kOdstup, y - kOdstup, symbol.Width(), symbol.Height());
    sloz();
    skritek_.setVisible(true);
    skritek_.ZOrder(0);
}

void Skritek::sloz() {
    const int w = skritek_.Width(), h = skritek_.Height();
    buffer_.setAutoRedraw(true);
    buffer_.Move(0, 0, w, h);
    // The background is cut at the sprite's current Left and Top, so the caller's order of Move
    // and sloz decides which place the image shows.
    gdi::BitBlt(buffer_.hDC(), 0, 0, w, h, snimek_.hDC(), skritek_.Left(), skritek_.Top(), gdi::SRCCOPY);
    if (!symbol_.empty()) pruhledne_vykresli(buffer_, symbol_.Handle(), 0, 0, kSvetlaMagenta);
    gdi::BitBlt(skritek_.hDC(), 0, 0, w, h, buffer_.hDC(), 0, 0, gdi::SRCCOPY);
    skritek_.Refresh();
}

void Skritek::tahni(int x, int y) {
    sloz();
    skritek_.Move(x - kOdstup, y - kOdstup);
}

bool Skritek::tahne() const { return skritek_.Visible(); }

platform::gfx::Point Skritek::bod() const { return {skritek_.Left() + kOdstup, skritek_.Top() + kOdstup}; }

void Skritek::poloz(int x, int y) {
    // Moved before sloz so that the background is that of the drop place. Here x and y are the
    // sprite's corner, not the pointer, so kOdstup is not subtracted.
    skritek_.Move(x, y);
    skritek_.setVisible(false);
    sloz();
    const int w = skritek_.Width(), h = skritek_.Height();
    // First what the child sees, then the picture the screen repaints from.
    na_okne(obrazovka_, [&] { gdi::BitBlt(obrazovka_.hDC(), x, y, w, h, skritek_.hDC(), 0, 0, gdi::SRCCOPY); });
    do_obrazu(obrazovka_, [&] { gdi::BitBlt(obrazovka_.hDC(), x, y, w, h, skritek_.hDC(), 0, 0, gdi::SRCCOPY); });
}

void Skritek::schovej() { skritek_.setVisible(false); }

}  // namespace zoo
