#pragma once
// The rabbit guide's screen: the hub through which the child moves between
// screens. The guide call paints a copy of the calling screen onto it, shows it and
// leaves the command words in its tag; on activation it plays the rabbit's entrance
// (fourteen keyed frames, input blocked) or goes straight to the speech bubble with
// a greeting, an offer and one row per command word. Releasing the left button on a
// row runs the dispatcher (bublina_pic_MouseUp), which opens another screen or
// hands a result word back to the caller.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/media/media_player.h"
#include "platform/ui/form.h"
#include "platform/ui/picture_box.h"

namespace zoo {

// One menu row of the bubble, in the bubble's own pixels.
struct PolozkaMenu {
    std::int16_t left = 0, top = 0, width = 0, height = 0;
    std::string word;
    bool obsahuje(float x, float y) const {
        return left <= x && x <= left + width && top <= y && y <= top + height;
    }
};

// Where the bubble goes for a caller, and where its content starts.
struct RozvrzeniBubliny {
    int v = 0;             // vertical offset of the content
    int y1 = 0;            // bottom of the rounded rectangle
    int left = 0, top = 0; // the bubble's place on the guide screen
};
// The layout for the caller's name, the number of words and the hospital's room
// number (the caller's tag, read as a number).
RozvrzeniBubliny rozvrzeni_bubliny(const std::string& volajici, int pocet_slov, int pokoj);

class frm_kralik : public platform::ui::Form {
public:
    frm_kralik();

    platform::ui::PictureBox kralik_bez_magenty{*this, "kralik_bez_magenty"};
    platform::ui::PictureBox kralik_s_magentou{*this, "kralik_s_magentou"};
    platform::ui::PictureBox michacka{*this, "michacka"};
    platform::ui::PictureBox zdroj{*this, "zdroj"};
    platform::ui::PictureBox bublina_pic{*this, "bublina_pic"};
    platform::media::MediaPlayer MMControl1{*this, "MMControl1"};
    platform::media::MediaPlayer hlaska1{*this, "hlaska1"};
    platform::media::MediaPlayer hlaska2{*this, "hlaska2"};

    void Form_Load() override;
    void Form_Activate() override;

    // The entrance; ends with the bubble.
    void vypust_kralika();
    // Composes and shows the bubble, fills the row table, starts the greeting.
    void zobraz_bublinu();
    // The number of words of a comma-separated list, in decimal.
    static std::string pocet_nabidek(const std::string& textik);

    void bublina_pic_MouseMove(int Button, int Shift, float X, float Y);
    // The command dispatcher.
    void bublina_pic_MouseUp(int Button, int Shift, float X, float Y);
    void hlaska1_Done();
    void hlaska2_Done();

    // The row table of the bubble on screen.
    std::vector<PolozkaMenu> polozky_menu;
    std::int16_t pocet_polozek = 0;
    std::int16_t rozsvicena_polozka = 0;
    // The frame of the entrance being shown (0..13).
    std::int16_t snimek = 0;
    // Numbers drawn for the greeting and the offer of the bubble on screen.
    int pozdrav = 0, nabidka = 0;

private:
    void vykonej(const std::string& slovo);
    void kresli_tecku(int radek, bool rozsvicena);
    bool prikaz_bezi_ = false;
};


}  // namespace zoo
