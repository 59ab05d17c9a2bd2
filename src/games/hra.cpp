/*
 * Runs an exercise screen from loading through its rounds to the check and the award, calling
 * virtual steps where games differ. Loading composes the background and deals the first round;
 * later work arrives as a word in posledni_prikaz, which Form_Activate consumes by dealing again
 * or running the check. The check records its result as the visibility of the marks, and the
 * verdict is read from there. Unusable data met while loading leaves a message in chyba_dat_,
 * which the next activation reports before it leaves for the pavilion.
 */
#include "games/hra.h"

#include <stdexcept>

#include "app/kresleni.h"
#include "app/spolecne.h"
#include "app/vysledky.h"
#include "games/data_hry.h"
#include "app/zavolej_kralika.h"
#include "platform/gfx/gdi.h"
#include "platform/ui/cursors.h"
#include "platform/ui/desktop.h"
#include "platform/ui/handler.h"
#include "platform/ui/layout.h"
#include "platform/ui/message_box.h"
#include "platform/ui/screens.h"
#include "platform/ui/text_box.h"

namespace zoo {

namespace ui = platform::ui;
namespace gdi = platform::gdi;
namespace gfx = platform::gfx;

namespace {

constexpr gfx::Color kZluta = gfx::rgb(255, 255, 0);
// Serves both as the wrapping width of the answer label and as the cap on the pop-up's width, so
// the two stay in step.
constexpr int kSirkaDvoudilneho = 300;

ui::Layout rozvrzeni(const PopisHry& p) {
    ui::Layout l = {
        ui::form().pointer(ui::gloveCursor()),
        ui::control("kralik_cmd").at(537, 402, 86, 76).transparent().caption("").pointer(ui::pointingHandCursor()),
        ui::control("spravna_odpoved").at(0, 0, 100, 21).border(1).appearance(0).backColor(kZluta).autoRedraw().hidden(),
        ui::control("spr_odp_lbl").in("spravna_odpoved").at(0, 0, kSirkaDvoudilneho, 21).transparent().wordWrap().autoSize().hidden(),
        ui::control("pozadi").at(0, 0, 1, 1).border(0).hidden(),
        // Its image holds the picture just loaded, so it can be copied from.
        ui::control("zdroj").at(0, 0, 1, 1).border(0).autoSize().autoRedraw().hidden(),
        ui::control("zaloha_pozadi").at(0, 0, 1, 1).border(0).hidden(),
    };
    // One mark per table row, so vykricnik(i) exists over the whole range that the check and the
    // verdict loop through.
    for (int i = 0; i < p.radku; ++i)
        l.push_back(ui::control("vykricnik", i).at(0, 0, 1, 1).border(0).appearance(0).hidden());
    return l;
}

}  // namespace

void Hra::ukazovatko(ui::Widget& w) {
    w.setMousePointer(ui::kPointerCustom);
    w.setMouseIcon(ui::pointingHandCursor());
}

void Hra::enter_na_dalsi(ui::ControlArray<ui::TextBox>& pole, int n, int Index, int KeyAscii) {
    // With n = 10, Enter in box 9 gives (9 + 1) % 10 = 0, the first box; n must not be zero.
    if (KeyAscii == 13) pole((Index + 1) % n).SetFocus();
}

// An unknown number throws from popis_hry before any control is laid out. The layout takes the
// number of marks from popis_, so that member has to be set first.
Hra::Hra(int cislo) : popis_(popis_hry(cislo)), cviceni_(tabulky::cviceni(cislo)) {
    ui::applyLayout(*this, rozvrzeni(popis_));
    kralik_cmd.onClick = ui::forward(this, &Hra::kralik_cmd_Click);
    kralik_cmd.onMouseMove = ui::forward(this, &Hra::kralik_cmd_MouseMove);
    vykricnik.onMouseDown = ui::forward(this, &Hra::vykricnik_MouseDown);
    vykricnik.onMouseUp = ui::forward(this, &Hra::vykricnik_MouseUp);
}

// Throws std::logic_error for an array this screen lacks or an element that is no widget, so a
// wrong name in the table shows at its first use.
ui::Widget& Hra::prvek(const std::string& pole, int i) {
    ui::ControlArrayBase* a = findArray(pole);
    if (!a) throw std::logic_error(Name() + " has no control array '" + pole + "'");
    auto* w = dynamic_cast<ui::Widget*>(&a->element(i));
    if (!w) throw std::logic_error(Name() + ": '" + pole + "' is not a visible control");
    return *w;
}

void Hra::nove_kolo() {
    zkontrolovano_ = false;
    vykricnik.forEach([](ui::PictureBox& m) { m.setVisible(false); });
}

std::string Hra::odpoved_radku(int) { return {}; }

std::string Hra::soubor_dat(int k) const { return cesta_dat + tabulky::datovy_soubor(cviceni_, k); }

// Catches NepouzitelnaData alone; other exceptions pass through to the caller. The stored message
// is what makes Form_Activate leave the screen.
template <class F>
bool Hra::s_daty(F&& krok) {
    try {
        krok();
        return true;
    } catch (const NepouzitelnaData& e) {
        chyba_dat_ = e.what();
        return false;
    }
}

// --- load ---------------------------------------------------------------------------

void Hra::nacti_a_rozdej() {
    nacti_data();
    vyber_otazky();
}

// Takes what has been drawn so far as the screen's picture, so it has to run after the composing
// in Form_Load. The copy in zaloha_pozadi is the one "DALSI_U" puts back when obnov_pozadi is set.
void Hra::uloz_pozadi() {
    setPicture(Image());
    if (popis_.zaloha) zaloha_pozadi.setPicture(getPicture());
}

void Hra::nastav_ukazovatka() {
    // Arrays the screen lacks and elements that do not exist are skipped, so a named array may
    // have fewer than ten elements.
    for (const std::string& pole : popis_.kurzory)
        if (ui::ControlArrayBase* a = findArray(pole))
            for (int i = 0; i <= 9; ++i)
                if (a->exists(i)) ukazovatko(prvek(pole, i));
}

void Hra::Form_Load() {
    const std::string n = std::to_string(popis_.cislo);
    setWidth(640 * ui::Screen().TwipsPerPixelX());
    setHeight(480 * ui::Screen().TwipsPerPixelY());
    setLeft((ui::Screen().Width() - Width()) / 2);
    setTop((ui::Screen().Height() - Height()) / 2);
    // Has to be on before the first BitBlt: the copies below belong in the persistent image, which
    // uloz_pozadi later stores.
    setAutoRedraw(true);

    // The pavilion is still loaded: the dispatcher unloads it after this showing.
    if (ui::Form* pavilon = ui::screens().find("frm_animace"))
        gdi::BitBlt(hDC(), 0, 0, 640, 480, pavilon->hDC(), 0, 0, gdi::SRCCOPY);

    pred_daty();
    if (!data_na_konci()) s_daty([this] { nacti_a_rozdej(); });
    po_datech();

    // The game's background keyed over the pavilion: its light magenta lets the
    // pavilion show through.
    zdroj.setPicture(obrazek_nebo_nic(cesta_dat + std::string(cviceni_.pozadi) + barevny_rezim));
    if (const ui::Picture& b = zdroj.getPicture(); !b.empty()) {
        // A zero in the exercise list stands for the picture's own size: klic_sirka 0 with a
        // picture 500 wide keys 500 pixels.
        const int w = cviceni_.klic_sirka ? cviceni_.klic_sirka : b.Width();
        const int h = cviceni_.klic_vyska ? cviceni_.klic_vyska : b.Height();
        pozadi.setAutoRedraw(true);
        pozadi.Move(0, 0, w, h);
        // Composed in pozadi in a fixed order: what the screen shows so far, the background keyed
        // over it, then the result copied back. With the first two steps swapped, the plain copy
        // would cover the background.
        gdi::BitBlt(pozadi.hDC(), 0, 0, w, h, hDC(), 0, 0, gdi::SRCCOPY);
        pruhledne_vykresli(pozadi, b.Handle(), 0, 0, kSvetlaMagenta);
        gdi::BitBlt(hDC(), 0, 0, w, h, pozadi.hDC(), 0, 0, gdi::SRCCOPY);
    }
    zdroj.setPicture(obrazek_nebo_nic(cesta_dat + "\\TEXTY\\H" + n + "." + barevny_rezim));
    if (const ui::Picture& p = zdroj.getPicture(); !p.empty())
        gdi::BitBlt(hDC(), 1, 402, p.Width(), p.Height(), zdroj.hDC(), 0, 0, gdi::SRCCOPY);
    pozadi.setPicture(ui::Picture());
    zdroj.setPicture(ui::Picture());

    uloz_pozadi();

    pust_zvuk(cesta_dat + "\\TEXTY\\H" + n + ".WAV");

    nastav_ukazovatka();

    if (data_na_konci()) s_daty([this] { nacti_a_rozdej(); });
}

// --- activation -----------------------------------------------------------------------

void Hra::fokus(const std::string& pole) {
    if (pole.empty()) return;
    ui::ControlArrayBase* a = findArray(pole);
    if (!a || !a->exists(0)) return;
    if (auto* t = dynamic_cast<ui::TextBox*>(&a->element(0))) t->SetFocus();
}

void Hra::Form_Activate() {
    if (popis_.reproduktory) setTag(kZadnyTag);
    pri_aktivaci();
    if (!chyba_dat_.empty()) {
        odejdi_pro_data();
        return;
    }
    if (posledni_prikaz == "DALSI_U") {
        // Cleared before the work starts, so a further activation does not repeat the command.
        posledni_prikaz.clear();
        // The stored background returns before the deal, so that anything the new round draws
        // lands on top of it.
        if (popis_.obnov_pozadi) setPicture(zaloha_pozadi.getPicture());
        fokus(popis_.fokus_pred);
        if (!s_daty([this] { dalsi_kolo(); })) {
            odejdi_pro_data();
            return;
        }
        po_kole();
    }
    if (posledni_prikaz == "KONTROLA") {
        posledni_prikaz.clear();
        zkontroluj_vysledky();
    }
}

void Hra::odejdi_pro_data() {
    // Copied and cleared first, so an activation that comes while the message box is open finds no
    // error to report again.
    const std::string zprava = chyba_dat_;
    chyba_dat_.clear();
    ui::MsgBox(zprava, ui::vbCritical | ui::vbOKOnly, "Error");
    // The screen may have been unloaded while the box was open; then there is nothing left to
    // leave.
    if (!isLoaded()) return;
    // As "PAVILON" does: this screen unloaded, the pavilion loaded anew.
    Unload();
    aktualni_formular = nullptr;
    ui::Form& pavilon = ui::screens().get("frm_animace");
    pavilon.Show();
    pavilon.SetFocus();
}

// --- guide icon -------------------------------------------------------------------------

void Hra::kralik_cmd_Click() {
    pred_pruvodcem();
    // Drops any earlier command before the guide is called. Once the round is checked, the word
    // list no longer offers "KONTROLA".
    posledni_prikaz.clear();
    zavolej_kralika(*this, true, zkontrolovano_ ? kSlovaPoKontrole : kSlovaPredKontrolou, "ZLEVA");
    po_pruvodci();
}

void Hra::kralik_cmd_MouseMove(int, int, float, float) {
    // Tag "1" means the voice has already played for this hover. Form_MouseMove sets it back to
    // "0", so moving about within the icon does not restart the sound.
    if (kralik_cmd.Tag() == "1") return;
    pust_zvuk(cesta_hd + "\\pruvodce.zvk");
    kralik_cmd.setTag("1");
}

void Hra::Form_MouseMove(int, int, float, float) {
    if (kralik_cmd.Tag() == "1") kralik_cmd.setTag("0");
    pohyb_po_plose();
}

// --- the check ------------------------------------------------------------------------

void Hra::zkontroluj_vysledky() {
    zkontrolovano_ = true;
    zdroj.setPicture(obrazek_nebo_nic(cesta_dat + "\\HRY\\CHYBA." + barevny_rezim));
    // The loop goes on after a wrong row, because radek_je_spatne may also change the row's
    // controls. zdroj must keep the mark's picture until the loop ends, since nakresli_znacku
    // copies from it.
    for (int i = 0; i < popis_.radku; ++i) {
        ukazovatko(vykricnik(i));
        if (radek_je_spatne(i)) nakresli_znacku(i);
    }
    zdroj.setPicture(ui::Picture());
    verdikt();
}

void Hra::nakresli_znacku(int i) {
    ui::PictureBox& m = vykricnik(i);
    m.setVisible(false);
    const MistoZnacky& misto = popis_.znacka;
    const int k = prvek_znacky(i);
    // For screen 8, otazka(k) at Left 100 and odpoved(k) at Top 60 put the mark at (100 - 32, 60 +
    // 0) = (68, 60). When the table names no y array, the x array gives both coordinates.
    const int x = prvek(misto.x, k).Left() + misto.dx;
    const int y = prvek(misto.y.empty() ? misto.x : misto.y, k).Top() + misto.dy;
    const ui::Picture& z = zdroj.getPicture();
    m.Move(x, y, z.Width(), z.Height());
    m.setAutoRedraw(true);
    if (!z.empty()) {
        // The screen under the mark is copied in first, so that it shows through the light magenta
        // of the mark's picture.
        gdi::BitBlt(m.hDC(), 0, 0, z.Width(), z.Height(), hDC(), x, y, gdi::SRCCOPY);
        pruhledne_vykresli(m, z.Handle(), 0, 0, kSvetlaMagenta);
    }
    // A mark left hidden here makes verdikt pass over the row. If the picture could not be loaded,
    // the mark is still made visible, so the row still counts as wrong.
    if (!znacka_zustane(i)) return;
    m.setVisible(true);
    m.Refresh();
}

// Has to follow the marking, since a visible mark is its sign of a wrong row. If the medicine for
// this pavilion is already held, only the sound plays; otherwise the result of udel_lek decides,
// and the praise screen opens on Ulozeno alone.
void Hra::verdikt() {
    for (int i = 0; i < popis_.radku; ++i)
        if (vykricnik(i).Visible()) {
            pust_zvuk(cesta_dat + "\\OTAZKY\\CHYBA.WAV");
            return;
        }
    if (ma_lek(aktualni_pavilon)) {
        pust_zvuk(cesta_dat + "\\OTAZKY\\K_BRAVO.WAV");
        return;
    }
    switch (udel_lek(aktualni_pavilon)) {
        case Zapis::Ulozeno:
            // The praise screen copies this screen from under its window; the
            // check goes on once it has closed itself.
            aktualni_formular = this;
            ui::screens().get("frm_bravo").Show(ui::vbModal);
            break;
        case Zapis::Chyba_zapisu:
            ui::MsgBox("The result could not be saved to " + cesta_hd +
                           "\\VYSLEDKY.DAT, so no medicine was awarded this time.",
                       ui::vbCritical | ui::vbOKOnly, "Error");
            break;
        case Zapis::Neznamy_stav:  // the store has beeped; nothing to praise
        case Zapis::Beze_zmeny:
            break;
    }
}

// --- correct-answer pop-up --------------------------------------------------------------

void Hra::vykricnik_MouseDown(int Index, int Button, int, float, float) {
    if (Button != ui::kLeftButton) return;
    ui::PictureBox& m = vykricnik(Index);
    ui::PictureBox& o = spravna_odpoved;
    o.Move(m.Left() + 15, m.Top());
    o.Cls();
    const SpravnaOdpoved& so = popis_.okenko;
    const ui::Widget& pismo = prvek(so.pismo, Index);
    // The font is set before the widths are measured, because TextWidth depends on it.
    o.setFontName(pismo.FontName());
    o.setFontSize(pismo.FontSize());

    std::string odpoved;
    switch (so.druh) {
        case DruhOdpovedi::Popisek_a_tag: {
            auto* l = dynamic_cast<ui::Label*>(&prvek(so.pole, Index));
            // A control that is not a label gives an empty answer, and the pop-up then shows the
            // prefix alone.
            odpoved = l ? l->Caption() + " = " + l->Tag() : std::string();
            break;
        }
        case DruhOdpovedi::Tag: odpoved = prvek(so.pole, Index).Tag(); break;
        case DruhOdpovedi::Vlastni: odpoved = odpoved_radku(Index); break;
    }
    const std::string cely = kSpravnaOdpoved + odpoved;

    if (so.tvar == TvarOkenka::Dvoudilny) {
        const int w0 = o.TextWidth(kSpravnaOdpoved);
        const int wa = o.TextWidth(cely);
        // The box fits its text up to the cap. With w0 = 90, a full text of 250 gives 250 + 9 =
        // 259, while one of 500 gives 90 + 300 + 6 = 396 and the label wraps.
        o.setWidth(wa < w0 + kSirkaDvoudilneho ? wa + 9 : w0 + kSirkaDvoudilneho + 6);
        ui::Label& l = spr_odp_lbl;
        l.setLeft(w0 + 3);
        l.setFontName(pismo.FontName());
        l.setFontSize(pismo.FontSize());
        l.setFontUnderline(true);
        l.setWidth(kSirkaDvoudilneho);
        l.setCaption(odpoved);  // wraps at the width and grows in height
        // Read after the caption is set, because the label's height depends on how many lines the
        // answer takes.
        o.setHeight(l.Height() + 2);
        o.setFontUnderline(false);
        o.Print(kSpravnaOdpoved, false);
        l.setVisible(true);
    } else {
        o.setWidth(o.TextWidth(cely) + 3);
        // Radek_pevna_vyska skips this and keeps the height the box already has.
        if (so.tvar == TvarOkenka::Radek) o.setHeight(o.TextHeight(cely) + 3);
        o.setFontUnderline(false);
        o.Print(kSpravnaOdpoved, false);
        // Switched on between the two prints, so the answer is underlined and the prefix is not.
        o.setFontUnderline(true);
        o.Print(odpoved);
    }
    o.setVisible(true);
    o.ZOrder(0);
}

void Hra::vykricnik_MouseUp(int, int Button, int, float, float) {
    if (Button != ui::kLeftButton) return;
    spravna_odpoved.setVisible(false);
    // Only the two-part shape shows this label, so the other shapes have nothing more to hide.
    if (popis_.okenko.tvar == TvarOkenka::Dvoudilny) spr_odp_lbl.setVisible(false);
}

}  // namespace zoo
