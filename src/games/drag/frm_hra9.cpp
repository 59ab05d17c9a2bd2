/*
 * Runs the word groups game, in which words move between the pool labels zdroj_slov and the answer
 * lines odpoved. A drag goes through tahoun_, and the release handler either adds the word to a
 * line or puts it back in its slot; a click on a line takes a word back into an empty slot. Each
 * line's Tag must change together with its caption, because the limit per line is read from the
 * Tag. The dealt round stays in kolo_ as the key for judging and for the shown answer.
 */
#include "games/drag/frm_hra9.h"

#include <cmath>

#include "app/spolecne.h"
#include "app/tabulky/hry.h"
#include "games/data_hry.h"
#include "platform/runtime/text.h"
#include "platform/ui/cursors.h"
#include "platform/ui/desktop.h"
#include "platform/ui/handler.h"
#include "platform/ui/layout.h"
#include "platform/ui/message_box.h"

namespace zoo {

namespace ui = platform::ui;
namespace tab = zoo::tabulky;

namespace {

ui::Layout rozvrzeni() {
    ui::Layout l;
    // Rows 1..9 are placed by every round.
    for (int i = 0; i < hra9::kRadku; ++i) {
        // One offset moves the example word, the answer line and the pool slot of row i together,
        // which keeps them level.
        const int d = tab::kRoztecSkupin * i;
        const tab::Obdelnik &z = tab::kZadaniSkupin, &o = tab::kRadekSkupin, &b = tab::kBazenSkupin;
        l.push_back(ui::control("zadani", i).at(z.x, z.y + d, z.w, z.h).transparent().font(ui::sansSerif(12)).align(
            ui::kAlignLeft).caption(""));
        l.push_back(ui::control("odpoved", i).at(o.x, o.y + d, o.w, o.h).transparent().font(ui::sansSerif(12)).align(
            ui::kAlignLeft).caption("").tag("0"));
        l.push_back(ui::control("zdroj_slov", i).at(b.x, b.y + d, b.w, b.h).transparent().font(ui::sansSerif(12)).align(
            ui::kAlignCenter).caption(""));
    }
    Tahoun::rozvrzeni(l, {0, 0, 1, 1}, {0, 0, 117, 25}, ui::kAlignCenter);
    return l;
}

}  // namespace

frm_hra9::frm_hra9() : Hra(9) {
    ui::applyLayout(*this, rozvrzeni());
    zdroj_slov.onMouseDown = ui::forward(this, &frm_hra9::zdroj_slov_MouseDown);
    zdroj_slov.onMouseMove = ui::forward(this, &frm_hra9::zdroj_slov_MouseMove);
    zdroj_slov.onMouseUp = ui::forward(this, &frm_hra9::zdroj_slov_MouseUp);
    odpoved.onMouseUp = ui::forward(this, &frm_hra9::odpoved_MouseUp);
}

void frm_hra9::nacti_data() { polozky_ = hra9::nacti_data(soubor_dat()); }

// A filled slot shows the pointing hand, an emptied one the glove. Call it whenever a slot gains
// or loses its word.
void frm_hra9::ukaz_na_slot(int j, bool plny) {
    ui::Label& s = zdroj_slov(j);
    s.setMousePointer(ui::kPointerCustom);
    s.setMouseIcon(plny ? ui::pointingHandCursor() : ui::gloveCursor());
}

void frm_hra9::vyber_otazky() {
    // Throws before the round changes, so bad data does not leave a half-dealt screen.
    if (!hra9::lze_rozdat(polozky_))
        throw NepouzitelnaData(soubor_dat(), "has a group with fewer than four words of its own");
    nove_kolo();
    kolo_ = hra9::vyber_otazky(polozky_);
    for (int i = 0; i < hra9::kRadku; ++i) {
        ui::Label& o = odpoved(i);
        ui::Label& z = zadani(i);
        o.setTag("0");
        o.setCaption("");
        zdroj_slov(i).setCaption(kolo_.bazen[static_cast<std::size_t>(i)].slovo);
        z.setCaption(kolo_.zadani[static_cast<std::size_t>(i)]);
        // Each row is placed from the one above, so the loop must run upwards from row 0, which
        // keeps its place.
        if (i > 0) {
            o.Move(odpoved(0).Left(), odpoved(i - 1).Top() + tab::kRoztecSkupin);
            z.Move(zadani(0).Left(), zadani(i - 1).Top() + tab::kRoztecSkupin);
        }
        // Comes after the line has moved, since the slot copies its new Top.
        zdroj_slov(i).setTop(o.Top());
        ukaz_na_slot(i, true);
    }
    // The take-back click measures the lines in the pool's font.
    setFontName(zdroj_slov(0).FontName());
    // TextWidth uses the form's font, not the label's. If the two differed, a click would be
    // matched to the wrong word.
    setFontSize(zdroj_slov(0).FontSize());
}

bool frm_hra9::radek_je_spatne(int i) { return !hra9::radek_spravne(odpoved(i).Caption(), kolo_, i); }

std::string frm_hra9::odpoved_radku(int i) { return hra9::spravna_odpoved(kolo_, i); }

void frm_hra9::zdroj_slov_MouseDown(int Index, int Button, int, float X, float Y) {
    tahoun_.zvedni(zdroj_slov(Index), Index, Button, X, Y, true);
}

void frm_hra9::zdroj_slov_MouseMove(int Index, int Button, int, float X, float Y) {
    // An empty caption on the drag label means that no word is being carried.
    if (tahoun_lbl.Caption().empty()) return;
    tahoun_.tahni(zdroj_slov(Index), Button, X, Y);
}

void frm_hra9::zdroj_slov_MouseUp(int Index, int Button, int, float X, float Y) {
    if (tahoun_lbl.Caption().empty()) return;
    auto p = tahoun_.pust(zdroj_slov(Index), Button, X, Y, odpoved);
    if (!p) return;
    // A negative target means the word was released on no answer line, so it goes back to the slot
    // it came from.
    if (p->cil < 0) {
        zdroj_slov(p->zdroj).setCaption(p->slovo);
        return;
    }
    ui::Label& radek = odpoved(p->cil);
    const int pocet = static_cast<int>(platform::text::Val(radek.Tag()));
    // Tested before adding: a line that already holds the maximum stays unchanged, and the word
    // returns to its slot before the message opens.
    if (pocet >= hra9::kNejvicNaRadku) {
        zdroj_slov(p->zdroj).setCaption(p->slovo);
        ui::MsgBox("Nelze umístit více než tři slovíčka do jednoho řádku.", ui::vbInformation | ui::vbOKOnly,
                   "Informace");
        return;
    }
    radek.setCaption(hra9::pridej(radek.Caption(), p->slovo));
    radek.setTag(std::to_string(pocet + 1));
    // Ends the drag for the handlers above, which return at once when this caption is empty.
    tahoun_lbl.setCaption("");
    ukaz_na_slot(p->zdroj, false);
}

void frm_hra9::odpoved_MouseUp(int Index, int Button, int, float X, float) {
    if (zkontrolovano() || Button != ui::kLeftButton) return;
    ui::Label& radek = odpoved(Index);
    const int x = static_cast<int>(std::floor(X / static_cast<float>(ui::Screen().TwipsPerPixelX())));
    // The text widths turn the pixel position into a word; a click that hits none gives no value
    // and changes nothing.
    const auto v = hra9::vezmi_zpet(radek.Caption(), x, [this](const std::string& t) { return TextWidth(t); });
    if (!v) return;
    radek.setCaption(v->novy_radek);
    radek.setTag(std::to_string(static_cast<int>(platform::text::Val(radek.Tag())) - 1));
    // The word goes to the first empty slot, not necessarily its old one. After this the pool
    // captions may differ from the order kept in kolo_.bazen.
    for (int j = 0; j < hra9::kRadku; ++j)
        if (zdroj_slov(j).Caption().empty()) {
            zdroj_slov(j).setCaption(v->slovo);
            ukaz_na_slot(j, true);
            return;
        }
}

}  // namespace zoo
