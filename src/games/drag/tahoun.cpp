/*
 * Carries a word from label to label by mouse. `zvedni` moves the caption into the handle and
 * stores the source index in its tag, `tahni` repositions the handle, and `pust` reads both back
 * and looks for the target. The handle's visibility marks a drag in progress, so moves and
 * releases without a successful press do nothing.
 */
#include "games/drag/tahoun.h"

#include <cmath>

#include "app/spolecne.h"
#include "games/data_hry.h"
#include "games/hra.h"
#include "platform/runtime/text.h"
#include "platform/ui/desktop.h"

namespace zoo {

namespace ui = platform::ui;

Tahoun::Tahoun(Hra& hra, ui::PictureBox& tahoun, ui::Label& tahoun_lbl)
    : hra_(hra), tahoun_(tahoun), lbl_(tahoun_lbl) {}

int Tahoun::pixely(float twipy) const {
    // Rounds down rather than towards zero, as a pointer left of or above the label gives negative
    // values: at 15 twips per pixel, -10 becomes -1, not 0.
    return static_cast<int>(std::floor(twipy / static_cast<float>(ui::Screen().TwipsPerPixelX())));
}

void Tahoun::rozvrzeni(ui::Layout& l, const tabulky::Obdelnik& misto, const tabulky::Obdelnik& popisek, int zarovnani) {
    l.push_back(ui::control("tahoun").at(misto.x, misto.y, misto.w, misto.h).border(0).autoSize().hidden());
    l.push_back(ui::control("tahoun_lbl")
                    .in("tahoun")
                    .at(popisek.x, popisek.y, popisek.w, popisek.h)
                    .transparent()
                    .font(ui::sansSerif(12))
                    .align(zarovnani)
                    .caption(""));
}

bool Tahoun::zvedni(ui::Label& slot, int s, int Button, float X, float Y, bool prazdny_nejde) {
    if (hra_.zkontrolovano() || Button != ui::kLeftButton) return false;
    if (prazdny_nejde && slot.Caption().empty()) return false;
    // Loaded at every press, as the handle's picture may be missing: it then
    // carries the word without its card.
    tahoun_.setPicture(obrazek_nebo_nic(cesta_dat + "\\HRY\\PRIJMENI." + barevny_rezim));
    lbl_.setCaption(slot.Caption());
    lbl_.setTag(std::to_string(s));
    // Emptied only after the handle has its copy; from here until the drop the handle alone holds
    // the word.
    slot.setCaption("");
    tahoun_.Move(slot.Left(), slot.Top());
    dx_ = pixely(X);
    dy_ = pixely(Y);
    tahoun_.setVisible(true);
    tahoun_.ZOrder(0);
    return true;
}

void Tahoun::tahni(const ui::Label& slot, int Button, float X, float Y) {
    if (hra_.zkontrolovano() || Button != ui::kLeftButton || !tahoun_.Visible()) return;
    // A slot at 100 gripped 8 pixels in, with the pointer now 30 pixels from its edge, puts the
    // handle at 100 + 30 - 8 = 122.
    tahoun_.Move(slot.Left() + pixely(X) - dx_, slot.Top() + pixely(Y) - dy_);
}

std::optional<Tahoun::Pusteni> Tahoun::pust(const ui::Label& slot, int Button, float X, float Y,
                                            ui::ControlArray<ui::Label>& cile) {
    if (hra_.zkontrolovano() || Button != ui::kLeftButton || !tahoun_.Visible()) return std::nullopt;
    const int x = pixely(X) + slot.Left();
    const int y = pixely(Y) + slot.Top();
    Pusteni p;
    p.zdroj = static_cast<int>(platform::text::Val(lbl_.Tag()));
    p.slovo = lbl_.Caption();
    for (int k : cile.indices()) {
        const ui::Label& c = cile(k);
        if (c.Left() <= x && x <= c.Left() + c.Width() && c.Top() <= y && y <= c.Top() + c.Height()) {
            p.cil = k;
            break;
        }
    }
    // Hiding the handle ends the drag, so a second release returns nothing.
    tahoun_.setVisible(false);
    return p;
}

void Tahoun::prohod_popisky(const Pusteni& p, ui::ControlArray<ui::Label>& sloty) {
    if (p.cil < 0 || p.cil == p.zdroj) {
        sloty(p.zdroj).setCaption(p.slovo);
        return;
    }
    // The source slot is empty since the press, so the swap takes the dragged word from `p`: "pes"
    // from slot 2 dropped on "kos" in slot 5 leaves "kos" in 2 and "pes" in 5.
    const std::string kept = sloty(p.cil).Caption();
    sloty(p.cil).setCaption(p.slovo);
    sloty(p.zdroj).setCaption(kept);
}

}  // namespace zoo
