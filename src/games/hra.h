#pragma once
// The exercise screen: what all fifteen exercises share, written once.
//
// A game is a small class derived from Hra. It passes its number to Hra's
// constructor (the row of the tables in tabulka_her.cpp: background, instruction,
// keyed area, when the data are read, what DALSI_U does, where the marks go and
// what the correct-answer pop-up says), declares its own controls as members,
// applies its own layout in its constructor and supplies:
//
//   nacti_data()          reads its data file into its item store (once per load;
//                         frm_hra6: every round). Use DatovySoubor (data_hry.h).
//   vyber_otazky()        deals a round; starts with nove_kolo() (checked flag
//                         False, every mark hidden), then zamichej() and its draws.
//                         (frm_hra6, whose nacti_data deals, never has it called.)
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
// Optional hooks (all empty here) for what a game adds to the common steps:
//   pred_daty / po_datech          load steps 4 and 6 (extra pictures)
//   pri_aktivaci                   first thing of every activation (loudspeakers)
//   pohyb_po_plose                 after the hover voice is re-armed (loudspeakers)
//   pred_pruvodcem / po_pruvodci   around the guide call (bubbles; frm_hra13)
//   znacka_zustane(i)              after a wrong row's mark is composed: false
//                                  leaves it hidden (frm_hra15's second test)
#include <string>
#include <vector>

#include "platform/ui/control_array.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/picture.h"
#include "platform/ui/picture_box.h"

namespace zoo {

// Load table: when nacti_data and vyber_otazky run.
enum class KrokDat {
    Pred_pozadim,  // before the background is keyed (every screen but frm_hra13)
    Na_konci,      // the last step of the load (frm_hra13)
};
// Load table: where the composed background is stored.
enum class UlozeniPozadi {
    Obrazovka,           // the screen's picture
    Obrazovka_a_zaloha,  // and zaloha_pozadi's picture (frm_hra5, frm_hra15)
    Jen_zaloha,          // zaloha_pozadi only (frm_hra13)
};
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

// One screen's row of the load, activation, mark and pop-up tables.
struct PopisHry {
    int cislo = 0;  // n of frm_hra<n>; the instruction is "\TEXTY\H<n>." and ".WAV"
    // --- load table
    std::string pozadi;           // game background, "\HRY\HRA11." (+ barevny_rezim)
    int klic_sirka = 0;           // keyed area from (0, 0); 0 x 0: the picture's own size
    int klic_vyska = 0;
    KrokDat data = KrokDat::Pred_pozadim;
    UlozeniPozadi ulozeni = UlozeniPozadi::Obrazovka;
    std::vector<std::string> kurzory;      // arrays whose elements 0..9 get the pointing hand
    std::vector<std::string> kurzory_vse;  // arrays whose every element gets it (frm_hra4)
    // --- activation table (new-round steps on "DALSI_U")
    bool obnov_pozadi = false;    // the screen's picture := zaloha_pozadi's first
    std::string fokus_pred;       // focus to <pole>(0) before the round ("": none)
    bool nove_data = false;       // nacti_data deals, also at load; no vyber_otazky (frm_hra6)
    std::string fokus_po;         // focus to <pole>(0) after the round ...
    std::string fokus_po_jinak;   // ... or to this one's (0) when that one is disabled
    bool reproduktory = false;    // the screen's Tag is the lit loudspeaker, "99" for none
    // --- mark table: mark of row i at (<znacka_x>(k i).Left + dx, <znacka_y>(k i).Top + dy)
    int radku = 10;
    int znacka_krok = 1;          // k: 3 in frm_hra4, whose row i starts with odpoved(3 i)
    std::string znacka_x;
    int znacka_dx = 0;
    std::string znacka_y;
    int znacka_dy = 0;
    // --- pop-up table
    std::string pismo;            // font source: <pismo>(i)
    DruhOdpovedi odpoved = DruhOdpovedi::Vlastni;
    std::string odpoved_pole;     // the array the answer is read from
    TvarOkenka tvar = TvarOkenka::Radek;
};

// The row of screen n (1..15); std::out_of_range for any other number.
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
    std::string chyba_dat_;  // the message about unusable data, "" when they are fine
};

}  // namespace zoo
