#pragma once
// The shared module: the state that the screens hand to each other and the small
// routines several screens call. Screens never call each other's own operations;
// everything that crosses from one screen to another goes through here.
#include <cstdint>
#include <string>
#include <string_view>

#include "app/ini_file.h"
#include "platform/gfx/bitmap.h"
#include "platform/ui/picture.h"

namespace platform::ui {
class Form;
class PictureBox;
}
namespace platform::media {
class MediaPlayer;
}

namespace zoo {

// --- globals (all start empty; nothing is saved between runs) -------------------
inline std::string cesta_hd;           // installation directory: what the program writes, voices
inline std::string cesta_dat;          // installation directory: pictures, videos, sounds, data
inline std::string aktualni_pavilon;   // "\zirafy" ...; upper-cased in place by the results store
inline std::string barevny_rezim;      // "16M": the extension of every picture and video
inline platform::gfx::Color barva_klice = 0;  // key colour of the guide's entrance frames
inline platform::ui::Form* aktualni_formular = nullptr;  // the screen that called the guide
inline std::string vybrany_prikaz;     // command word clicked in the guide's bubble
inline std::string posledni_prikaz;    // result word handed back to the calling screen
inline bool s_prichodem = false;       // the guide plays its entrance first
inline std::string strana_bubliny;     // "ZLEVA", "ZPRAVA" or "CENTR"
inline std::uint8_t ziskany_lek = 0;   // medicine just awarded, 1..3
inline std::string aktualni_hrac;      // current player: the results file's section
inline std::uint8_t trida_hrace = 0;   // class 1..4
inline std::uint8_t postavicka_hrace = 0;  // figure 0..11

// Small state kept in a tag as decimal text: this value stands for none (no
// control lit, nothing chosen).
inline constexpr int kZadny = 99;
inline constexpr const char* kZadnyTag = "99";

// Accessor of the results file, alive until the program ends.
cIniFile& vysledky_ini();

// Puts every global back to its starting value (a new run, or a test).
void vynuluj_spolecne();

// --- routines ---------------------------------------------------------------------
// A value of the settings file "TOVIKAR.INI" (in the Windows directory); "ERROR"
// when the file, section or key is missing.
std::string nacti_nastaveni(std::string_view sekce, std::string_view klic);
// Waits ms milliseconds while the message loop keeps running.
void pockej(std::int64_t ms);
// s with every run of blanks collapsed to one blank.
std::string odstran_dvojite_mezery(std::string s);
// The shared sound player: the map's first media control, used by every screen.
// Reached by name, so it creates the map hidden when it is not loaded.
platform::media::MediaPlayer& sdileny_prehravac();
// Plays a wave file (a full path) on the shared sound player and returns at once.
void pust_zvuk(const std::string& soubor);
// A picture box of the start-up screen by name (the border and toolbar pictures);
// nullptr when it has none.
platform::ui::PictureBox* obrazek_pozadi(const std::string& jmeno);

// A picture file by its program path (a root + "\INTRO\INTRO." + barevny_rezim);
// raises the runtime's error (53, 76, 481 ...) naming the file.
platform::ui::Picture nacti_obrazek(const std::string& soubor);

// Reseeds the one random generator from the clock; a whole number lo..hi, each
// equally likely; the system beep.
void zamichej();
int nahodne_cislo(int lo, int hi);
void pipni();

}  // namespace zoo
