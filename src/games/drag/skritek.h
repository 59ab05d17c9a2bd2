#pragma once
// The symbol dragged in frm_hra5: a sprite whose image is composed off screen from
// a snapshot of the window taken at the press, with the symbol keyed over it, and
// copied into the sprite in one piece. Moving it needs no repaint of what lies
// beneath, and it never shows a half-composed image.
#include "platform/gfx/bitmap.h"
#include "platform/ui/form.h"
#include "platform/ui/picture.h"
#include "platform/ui/picture_box.h"

namespace zoo {

class Skritek {
public:
    // The sprite, the buffer each image is composed in, and the snapshot (640 x 480).
    Skritek(platform::ui::Form& obrazovka, platform::ui::PictureBox& skritek, platform::ui::PictureBox& buffer,
            platform::ui::PictureBox& snimek);

    // The pointer's offset from the sprite's top-left corner.
    static constexpr int kOdstup = 15;

    // Press at (x, y) of the screen: the snapshot of the window, the sprite with
    // `symbol` over it at the pointer, shown.
    void zvedni(const platform::ui::Picture& symbol, int x, int y);
    // Move: the image composed at the sprite's present place, then the sprite moved
    // to the pointer (its image follows at the next move or at the drop).
    void tahni(int x, int y);
    bool tahne() const;
    // Where the pointer was at the last move.
    platform::gfx::Point bod() const;
    // The sprite hidden; with a place, its image composed there and copied onto the
    // window and into the screen's persistent picture.
    void poloz(int x, int y);
    void schovej();

private:
    void sloz();

    platform::ui::Form& obrazovka_;
    platform::ui::PictureBox& skritek_;
    platform::ui::PictureBox& buffer_;
    platform::ui::PictureBox& snimek_;
    platform::ui::Picture symbol_;
};

}  // namespace zoo
