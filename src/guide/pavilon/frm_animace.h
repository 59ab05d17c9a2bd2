#pragma once
// The pavilion of one animal, between the map and the exercises. While the animal is
// ill: the doctor's room and, at the first activation, the doctor scene (input
// blocked). Once cured: the animal's own background, its animation script with
// clickable hot spots, and its description picture, which speaks when clicked. The
// bottom strip is the toolbar copied from the start-up screen, with the guide icon.
#include <optional>

#include "guide/pavilon/skript.h"
#include "platform/media/media_player.h"
#include "platform/ui/control_array.h"
#include "platform/ui/form.h"
#include "platform/ui/input.h"
#include "platform/ui/label.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/timer.h"

namespace zoo {

class frm_animace : public platform::ui::Form {
public:
    frm_animace();

    platform::ui::PictureBox popis{*this, "popis"};
    platform::ui::PictureBox overlay{*this, "overlay"};
    platform::ui::PictureBox okynko_animace{*this, "okynko_animace"};
    platform::ui::Label kralik_cmd{*this, "kralik_cmd"};
    platform::ui::ControlArray<platform::ui::Label> hot_spot{*this, "hot_spot"};
    platform::media::MediaPlayer MMControl1{*this, "MMControl1"};
    platform::ui::ControlArray<platform::media::MediaPlayer> zdroj_animace{*this, "zdroj_animace"};
    platform::ui::Timer timer_ani{*this, "timer_ani"};

    animacni_skript skript{*this};

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload() override;
    void Form_MouseMove(int Button, int Shift, float X, float Y) override;

    // The doctor scene is playing (input blocked).
    bool doktor_hraje() const { return blokace_.has_value(); }

private:
    void MMControl1_Done();
    void kralik_cmd_Click();
    void kralik_cmd_MouseMove(int Button, int Shift, float X, float Y);
    void popis_Click();
    void hot_spot_Click(int Index);

    bool doktor_ = false;
    // Held from the doctor scene's start to its end: input off, cursor hidden.
    std::optional<platform::ui::InputBlock> blokace_;
};

}  // namespace zoo
