#pragma once
// The drag games whose words change places (frm_hra1, frm_hra2, frm_hra3): a word
// dragged onto another word of the column swaps with it; dropped anywhere else it
// goes back. The game lays the column `slovicko` and the handle out itself.
#include "games/drag/tahoun.h"
#include "games/hra.h"
#include "platform/ui/control_array.h"
#include "platform/ui/label.h"
#include "platform/ui/picture_box.h"

namespace zoo {

class hra_prohazovani : public Hra {
public:
    explicit hra_prohazovani(int cislo);

    // The words, draggable and the drop targets.
    platform::ui::ControlArray<platform::ui::Label> slovicko{*this, "slovicko"};
    platform::ui::PictureBox tahoun{*this, "tahoun"};
    platform::ui::Label tahoun_lbl{*this, "tahoun_lbl"};

    void slovicko_MouseDown(int Index, int Button, int Shift, float X, float Y);
    void slovicko_MouseMove(int Index, int Button, int Shift, float X, float Y);
    void slovicko_MouseUp(int Index, int Button, int Shift, float X, float Y);

private:
    Tahoun tahoun_{*this, tahoun, tahoun_lbl};
};

}  // namespace zoo
