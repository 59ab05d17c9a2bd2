#pragma once
// The player list: the child picks a player, creates one (name, class, figure) or
// deletes one, then goes on to the zoo map. The list lives in cesta_hd + "\deti.dat",
// one line per player ("name",class,figure); each player's results are the section
// of the same name in the results file.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/spolecne.h"
#include "platform/ui/control_array.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/text_box.h"

namespace zoo {

inline constexpr int kMaxHracu = 24;
inline constexpr std::uint8_t kNevybrano = kZadny;

// One player as "deti.dat" stores it.
struct Hrac {
    std::string jmeno;
    std::uint8_t trida = 0;      // 1..4
    std::uint8_t postavicka = 0; // 0..11
    bool operator==(const Hrac&) const = default;
};

// The players of the text of "deti.dat", in file order, at most 24; a line that
// does not hold a name and a class 1..4 and a figure 0..11 is left out.
std::vector<Hrac> precti_seznam(std::string_view text);
// The text of "deti.dat" for these players.
std::string zapis_seznam(const std::vector<Hrac>& hraci);
// Whether the name box takes this character: no double quote, no brackets (they
// cannot be stored in "deti.dat" or as a results section), no control character.
bool povoleny_znak(char32_t c);

class frm_jmena : public platform::ui::Form {
public:
    frm_jmena();

    platform::ui::ControlArray<platform::ui::Label> radek_se_jmeny{*this, "radek_se_jmeny"};
    platform::ui::ControlArray<platform::ui::Label> aktivni{*this, "aktivni"};
    platform::ui::ControlArray<platform::ui::Label> tridy_aktiv{*this, "tridy_aktiv"};
    platform::ui::ControlArray<platform::ui::Label> postavicky{*this, "postavicky"};
    platform::ui::TextBox jmeno_hrace{*this, "jmeno_hrace"};
    platform::ui::Label help{*this, "help"};
    platform::ui::PictureBox trida_pic{*this, "trida_pic"};
    platform::ui::PictureBox zdroj_grafiky{*this, "zdroj_grafiky"};
    platform::ui::PictureBox zaloha_pozadi{*this, "zaloha_pozadi"};

    void Form_Load() override;
    void Form_MouseMove(int Button, int Shift, float X, float Y) override;

    void aktivni_MouseMove(int Index, int Button, int Shift, float X, float Y);
    void aktivni_MouseDown(int Index, int Button, int Shift, float X, float Y);
    void aktivni_MouseUp(int Index, int Button, int Shift, float X, float Y);
    void radek_se_jmeny_MouseMove(int Index, int Button, int Shift, float X, float Y);
    void radek_se_jmeny_MouseUp(int Index, int Button, int Shift, float X, float Y);
    void postavicky_MouseMove(int Index, int Button, int Shift, float X, float Y);
    void postavicky_MouseUp(int Index, int Button, int Shift, float X, float Y);
    void tridy_aktiv_MouseMove(int Index, int Button, int Shift, float X, float Y);
    void tridy_aktiv_MouseUp(int Index, int Button, int Shift, float X, float Y);
    void jmeno_hrace_KeyPress(int& KeyAscii);

    // The list (slots 1..pocet_hracu in use; slot 0 unused) and the choices for a
    // new player (kNevybrano: none). Only this screen changes them.
    std::array<std::string, kMaxHracu + 1> jmena_hracu{};
    std::array<std::uint8_t, kMaxHracu + 1> tridy_hracu{};
    std::array<std::uint8_t, kMaxHracu + 1> postavicky_hracu{};
    std::uint8_t pocet_hracu = 0;
    std::uint8_t zvolena_postavicka = kNevybrano;
    std::uint8_t zvolena_trida = kNevybrano;
    // The slot shown in row 0 of a paged list; the screen's own value, kept when
    // row 0 is emptied.
    int prvni_zobrazeny = 1;

private:
    void nacti_hrace();
    bool save_dat();
    void uloz_noveho_hrace();
    void smaz_hrace();
    void pokracuj_na_hru();
    void zobraz_seznam();
    void zobraz_fotku(int ck);
    void vycisti_stary_aktiv();

    std::string cesta_seznamu() const;
    std::string obrazek(const std::string& jmeno) const;
    // The selected row (0..4), or -1.
    int vybrany_radek();
    void vyplnit_radek(int radek, int slot);
    void vyprazdnit_radek(int radek);
    // Copies a picture of zdroj_grafiky onto the screen's persistent picture.
    void kresli_trvale(const std::string& jmeno, int x, int y, bool cela_sirka);
    // Lights a picture transiently at (x, y), saving what it covers first.
    void rozsvit(const std::string& jmeno, int x, int y);
    // Draws a picture transiently at (x, y); the saved background keeps its content.
    void kresli_prechodne(const std::string& jmeno, int x, int y);
    void sipka(int index, bool povolena);

    std::vector<Hrac> seznam() const;
    void nastav_seznam(const std::vector<Hrac>& hraci);
};

}  // namespace zoo
