// The shared sound player: the map's first media control, used by every screen.
#include "app/spolecne.h"
#include "platform/ui/screens.h"
#include "world/frm_planek.h"

namespace zoo {

void pust_zvuk(const std::string& soubor) {
    // Creates the map hidden if it is not loaded; its tag (the active spot) stays.
    platform::media::MediaPlayer& p = platform::ui::screens().get<frm_planek>().MMControl1;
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

}  // namespace zoo
