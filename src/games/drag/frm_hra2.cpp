/*
 * Sets up the shared pairs game hra_dvojice purely through constructor arguments.
 */
#include "games/drag/frm_hra2.h"

namespace zoo {

namespace ui = platform::ui;

frm_hra2::frm_hra2()
    : hra_dvojice({2, 120, "cas_txt", rozvrzeni_dvojic("cas_txt", 33, 153, 80, ui::kAlignRight)}) {}

}  // namespace zoo
