#pragma once
// The start-up screen: refuses a second instance, a display with too few colours
// and large fonts, reads the installation directory, loads the intro picture, the
// mouth cells and the border pictures, and lays them out. Its first activation
// plays the intro (stars, the title revealed like a blind, the rabbit's video, the
// spoken welcome with the moving mouth) and hands over to the player list. It stays
// behind every other screen for the whole run: the border pictures and, after the
// intro, the toolbar picture that other screens copy live here.
#include <string>

#include "platform/media/media_player.h"
#include "platform/media/picture_clip.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/timer.h"

namespace zoo {

class frm_backgrnd : public platform::ui::Form {
public:
    frm_backgrnd();

    platform::ui::PictureBox intro_pic{*this, "intro_pic"};
    platform::media::PictureClip zdroj_drzky{*this, "zdroj_drzky"};
    platform::ui::PictureBox levy{*this, "levy"};
    platform::ui::PictureBox pravy{*this, "pravy"};
    platform::ui::PictureBox horni{*this, "horni"};
    platform::ui::PictureBox dolni{*this, "dolni"};
    platform::ui::PictureBox video_zajice{*this, "video_zajice"};
    platform::ui::PictureBox pomocny_pic{*this, "pomocny_pic"};
    platform::ui::Timer timer_huby{*this, "timer_huby"};
    platform::media::MediaPlayer MMControl1{*this, "MMControl1"};

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Click() override;
    void Form_Unload() override;

    // The blind reveal of the title with strips roztec pixels apart; 1 when done.
    int mrize(int roztec);
    // The hand-over to the player list; runs once.
    void vypni_me();

    void MMControl1_Done();
    void timer_huby_Timer();
    void intro_pic_Click();

    // The number of colours the display shows, as the start-up check computes it
    // (planes x 2 ^ bits per pixel, in 64 bits).
    static long long pocet_barev(int planes, int bitsPerPixel);

private:
    void nacti_okraje(int w, int h);
    // cesta_dat + "\\INTRO\\" + jmeno
    std::string soubor(const std::string& jmeno) const;

    // False while the intro prepares its sounds and video: completions of the
    // media control are ignored until the rabbit's video runs.
    bool intro_ = false;
    bool intro_spusteno_ = false;
    bool predano_ = false;
};

}  // namespace zoo
