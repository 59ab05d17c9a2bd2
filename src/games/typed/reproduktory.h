#pragma once
// The loudspeakers of the listening games (frm_hra4, frm_hra6, frm_hra8): the one
// under the pointer is shown lit from the loudspeaker sheet and put back plain when
// the pointer leaves it. The screen's Tag records the lit one, kZadnyTag for none;
// `zaloha_pozadi` keeps the plain pixels under it.
//
// And the wait of a spoken sequence: while the shared player plays, the message
// loop runs, so the child can type and the pointer lights speakers meanwhile.
#include "platform/ui/form.h"
#include "platform/ui/layout.h"
#include "platform/ui/picture.h"
#include "platform/ui/picture_box.h"

namespace zoo {

// The loudspeakers' click and hover areas, 37 x 37, of frm_hra4 and frm_hra8.
struct misto_repro {
    int x, y;
};
inline constexpr misto_repro kReproduktory[10] = {{536, 24},  {496, 52},  {536, 80},  {496, 108}, {536, 136},
                                                  {496, 164}, {536, 192}, {496, 224}, {536, 252}, {500, 280}};
inline constexpr int kReproStrana = 37;

// The layout row of loudspeaker i: its transparent hover and click area at mista[i].
platform::ui::LayoutEntry radek_repro(int i, const misto_repro (&mista)[10] = kReproduktory);

class reproduktory {
public:
    reproduktory(platform::ui::Form& f, platform::ui::PictureBox& zaloha_pozadi, platform::ui::PictureBox& zdroj,
                 platform::ui::PictureBox& pozadi)
        : f_(f), zaloha_pozadi_(zaloha_pozadi), zdroj_(zdroj), pozadi_(pozadi) {}

    // The sheet "\HRY\REPRO.", kept from load to unload.
    void nacti_list();
    // The pointer over loudspeaker Index (with these buttons held).
    void repro_MouseMove(int Index, int Button);
    // Puts the plain pixels back under the recorded speaker; the Tag stays.
    void vycisti_stary_aktiv();
    // The pointer elsewhere: the lit speaker goes out and none is recorded.
    void zhasni();

private:
    platform::ui::Form& f_;
    platform::ui::PictureBox& zaloha_pozadi_;
    platform::ui::PictureBox& zdroj_;
    platform::ui::PictureBox& pozadi_;
    platform::ui::Picture list_;
};

// Waits while the shared player plays, the message loop running. Returns early when
// `f` is hidden or unloaded meanwhile; returns whether `f` is still loaded and shown.
bool pockej_na_prehravac(platform::ui::Form& f);

}  // namespace zoo
