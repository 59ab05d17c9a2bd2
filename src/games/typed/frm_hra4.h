#pragma once
// Three heard letters: a click on a row's loudspeaker speaks three letters one
// after another; the child types them into the row's three boxes.
#include "games/typed/poslech.h"
#include "platform/ui/control_array.h"
#include "platform/ui/text_box.h"

namespace zoo {

class frm_hra4 : public hra_poslechu {
public:
    frm_hra4();

    // Box b belongs to row b / 3; its Tag is its letter number (1 a .. 26 z).
    platform::ui::ControlArray<platform::ui::TextBox> odpoved{*this, "odpoved"};

    void nacti_data() override {}  // the letters are drawn, not read
    void vyber_otazky() override;
    int prvek_znacky(int i) const override { return 3 * i; }

    void repro_MouseUp(int Index, int Button, int Shift, float X, float Y) override;
    void odpoved_KeyPress(int Index, int& KeyAscii);

protected:
    bool radek_je_spatne(int i) override;
    std::string odpoved_radku(int i) override;
    void nastav_ukazovatka() override {
        Hra::nastav_ukazovatka();
        odpoved.forEach([](platform::ui::TextBox& t) { ukazovatko(t); });
    }

private:
    int pismeno(int box);
};

}  // namespace zoo
