/*
 * Lights the loudspeaker under the pointer by drawing part of a sheet straight onto the window,
 * after saving the pixels it covers. The form's Tag says which speaker is recorded, and
 * zaloha_pozadi_ holds both the saved pixels and, in its own position, where they belong.
 * nacti_list must have loaded the sheet before hovering has any effect. A separate wait lets
 * callers pause for the shared player while events keep running.
 */
#include "games/typed/reproduktory.h"

#include "app/spolecne.h"
#include "app/tabulky/hry.h"
#include "games/data_hry.h"
#include "platform/gfx/gdi.h"
#include "platform/media/media_player.h"
#include "platform/runtime/event_loop.h"
#include "platform/runtime/text.h"

namespace zoo {

namespace gdi = platform::gdi;

namespace {

constexpr int kListX = tabulky::kListReproduktoru.x, kListY = tabulky::kListReproduktoru.y;
constexpr int kZalohaW = 31, kZalohaH = 35;  // the lit image is one pixel narrower

int rozsviceny(const platform::ui::Form& f) {
    return static_cast<int>(platform::text::Val(f.Tag()));
}

}  // namespace

platform::ui::LayoutEntry radek_repro(int i, const misto_repro (&mista)[10]) {
    return platform::ui::control("repro", i)
        .at(mista[i].x, mista[i].y, kReproStrana, kReproStrana)
        .transparent()
        .caption("");
}

void reproduktory::nacti_list() { list_ = obrazek_nebo_nic(cesta_dat + "\\HRY\\REPRO." + barevny_rezim); }

void reproduktory::repro_MouseMove(int Index, int Button) {
    // Without the sheet the speakers stay plain and none is recorded.
    if (Index < 0 || Index > 9 || list_.empty()) return;
    if (rozsviceny(f_) == Index) return;
    // The old speaker has to be restored before zaloha_pozadi_ is moved and overwritten for the
    // new one.
    if (rozsviceny(f_) != kZadny) vycisti_stary_aktiv();
    f_.setTag(std::to_string(Index));
    if (Button != 0) return;  // recorded, lit when the pointer comes back with no button down

    zdroj_.setPicture(list_);
    pozadi_.setWidth(kZalohaW);
    pozadi_.setHeight(kZalohaH);
    const tabulky::Bod p = tabulky::kPosunyReproduktoru[static_cast<std::size_t>(Index)];
    // The backup box is moved to the speaker's place because vycisti_stary_aktiv takes its target
    // rectangle from there.
    zaloha_pozadi_.Move(kListX + p.x, kListY + p.y, pozadi_.Width(), pozadi_.Height());
    zaloha_pozadi_.setAutoRedraw(true);
    // The window as shown, so that the stored background stays plain.
    f_.setAutoRedraw(false);
    // The plain pixels must be saved before the lit image is drawn; in the other order the restore
    // would bring back a lit speaker.
    gdi::BitBlt(zaloha_pozadi_.hDC(), 0, 0, kZalohaW, kZalohaH, f_.hDC(), kListX + p.x, kListY + p.y, gdi::SRCCOPY);
    gdi::BitBlt(f_.hDC(), kListX + p.x, kListY + p.y, kZalohaW - 1, kZalohaH, zdroj_.hDC(), p.x, p.y,
                gdi::SRCCOPY);
    f_.setAutoRedraw(true);
}

void reproduktory::vycisti_stary_aktiv() {
    f_.setAutoRedraw(false);
    gdi::BitBlt(f_.hDC(), zaloha_pozadi_.Left(), zaloha_pozadi_.Top(), zaloha_pozadi_.Width(),
                zaloha_pozadi_.Height(), zaloha_pozadi_.hDC(), 0, 0, gdi::SRCCOPY);
    f_.setAutoRedraw(true);
}

// With no speaker recorded it returns at once, so frequent pointer moves cost no drawing.
void reproduktory::zhasni() {
    if (rozsviceny(f_) == kZadny) return;
    vycisti_stary_aktiv();
    f_.setTag(kZadnyTag);
}

bool pockej_na_prehravac(platform::ui::Form& f) {
    auto zobrazena = [&f] { return f.isLoaded() && f.Visible(); };
    // There is no time limit: the wait ends when the player stops playing or the form is unloaded
    // or hidden. The condition holds f by reference, so the form object must outlive the wait even
    // if it is unloaded meanwhile.
    platform::loop().waitUntil(platform::kForever, [&] {
        return !zobrazena() || sdileny_prehravac().Mode() != platform::media::kModePlaying;
    });
    return zobrazena();
}

}  // namespace zoo
