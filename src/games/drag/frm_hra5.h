#pragma once
// Syllable counts: twelve words, each with a hole in front of it; the child drags
// one of four symbols (one to four syllables) into each hole. The last symbol
// dropped on a word counts.
#include <array>
#include <vector>

#include "games/drag/skritek.h"
#include "games/drag/slabiky.h"
#include "games/hra.h"
#include "platform/ui/control_array.h"
#include "platform/ui/label.h"
#include "platform/ui/picture.h"
#include "platform/ui/picture_box.h"

namespace zoo {

class frm_hra5 : public Hra {
public:
    frm_hra5();

    // Word 4c + r stands in column c, row r; its Tag is its syllable count.
    platform::ui::ControlArray<platform::ui::Label> slovicko{*this, "slovicko"};
    // The holes in front of the words, and the four symbols the child grabs (both
    // drawn on the background).
    platform::ui::ControlArray<platform::ui::Label> dolik{*this, "dolik"};
    platform::ui::ControlArray<platform::ui::Label> slabiky_aktiv{*this, "slabiky_aktiv"};
    platform::ui::PictureBox anti_blikac{*this, "anti_blikac"};
    platform::ui::PictureBox michacka{*this, "michacka"};

    void nacti_data() override;
    void vyber_otazky() override;

    void slabiky_aktiv_MouseDown(int Index, int Button, int Shift, float X, float Y);
    void slabiky_aktiv_MouseMove(int Index, int Button, int Shift, float X, float Y);
    void slabiky_aktiv_MouseUp(int Index, int Button, int Shift, float X, float Y);

    // The symbol (1..4) last dropped on word i, 0 for none.
    int odpoved(int i) const { return odpoved_[static_cast<std::size_t>(i)]; }

protected:
    bool radek_je_spatne(int i) override;
    void pred_daty() override;
    void po_datech() override;

private:
    // The pointer on the screen from a symbol label's event.
    platform::gfx::Point na_obrazovce(int Index, float X, float Y);

    std::vector<hra5::polozka> polozky_;
    std::array<platform::ui::Picture, 4> symboly_;
    std::array<int, hra5::kSlov> odpoved_{};
    Skritek skritek_{*this, pozadi, anti_blikac, michacka};
};

}  // namespace zoo
