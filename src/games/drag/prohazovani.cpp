/*
 * Routes the mouse events of the word labels to the drag handle: a press lifts the word, a move
 * carries it, and a release swaps it or puts it back.
 */
#include "games/drag/prohazovani.h"

#include "platform/ui/handler.h"

namespace zoo {

namespace ui = platform::ui;

hra_prohazovani::hra_prohazovani(int cislo) : Hra(cislo) {
    slovicko.onMouseDown = ui::forward(this, &hra_prohazovani::slovicko_MouseDown);
    slovicko.onMouseMove = ui::forward(this, &hra_prohazovani::slovicko_MouseMove);
    slovicko.onMouseUp = ui::forward(this, &hra_prohazovani::slovicko_MouseUp);
}

void hra_prohazovani::slovicko_MouseDown(int Index, int Button, int, float X, float Y) {
    tahoun_.zvedni(slovicko(Index), Index, Button, X, Y);
}

void hra_prohazovani::slovicko_MouseMove(int Index, int Button, int, float X, float Y) {
    tahoun_.tahni(slovicko(Index), Button, X, Y);
}

void hra_prohazovani::slovicko_MouseUp(int Index, int Button, int, float X, float Y) {
    // The source labels are also the targets, so a word can land on its own slot. An ignored
    // release yields nothing and changes no caption.
    if (auto p = tahoun_.pust(slovicko(Index), Button, X, Y, slovicko)) Tahoun::prohod_popisky(*p, slovicko);
}

}  // namespace zoo
