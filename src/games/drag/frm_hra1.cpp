/*
 * Sets up screen 1 with 147 items and a centred word column.
 */
#include "games/drag/frm_hra1.h"

namespace zoo {

namespace ui = platform::ui;

frm_hra1::frm_hra1()
    : hra_dvojice({1, 147, "cislice_txt", rozvrzeni_dvojic("cislice_txt", 34, 300, 120, ui::kAlignCenter)}) {}

}  // namespace zoo
