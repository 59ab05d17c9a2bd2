#pragma once
// The missing word of ten sentences, with suggestions (the design of hra_doplnovani).
#include "games/typed/doplnovani.h"

namespace zoo {

class frm_hra7 : public hra_doplnovani {
public:
    frm_hra7() : hra_doplnovani(7, 200) {}
};

}  // namespace zoo
