#pragma once
// The program's own cursors, drawn here (32 x 32): the glove every screen shows
// (hot spot (15, 10)), the pointing hand of clickable areas (hot spot (15, 6)),
// the hourglass and the text I-beam. nullptr means the system arrow.
#include "platform/gfx/bitmap.h"
#include "platform/ui/widget.h"

namespace platform::ui {

Cursor gloveCursor();
Cursor pointingHandCursor();
Cursor hourglassCursor();
Cursor iBeamCursor();

// A cursor from a picture: pixels of `transparent` colour are see-through; the
// picture is cut or padded to 32 x 32.
Cursor makeCursor(const gfx::Bitmap& picture, int hotX, int hotY, gfx::Color transparent);

}  // namespace platform::ui
