#pragma once
// The pen and the eraser of frm_hra13 and frm_hra15: which word of a row a click
// hits, the list of a row's underlined words, and where an underline lies. The two
// games differ only in the rules below.
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "platform/gfx/bitmap.h"
#include "platform/ui/control_array.h"
#include "platform/ui/label.h"
#include "platform/ui/picture_box.h"

namespace zoo {

class Hra;

struct pravidla_pera {
    // Words of a row: ", " between them, the last one ending at the next blank
    // (frm_hra13); or single blanks, punctuation kept (frm_hra15).
    bool slova_za_carkou = true;
    // Both edges of a word's span hit it (frm_hra13); neither does (frm_hra15).
    bool vcetne_okraju = true;
    // frm_hra15 finds underlined words as whole blank-separated words; frm_hra13 as
    // pieces of the list.
    bool cela_slova_v_seznamu = false;
    // frm_hra15 stops the underline before a final period.
    bool bez_tecky = false;
    platform::gfx::Color barva_pera = 0;
    // Any mouse button uses the tool (frm_hra15); the left one only (frm_hra13).
    bool kazde_tlacitko = false;
    // frm_hra15 draws a stroke on the window only and then makes the whole window
    // the screen's picture; frm_hra13 draws into the picture and onto the window.
    bool zachyt_okna = false;
    // The tool highlights: pictures (under cesta_dat, without barevny_rezim), places.
    std::string obrazek_pera, obrazek_gumy;
    platform::gfx::Point misto_pera, misto_gumy;
    // frm_hra15 draws the highlight into the picture too, so it survives repaints.
    bool trvale_zvyrazneni = false;
    // frm_hra15 leaves out the eraser highlight's last column.
    bool guma_uzsi = false;
};

// The rules of each game.
const pravidla_pera& pero_hra13();
const pravidla_pera& pero_hra15();

// Text widths as printed in the screen's font.
using sirka_textu = std::function<int(const std::string&)>;

struct zasazene_slovo {
    std::string slovo;
    int od = 0;  // TextWidth of the text in front of the word
    int po = 0;  // TextWidth of the text up to the word's end
};
// The word of row text `radek` under x (pixels from the row's left edge).
std::optional<zasazene_slovo> slovo_na_x(const std::string& radek, int x, const sirka_textu& sirka,
                                         const pravidla_pera& p);

// The pen leaves a word alone that the list already holds.
bool je_podtrzeno(const std::string& seznam, const std::string& slovo, const pravidla_pera& p);
// The list without the word and its blank; nullopt when the list does not hold it.
std::optional<std::string> bez_slova(const std::string& seznam, const std::string& slovo, const pravidla_pera& p);

// Where the underline of a hit word lies, relative to the row label's left and its
// bottom (top + height).
struct podtrzeni {
    int x1, x2, y;  // the line, 3 pixels wide, from (x1, y) to (x2, y)
};
podtrzeni cara(const zasazene_slovo& z, const sirka_textu& sirka, const pravidla_pera& p);
// The strip the eraser restores: the whole line with its rounded ends.
platform::gfx::Rect pruh_gumy(const zasazene_slovo& z);

// The pen and the eraser on a screen's rows: the row labels (sized to their text),
// the tool highlight `m_over`, the clean background `zaloha_pozadi` (which the pen
// sets up to keep all of it) and, for the capture, `pozadi` of the screen. Widths
// are the screen's TextWidth in the font its round gave it.
class Pero {
public:
    Pero(Hra& hra, platform::ui::ControlArray<platform::ui::Label>& radky, platform::ui::PictureBox& m_over,
         const pravidla_pera& p);

    static constexpr platform::gfx::Color kGuma = platform::gfx::kBlack;

    // A new round: every list emptied, the eraser chosen, no highlight drawn.
    void nove_kolo();
    // The tool buttons (they work also after the check).
    void vyber_pero();
    void vyber_gumu();
    // A click on row Index, X twips from its left edge. False when it hit no word.
    bool klik(int Index, int Button, float X);

    const std::string& podtrzene(int i) const { return podtrzene_[static_cast<std::size_t>(i)]; }
    std::string& podtrzene(int i) { return podtrzene_[static_cast<std::size_t>(i)]; }
    platform::gfx::Color barva() const { return barva_; }

private:
    void vyber(platform::gfx::Color barva, const std::string& obrazek, platform::gfx::Point misto, bool guma);
    void tahni(int Index, const zasazene_slovo& z);
    void gumuj(int Index, const zasazene_slovo& z);
    void zachyt();
    int sirka(const std::string& t) const;

    Hra& hra_;
    platform::ui::ControlArray<platform::ui::Label>& radky_;
    platform::ui::PictureBox& m_over_;
    const pravidla_pera& p_;
    std::array<std::string, 10> podtrzene_;
    platform::gfx::Color barva_ = kGuma;
};

}  // namespace zoo
