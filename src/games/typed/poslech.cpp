/*
 * Connects the loudspeaker column's mouse events to virtual handlers, so a game's override
 * receives them, and passes hovering on to reproduktory_ by default.
 */
#include "games/typed/poslech.h"

#include "platform/ui/handler.h"

namespace zoo {

namespace ui = platform::ui;

hra_poslechu::hra_poslechu(int cislo) : Hra(cislo) {
    repro.onMouseMove = ui::forward(this, &hra_poslechu::repro_MouseMove);
    repro.onMouseUp = ui::forward(this, &hra_poslechu::repro_MouseUp);
}

void hra_poslechu::repro_MouseMove(int Index, int Button, int, float, float) {
    reproduktory_.repro_MouseMove(Index, Button);
}

}  // namespace zoo
