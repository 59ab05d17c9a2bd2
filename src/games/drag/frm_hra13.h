#pragma once
// Odd word out and group word: ten rows of five words of a group, one of which does
// not belong; the child underlines it with the red pen (the eraser takes an
// underline away) and drags the shuffled group words until each row has its own.
#include <vector>

#include "games/drag/liche_slovo.h"
#include "games/drag/pero.h"
#include "games/drag/tahoun.h"
#include "games/hra.h"
#include "platform/ui/control_array.h"
#include "platform/ui/label.h"
#include "platform/ui/picture_box.h"

namespace zoo {

class frm_hra13 : public Hra {
public:
    frm_hra13();

    // Row i's words; its Tag is its item.
    platform::ui::ControlArray<platform::ui::Label> otazka{*this, "otazka"};
    // The group words, draggable; a Tag is the item whose group word it shows.
    platform::ui::ControlArray<platform::ui::Label> odpoved{*this, "odpoved"};
    platform::ui::Label nehodi{*this, "nehodi"};
    platform::ui::Label smazat{*this, "smazat"};
    platform::ui::PictureBox m_over{*this, "m_over"};
    platform::ui::PictureBox tahoun{*this, "tahoun"};
    platform::ui::Label tahoun_lbl{*this, "tahoun_lbl"};

    void nacti_data() override;
    void vyber_otazky() override;

    void otazka_MouseUp(int Index, int Button, int Shift, float X, float Y);
    void nehodi_Click();
    void smazat_Click();
    void odpoved_MouseDown(int Index, int Button, int Shift, float X, float Y);
    void odpoved_MouseMove(int Index, int Button, int Shift, float X, float Y);
    void odpoved_MouseUp(int Index, int Button, int Shift, float X, float Y);

    const Pero& pero() const { return pero_; }
    const std::vector<hra13::polozka>& polozky() const { return polozky_; }

protected:
    bool radek_je_spatne(int i) override;
    std::string odpoved_radku(int i) override;
    void po_pruvodci() override;
    // The round is dealt over the finished background, which only zaloha_pozadi keeps.
    bool data_na_konci() const override { return true; }
    void uloz_pozadi() override { zaloha_pozadi.setPicture(Image()); }

private:
    int tag(const platform::ui::Label& l) const;

    std::vector<hra13::polozka> polozky_;
    Pero pero_{*this, otazka, m_over, pero_hra13()};
    Tahoun tahoun_{*this, tahoun, tahoun_lbl};
};

}  // namespace zoo
