// The shared sound player and the start-up screen's pictures, reached by name
// through the registry so that no screen includes another screen's header.
#include <stdexcept>

#include "app/spolecne.h"
#include "platform/media/media_player.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/screens.h"

namespace zoo {

namespace ui = platform::ui;

platform::media::MediaPlayer& sdileny_prehravac() {
    // Creates the map hidden if it is not loaded; its tag (the active spot) stays.
    auto* p = dynamic_cast<platform::media::MediaPlayer*>(ui::screens().get("frm_planek").findControl("MMControl1"));
    if (!p) throw std::logic_error("frm_planek has no MMControl1");
    return *p;
}

void pust_zvuk(const std::string& soubor) {
    platform::media::MediaPlayer& p = sdileny_prehravac();
    p.setCommand("Close");
    p.setDeviceType("WaveAudio");
    p.setFileName(soubor);
    p.setNotify(true);
    p.setWait(true);
    p.setShareable(false);
    p.setCommand("Open");
    p.setNotify(true);
    p.setCommand("Play");
}

ui::PictureBox* obrazek_pozadi(const std::string& jmeno) {
    return dynamic_cast<ui::PictureBox*>(ui::screens().get("frm_backgrnd").findControl(jmeno));
}

}  // namespace zoo
