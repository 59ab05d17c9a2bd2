#pragma once
// The missing letter of a heard word: ten words, each with one letter written as
// "?"; a click on the row's loudspeaker speaks the word, and the child types the
// letter into the box over the "?".
#include <vector>

#include "games/typed/chybejici_pismeno.h"
#include "games/typed/poslech.h"
#include "platform/ui/control_array.h"
#include "platform/ui/label.h"
#include "platform/ui/text_box.h"

namespace zoo {

class frm_hra8 : public hra_poslechu {
public:
    frm_hra8();

    platform::ui::ControlArray<platform::ui::Label> otazka{*this, "otazka"};      // Tag: the item number
    platform::ui::ControlArray<platform::ui::TextBox> odpoved{*this, "odpoved"};  // Tag: the letter

    void nacti_data() override;
    void vyber_otazky() override;

    void repro_MouseUp(int Index, int Button, int Shift, float X, float Y) override;
    void odpoved_KeyPress(int Index, int& KeyAscii);

    const std::vector<slovo_s_pismenem>& slova() const { return slova_; }

protected:
    bool radek_je_spatne(int i) override;
    std::string odpoved_radku(int i) override;

private:
    std::vector<slovo_s_pismenem> slova_;
};

}  // namespace zoo
