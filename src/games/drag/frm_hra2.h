#pragma once
// The exercise with clock times in words beside the times (the design of hra_dvojice).
#include "games/drag/dvojice.h"

namespace zoo {

class frm_hra2 : public hra_dvojice {
public:
    frm_hra2();
    platform::ui::ControlArray<platform::ui::Label>& cas_txt = popisky;
};

}  // namespace zoo
