/*
 * Deals ten colloquial words, checks the standard forms typed for them and shows a hint in a
 * growing bubble. The answer sits in the Tag of the row's box, where both the row test and the
 * hint find it, so a hint needs a dealt round. otaznik_Click starts the opening and prepares the
 * hidden hint text; the timer drives the growth and uncovers the text at its end. smaz_bublinu is
 * the common way to close bubble and text together.
 */
#include "games/typed/frm_hra14.h"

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

// Words and boxes are spaced evenly, while the question marks take their heights from a table. The
// bubble and its text start hidden, and the timer starts disabled, so nothing ticks before a hint
// is asked for.
ui::Layout rozvrzeni() {
    ui::Layout l;
    for (int i = 0; i < 10; ++i) {
        l.push_back(ui::control("nespisovne_lbl", i)
                        .at(tab::kNespisovne.x, tab::kNespisovne.y + tab::kRoztecRadku * i, tab::kNespisovne.w,
                            tab::kNespisovne.h)
                        .transparent()
                        .align(ui::kAlignLeft)
                        .font(ui::sansSerif(12))
                        .caption(""));
        l.push_back(ui::control("spisovne_txt", i)
                        .at(tab::kSpisovne.x, tab::kSpisovne.y + tab::kRoztecRadku * i, tab::kSpisovne.w,
                            tab::kSpisovne.h)
                        .align(ui::kAlignLeft)
                        .font(ui::sansSerif(12))
                        .tabIndex(i)
                        .text(""));
        l.push_back(ui::control("otaznik", i)
                        .at(tab::kNapovedaX, tab::kNapovedaY[static_cast<std::size_t>(i)], tab::kNapovedaSirka,
                            tab::kNapovedaVyska)
                        .transparent()
                        .caption(""));
    }
    l.push_back(ui::control("otaznik_pic").at(229, 0, 155, 77).border(0).backColor(ui::kWindowBack).autoSize().hidden());
    l.push_back(ui::control("text_do_bubliny")
                    .in("otaznik_pic")
                    .at(-4, 28, 153, 21)
                    .transparent()
                    .align(ui::kAlignCenter)
                    .font(ui::sansSerif(12))
                    .caption("")
                    .hidden());
    l.push_back(ui::control("timer_bublina").interval(RostouciBublina::kInterval).disabled());
    return l;
}

}  // namespace

frm_hra14::frm_hra14() : Hra(14) {
    ui::applyLayout(*this, rozvrzeni());
    otaznik.onClick = ui::forward(this, &frm_hra14::otaznik_Click);
    timer_bublina.onTimer = ui::forward(this, &frm_hra14::timer_bublina_Timer);
    otaznik_pic.onMouseUp = ui::forward(this, &frm_hra14::otaznik_pic_MouseUp);
    // A click on a word or a box goes to that control and not to the form, so Form_Click alone
    // would not close the bubble there.
    nespisovne_lbl.onClick = [this](int) { smaz_bublinu(); };
    spisovne_txt.onClick = [this](int) { smaz_bublinu(); };
    spisovne_txt.onKeyPress = ui::forward(this, &frm_hra14::spisovne_txt_KeyPress);
}

// The strip is the one hra_doplnovani uses, with the colour mode as extension, but it is loaded in
// the hook before the data.
void frm_hra14::pred_daty() { bublina_.nacti_pruh(cesta_dat + "\\HRY\\BUB_HRA2." + barevny_rezim); }

void frm_hra14::nacti_data() { dvojice_ = nacti_dvojice(soubor_dat()); }

void frm_hra14::vyber_otazky() {
    nove_kolo();
    zamichej();
    const std::vector<int> kolo = vyber_dvojice(dvojice_, soubor_dat());
    for (int i = 0; i < 10; ++i) {
        ui::Label& l = nespisovne_lbl(i);
        ui::TextBox& t = spisovne_txt(i);
        l.setCaption("");
        t.setTag("");
        t.setText("");
        // The check of the last round has locked the box; without this the child could not type in
        // the new one.
        t.setLocked(false);
        // vyber_dvojice numbers the pairs from 1, so number 1 is dvojice_[0].
        const dvojice_slov& d = dvojice_[static_cast<std::size_t>(kolo[static_cast<std::size_t>(i)] - 1)];
        l.setCaption(d.nespisovne);
        t.setTag(d.spisovne);
        // Row 0 keeps its place and every other row is set one spacing below its neighbour above,
        // which works only because the rows are visited in rising order.
        if (i > 0) {
            l.Move(nespisovne_lbl(0).Left(), nespisovne_lbl(i - 1).Top() + tab::kRoztecRadku);
            t.Move(spisovne_txt(0).Left(), spisovne_txt(i - 1).Top() + tab::kRoztecRadku);
        }
    }
}

bool frm_hra14::radek_je_spatne(int i) {
    ui::TextBox& t = spisovne_txt(i);
    // The row is locked whatever the result, so a checked answer stays as it was typed.
    t.setLocked(true);
    return !spisovne_spravne(t.Text(), t.Tag());
}

void frm_hra14::smaz_bublinu() {
    // Bubble and text are hidden separately, since the text's own visibility decides whether it
    // shows at the next opening.
    bublina_.zavri();
    text_do_bubliny.setVisible(false);
}

void frm_hra14::pred_pruvodcem() {
    // The guide hides this screen: an opening must not go on drawing meanwhile.
    smaz_bublinu();
    bublina_.zavri_a_zastav();
}

void frm_hra14::otaznik_Click(int Index) {
    // The text of an earlier hint must be gone before the new bubble grows, or it would show in
    // the unfinished picture.
    text_do_bubliny.setVisible(false);
    otaznik_pic.setVisible(false);
    bublina_.otevri(otaznik(Index).Left() - 75, otaznik(Index).Top() - 25);
    // Made from the expected answer in the Tag, so what the child has typed so far has no effect.
    // The label is still hidden at this point and waits for timer_bublina_Timer.
    text_do_bubliny.setCaption(napoveda(spisovne_txt(Index).Tag()));
}

void frm_hra14::timer_bublina_Timer() {
    // False means the opening is not finished, and the text stays hidden for that tick.
    if (bublina_.tik()) text_do_bubliny.setVisible(true);
}

void frm_hra14::otaznik_pic_MouseUp(int Button, int, float X, float Y) {
    if (Button != ui::kLeftButton) return;
    // Only a left click outside the bubble's shape closes it; the picture box also has an area
    // around that shape.
    if (bublina_.mimo_bublinu(X, Y)) smaz_bublinu();
}

void frm_hra14::Form_Click() { smaz_bublinu(); }

void frm_hra14::spisovne_txt_KeyPress(int Index, int& KeyAscii) { enter_na_dalsi(spisovne_txt, 10, Index, KeyAscii); }

}  // namespace zoo
