#pragma once
// The missing word of a sentence: ten sentences, each with a gap widened to eight
// question marks and a text box over it; a bubble icon beside each row opens a
// bubble that grows in four cells and then offers three suggestions. frm_hra7,
// frm_hra10 and frm_hra12 are this screen with their own data.
#include <array>
#include <string>
#include <vector>

#include "games/hra.h"
#include "games/typed/bublina.h"
#include "platform/media/picture_clip.h"
#include "platform/ui/control_array.h"
#include "platform/ui/label.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/text_box.h"
#include "platform/ui/timer.h"

namespace zoo {

// The sentence as shown: its first "???" widened to "????????"; "" when it has no
// "???" (such an entry is never dealt).
std::string rozsir_mezeru(const std::string& veta);

class hra_doplnovani : public Hra {
public:
    // cislo: the screen; polozek: N. The data file is the exercise list's.
    hra_doplnovani(int cislo, int polozek);

    platform::ui::ControlArray<platform::ui::Label> text_radek{*this, "text_radek"};
    platform::ui::ControlArray<platform::ui::TextBox> odpoved{*this, "odpoved"};
    platform::ui::ControlArray<platform::ui::Label> bublina{*this, "bublina"};
    platform::ui::PictureBox bublina_pic{*this, "bublina_pic"};
    platform::ui::ControlArray<platform::ui::Label> mozna_odpoved{*this, "mozna_odpoved"};
    platform::ui::Timer casovac{*this, "casovac"};
    platform::media::PictureClip klip_zdroj{*this, "klip_zdroj"};

    void nacti_data() override;
    void vyber_otazky() override;
    void vypust_bublinu();

    void bublina_Click(int Index);
    void casovac_Timer();
    void bublina_pic_MouseDown(int Button, int Shift, float X, float Y);
    void Form_Click() override;
    void odpoved_Click(int Index);
    void odpoved_KeyPress(int Index, int& KeyAscii);

    // The item store, entries 1..N (entry 0 unused).
    const std::vector<std::string>& vety() const { return veta_; }

protected:
    bool radek_je_spatne(int i) override;
    void po_datech() override;
    void pred_pruvodcem() override;

private:
    const int polozek_;
    std::vector<std::string> veta_, odpoved_;
    std::vector<std::array<std::string, 3>> navrh_;
    RostouciBublina bublina_{*this, klip_zdroj, bublina_pic, pozadi, zdroj, casovac};
};

}  // namespace zoo
