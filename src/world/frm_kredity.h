#pragma once
// The last screen: a centred window of 634 x 410 pixels in which two birds flap
// their wings while the strip of credit lines rises through a window in the
// picture, one pixel per tick. The program ends when the strip has left that
// window, or at once on a click anywhere.
#include <array>
#include <string_view>

#include "platform/media/picture_clip.h"
#include "platform/ui/form.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/timer.h"

namespace zoo {

// One line of the credits: its text and whether it is printed bold.
struct RadekTitulku {
    std::string_view text;
    bool tlusty;
};
inline constexpr int kPocetTitulku = 51;
const std::array<RadekTitulku, kPocetTitulku>& titulky_kreditu();

// Where the strip starts in its window, and its height: it has left the window
// after kStartTitulku + kVyskaTitulku + 1 ticks.
inline constexpr int kStartTitulku = 124;
inline constexpr int kVyskaTitulku = 900;

class frm_kredity : public platform::ui::Form {
public:
    frm_kredity();

    platform::ui::PictureBox Picture1{*this, "Picture1"};
    platform::ui::PictureBox titulky{*this, "titulky"};
    platform::ui::PictureBox levy{*this, "levy"};
    platform::ui::PictureBox pravy{*this, "pravy"};
    platform::media::PictureClip levy_ptak{*this, "levy_ptak"};
    platform::media::PictureClip pravy_ptak{*this, "pravy_ptak"};
    platform::ui::Timer Timer1{*this, "Timer1"};
    platform::ui::Timer Timer2{*this, "Timer2"};

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Click() override;

    // Prints one line centred on its own width at the strip's print position.
    void napal_titulek(std::string_view texticek, bool tlusty_font);

private:
    void Timer1_Timer();
    void Timer2_Timer();
    [[noreturn]] static void konec();
};

}  // namespace zoo
