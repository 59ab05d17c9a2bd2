#pragma once
// Alphabetical order: ten words in one column; the child drags word onto word (the
// two change places) until they stand in alphabetical order.
#include <string>
#include <vector>

#include "games/drag/tahoun.h"
#include "games/hra.h"
#include "platform/ui/control_array.h"
#include "platform/ui/label.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/sorted_list.h"

namespace zoo {

class frm_hra3 : public Hra {
public:
    frm_hra3();

    // The words, draggable and the drop targets.
    platform::ui::ControlArray<platform::ui::Label> slovicko{*this, "slovicko"};
    // The answer key: the round's words in alphabetical order, letter case ignored.
    platform::ui::SortedList seradiste{*this, "seradiste"};
    platform::ui::PictureBox tahoun{*this, "tahoun"};
    platform::ui::Label tahoun_lbl{*this, "tahoun_lbl"};

    void nacti_data() override;
    void vyber_otazky() override;

    void slovicko_MouseDown(int Index, int Button, int Shift, float X, float Y);
    void slovicko_MouseMove(int Index, int Button, int Shift, float X, float Y);
    void slovicko_MouseUp(int Index, int Button, int Shift, float X, float Y);

protected:
    bool radek_je_spatne(int i) override;
    std::string odpoved_radku(int i) override;

private:
    std::vector<std::string> slova_;
    Tahoun tahoun_{*this, tahoun, tahoun_lbl};
};

}  // namespace zoo
