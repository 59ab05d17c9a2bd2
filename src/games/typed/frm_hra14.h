#pragma once
// Standard forms: ten colloquial words; the child types the standard form of each.
// The question mark beside a row opens a hint bubble that grows in four cells, as
// the missing-word games' bubble does, and then shows the answer's outline.
#include <vector>

#include "games/hra.h"
#include "games/typed/bublina.h"
#include "games/typed/spisovne.h"
#include "platform/media/picture_clip.h"
#include "platform/ui/control_array.h"
#include "platform/ui/label.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/text_box.h"
#include "platform/ui/timer.h"

namespace zoo {

class frm_hra14 : public Hra {
public:
    frm_hra14();

    platform::ui::ControlArray<platform::ui::Label> nespisovne_lbl{*this, "nespisovne_lbl"};
    platform::ui::ControlArray<platform::ui::TextBox> spisovne_txt{*this, "spisovne_txt"};  // Tag: the answer
    platform::ui::ControlArray<platform::ui::Label> otaznik{*this, "otaznik"};
    platform::ui::PictureBox otaznik_pic{*this, "otaznik_pic"};
    platform::ui::Label text_do_bubliny{*this, "text_do_bubliny"};
    platform::ui::Timer timer_bublina{*this, "timer_bublina"};
    platform::media::PictureClip klip_zdroj{*this, "klip_zdroj"};

    void nacti_data() override;
    void vyber_otazky() override;
    void smaz_bublinu();

    void otaznik_Click(int Index);
    void timer_bublina_Timer();
    void otaznik_pic_MouseUp(int Button, int Shift, float X, float Y);
    void Form_Click() override;
    void spisovne_txt_KeyPress(int Index, int& KeyAscii);

    const std::vector<dvojice_slov>& dvojice() const { return dvojice_; }

protected:
    bool radek_je_spatne(int i) override;
    void pred_daty() override;
    void pred_pruvodcem() override;
    void po_kole() override { spisovne_txt(0).SetFocus(); }

private:
    std::vector<dvojice_slov> dvojice_;
    RostouciBublina bublina_{*this, klip_zdroj, otaznik_pic, pozadi, zdroj, timer_bublina};
};

}  // namespace zoo
