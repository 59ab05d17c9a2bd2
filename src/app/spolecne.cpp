/*
 * Keeps what the screens have in common: the reset of the shared globals, a settings lookup, a
 * wait that lets events run, and thin wrappers over pictures, random numbers and the beep. The
 * globals are inline variables in the header; the results accessor alone lives here, built on
 * first use. The reset assigns a blank accessor over it, so references already handed out stay
 * valid.
 */
#include "app/spolecne.h"

#include "platform/files/paths.h"
#include "platform/files/profile.h"
#include "platform/runtime/event_loop.h"
#include "platform/runtime/random.h"
#include "platform/runtime/text.h"
#include "platform/ui/input.h"

namespace zoo {

cIniFile& vysledky_ini() {
    static cIniFile ini;
    return ini;
}

void vynuluj_spolecne() {
    cesta_hd.clear();
    cesta_dat.clear();
    aktualni_pavilon.clear();
    barevny_rezim.clear();
    barva_klice = 0;
    aktualni_formular = nullptr;
    vybrany_prikaz.clear();
    posledni_prikaz.clear();
    s_prichodem = false;
    strana_bubliny.clear();
    ziskany_lek = 0;
    aktualni_hrac.clear();
    trida_hrace = 0;
    postavicka_hrace = 0;
    vysledky_ini() = cIniFile{};
}

std::string nacti_nastaveni(std::string_view sekce, std::string_view klic) {
    std::string buffer(255, ' ');
    // The value and its closing NUL overwrite the start of the blanks, so trimming removes the
    // unused tail and leaves the NUL last.
    platform::files::GetPrivateProfileString(sekce, klic, "ERROR", buffer, 255, "TOVIKAR.INI");
    std::string s = platform::text::Trim(buffer);
    if (!s.empty()) s.pop_back();  // the terminating NUL
    return s;
}

void pockej(std::int64_t ms) {
    // Rounds of "read the clock, yield" until a reading is more than ms past the
    // start; between rounds the loop's wait sleeps instead of spinning.
    const auto start = platform::GetTickCount();
    for (;;) {
        const auto reading = platform::GetTickCount();
        platform::DoEvents();
        // The reading predates DoEvents, so events run at least once even for 0 ms. From 1000 with
        // ms 100, the first reading that ends the wait is 1101.
        if (reading - start > ms) return;
        platform::loop().waitUntil(start + ms + 1);
    }
}

std::string odstran_dvojite_mezery(std::string s) {
    for (auto p = s.find("  "); p != std::string::npos; p = s.find("  ")) s.erase(p + 1, 1);
    return s;
}

platform::ui::Picture nacti_obrazek(const std::string& soubor) {
    return platform::ui::LoadPicture(platform::files::defaultResolver().resolveExisting(soubor).string());
}

void zamichej() { platform::Randomize(); }

int nahodne_cislo(int lo, int hi) { return platform::RandomBetween(lo, hi); }

void pipni() {
    if (platform::currentLoop()) platform::ui::Beep();
}

}  // namespace zoo
