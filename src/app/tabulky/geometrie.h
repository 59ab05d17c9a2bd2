#pragma once
// Places in the shared tables: pixels of the 640 x 480 screen the game is drawn for.
// Plain aggregates, so the game and the content generator each turn them into
// their own rectangle type.

namespace zoo::tabulky {

struct Obdelnik {
    int x = 0, y = 0, w = 0, h = 0;
};

struct Bod {
    int x = 0, y = 0;
};

}  // namespace zoo::tabulky
