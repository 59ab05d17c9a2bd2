/*
 * Runs the syllable game: it deals words with their counts, lets the child drag a symbol onto a
 * word and remembers the last symbol dropped there. The count travels as text in the word label's
 * Tag, the child's answer in odpoved_, and the row test compares the two. A drag starts in
 * MouseDown, which hands the picture to skritek_; the move and release handlers act only while
 * skritek_ reports a drag. After the check the mouse handlers do nothing.
 */
#include "games/drag/frm_hra5.h"

#include <cmath>

#include "app/spolecne.h"
#include "app/tabulky/hry.h"
#include "games/data_hry.h"
#include "platform/runtime/text.h"
#include "platform/ui/desktop.h"
#include "platform/ui/cursors.h"
#include "platform/ui/handler.h"
#include "platform/ui/layout.h"

namespace zoo {

namespace ui = platform::ui;
namespace gfx = platform::gfx;

namespace {

namespace tab = zoo::tabulky;

ui::Layout rozvrzeni() {
    ui::Layout l;
    for (int i = 0; i < hra5::kSlov; ++i) {
        // Words fill the columns from top to bottom, four to a column: word 6 gets column 6 / 4 =
        // 1 and row 6 % 4 = 2.
        const auto c = static_cast<std::size_t>(i / 4), r = static_cast<std::size_t>(i % 4);
        l.push_back(ui::control("slovicko", i)
                        .at(tab::kSloupceSlabik[c], tab::kRadkySlabik[r], tab::kSlovoSlabikSirka, tab::kSlovoSlabikVyska)
                        .transparent()
                        .font(ui::sansSerif(12))
                        .align(ui::kAlignCenter)
                        .caption(""));
        l.push_back(ui::control("dolik", i)
                        .at(tab::kSloupceDolku[c], tab::kRadkyDolku[r], tab::kDolekSirka, tab::kDolekVyska)
                        .transparent()
                        .caption(""));
    }
    for (int k = 0; k < 4; ++k) {
        const tab::Obdelnik& s = tab::kSymbolySlabik[static_cast<std::size_t>(k)];
        l.push_back(ui::control("slabiky_aktiv", k)
                        .at(s.x, s.y, s.w, s.h)
                        .transparent()
                        .caption("")
                        .pointer(ui::pointingHandCursor()));
    }
    l.push_back(ui::control("anti_blikac").at(0, 0, 1, 1).border(0).autoRedraw().hidden());
    l.push_back(ui::control("michacka").at(0, 0, 1, 1).border(0).autoRedraw().hidden());
    return l;
}

// Both edges count as inside: a widget with Left 10 and Width 20 accepts x from 10 to 30.
bool uvnitr(const ui::Widget& w, gfx::Point p) {
    return w.Left() <= p.x && p.x <= w.Left() + w.Width() && w.Top() <= p.y && p.y <= w.Top() + w.Height();
}

}  // namespace

frm_hra5::frm_hra5() : Hra(5) {
    ui::applyLayout(*this, rozvrzeni());
    slabiky_aktiv.onMouseDown = ui::forward(this, &frm_hra5::slabiky_aktiv_MouseDown);
    slabiky_aktiv.onMouseMove = ui::forward(this, &frm_hra5::slabiky_aktiv_MouseMove);
    slabiky_aktiv.onMouseUp = ui::forward(this, &frm_hra5::slabiky_aktiv_MouseUp);
}

void frm_hra5::pred_daty() {
    // Array index k holds the symbol for k + 1 syllables, so the picture names start at SLAB1. The
    // drop handler relies on the same shift.
    for (int k = 0; k < 4; ++k)
        symboly_[static_cast<std::size_t>(k)] =
            obrazek_nebo_nic(cesta_dat + "\\HRY\\SLAB" + std::to_string(k + 1) + "." + barevny_rezim);
}

// The layout creates this box at 1 by 1 pixel; here it grows to the full 640 by 480 area.
void frm_hra5::po_datech() { michacka.Move(0, 0, 640, 480); }

void frm_hra5::nacti_data() { polozky_ = hra5::nacti_data(soubor_dat()); }

void frm_hra5::vyber_otazky() {
    // Tested before the round is touched, so unusable data throws while the old words and answers
    // still stand.
    if (!hra5::lze_rozdat(polozky_))
        throw NepouzitelnaData(soubor_dat(), "has a block with fewer than three different words");
    nove_kolo();
    // Zero means no symbol dropped; without the reset, answers from the last round would be judged
    // against the new words.
    odpoved_.fill(0);
    const auto kolo = hra5::vyber_otazky(polozky_);
    for (int i = 0; i < hra5::kSlov; ++i) {
        slovicko(i).setCaption(kolo[static_cast<std::size_t>(i)].slovo);
        slovicko(i).setTag(std::to_string(kolo[static_cast<std::size_t>(i)].slabik));
    }
}

bool frm_hra5::radek_je_spatne(int i) {
    return !hra5::slovo_spravne(static_cast<int>(platform::text::Val(slovicko(i).Tag())), odpoved(i));
}

// Mouse events give twips measured from the label's own corner; the result is in pixels on the
// screen's form. Floor also rounds correctly when the pointer is left of or above the label: at 15
// twips per pixel, X = -20 gives -2, and a label at Left 100 yields 98.
gfx::Point frm_hra5::na_obrazovce(int Index, float X, float Y) {
    const ui::Label& s = slabiky_aktiv(Index);
    const float tw = static_cast<float>(ui::Screen().TwipsPerPixelX());
    const float th = static_cast<float>(ui::Screen().TwipsPerPixelY());
    return {static_cast<int>(std::floor(X / tw)) + s.Left(), static_cast<int>(std::floor(Y / th)) + s.Top()};
}

void frm_hra5::slabiky_aktiv_MouseDown(int Index, int Button, int, float X, float Y) {
    if (zkontrolovano() || Button != ui::kLeftButton) return;
    zdroj.setPicture(symboly_[static_cast<std::size_t>(Index)]);
    const gfx::Point p = na_obrazovce(Index, X, Y);
    skritek_.zvedni(zdroj.getPicture(), p.x, p.y);
}

void frm_hra5::slabiky_aktiv_MouseMove(int Index, int Button, int, float X, float Y) {
    if (zkontrolovano() || Button != ui::kLeftButton || !skritek_.tahne()) return;
    const gfx::Point p = na_obrazovce(Index, X, Y);
    skritek_.tahni(p.x, p.y);
}

void frm_hra5::slabiky_aktiv_MouseUp(int Index, int Button, int, float, float) {
    if (zkontrolovano() || Button != ui::kLeftButton || !skritek_.tahne()) return;
    // The drop is decided by the point skritek_ reports, not by the event's coordinates. A word
    // and its hole are equal targets, and the lowest index wins if areas overlap.
    const gfx::Point bod = skritek_.bod();
    for (int i = 0; i < hra5::kSlov; ++i)
        if (uvnitr(slovicko(i), bod) || uvnitr(dolik(i), bod)) {
            // In the word's hole; a second symbol is drawn over the first.
            skritek_.poloz(slovicko(i).Left() - 36, slovicko(i).Top() + 3);
            // Overwrites any earlier answer for this word: symbol label 2 stores 3 syllables.
            odpoved_[static_cast<std::size_t>(i)] = Index + 1;
            return;
        }
    // Dropped on no word: the symbol disappears and the answers stay as they were.
    skritek_.schovej();
}

}  // namespace zoo
