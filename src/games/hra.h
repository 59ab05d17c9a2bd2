#pragma once
// The exercise screen: what all fifteen exercises share, written once.
//
// A game is a small class derived from Hra. It passes its number to Hra's
// constructor (its entry of the exercise list, app/tabulky/cviceni.h: data file,
// background and keyed area; its row of the tables in tabulka_her.cpp: cursors,
// focus, where the marks go and what the correct-answer pop-up says), declares its
// own controls as members, applies its own layout in its constructor and supplies:
//
//   nacti_data()          reads its data file soubor_dat() into its item store (once
//                         per load; frm_hra6: every round). Use DatovySoubor (data_hry.h).
//   vyber_otazky()        deals a round; starts with nove_kolo() (checked flag
//                         False, every mark hidden), then zamichej() and its draws.
//                         (frm_hra6's does nothing: its nacti_data deals.)
//   radek_je_spatne(i)    its steps for row i during the check (read-only boxes,
//                         ...) and its test: true when the row is wrong.
//   odpoved_radku(i)      the pop-up's answer text, only when its table row says
//                         DruhOdpovedi::Vlastni.
//   its handlers          wired in its constructor as every screen does.
//
//     class frm_hra1 : public Hra {
//     public:
//         frm_hra1();                                   // Hra(1); applyLayout(...)
//         ui::ControlArray<ui::Label> slovicko{*this, "slovicko"};
//         void nacti_data() override;
//         void vyber_otazky() override;
//     protected:
//         bool radek_je_spatne(int i) override;
//     };
//
// Games of one kind derive from that kind's base instead, which brings the shared
// controls and handlers: hra_prohazovani (drag/prohazovani.h: words that change
// places), hra_dvojice, hra_poslechu (typed/poslech.h: loudspeakers),
// hra_doplnovani.
//
// Everything else is here: the load step (the pavilion's picture copied, the
// game's background keyed over it, the instruction picture and voice, cursors),
// the activation on "DALSI_U" and "KONTROLA", the guide icon `kralik_cmd` with its
// word lists and hover voice, the check's frame (zkontroluj_vysledky: the marks
// `vykricnik`, the error sound, the award and the modal praise screen), and the
// correct-answer pop-up `spravna_odpoved` on a press on a mark.
//
// Data that cannot make a round: nacti_data and vyber_otazky throw
// NepouzitelnaData (data_hry.h); the screen then tells the child with a message
// box and goes back to the pavilion, as "PAVILON" would.
//
// Optional hooks (empty or the common step here) for what a game adds or does
// its own way:
//   pred_daty / po_datech          load steps 4 and 6 (extra pictures)
//   pri_aktivaci                   first thing of every activation (loudspeakers)
//   pohyb_po_plose                 after the hover voice is re-armed (loudspeakers)
//   pred_pruvodcem / po_pruvodci   around the guide call (bubbles; frm_hra13)
//   znacka_zustane(i)              after a wrong row's mark is composed: false
//                                  leaves it hidden (frm_hra15's second test)
//   data_na_konci, uloz_pozadi     the load's data step and stored background (frm_hra13)
//   nastav_ukazovatka              the load's cursor step (frm_hra4)
//   dalsi_kolo / po_kole           the deal on "DALSI_U" (frm_hra6) and after it (focus)
//   prvek_znacky(i)                the element a mark stands by (frm_hra4)
#include <string>
#include <vector>

#include "app/tabulky/cviceni.h"
#include "platform/ui/control_array.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/picture.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/text_box.h"

namespace zoo {

// Pop-up table: the answer text of row i.
enum class DruhOdpovedi {
    Popisek_a_tag,  // caption of <pole>(i) & " = " & its Tag (frm_hra1, frm_hra2)
    Tag,            // Tag of <pole>(i)
    Vlastni,        // the game's odpoved_radku(i)
};
// Pop-up table: the pop-up's shape.
enum class TvarOkenka {
    Radek,              // one line, as wide and as high as its text plus 3
    Radek_pevna_vyska,  // one line, only the width set (frm_hra7, frm_hra10, frm_hra12)
    Dvoudilny,          // the prefix printed, the answer in spr_odp_lbl, wrapping at 300
};

// Mark table: the mark of row i stands at (<x>(k).Left + dx, <y>(k).Top + dy), k the
// game's prvek_znacky(i); no y: the same array as x.
struct MistoZnacky {
    std::string x;
    int dx = 0;
    std::string y;
    int dy = 0;
};

// Pop-up table: the font comes from <pismo>(i), the answer from <pole>(i) (none
// when the game gives it).
struct SpravnaOdpoved {
    std::string pismo;
    DruhOdpovedi druh = DruhOdpovedi::Vlastni;
    std::string pole;
    TvarOkenka tvar = TvarOkenka::Radek;
};

// One screen's row of the load, activation, mark and pop-up tables, in what most
// games share; what only one game does is that game's override (the hooks below).
// The background and its keyed area are the exercise list's (app/tabulky/cviceni.h).
struct PopisHry {
    int cislo = 0;  // n of frm_hra<n>
    // --- load table
    bool zaloha = false;               // the composed background also into zaloha_pozadi
    std::vector<std::string> kurzory;  // arrays whose elements 0..9 get the pointing hand
    // --- activation table (new-round steps on "DALSI_U")
    bool obnov_pozadi = false;    // the screen's picture := zaloha_pozadi's first
    std::string fokus_pred;       // focus to <fokus_pred>(0), a text box, before the round
    bool reproduktory = false;    // the screen's Tag is the lit loudspeaker, kZadnyTag for none
    // --- mark table
    int radku = 10;
    MistoZnacky znacka;
    // --- pop-up table
    SpravnaOdpoved okenko;
};

// The row of screen n (1 .. tabulky::kPocetCviceni); std::out_of_range for any other number.
const PopisHry& popis_hry(int cislo);

// The prefix of every correct-answer pop-up.
inline constexpr const char* kSpravnaOdpoved = "Correct answer: ";
// The guide's words while the round is open, and once it is checked.
inline constexpr const char* kSlovaPredKontrolou = "DALSI_U,KONTROLA,PAVILON,MAPA,NIC";
inline constexpr const char* kSlovaPoKontrole = "DALSI_U,PAVILON,MAPA,NIC";

class Hra : public platform::ui::Form {
public:
    explicit Hra(int cislo);

    // --- the controls every exercise has
    platform::ui::Label kralik_cmd{*this, "kralik_cmd"};
    platform::ui::ControlArray<platform::ui::PictureBox> vykricnik{*this, "vykricnik"};
    platform::ui::PictureBox spravna_odpoved{*this, "spravna_odpoved"};
    platform::ui::Label spr_odp_lbl{*this, "spr_odp_lbl"};
    platform::ui::PictureBox pozadi{*this, "pozadi"};
    platform::ui::PictureBox zdroj{*this, "zdroj"};
    platform::ui::PictureBox zaloha_pozadi{*this, "zaloha_pozadi"};

    // --- what the game supplies
    virtual void nacti_data() = 0;
    virtual void vyber_otazky() = 0;
    // The check: checked flag, marks, verdict (sounds, award, praise screen).
    void zkontroluj_vysledky();

    const PopisHry& popis() const { return popis_; }
    // Which element of the mark table's arrays row i's mark stands by: i, but
    // 3 i in frm_hra4, whose row i begins with odpoved(3 i).
    virtual int prvek_znacky(int i) const { return i; }
    // The checked flag: set by the check, cleared by nove_kolo().
    bool zkontrolovano() const { return zkontrolovano_; }

    void Form_Load() override;
    void Form_Activate() override;
    void Form_MouseMove(int Button, int Shift, float X, float Y) override;

    void kralik_cmd_Click();
    void kralik_cmd_MouseMove(int Button, int Shift, float X, float Y);
    void vykricnik_MouseDown(int Index, int Button, int Shift, float X, float Y);
    void vykricnik_MouseUp(int Index, int Button, int Shift, float X, float Y);

protected:
    virtual bool radek_je_spatne(int i) = 0;
    virtual std::string odpoved_radku(int i);

    virtual void pred_daty() {}
    virtual void po_datech() {}
    virtual void pri_aktivaci() {}
    virtual void pohyb_po_plose() {}
    virtual void pred_pruvodcem() {}
    virtual void po_pruvodci() {}
    virtual bool znacka_zustane(int /*i*/) { return true; }
    // Load: the data are read and dealt as the last step, after the background is
    // drawn (frm_hra13), not before it.
    virtual bool data_na_konci() const { return false; }
    // Load: the composed background kept as the screen's picture (and as
    // zaloha_pozadi's when the row says so); frm_hra13 keeps it in zaloha_pozadi only.
    virtual void uloz_pozadi();
    // Load: the pointing hand on elements 0..9 of the row's arrays; frm_hra4 also
    // on every answer box.
    virtual void nastav_ukazovatka();
    // Activation on "DALSI_U": the new deal (frm_hra6 reads a new dictation), and
    // what follows it (the focus of frm_hra11 and frm_hra14).
    virtual void dalsi_kolo() { vyber_otazky(); }
    virtual void po_kole() {}

    // Data file k of this exercise under cesta_dat, named by the exercise list.
    std::string soubor_dat(int k = 1) const;

    // The pointing-hand cursor over a control.
    static void ukazovatko(platform::ui::Widget& w);
    // Enter in box Index of the n boxes of `pole`: the focus to the next box, from
    // the last back to the first.
    static void enter_na_dalsi(platform::ui::ControlArray<platform::ui::TextBox>& pole, int n, int Index,
                               int KeyAscii);

    // The start of every round: checked flag False, every mark hidden.
    void nove_kolo();

    // Element i of the control array `pole` of this screen, as a widget.
    platform::ui::Widget& prvek(const std::string& pole, int i);

    bool zkontrolovano_ = false;

private:
    void nacti_a_rozdej();
    void nakresli_znacku(int i);
    void verdikt();
    // Runs a data step; data that cannot make a round are remembered for the
    // activation, which tells the child and goes back to the pavilion.
    template <class F>
    bool s_daty(F&& krok);
    void odejdi_pro_data();
    void fokus(const std::string& pole);

    const PopisHry& popis_;
    const tabulky::Cviceni& cviceni_;
    std::string chyba_dat_;  // the message about unusable data, "" when they are fine
};

}  // namespace zoo
