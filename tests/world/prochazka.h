#pragma once
// A child's walk through the whole program, headless under the driver on the sample
// content tree: the intro, the player list, the map, the pavilions, the guide. Each
// walk gets an installation folder of its own (every entry of the tree linked into
// it) with one player "Eva", so what the program writes stays with the walk.
// Used by the scenario tests and the main-road benchmark; no test framework here.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/frm_backgrnd.h"
#include "obrazovky.h"
#include "app/spolecne.h"
#include "app/vysledky.h"
#include "guide/pavilon/frm_animace.h"
#include "guide/frm_kralik.h"
#include "platform/files/profile.h"
#include "platform/runtime/text.h"
#include "platform/testing/driver.h"
#include "world/frm_jmena.h"
#include "world/frm_planek.h"

// Tests know the build directory; the benchmark is told by $ZOO_BINARY_DIR or runs in it.
#ifndef ZOO_BINARY_DIR
#define ZOO_BINARY_DIR "."
#endif

namespace zoo_test {

namespace fs = std::filesystem;

inline fs::path vzorovy_strom() {
    const char* env = std::getenv("ZOO_BINARY_DIR");
    return fs::absolute(fs::path(env && *env ? env : ZOO_BINARY_DIR) / "data");
}

// Why a walk could not go on (the tests report it, the benchmark stops).
struct Zaseknuti : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Prochazka {
public:
    static constexpr const char* kHrac = "Eva";

    explicit Prochazka(int sirka = 640, int vyska = 480, int trida = 2) {
        const fs::path strom = vzorovy_strom();
        if (!fs::is_directory(strom / "ZOO") || !fs::is_directory(strom / "ZIRAFY"))
            throw Zaseknuti("the sample content tree is missing at " + strom.string() +
                            ": build the 'content' target (or configure with -DZOO_BUILD_CONTENT=ON)");
        static int n = 0;
        koren_ = fs::temp_directory_path() / ("zoo-walk-" + std::to_string(::getpid()) + "-" + std::to_string(++n));
        fs::remove_all(koren_);
        hd_ = koren_ / "hd";
        fs::create_directories(hd_);
        fs::create_directories(koren_ / "windows");
        for (const auto& e : fs::directory_iterator(strom)) {
            const std::string jmeno = platform::text::UCase(e.path().filename().string());
            if (jmeno == "DETI.DAT" || jmeno == "VYSLEDKY.DAT") continue;
            fs::create_symlink(e.path(), hd_ / e.path().filename());
        }
        zapis(koren_ / "windows" / "TOVIKAR.INI", "[Pelinka tovikar]\r\nHD=" + hd_.string() + "\r\n");
        zapis(hd_ / "deti.dat", std::string("\"") + kHrac + "\"," + std::to_string(trida) + ",3\r\n");
        const auto v = zoo::pocatecni_vysledky();
        platform::files::writeProfileBatch(
            kHrac, {{"Leky", v.Leky}, {"CRC1", v.CRC1}, {"Vylecena", v.Vylecena}, {"CRC2", v.CRC2}},
            (hd_ / "VYSLEDKY.DAT").string());

        platform::testing::Driver::Options o;
        o.screen = {sirka, vyska, 24, 1, 15};
        o.windowsDir = koren_ / "windows";
        d_ = std::make_unique<platform::testing::Driver>(o);
        zoo::vynuluj_spolecne();
        zoo::registruj_obrazovky(d_->screens());
    }
    ~Prochazka() {
        d_.reset();
        zoo::vynuluj_spolecne();
        std::error_code ec;
        fs::remove_all(koren_, ec);
    }
    Prochazka(const Prochazka&) = delete;
    Prochazka& operator=(const Prochazka&) = delete;

    platform::testing::Driver& d() { return *d_; }
    const fs::path& hd() const { return hd_; }

    zoo::frm_planek& mapa() { return d_->screen<zoo::frm_planek>(); }
    zoo::frm_animace& pavilon() { return d_->screen<zoo::frm_animace>(); }
    zoo::frm_kralik& kralik() { return d_->screen<zoo::frm_kralik>(); }
    zoo::frm_backgrnd& pozadi() { return d_->screen<zoo::frm_backgrnd>(); }
    bool vstup() { return d_->app().loop().hardwareInputEnabled(); }

    // Time passes until pred holds, in steps (the intro sits in timed waits the
    // driver would otherwise jump over); false after timeout ms.
    bool cekej_na(const std::function<bool()>& pred, platform::TimeMs timeout, platform::TimeMs krok = 10) {
        const platform::TimeMs konec = d_->now() + timeout;
        d_->runUntilIdle();
        while (!pred()) {
            if (d_->now() >= konec || d_->ended()) return false;
            d_->advance(krok);
        }
        return true;
    }
    void musi(const std::function<bool()>& pred, platform::TimeMs timeout, const char* co) {
        if (!cekej_na(pred, timeout)) throw Zaseknuti(std::string("the walk got stuck: ") + co);
    }

    // The intro up to its welcome, a click, the player in the list, the map.
    void na_mapu() {
        d_->start("frm_backgrnd");
        musi([&] {
            const std::string& f = pozadi().MMControl1.FileName();
            return f.size() >= 9 && platform::text::UCase(f.substr(f.size() - 9)) == "INTRO.WAV";
        }, 60000, "the welcome never started");
        d_->click(320, 100);
        musi([&] { return d_->isLoaded("frm_jmena") && d_->screen("frm_jmena").Visible(); }, 5000,
             "no player list");
        auto& jmena = d_->screen<zoo::frm_jmena>();
        d_->click(jmena.radek_se_jmeny(0));
        d_->click(jmena.aktivni(2));
        musi([&] { return d_->isLoaded("frm_planek") && mapa().Visible(); }, 5000, "no map");
    }

    // Clicks the map's spot i.
    void klikni_misto(int i) {
        const auto& r = zoo::aktivni_mista()[static_cast<std::size_t>(i)].stitek;
        const auto o = d_->screenRect(mapa());
        d_->click(o.x + r.x + r.w / 2, o.y + r.y + r.h / 2);
    }
    // Spot i of the map, and the pavilion ready for the child (the doctor gone).
    void do_pavilonu(int i) {
        klikni_misto(i);
        musi([&] { return d_->isLoaded("frm_animace") && pavilon().Visible(); }, 5000, "no pavilion");
        musi([&] { return !pavilon().doktor_hraje() && vstup(); }, 10000, "the doctor scene never ended");
    }
    // The guide, called from the pavilion's icon, with its bubble on screen.
    void zavolej_pruvodce() {
        d_->click(pavilon().kralik_cmd);
        cekej_na_bublinu();
    }
    void cekej_na_bublinu() {
        musi([&] {
            return d_->isLoaded("frm_kralik") && kralik().Visible() && kralik().bublina_pic.Visible() &&
                   kralik().pocet_polozek > 0 && vstup();
        }, 10000, "no bubble");
    }
    // Releases the left button on the row of `slovo` in the bubble.
    void vyber(const std::string& slovo) {
        for (const zoo::PolozkaMenu& p : kralik().polozky_menu)
            if (p.word == slovo) {
                d_->click(kralik().bublina_pic, p.left + p.width / 2, p.top + p.height / 2);
                d_->runUntilIdle();
                return;
            }
        throw Zaseknuti("the bubble offers no " + slovo);
    }

    // Runs fn on the program's thread (the results store reads cesta_hd there).
    void v_programu(std::function<void()> fn) { d_->call(std::move(fn)); }

private:
    static void zapis(const fs::path& p, const std::string& s) {
        std::ofstream f(p, std::ios::binary | std::ios::trunc);
        f << s;
    }

    fs::path koren_, hd_;
    std::unique_ptr<platform::testing::Driver> d_;
};

}  // namespace zoo_test
