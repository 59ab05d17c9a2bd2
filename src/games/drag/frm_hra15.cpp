/*
 * Runs a round of ten sentences in which each row needs an underlined wrong word and a typed
 * correction. vyber_otazky deals the items that nacti_data loaded, storing the item number in the
 * sentence's Tag and the right word in the text box's Tag. Clicks on a sentence go to pero_, which
 * keeps the underlined text per row. The checks combine that text with the typed word and the item
 * found through the Tag.
 */
#include "games/drag/frm_hra15.h"

#include "app/spolecne.h"
#include "app/tabulky/hry.h"
#include "games/data_hry.h"
#include "platform/runtime/text.h"
#include "platform/ui/cursors.h"
#include "platform/ui/handler.h"
#include "platform/ui/layout.h"

namespace zoo {

namespace ui = platform::ui;
namespace tab = zoo::tabulky;

namespace {

ui::Layout rozvrzeni() {
    ui::Layout l;
    // Rows 1..9 are placed by every round.
    for (int i = 0; i < hra15::kRadku; ++i) {
        l.push_back(ui::control("text_radek", i)
                        .at(tab::kVetaSpatne.x, tab::kVetaSpatne.y + tab::kRoztecRadku * i, 1, 1)
                        .transparent()
                        .autoSize()
                        .font(ui::sansSerif(12))
                        .caption(""));
        l.push_back(ui::control("koren_txt", i)
                        .at(tab::kOpravaSpatne.x, tab::kOpravaSpatne.y + tab::kRoztecRadku * i, tab::kOpravaSpatne.w,
                            tab::kOpravaSpatne.h).font(ui::sansSerif(12)).text("").tabIndex(i));
    }
    // Both tools are click areas without caption or background; the hand pointer marks them.
    const tab::Obdelnik &pero = tab::kNastrojeSpatne.pero, &guma = tab::kNastrojeSpatne.guma;
    l.push_back(ui::control("nehodi_se").at(pero.x, pero.y, pero.w, pero.h).transparent().caption("").pointer(ui::pointingHandCursor()));
    l.push_back(ui::control("smazat").at(guma.x, guma.y, guma.w, guma.h).transparent().caption("").pointer(ui::pointingHandCursor()));
    l.push_back(ui::control("m_over").at(20, 296, 25, 25).border(0).autoSize().autoRedraw().hidden());
    return l;
}

}  // namespace

frm_hra15::frm_hra15() : Hra(15) {
    ui::applyLayout(*this, rozvrzeni());
    text_radek.onMouseUp = ui::forward(this, &frm_hra15::text_radek_MouseUp);
    nehodi_se.onClick = ui::forward(this, &frm_hra15::nehodi_se_Click);
    smazat.onClick = ui::forward(this, &frm_hra15::smazat_Click);
    koren_txt.onKeyPress = ui::forward(this, &frm_hra15::koren_txt_KeyPress);
}

// Finds the row's item through its Tag, so it needs a dealt round. Item numbers count from 1: Tag
// "12" gives polozky_[11].
const hra15::polozka& frm_hra15::polozka(int i) {
    const int x = static_cast<int>(platform::text::Val(text_radek(i).Tag()));
    return polozky_[static_cast<std::size_t>(x - 1)];
}

void frm_hra15::nacti_data() { polozky_ = hra15::nacti_data(soubor_dat()); }

void frm_hra15::vyber_otazky() {
    // Comes before the resets, so data that cannot fill ten rows raises the error while the last
    // round is still in place.
    if (!hra15::lze_rozdat(polozky_))
        throw NepouzitelnaData(soubor_dat(), "cannot give ten sentences with different wrong words");
    nove_kolo();
    pero_.nove_kolo();
    const auto radky = hra15::vyber_otazky(polozky_);
    for (int i = 0; i < hra15::kRadku; ++i) {
        const int x = radky[static_cast<std::size_t>(i)];
        const hra15::polozka& p = polozky_[static_cast<std::size_t>(x - 1)];
        ui::Label& r = text_radek(i);
        ui::TextBox& t = koren_txt(i);
        t.setText("");
        // Checking a row locks its box, so a new round has to open it again.
        t.setLocked(false);
        // All rows take row 0's left edge, and later rows are stacked one pitch apart, so row 0
        // alone sets the column's place.
        r.setLeft(text_radek(0).Left());
        if (i > 0) {
            r.setTop(text_radek(i - 1).Top() + tab::kRoztecRadku);
            t.setTop(koren_txt(i - 1).Top() + tab::kRoztecRadku);
        }
        r.setCaption(p.radek());
        r.setTag(std::to_string(x));
        t.setTag(p.spravne);
    }
    // The pen measures the sentences in their own font.
    setFontName(text_radek(0).FontName());
    setFontSize(text_radek(0).FontSize());
    setFontBold(false);
}

bool frm_hra15::radek_je_spatne(int i) {
    // Every checked row is locked, right or wrong, so the typed word can't change after the
    // verdict.
    koren_txt(i).setLocked(true);
    return !hra15::oba_testy(koren_txt(i).Text(), pero_.podtrzene(i), polozka(i));
}

bool frm_hra15::znacka_zustane(int i) {
    // The sentence's last word is underlined with its period: tested again without
    // it, and the list stays so for the pop-up.
    std::string& seznam = pero_.podtrzene(i);
    // With no period to cut, a second test would give the same result, so the mark stays.
    if (!hra15::odrizni_tecku(seznam)) return true;
    // As in radek_je_spatne, true means the row fails; a row that passes without the period loses
    // its mark.
    return !hra15::oba_testy(koren_txt(i).Text(), seznam, polozka(i));
}

std::string frm_hra15::odpoved_radku(int i) {
    // Reads the pen's list as it is now, so after znacka_zustane has cut a period the answer is
    // built without it.
    return hra15::spravna_odpoved(koren_txt(i).Text(), pero_.podtrzene(i), polozka(i));
}

void frm_hra15::text_radek_MouseUp(int Index, int Button, int, float X, float) {
    // klik returns false for a click it did not accept, and the child hears a beep.
    if (!pero_.klik(Index, Button, X)) pipni();
}

void frm_hra15::nehodi_se_Click() { pero_.vyber_pero(); }

void frm_hra15::smazat_Click() { pero_.vyber_gumu(); }

void frm_hra15::koren_txt_KeyPress(int Index, int& KeyAscii) {
    // KeyAscii is a reference, so enter_na_dalsi can change the key that the text box goes on to
    // handle.
    enter_na_dalsi(koren_txt, hra15::kRadku, Index, KeyAscii);
}

}  // namespace zoo
