#pragma once
// The drag handle of the drag games: a word taken from a source slot (a label)
// rides in the picture box `tahoun` (its label `tahoun_lbl` shows it) while the
// left button is held, and is dropped on the first target label whose rectangle,
// edges included, holds the pointer. The screen keeps its controls; the handle
// does the common steps and tells the screen where the word went:
//
//     tahoun_{*this, tahoun, tahoun_lbl};
//     slovicko.onMouseDown = [this](int i, int b, int, float x, float y) {
//         tahoun_.zvedni(slovicko(i), i, b, x, y);
//     };
//     slovicko.onMouseMove = [this](int i, int b, int, float x, float y) {
//         tahoun_.tahni(slovicko(i), b, x, y);
//     };
//     slovicko.onMouseUp = [this](int i, int b, int, float x, float y) {
//         if (auto p = tahoun_.pust(slovicko(i), b, x, y, slovicko))
//             p->cil < 0 || p->cil == p->zdroj ? vrat(...) : prohod(...);
//     };
//
// X and Y are what the label's events report (twips from its top-left corner).
// Nothing starts while the screen's round is checked, or with another button.
#include <optional>

#include "app/tabulky/geometrie.h"
#include "platform/ui/control_array.h"
#include "platform/ui/label.h"
#include "platform/ui/layout.h"
#include "platform/ui/picture_box.h"

namespace zoo {

class Hra;

class Tahoun {
public:
    Tahoun(Hra& hra, platform::ui::PictureBox& tahoun, platform::ui::Label& tahoun_lbl);

    // Button-down on source slot `slot` (index s): the word into the handle, the
    // slot emptied, the handle over the slot. False when nothing started.
    // `prazdny_nejde`: a slot without a word starts no drag (frm_hra9).
    bool zvedni(platform::ui::Label& slot, int s, int Button, float X, float Y, bool prazdny_nejde = false);
    // Pointer move with exactly the left button held: the handle follows, keeping
    // the offset at which the word was taken.
    void tahni(const platform::ui::Label& slot, int Button, float X, float Y);

    struct Pusteni {
        int zdroj = -1;   // the source slot's index (the tag of tahoun_lbl)
        int cil = -1;     // the first target containing the drop point; -1 none
        std::string slovo;  // the dragged word
    };
    // Button-up: the handle hidden and where the word goes; nothing when the release
    // is ignored (checked round, another button, no drag). The screen then puts
    // the word back (cil < 0 or cil == zdroj) or does its drop.
    std::optional<Pusteni> pust(const platform::ui::Label& slot, int Button, float X, float Y,
                                platform::ui::ControlArray<platform::ui::Label>& cile);

    // The handle's layout rows, for the screen's layout: the picture box `tahoun` at
    // `misto`, sized to its picture, hidden; its label `tahoun_lbl` at `popisek` inside
    // it, in the words' font, aligned as `zarovnani`.
    static void rozvrzeni(platform::ui::Layout& l, const tabulky::Obdelnik& misto, const tabulky::Obdelnik& popisek,
                          int zarovnani);

    // The common drop of frm_hra1, frm_hra2 and frm_hra3: back to the source slot
    // when there is no other target, else the two words change places.
    static void prohod_popisky(const Pusteni& p, platform::ui::ControlArray<platform::ui::Label>& sloty);

private:
    int pixely(float twipy) const;

    Hra& hra_;
    platform::ui::PictureBox& tahoun_;
    platform::ui::Label& lbl_;
    int dx_ = 0, dy_ = 0;
};

}  // namespace zoo
