#pragma once
// The hospital: three wards of five patients and, once every animal is cured, the
// thank-you room. A ward shows its background with the cured patients at their
// beds; the rabbit in its box at the lower left dissolves in and out in small
// squares and, clicked, calls the guide with the next ward, the patients ready for
// treatment, the map and "nothing". A treatment marks the patient cured and plays
// its scene; the thank-you room's eight places each play a scene of their own.
// The room number (1..3 wards, 4 the thank-you room) is the screen's tag, which
// the guide reads too.
#include <string>

#include "platform/media/media_player.h"
#include "platform/ui/control_array.h"
#include "platform/ui/form.h"
#include "platform/ui/label.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/timer.h"

namespace zoo {

class frm_spital : public platform::ui::Form {
public:
    frm_spital();

    platform::ui::PictureBox video{*this, "video"};
    platform::ui::PictureBox nove_pozadi{*this, "nove_pozadi"};
    platform::ui::PictureBox zdroj_kralika{*this, "zdroj_kralika"};
    platform::ui::PictureBox maskovany_kralik{*this, "maskovany_kralik"};
    platform::ui::ControlArray<platform::ui::Label> aktivni{*this, "aktivni"};
    platform::media::MediaPlayer animace{*this, "animace"};
    // Never started: its tag holds the scene's step number, its interval the step's duration.
    platform::ui::Timer timer_ani{*this, "timer_ani"};

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload() override;
    void Form_MouseMove(int Button, int Shift, float X, float Y) override;

    // Composes the current room's picture and makes it the screen's picture.
    void vyhod_zvirata();
    // The rabbit comes into view in its box; it vanishes.
    void vymaskuj_kralika();
    void odmaskuj_kralika();
    // Copies sirka x vyska pixels from nove_pozadi to the rabbit box, in squares of
    // vel_ctverce in random order, straight onto the visible box. Always 1.
    int zrni(int vel_ctverce, int zdroj_x, int zdroj_y, int cil_x, int cil_y, int sirka, int vyska);
    // Plays the scene of a script (a full path) and brings the hospital to its next
    // state: the rabbit back, the thank-you room, or the guide after "ZAJOCH".
    void play_video(const std::string& soubor);

    // The room number the tag holds.
    int pokoj() const;
    // A scene is playing (input blocked).
    bool scena_hraje() const { return scena_hraje_; }
    // The words the rabbit's click offers in the current room.
    std::string slova_pro_kralika() const;

private:
    void maskovany_kralik_Click();
    void maskovany_kralik_MouseMove(int Button, int Shift, float X, float Y);
    void aktivni_Click(int Index);
    // The state after a scene or a scene that could not play.
    void po_scene(const std::string& soubor);

    bool scena_hraje_ = false;
};

}  // namespace zoo
