#pragma once
// The bubble that grows in four drawn steps beside a row: the four cells of a
// strip (the picture clip `klip_zdroj`, 1 row x 4 columns), one per tick of a
// 50 ms timer, each keyed over the screen under the bubble's top-left corner; after
// the fourth the screen shows what the bubble offers (frm_hra7's suggestions,
// frm_hra14's hint). The screen keeps its controls and wires its timer to tik():
//
//     bublina_{*this, klip_zdroj, bublina_pic, pozadi, zdroj, casovac};
//     casovac.onTimer = [this] { if (bublina_.tik()) ukaz_nabidku(); };
//     bublina_.otevri(x, y);                  // cell 0 at the next tick
//     bublina_.zavri();                       // hidden; an opening goes on
//     bublina_.zavri_a_zastav();              // hidden and the opening stopped
//     if (bublina_.mimo_bublinu(X, Y)) ...    // a pixel neither white nor black
//
// The cell counter is the timer's tag. A tick while the screen is hidden or
// unloaded does nothing, so no bubble is drawn from a stale background.
#include "platform/media/picture_clip.h"
#include "platform/ui/form.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/timer.h"

namespace zoo {

class RostouciBublina {
public:
    static constexpr int kBunek = 4;
    static constexpr int kInterval = 50;

    RostouciBublina(platform::ui::Form& obrazovka, platform::media::PictureClip& klip,
                    platform::ui::PictureBox& bublina, platform::ui::PictureBox& pozadi,
                    platform::ui::PictureBox& zdroj, platform::ui::Timer& casovac);

    // Loads the strip (a program path of a picture); a missing strip leaves the
    // bubble without cells: it never shows.
    void nacti_pruh(const std::string& soubor);

    // Starts an opening at cell 0 with the bubble's top-left corner at (x, y).
    void otevri(int x, int y);
    // One tick: draws the next cell and shows the bubble. True after the fourth
    // cell (the timer then stays off): the screen shows its offer.
    bool tik();
    // Hides the bubble; an opening still under way goes on at its next tick.
    void zavri();
    // Hides the bubble and stops an opening.
    void zavri_a_zastav();
    // Whether the bubble's stored picture at (x, y) is neither white nor black
    // (its keyed margin, where the background shows through).
    bool mimo_bublinu(float x, float y);

private:
    platform::ui::Form& obrazovka_;
    platform::media::PictureClip& klip_;
    platform::ui::PictureBox& bublina_;
    platform::ui::PictureBox& pozadi_;
    platform::ui::PictureBox& zdroj_;
    platform::ui::Timer& casovac_;
};

}  // namespace zoo
