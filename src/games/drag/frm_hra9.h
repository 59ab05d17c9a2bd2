#pragma once
// Word groups: ten answer lines, one per group, each introduced by an example
// word; the child drags the ten pool words onto the lines of their groups, at most
// three to a line, and clicks a word on a line to send it back to the pool.
#include <vector>

#include "games/drag/skupiny.h"
#include "games/drag/tahoun.h"
#include "games/hra.h"
#include "platform/ui/control_array.h"
#include "platform/ui/label.h"
#include "platform/ui/picture_box.h"

namespace zoo {

class frm_hra9 : public Hra {
public:
    frm_hra9();

    platform::ui::ControlArray<platform::ui::Label> zadani{*this, "zadani"};
    // Line i holds the words of group i + 1, joined by ", ", one blank after the last;
    // its Tag counts them.
    platform::ui::ControlArray<platform::ui::Label> odpoved{*this, "odpoved"};
    platform::ui::ControlArray<platform::ui::Label> zdroj_slov{*this, "zdroj_slov"};
    platform::ui::PictureBox tahoun{*this, "tahoun"};
    platform::ui::Label tahoun_lbl{*this, "tahoun_lbl"};

    void nacti_data() override;
    void vyber_otazky() override;

    void zdroj_slov_MouseDown(int Index, int Button, int Shift, float X, float Y);
    void zdroj_slov_MouseMove(int Index, int Button, int Shift, float X, float Y);
    void zdroj_slov_MouseUp(int Index, int Button, int Shift, float X, float Y);
    void odpoved_MouseUp(int Index, int Button, int Shift, float X, float Y);

    // The round key: pool slot j's word and group as dealt.
    const hra9::kolo& kolo() const { return kolo_; }

protected:
    bool radek_je_spatne(int i) override;
    std::string odpoved_radku(int i) override;

private:
    void ukaz_na_slot(int j, bool plny);

    std::vector<hra9::polozka> polozky_;
    hra9::kolo kolo_;
    Tahoun tahoun_{*this, tahoun, tahoun_lbl};
};

}  // namespace zoo
