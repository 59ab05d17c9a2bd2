#pragma once
// The praise screen: for six seconds the medicine just earned (ziskany_lek), in a
// window of the medicine picture's size centred over the exercise that earned it
// (aktualni_formular), with the praise recording. Shown modally from the
// exercise's check; it unloads itself, and clicks and keys do nothing meanwhile.
#include "platform/ui/form.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/timer.h"

namespace zoo {

class frm_bravo : public platform::ui::Form {
public:
    frm_bravo();

    platform::ui::PictureBox bravo_pic{*this, "bravo_pic"};
    platform::ui::PictureBox pozadi{*this, "pozadi"};
    platform::ui::Timer Timer1{*this, "Timer1"};

    void Form_Load() override;
    void Form_Activate() override;

private:
    void Timer1_Timer();
};

// Where the praise window's background is taken from on the 640 x 480 exercise
// screen for a picture of w x h pixels: each half rounded to even.
struct MistoPochvaly {
    int x = 0, y = 0;
};
MistoPochvaly misto_pochvaly(int w, int h);

}  // namespace zoo
