/*
 * Runs a round in which each row needs both the right word underlined and the right group word
 * beside it. nacti_data loads the items, and vyber_otazky deals them into two label columns whose
 * Tags hold item numbers. Mouse events go to pero_ for underlining and to tahoun_ for dragging,
 * and a drop on another row swaps two group words with their Tags. The checks then work from the
 * Tags and the pen's underlined text, not from the captions.
 */
#include "games/drag/frm_hra13.h"

#include "app/spolecne.h"
#include "app/tabulky/hry.h"
#include "games/data_hry.h"
#include "games/drag/vrstvy.h"
#include "platform/gfx/gdi.h"
#include "platform/runtime/text.h"
#include "platform/ui/cursors.h"
#include "platform/ui/handler.h"
#include "platform/ui/layout.h"

namespace zoo {

namespace ui = platform::ui;
namespace gdi = platform::gdi;
namespace tab = zoo::tabulky;

namespace {

ui::Layout rozvrzeni() {
    ui::Layout l;
    // Rows 1..9 are placed by every round.
    for (int i = 0; i < hra13::kRadku; ++i) {
        // The 1 by 1 size is only a start, since autoSize fits the label to its caption.
        l.push_back(ui::control("otazka", i)
                        .at(tab::kSlovaLiche.x, tab::kSlovaLiche.y + tab::kRoztecRadku * i, 1, 1)
                        .transparent()
                        .autoSize()
                        .font(ui::sansSerif(9.75, true))
                        .caption(""));
        l.push_back(ui::control("odpoved", i)
                        .at(tab::kSkupinaLiche.x, tab::kSkupinaLiche.y + tab::kRoztecRadku * i, tab::kSkupinaLiche.w,
                            tab::kSkupinaLiche.h).transparent().font(ui::sansSerif(12)).align(
            ui::kAlignCenter).caption(""));
    }
    // The two tool labels are transparent and have no caption: they are click areas, shown only by
    // the hand pointer.
    const tab::Obdelnik &pero = tab::kNastrojeLiche.pero, &guma = tab::kNastrojeLiche.guma;
    l.push_back(ui::control("nehodi").at(pero.x, pero.y, pero.w, pero.h).transparent().caption("").pointer(ui::pointingHandCursor()));
    l.push_back(ui::control("smazat").at(guma.x, guma.y, guma.w, guma.h).transparent().caption("").pointer(ui::pointingHandCursor()));
    l.push_back(ui::control("m_over").at(8, 264, 29, 45).border(0).autoSize().autoRedraw().hidden());
    Tahoun::rozvrzeni(l, {12, 492, 120, 33}, {4, 4, 117, 21}, ui::kAlignCenter);
    return l;
}

}  // namespace

frm_hra13::frm_hra13() : Hra(13) {
    ui::applyLayout(*this, rozvrzeni());
    // One handler serves a whole control array and gets the row as Index.
    otazka.onMouseUp = ui::forward(this, &frm_hra13::otazka_MouseUp);
    nehodi.onClick = ui::forward(this, &frm_hra13::nehodi_Click);
    smazat.onClick = ui::forward(this, &frm_hra13::smazat_Click);
    odpoved.onMouseDown = ui::forward(this, &frm_hra13::odpoved_MouseDown);
    odpoved.onMouseMove = ui::forward(this, &frm_hra13::odpoved_MouseMove);
    odpoved.onMouseUp = ui::forward(this, &frm_hra13::odpoved_MouseUp);
}

// Tags hold item numbers as text. They count from 1, so item n is polozky_[n - 1].
int frm_hra13::tag(const ui::Label& l) const { return static_cast<int>(platform::text::Val(l.Tag())); }

void frm_hra13::nacti_data() { polozky_ = hra13::nacti_data(soubor_dat()); }

void frm_hra13::vyber_otazky() {
    // Tested before anything is reset, so unusable data raises the error while the labels and the
    // pen are still untouched.
    if (!hra13::lze_rozdat(polozky_))
        throw NepouzitelnaData(soubor_dat(), "holds fewer than ten usable items with different group words");
    nove_kolo();
    pero_.nove_kolo();
    const hra13::kolo k = hra13::vyber_otazky(polozky_);
    for (int i = 0; i < hra13::kRadku; ++i) {
        const auto u = static_cast<std::size_t>(i);
        ui::Label& o = otazka(i);
        ui::Label& g = odpoved(i);
        // Row 0 stays where it is and each later row is placed one pitch below the row before it,
        // so moving row 0 moves the whole column.
        if (i > 0) {
            g.Move(odpoved(0).Left(), odpoved(i - 1).Top() + tab::kRoztecRadku);
            o.Move(otazka(i - 1).Left(), otazka(i - 1).Top() + tab::kRoztecRadku);
        }
        // The group word shown in row i usually belongs to another row's item, so each column gets
        // its own number. With polozka_skupiny[u] = 7 the caption comes from polozky_[6] and the
        // Tag is "7".
        const hra13::polozka& p = polozky_[static_cast<std::size_t>(k.polozka_skupiny[u] - 1)];
        g.setCaption(p.skupina);
        g.setTag(std::to_string(k.polozka_skupiny[u]));
        o.setCaption(k.radek[u]);
        o.setTag(std::to_string(k.polozka_radku[u]));
    }
    // The pen measures the rows in their own font.
    setFontName(otazka(0).FontName());
    setFontSize(otazka(0).FontSize());
    setFontBold(otazka(0).FontBold());
}

bool frm_hra13::radek_je_spatne(int i) {
    // Passes the items of both labels along with the underlined text, so one call judges the group
    // word and the odd word together.
    return !hra13::radek_spravne(tag(odpoved(i)), tag(otazka(i)), pero_.podtrzene(i), polozky_);
}

std::string frm_hra13::odpoved_radku(int i) {
    return hra13::spravna_odpoved(tag(odpoved(i)), tag(otazka(i)), pero_.podtrzene(i), polozky_);
}

void frm_hra13::otazka_MouseUp(int Index, int Button, int, float X, float) { pero_.klik(Index, Button, X); }

void frm_hra13::nehodi_Click() { pero_.vyber_pero(); }

void frm_hra13::smazat_Click() { pero_.vyber_gumu(); }

void frm_hra13::odpoved_MouseDown(int Index, int Button, int, float X, float Y) {
    tahoun_.zvedni(odpoved(Index), Index, Button, X, Y);
}

void frm_hra13::odpoved_MouseMove(int Index, int Button, int, float X, float Y) {
    tahoun_.tahni(odpoved(Index), Button, X, Y);
}

void frm_hra13::odpoved_MouseUp(int Index, int Button, int, float X, float Y) {
    auto p = tahoun_.pust(odpoved(Index), Button, X, Y, odpoved);
    // Without a result there is no drop to carry out, and the labels stay as they are.
    if (!p) return;
    ui::Label& zdroj_lbl = odpoved(p->zdroj);
    // A negative cil means the word was dropped on no row. Then, as on its own row, only the
    // caption is put back; the Tag was not changed by this class during the drag.
    if (p->cil < 0 || p->cil == p->zdroj) {
        zdroj_lbl.setCaption(p->slovo);
        return;
    }
    // The word goes with its item, so the check follows the words, not the places.
    ui::Label& cil = odpoved(p->cil);
    // The target's values are saved before they are overwritten. If row 2 holds item 5 and is
    // dropped on row 6 holding item 9, row 6 ends with Tag "5" and row 2 with "9".
    const std::string slovo = cil.Caption(), polozka = cil.Tag();
    cil.setCaption(p->slovo);
    cil.setTag(zdroj_lbl.Tag());
    zdroj_lbl.setCaption(slovo);
    zdroj_lbl.setTag(polozka);
}

void frm_hra13::po_pruvodci() {
    // The screen is hidden and its device context reads what it showed: kept but for
    // the group-word column, which shows the clean background under its labels.
    pozadi.setAutoRedraw(true);
    // The box must cover the full 640 by 480 before the copies, which fill it in three strips: 0
    // to 399, 400 to 539 and 540 to 639.
    pozadi.Move(0, 0, 640, 480);
    na_okne(*this, [&] {
        gdi::BitBlt(pozadi.hDC(), 0, 0, 400, 480, hDC(), 0, 0, gdi::SRCCOPY);
        gdi::BitBlt(pozadi.hDC(), 540, 0, 100, 480, hDC(), 540, 0, gdi::SRCCOPY);
    });
    // The middle strip comes from the background that uloz_pozadi stored, because the screen's own
    // picture has the group words in it.
    gdi::BitBlt(pozadi.hDC(), 400, 0, 140, 480, zaloha_pozadi.hDC(), 400, 0, gdi::SRCCOPY);
    // The joined picture becomes the form's background; after that the work box can give up its
    // own picture.
    setPicture(pozadi.Image());
    Refresh();
    pozadi.setPicture(ui::Picture());
}

}  // namespace zoo
