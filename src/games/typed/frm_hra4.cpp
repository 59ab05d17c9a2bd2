/*
 * Deals three letters to each of ten rows, speaks them on request and checks what was typed. The
 * drawn letter numbers are kept as text in the Tags of the boxes; playback, row test and answer
 * text all read them back through pismeno. Row i owns the boxes 3 * i to 3 * i + 2, and this
 * numbering ties the methods together.
 */
#include "games/typed/frm_hra4.h"

#include "app/spolecne.h"
#include "app/tabulky/hry.h"
#include "games/typed/pismena.h"
#include "platform/runtime/text.h"
#include "platform/ui/handler.h"
#include "platform/ui/layout.h"

namespace zoo {

namespace ui = platform::ui;
namespace tab = zoo::tabulky;

namespace {

ui::Layout rozvrzeni() {
    ui::Layout l;
    for (int b = 0; b < kPismenBoxu; ++b)
        l.push_back(ui::control("odpoved", b)
                        .at(tab::kPismenoSlyseni.x + tab::kRozestupPismen * (b % 3),
                            tab::kPismenoSlyseni.y + tab::kRoztecRadku * (b / 3), tab::kPismenoSlyseni.w,
                            tab::kPismenoSlyseni.h)
                        .maxLength(1)
                        .align(ui::kAlignCenter)
                        .font(ui::sansSerif(12))
                        .tabIndex(b)
                        .text(""));
    for (int i = 0; i < 10; ++i) l.push_back(radek_repro(i));
    return l;
}

}  // namespace

frm_hra4::frm_hra4() : hra_poslechu(4) {
    ui::applyLayout(*this, rozvrzeni());
    odpoved.onKeyPress = ui::forward(this, &frm_hra4::odpoved_KeyPress);
}

int frm_hra4::pismeno(int box) {
    // The Tag is text, so the number is read out of it; while vyber_otazky has the Tag emptied the
    // result is 0, which is no letter.
    return static_cast<int>(platform::text::Val(odpoved(box).Tag()));
}

void frm_hra4::vyber_otazky() {
    nove_kolo();
    zamichej();
    const auto pismena = vyber_pismena();
    for (int b = 0; b < kPismenBoxu; ++b) {
        ui::TextBox& o = odpoved(b);
        o.setTag("");
        o.setText("");
        o.setLocked(false);
        if (b >= 1) {
            const ui::TextBox& p = odpoved(b - 1);
            // A box whose number divides by 3 opens a new row under box 0; the others stand to the
            // right of their predecessor. Box 3 therefore starts row 1 and box 4 follows it. Each
            // place depends on the one before, so the order must rise.
            if (b % 3 == 0)
                o.Move(odpoved(0).Left(), p.Top() + tab::kRoztecRadku);
            else
                o.Move(p.Left() + tab::kRozestupPismen, p.Top());
        }
        o.setTag(std::to_string(pismena[static_cast<std::size_t>(b)]));
    }
}

bool frm_hra4::radek_je_spatne(int i) {
    // The check of row 0 locks the boxes of all rows, not just its own. Checks of other rows lock
    // nothing, so row 0 has to be among those checked.
    if (i == 0) odpoved.forEach([](ui::TextBox& o) { o.setLocked(true); });
    // For row 2 these are boxes 6, 7 and 8; one wrong or empty box makes the whole row wrong.
    for (int k = 0; k < 3; ++k)
        if (!pismeno_napsano(odpoved(3 * i + k).Text(), pismeno(3 * i + k))) return true;
    return false;
}

std::string frm_hra4::odpoved_radku(int i) { return pismena_radku(pismeno(3 * i), pismeno(3 * i + 1), pismeno(3 * i + 2)); }

void frm_hra4::repro_MouseUp(int Index, int, int, float, float) {
    // Each letter waits for the one before; the loop runs meanwhile, so another
    // speaker's letters may come in between, and this row goes on after them. Once
    // the screen has gone (the guide called, the game left) no letter follows.
    for (int k = 0; k < 3; ++k) {
        // Asked again before each letter, because the screen may have been hidden or unloaded
        // during the wait for the previous one.
        if (!isLoaded() || !Visible()) return;
        pust_zvuk(zvuk_pismena(pismeno(3 * Index + k)));
        if (!pockej_na_prehravac(*this)) return;
    }
}

// Enter works over the single boxes and not over rows, so it goes through a row's three letters
// before the next row.
void frm_hra4::odpoved_KeyPress(int Index, int& KeyAscii) { enter_na_dalsi(odpoved, kPismenBoxu, Index, KeyAscii); }

}  // namespace zoo
