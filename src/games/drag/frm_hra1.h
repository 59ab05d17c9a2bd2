#pragma once
// The exercise with English number words beside their numbers (the design of hra_dvojice).
#include "games/drag/dvojice.h"

namespace zoo {

class frm_hra1 : public hra_dvojice {
public:
    frm_hra1();
    platform::ui::ControlArray<platform::ui::Label>& cislice_txt = popisky;
};

}  // namespace zoo
