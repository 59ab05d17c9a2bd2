#pragma once
// The pen and the eraser of frm_hra13 and frm_hra15: which word of a row a click
// hits, the list of a row's underlined words, and where an underline lies. The two
// games differ only in the rules below.
#include <functional>
#include <optional>
#include <string>

#include "platform/gfx/bitmap.h"

namespace zoo {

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

}  // namespace zoo
