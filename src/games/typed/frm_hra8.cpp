/*
 * Plays the missing-letter round. nacti_data fills slova_ once, and vyber_otazky then deals ten of
 * its words, so the data must be loaded before a round is dealt. The controls' Tags carry the
 * round's state: the label's holds the item number, which selects the recording, and the box's
 * holds the expected letter, which the row test and the shown answer read back.
 */
#include "games/typed/frm_hra8.h"

#include "app/spolecne.h"
#include "app/tabulky/hry.h"
#include "platform/runtime/text.h"
#include "platform/ui/handler.h"
#include "platform/ui/layout.h"

namespace zoo {

namespace ui = platform::ui;
namespace txt = platform::text;
namespace tab = zoo::tabulky;

namespace {

ui::Layout rozvrzeni() {
    ui::Layout l;
    for (int i = 0; i < 10; ++i) {
        l.push_back(ui::control("otazka", i)
                        .at(tab::kSlovoSPismenem.x, tab::kSlovoSPismenem.y + tab::kRoztecRadku * i,
                            tab::kSlovoSPismenem.w, tab::kSlovoSPismenem.h)
                        .transparent()
                        .border(0)
                        .font(ui::sansSerif(12))
                        .caption(""));
        l.push_back(ui::control("odpoved", i)
                        .at(tab::kChybejiciPismeno.x, tab::kChybejiciPismeno.y + tab::kRoztecRadku * i,
                            tab::kChybejiciPismeno.w, tab::kChybejiciPismeno.h)
                        .maxLength(1)
                        .align(ui::kAlignCenter)
                        .font(ui::sansSerif(12))
                        .tabIndex(i)
                        .text(""));
        l.push_back(radek_repro(i));
    }
    return l;
}

}  // namespace

frm_hra8::frm_hra8() : hra_poslechu(8) {
    ui::applyLayout(*this, rozvrzeni());
    odpoved.onKeyPress = ui::forward(this, &frm_hra8::odpoved_KeyPress);
}

void frm_hra8::nacti_data() { slova_ = nacti_slova_s_pismenem(soubor_dat()); }

void frm_hra8::vyber_otazky() {
    nove_kolo();
    zamichej();
    // These are item numbers counted from 1, hence the x - 1 when indexing slova_; item 1 is
    // slova_[0].
    const std::vector<int> kolo = vyber_slova(slova_, soubor_dat());
    for (int i = 0; i < 10; ++i) {
        ui::TextBox& o = odpoved(i);
        ui::Label& q = otazka(i);
        o.setLocked(false);
        o.setTag("");
        o.setText("");
        q.setCaption("");
        q.setTag("");
        const int x = kolo[static_cast<std::size_t>(i)];
        const slovo_s_pismenem& s = slova_[static_cast<std::size_t>(x - 1)];
        // Row 0 keeps its place and each later row is set from the one above, so rows must be
        // handled in ascending order. The label's left edge has to be settled here, before the box
        // is positioned from it.
        if (i > 0) {
            o.setTop(odpoved(i - 1).Top() + tab::kRoztecRadku);
            q.setTop(otazka(i - 1).Top() + tab::kRoztecRadku);
            q.setLeft(otazka(0).Left());
        }
        o.setTag(s.pismeno);
        q.setTag(std::to_string(x));
        q.setCaption(s.slovo);
        // The box covers the "?".
        setFontName(q.FontName());
        // TextWidth measures in the form's font, so the form takes over the label's font and size
        // first; otherwise the box would miss its place in the word.
        setFontSize(q.FontSize());
        o.setLeft(q.Left() + TextWidth(pred_otaznikem(s.slovo)));
    }
}

// Locks the box as a side effect of the test; vyber_otazky unlocks it when the next round is
// dealt.
bool frm_hra8::radek_je_spatne(int i) {
    ui::TextBox& o = odpoved(i);
    o.setLocked(true);
    return !chybejici_pismeno_spravne(o.Text(), o.Tag());
}

// The stored letter is trimmed and given one blank on either side: a Tag of "a" yields " a ".
std::string frm_hra8::odpoved_radku(int i) { return " " + txt::Trim(odpoved(i).Tag()) + " "; }

void frm_hra8::repro_MouseUp(int Index, int, int, float, float) {
    // The Tag holds the item number written by vyber_otazky, so the recording follows the word
    // dealt to this row and not the row's position.
    pust_zvuk(zvuk_slova(static_cast<int>(txt::Val(otazka(Index).Tag()))));
}

void frm_hra8::odpoved_KeyPress(int Index, int& KeyAscii) { enter_na_dalsi(odpoved, 10, Index, KeyAscii); }

}  // namespace zoo
