/*
 * Runs a table of ten verbs with four typed forms each. The constructor lays out row 0 only and
 * nacti_data adds the other nine, so it has to run before vyber_otazky fills the rows. Dealing
 * puts the expected forms into the Tags of the boxes, and both the row test and the answer text
 * work from those Tags. The row test may rewrite the Tag of the imperative, so an answer text
 * asked for afterwards shows the changed form.
 */
#include "games/typed/frm_hra11.h"

#include "app/spolecne.h"
#include "app/tabulky/hry.h"
#include "platform/ui/layout.h"

namespace zoo {

namespace ui = platform::ui;
namespace tab = zoo::tabulky;

namespace {

constexpr sloupec kSloupce[4] = {sloupec::pritomny, sloupec::minuly, sloupec::budouci, sloupec::rozkazovaci};

// k picks the rectangle and is also the tab position, so the order of the four calls below has to
// follow the order of kTvarySloves.
ui::LayoutEntry tvar(const char* jmeno, int k) {
    const tab::Obdelnik& r = tab::kTvarySloves[static_cast<std::size_t>(k)];
    return ui::control(jmeno, 0).at(r.x, r.y, r.w, r.h).font(ui::sansSerif(12)).tabIndex(k).text("");
}

const ui::Layout kRozvrzeni = {
    ui::control("infinitiv", 0)
        .at(tab::kInfinitiv.x, tab::kInfinitiv.y, tab::kInfinitiv.w, tab::kInfinitiv.h)
        .transparent()
        .font(ui::sansSerif(12))
        .caption(""),
    tvar("pritomny", 0),
    tvar("minuly", 1),
    tvar("budouci", 2),
    tvar("rozkazovaci", 3),
};

}  // namespace

frm_hra11::frm_hra11() : Hra(11) {
    ui::applyLayout(*this, kRozvrzeni);
    // An array's handler receives only row and key, so each lambda adds the column its array
    // stands for.
    pritomny.onKeyPress = [this](int i, int& k) { KeyPress(sloupec::pritomny, i, k); };
    minuly.onKeyPress = [this](int i, int& k) { KeyPress(sloupec::minuly, i, k); };
    budouci.onKeyPress = [this](int i, int& k) { KeyPress(sloupec::budouci, i, k); };
    rozkazovaci.onKeyPress = [this](int i, int& k) { KeyPress(sloupec::rozkazovaci, i, k); };
}

ui::TextBox& frm_hra11::box(sloupec s, int radek) {
    switch (s) {
        case sloupec::pritomny: return pritomny(radek);
        case sloupec::minuly: return minuly(radek);
        case sloupec::budouci: return budouci(radek);
        // The last column leaves the switch and shares the final return, which gives the function
        // a result on every path.
        case sloupec::rozkazovaci: break;
    }
    return rozkazovaci(radek);
}

void frm_hra11::nacti_data() {
    slovesa_ = nacti_slovesa(soubor_dat());
    // Rows must be made in rising order, since each takes its height from the one above: row 3
    // ends up three spacings below row 0.
    for (int k = 1; k <= 9; ++k) {
        ui::Label& l = infinitiv.load(k);
        l.setVisible(true);
        l.setTop(infinitiv(k - 1).Top() + tab::kRoztecSloves);
        for (sloupec s : kSloupce) {
            ui::ControlArray<ui::TextBox>& a = s == sloupec::pritomny ? pritomny
                                               : s == sloupec::minuly ? minuly
                                               : s == sloupec::budouci ? budouci
                                                                       : rozkazovaci;
            ui::TextBox& t = a.load(k);
            t.setVisible(true);
            t.setTop(a(k - 1).Top() + tab::kRoztecSloves);
        }
    }
}

void frm_hra11::vyber_otazky() {
    nove_kolo();
    zamichej();
    const std::vector<int> kolo = vyber_slovesa(slovesa_, soubor_dat());
    for (int i = 0; i < 10; ++i) {
        infinitiv(i).setCaption("");
        for (sloupec s : kSloupce) {
            box(s, i).setText("");
            box(s, i).setTag("");
            box(s, i).setLocked(false);
        }
        // Undoes the disabling done below for a verb without a present, as the row may now get a
        // verb that has one.
        pritomny(i).setEnabled(true);

        // The drawn numbers count from 1 and the vector from 0: number 1 is slovesa_[0].
        const sloveso& v = slovesa_[static_cast<std::size_t>(kolo[static_cast<std::size_t>(i)] - 1)];
        infinitiv(i).setCaption(v.infinitiv);
        pritomny(i).setTag(v.pritomny);
        budouci(i).setTag(v.budouci);
        // The player's figure is read every round: it follows the current player.
        minuly(i).setTag(minuly_tvar(v.minuly, postavicka_hrace));
        rozkazovaci(i).setTag(v.rozkazovaci);
        // A stored "0" stands for no present form. The box is closed to typing and gets the same
        // text as content and as Tag, so the two agree when the row is checked and the answer text
        // shows it too.
        if (v.pritomny == "0") {
            pritomny(i).setEnabled(false);
            pritomny(i).setText(kBezPritomneho);
            pritomny(i).setTag(kBezPritomneho);
        }
    }
}

bool frm_hra11::radek_je_spatne(int i) {
    // Locking has its own loop, because the test below returns at the first wrong form and would
    // leave later boxes open.
    for (sloupec s : kSloupce) box(s, i).setLocked(true);
    // The expected imperative keeps a "!" typed with it, and so does the pop-up.
    rozkazovaci(i).setTag(ocekavany_rozkaz(rozkazovaci(i).Tag(), rozkazovaci(i).Text()));
    for (sloupec s : kSloupce)
        if (!tvar_spravne(s, box(s, i).Text(), box(s, i).Tag())) return true;
    return false;
}

std::string frm_hra11::odpoved_radku(int i) {
    return tvary_radku(pritomny(i).Tag(), minuly(i).Tag(), budouci(i).Tag(), rozkazovaci(i).Tag());
}

void frm_hra11::KeyPress(sloupec s, int Index, int& KeyAscii) {
    if (KeyAscii != 13) return;
    // Row 9 is followed by row 0. Whether the next row's present can be typed is passed on, since
    // a disabled box cannot take the focus.
    const int dalsi = (Index + 1) % 10;
    const policko p = dalsi_policko(s, Index, pritomny(dalsi).Enabled());
    box(p.s, p.radek).SetFocus();
}

}  // namespace zoo
