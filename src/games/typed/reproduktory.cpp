#include "games/typed/reproduktory.h"

#include "app/spolecne.h"
#include "games/data_hry.h"
#include "platform/gfx/gdi.h"
#include "platform/media/media_player.h"
#include "platform/runtime/event_loop.h"
#include "platform/runtime/text.h"

namespace zoo {

namespace gdi = platform::gdi;

namespace {

// The sheet's point (dx, dy) is the lit form of the screen's (493 + dx, 24 + dy).
struct posun {
    int dx, dy;
};
constexpr posun kPosuny[10] = {{50, 0},  {13, 26},  {50, 53}, {14, 82},  {50, 109},
                               {13, 141}, {48, 167}, {14, 200}, {50, 226}, {13, 258}};
constexpr int kListX = 493, kListY = 24;
constexpr int kZalohaW = 31, kZalohaH = 35;  // the lit image is one pixel narrower

int rozsviceny(const platform::ui::Form& f) {
    return static_cast<int>(platform::text::Val(f.Tag()));
}

}  // namespace

void reproduktory::nacti_list() { list_ = obrazek_nebo_nic(cesta_dat + "\\HRY\\REPRO." + barevny_rezim); }

void reproduktory::repro_MouseMove(int Index, int Button) {
    // Without the sheet the speakers stay plain and none is recorded.
    if (Index < 0 || Index > 9 || list_.empty()) return;
    if (rozsviceny(f_) == Index) return;
    if (rozsviceny(f_) != 99) vycisti_stary_aktiv();
    f_.setTag(std::to_string(Index));
    if (Button != 0) return;  // recorded, lit when the pointer comes back with no button down

    zdroj_.setPicture(list_);
    pozadi_.setWidth(kZalohaW);
    pozadi_.setHeight(kZalohaH);
    const posun p = kPosuny[Index];
    zaloha_pozadi_.Move(kListX + p.dx, kListY + p.dy, pozadi_.Width(), pozadi_.Height());
    zaloha_pozadi_.setAutoRedraw(true);
    // The window as shown, so that the stored background stays plain.
    f_.setAutoRedraw(false);
    gdi::BitBlt(zaloha_pozadi_.hDC(), 0, 0, kZalohaW, kZalohaH, f_.hDC(), kListX + p.dx, kListY + p.dy, gdi::SRCCOPY);
    gdi::BitBlt(f_.hDC(), kListX + p.dx, kListY + p.dy, kZalohaW - 1, kZalohaH, zdroj_.hDC(), p.dx, p.dy,
                gdi::SRCCOPY);
    f_.setAutoRedraw(true);
}

void reproduktory::vycisti_stary_aktiv() {
    f_.setAutoRedraw(false);
    gdi::BitBlt(f_.hDC(), zaloha_pozadi_.Left(), zaloha_pozadi_.Top(), zaloha_pozadi_.Width(),
                zaloha_pozadi_.Height(), zaloha_pozadi_.hDC(), 0, 0, gdi::SRCCOPY);
    f_.setAutoRedraw(true);
}

void reproduktory::zhasni() {
    if (rozsviceny(f_) == 99) return;
    vycisti_stary_aktiv();
    f_.setTag(kZadnyRepro);
}

bool pockej_na_prehravac(platform::ui::Form& f) {
    auto zobrazena = [&f] { return f.isLoaded() && f.Visible(); };
    platform::loop().waitUntil(platform::kForever, [&] {
        return !zobrazena() || sdileny_prehravac().Mode() != platform::media::kModePlaying;
    });
    return zobrazena();
}

}  // namespace zoo
