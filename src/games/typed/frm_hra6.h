#pragma once
// The dictation: one of ten short texts, a loudspeaker and a box per line; the
// child types every line as heard. A line is right when, its spacing round
// punctuation normalised, it is the stored line; the first line may end in "!" or
// ",", and the second line then begins with a capital or a small letter.
#include <array>
#include <cstdint>
#include <string>

#include "games/typed/diktat.h"
#include "games/typed/poslech.h"
#include "platform/ui/control_array.h"
#include "platform/ui/text_box.h"

namespace zoo {

class frm_hra6 : public hra_poslechu {
public:
    frm_hra6();

    platform::ui::ControlArray<platform::ui::TextBox> radek{*this, "radek"};

    // A new dictation: its file drawn at random, its lines set up. This is the round.
    void nacti_data() override;
    // Nothing: nacti_data deals the dictation.
    void vyber_otazky() override {}

    // Only the speakers of the dictation's lines answer.
    void repro_MouseMove(int Index, int Button, int Shift, float X, float Y) override;
    void repro_MouseUp(int Index, int Button, int Shift, float X, float Y) override;
    void radek_MouseMove(int Index, int Button, int Shift, float X, float Y);
    void radek_KeyPress(int Index, int& KeyAscii);

    int cislo_diktatu() const { return k_; }
    const std::array<std::string, kRadkuDiktatu>& ocekavane() const { return ocekavane_; }

protected:
    bool radek_je_spatne(int i) override;
    std::string odpoved_radku(int i) override;
    void dalsi_kolo() override { nacti_data(); }

private:
    std::uint8_t k_ = 0;  // the file on screen, 1..10
    std::array<std::string, kRadkuDiktatu> ocekavane_;
};

}  // namespace zoo
