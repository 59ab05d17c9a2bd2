#pragma once
// The missing word of ten sentences, with suggestions (the design of hra_doplnovani).
#include "games/typed/doplnovani.h"

namespace zoo {

class frm_hra10 : public hra_doplnovani {
public:
    frm_hra10() : hra_doplnovani(10, 80) {}
};

}  // namespace zoo
