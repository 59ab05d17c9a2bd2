#pragma once
// The pharmacy: the shelf of the medicines the current player has earned. At the
// first activation the rabbit at the right edge plays a short video while its voice
// plays; when the video has ended its last frame stays, every earned medicine is
// drawn in its place, and the rabbit becomes the guide icon (it whistles when
// pointed at, a click calls the guide with "MAPA,NIC").
#include "platform/media/media_player.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/picture.h"
#include "platform/ui/picture_box.h"

namespace zoo {

class frm_lekarna : public platform::ui::Form {
public:
    frm_lekarna();

    platform::ui::PictureBox video_zajice{*this, "video_zajice"};
    platform::ui::PictureBox pomocny_pic{*this, "pomocny_pic"};
    platform::ui::PictureBox michacka{*this, "michacka"};
    platform::ui::Label kralik_cmd{*this, "kralik_cmd"};
    platform::media::MediaPlayer MMControl1{*this, "MMControl1"};

    void Form_Load() override;
    void Form_Activate() override;
    void Form_MouseMove(int Button, int Shift, float X, float Y) override;

    // Draws medicine cislo_leku (1..3) with its top-left corner at (x_pos, y_pos).
    void rozsvit_leky(int x_pos, int y_pos, int cislo_leku);

    bool video_spusteno() const { return video_spusteno_; }

private:
    void MMControl1_Done();
    void kralik_cmd_Click();
    void kralik_cmd_MouseMove(int Button, int Shift, float X, float Y);

    bool video_spusteno_ = false;
    platform::ui::Picture obr_injekce, obr_pilulka, obr_masticka;
};

}  // namespace zoo
