#pragma once
// The missing word of ten sentences, with suggestions (the design of hra_doplnovani).
#include "games/typed/doplnovani.h"

namespace zoo {

class frm_hra12 : public hra_doplnovani {
public:
    frm_hra12() : hra_doplnovani(12, 105) {}
};

}  // namespace zoo
