/*
 * Deals the round's words in scrambled order and keeps the same words sorted in seradiste as the
 * answer key. The swapping comes from hra_prohazovani, while this class loads the words, deals a
 * round and judges the rows. A row is judged by its caption against the key entry with the same
 * index, so captions may move between rows but the key must stay as dealt.
 */
#include "games/drag/frm_hra3.h"

#include "app/spolecne.h"
#include "app/tabulky/hry.h"
#include "games/data_hry.h"
#include "games/drag/poradi.h"
#include "platform/ui/layout.h"

namespace zoo {

namespace ui = platform::ui;
namespace tab = zoo::tabulky;

namespace {

ui::Layout rozvrzeni() {
    ui::Layout l;
    // Rows 1..9 are placed by every round.
    for (int i = 0; i < hra3::kRadku; ++i)
        l.push_back(ui::control("slovicko", i)
                        .at(tab::kSlovoAbecedy.x, tab::kSlovoAbecedy.y + tab::kRoztecRadku * i, tab::kSlovoAbecedy.w,
                            tab::kSlovoAbecedy.h)
                        .transparent()
                        .border(1)
                        .font(ui::sansSerif(12))
                        .align(ui::kAlignLeft)
                        .caption(""));
    Tahoun::rozvrzeni(l, {0, 0, 1, 1}, {3, 0, 146, 29}, ui::kAlignLeft);
    return l;
}

}  // namespace

frm_hra3::frm_hra3() : hra_prohazovani(3) { ui::applyLayout(*this, rozvrzeni()); }

void frm_hra3::nacti_data() { slova_ = hra3::nacti_data(soubor_dat()); }

void frm_hra3::vyber_otazky() {
    over_dost_polozek(slova_, hra3::kRadku, soubor_dat());
    nove_kolo();
    // Without this the key would still hold the last round's words and List(i) would no longer
    // belong to row i.
    seradiste.Clear();
    // The order of the draws is the scrambled order the child sees.
    const auto kolo = hra3::vyber_otazky(slova_);
    for (int i = 0; i < hra3::kRadku; ++i) {
        ui::Label& s = slovicko(i);
        if (i > 0) s.setTop(slovicko(i - 1).Top() + tab::kRoztecRadku);
        s.setBorderStyle(0);
        seradiste.AddItem(kolo[static_cast<std::size_t>(i)]);
        s.setCaption(kolo[static_cast<std::size_t>(i)]);
        s.setLeft(slovicko(0).Left());
    }
}

// With dub, kos and pes in the key, List(1) is kos, so row 1 is wrong while it shows pes.
bool frm_hra3::radek_je_spatne(int i) { return !hra3::radek_spravne(slovicko(i).Caption(), seradiste.List(i)); }

std::string frm_hra3::odpoved_radku(int i) { return seradiste.List(i); }

}  // namespace zoo
