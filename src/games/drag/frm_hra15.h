#pragma once
// Wrong word and correction: ten sentences, each with one wrong word; the child
// underlines it with the blue pen (the eraser takes an underline away) and types
// the right word into the box beside the sentence.
#include <vector>

#include "games/drag/pero.h"
#include "games/drag/spatne_slovo.h"
#include "games/hra.h"
#include "platform/ui/control_array.h"
#include "platform/ui/label.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/text_box.h"

namespace zoo {

class frm_hra15 : public Hra {
public:
    frm_hra15();

    // Sentence i; its Tag is its item.
    platform::ui::ControlArray<platform::ui::Label> text_radek{*this, "text_radek"};
    // The typed right words; a Tag is the row's right word.
    platform::ui::ControlArray<platform::ui::TextBox> koren_txt{*this, "koren_txt"};
    platform::ui::Label nehodi_se{*this, "nehodi_se"};
    platform::ui::Label smazat{*this, "smazat"};
    platform::ui::PictureBox m_over{*this, "m_over"};

    void nacti_data() override;
    void vyber_otazky() override;

    void text_radek_MouseUp(int Index, int Button, int Shift, float X, float Y);
    void nehodi_se_Click();
    void smazat_Click();
    void koren_txt_KeyPress(int Index, int& KeyAscii);

    const Pero& pero() const { return pero_; }
    const std::vector<hra15::polozka>& polozky() const { return polozky_; }

protected:
    bool radek_je_spatne(int i) override;
    bool znacka_zustane(int i) override;
    std::string odpoved_radku(int i) override;

private:
    const hra15::polozka& polozka(int i);

    std::vector<hra15::polozka> polozky_;
    Pero pero_{*this, text_radek, m_over, pero_hra15()};
};

}  // namespace zoo
