#pragma once
// The verb table: ten verbs by their infinitive; the child types each one's
// present, past, future and imperative. Only row 0 is in the layout: the loader
// creates rows 1 to 9 from it.
#include <vector>

#include "games/hra.h"
#include "games/typed/slovesa.h"
#include "platform/ui/control_array.h"
#include "platform/ui/label.h"
#include "platform/ui/text_box.h"

namespace zoo {

class frm_hra11 : public Hra {
public:
    frm_hra11();

    platform::ui::ControlArray<platform::ui::Label> infinitiv{*this, "infinitiv"};
    // Tags: the row's expected forms.
    platform::ui::ControlArray<platform::ui::TextBox> pritomny{*this, "pritomny"};
    platform::ui::ControlArray<platform::ui::TextBox> minuly{*this, "minuly"};
    platform::ui::ControlArray<platform::ui::TextBox> budouci{*this, "budouci"};
    platform::ui::ControlArray<platform::ui::TextBox> rozkazovaci{*this, "rozkazovaci"};

    // Reads the verbs and creates rows 1 to 9.
    void nacti_data() override;
    void vyber_otazky() override;

    void KeyPress(sloupec s, int Index, int& KeyAscii);

    const std::vector<sloveso>& slovesa() const { return slovesa_; }
    platform::ui::TextBox& box(sloupec s, int radek);

protected:
    bool radek_je_spatne(int i) override;
    std::string odpoved_radku(int i) override;
    // The focus after a new round: the present when it can be typed, else the past.
    void po_kole() override { (pritomny(0).Enabled() ? pritomny(0) : minuly(0)).SetFocus(); }

private:
    std::vector<sloveso> slovesa_;
};

}  // namespace zoo
