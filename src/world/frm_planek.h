#pragma once
// The zoo map: seventeen hot spots, each with a short looped animation cut from its
// video, a click opening a pavilion, the hospital or the guide, and the spoken
// announcements. Its MMControl1 is also the program-wide sound player (pust_zvuk);
// that control's tag holds the active spot ("" none, "0".."16").
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/tabulky/planek.h"
#include "platform/gfx/bitmap.h"
#include "platform/media/media_player.h"
#include "platform/runtime/clock.h"
#include "platform/ui/control_array.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/timer.h"

namespace zoo {

// One hot spot of the map, as data.
struct AktivniMisto {
    platform::gfx::Rect stitek;   // the clickable label
    platform::gfx::Rect animace;  // the box `video` takes while the spot is active
    std::vector<int> snimky;      // frame list in the order played, frames counted from 1
    const char* pavilon;          // folder opened by a click ("\lachtani"), nullptr: none
};
inline constexpr int kPocetMist = tabulky::kPocetMist;
inline constexpr int kMistoSpital = tabulky::kMistoSpital;
inline constexpr int kMistoKralik = tabulky::kMistoKralik;
const std::array<AktivniMisto, kPocetMist>& aktivni_mista();

class frm_planek : public platform::ui::Form {
public:
    frm_planek();

    platform::ui::ControlArray<platform::ui::Label> aktivni{*this, "aktivni"};
    platform::ui::PictureBox video{*this, "video"};
    platform::ui::PictureBox hidden_video{*this, "hidden_video"};
    platform::ui::Timer animace{*this, "animace"};
    platform::ui::Timer timer_hlaseni{*this, "timer_hlaseni"};
    platform::media::MediaPlayer MMControl1{*this, "MMControl1"};
    platform::media::MediaPlayer MMControl2{*this, "MMControl2"};

    // Puts `video` on spot cislo_aktivky's animation box and takes its frame list;
    // any other number changes nothing.
    void prirad_data_animacim(std::int16_t cislo_aktivky);

    void Form_Load() override;
    void Form_Activate() override;
    void Form_MouseMove(int Button, int Shift, float X, float Y) override;
    void Form_KeyUp(int& KeyCode, int Shift) override;

    // State the tests read.
    int pozice_snimku() const { return pozice_snimku_; }
    // The frame (counted from 1) at the current position; 0 when none.
    int aktualni_snimek() const;
    bool klik_bezi() const { return klik_bezi_; }

private:
    void aktivni_MouseMove(int Index, int Button, int Shift, float X, float Y);
    void aktivni_MouseUp(int Index, int Button, int Shift, float X, float Y);
    void video_Click();
    void animace_Timer();
    void timer_hlaseni_Timer();
    void MMControl2_Done();
    // The click of the active spot; `misto` is read before anything yields.
    void klik(int misto);
    void pust_hlaseni(int nejvyssi, bool zavrit_nejdriv);

    std::vector<int> snimky_;  // positions 1..n at [0..n-1]
    int pocet_snimku_ = 0;
    int pozice_snimku_ = 0;
    platform::TimeMs cas_posledniho_snimku_ = 0;
    bool klik_bezi_ = false;
};

}  // namespace zoo
