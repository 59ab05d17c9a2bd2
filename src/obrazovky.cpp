/*
 * Fills the screen registry under fixed names and numbers, and provides the way out of a screen
 * that is not built yet. Other code reaches a screen through the registry, by type or by name, so
 * the registration has to come before the first lookup.
 */
#include "obrazovky.h"

#include "app/frm_backgrnd.h"
#include "games/drag/frm_hra1.h"
#include "games/drag/frm_hra13.h"
#include "games/drag/frm_hra15.h"
#include "games/drag/frm_hra2.h"
#include "games/drag/frm_hra3.h"
#include "games/drag/frm_hra5.h"
#include "games/drag/frm_hra9.h"
#include "games/typed/frm_hra10.h"
#include "games/typed/frm_hra11.h"
#include "games/typed/frm_hra12.h"
#include "games/typed/frm_hra14.h"
#include "games/typed/frm_hra4.h"
#include "games/typed/frm_hra6.h"
#include "games/typed/frm_hra7.h"
#include "games/typed/frm_hra8.h"
#include "guide/frm_bravo.h"
#include "guide/pavilon/frm_animace.h"
#include "guide/frm_kralik.h"
#include "platform/ui/application.h"
#include "platform/ui/message_box.h"
#include "world/frm_jmena.h"
#include "world/frm_kredity.h"
#include "world/frm_lekarna.h"
#include "world/frm_spital.h"
#include "world/frm_planek.h"

namespace zoo {

void zatim_nehotovo(platform::ui::Form& f, bool konec) {
    if (konec) platform::ui::End();
    // Hidden before the message box opens, so the unfinished screen is not left showing behind it.
    f.Hide();
    platform::ui::MsgBox("This part of the zoo is still being built. Back to the map!",
                         platform::ui::vbInformation | platform::ui::vbOKOnly, "Zoo");
    f.Unload();
    // The map is fetched by its registered name, and f is not used again once it has been
    // unloaded.
    platform::ui::screens().get("frm_planek").Show();
}

// The names must stay equal to the strings used elsewhere, such as those in the game table. The
// number is the place in this order, not the game's own: "frm_hra13" has 3. Number 18 must stay
// with the credits, because Rozpracovana compares its N with it.
void registruj_obrazovky(platform::ui::ScreenRegistry& r) {
    r.add<frm_backgrnd>("frm_backgrnd", 1);
    r.add<frm_animace>("frm_animace", 2);
    r.add<frm_hra13>("frm_hra13", 3);
    r.add<frm_hra15>("frm_hra15", 4);
    r.add<frm_hra10>("frm_hra10", 5);
    r.add<frm_hra4>("frm_hra4", 6);
    r.add<frm_hra8>("frm_hra8", 7);
    r.add<frm_hra3>("frm_hra3", 8);
    r.add<frm_hra6>("frm_hra6", 9);
    r.add<frm_hra2>("frm_hra2", 10);
    r.add<frm_hra12>("frm_hra12", 11);
    r.add<frm_hra11>("frm_hra11", 12);
    r.add<frm_hra9>("frm_hra9", 13);
    r.add<frm_hra7>("frm_hra7", 14);
    r.add<frm_hra5>("frm_hra5", 15);
    r.add<frm_hra1>("frm_hra1", 16);
    r.add<frm_hra14>("frm_hra14", 17);
    r.add<frm_kredity>("frm_kredity", 18);
    r.add<frm_jmena>("frm_jmena", 19);
    r.add<frm_spital>("frm_spital", 20);
    r.add<frm_lekarna>("frm_lekarna", 21);
    r.add<frm_planek>("frm_planek", 22);
    r.add<frm_kralik>("frm_kralik", 23);
    r.add<frm_bravo>("frm_bravo", 24);
}

}  // namespace zoo
