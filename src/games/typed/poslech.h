#pragma once
// The listening games (frm_hra4, frm_hra6, frm_hra8): the framework with a column
// of loudspeakers `repro`. The one under the pointer is lit and goes out when the
// pointer moves on to the bare screen (reproduktory.h); what a click on one says
// is the game's.
#include "games/hra.h"
#include "games/typed/reproduktory.h"
#include "platform/ui/control_array.h"
#include "platform/ui/label.h"

namespace zoo {

class hra_poslechu : public Hra {
public:
    explicit hra_poslechu(int cislo);

    // The game lays them out (radek_repro).
    platform::ui::ControlArray<platform::ui::Label> repro{*this, "repro"};

    void vycisti_stary_aktiv() { reproduktory_.vycisti_stary_aktiv(); }

    virtual void repro_MouseMove(int Index, int Button, int Shift, float X, float Y);
    virtual void repro_MouseUp(int Index, int Button, int Shift, float X, float Y) = 0;

protected:
    void pred_daty() override { reproduktory_.nacti_list(); }
    void pohyb_po_plose() override { reproduktory_.zhasni(); }

    reproduktory reproduktory_{*this, zaloha_pozadi, zdroj, pozadi};
};

}  // namespace zoo
