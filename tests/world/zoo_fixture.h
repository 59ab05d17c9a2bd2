#pragma once
// A small zoo the tests build for themselves: the map with its seventeen spot videos
// and announcements, the doctor's room and scene, and pavilions whose scripts a test
// writes. Every video frame is a flat colour that names its number, so a test reads
// which frame a window shows from one pixel. The program runs headless on a virtual
// clock; the test moves the mouse, clicks and lets time pass.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "obrazovky.h"
#include "app/spolecne.h"
#include "app/vysledky.h"
#include "platform/backend/headless_backend.h"
#include "platform/files/paths.h"
#include "platform/files/profile.h"
#include "platform/gfx/picture_io.h"
#include "platform/media/video_writer.h"
#include "platform/media/wav.h"
#include "platform/runtime/event_loop.h"
#include "platform/runtime/random.h"
#include "platform/ui/application.h"
#include "platform/ui/desktop.h"
#include "platform/ui/screens.h"
#include "world/frm_planek.h"

namespace zoo_test {

namespace fs = std::filesystem;
namespace gfx = platform::gfx;

// --- what the pictures and frames look like ---------------------------------------
inline constexpr gfx::Color kMapa = gfx::rgb(0, 128, 0);
inline constexpr gfx::Color kDoktorPokoj = gfx::rgb(90, 90, 90);
inline constexpr gfx::Color kDoktorKonec = gfx::rgb(10, 20, 30);
inline constexpr gfx::Color kPavilon = gfx::rgb(0, 0, 128);
inline constexpr gfx::Color kPopis = gfx::rgb(128, 0, 128);
inline constexpr gfx::Color kLista = gfx::rgb(1, 2, 3);  // the toolbar strip's rows
inline constexpr int kDelkaZvuku = 200;                  // every sound, ms
inline constexpr int kDelkaDoktora = 30;                 // frames of the doctor scene, 15 fps

// Frame i of every video: red 200, green i, blue 50 (the codec is lossless).
inline gfx::Color barvaSnimku(int i) { return gfx::rgb(200, i, 50); }
// The frame number a colour names, or nothing.
inline std::optional<int> snimekZBarvy(gfx::Color c) {
    if (gfx::red(c) != 200 || gfx::blue(c) != 50) return std::nullopt;
    return gfx::green(c);
}

inline void zapis(const fs::path& p, const std::string& bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}
inline void zapis(const fs::path& p, const std::vector<std::uint8_t>& bytes) {
    zapis(p, std::string(bytes.begin(), bytes.end()));
}
inline std::string precti(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

inline void obrazek(const fs::path& p, int w, int h, gfx::Color c) {
    fs::create_directories(p.parent_path());
    gfx::saveBmp(gfx::Bitmap(w, h, gfx::Bitmap::Format::Color, c), p.string());
}
inline void video(const fs::path& p, int w, int h, int snimku) {
    std::vector<gfx::Bitmap> v;
    for (int i = 0; i < snimku; ++i) v.emplace_back(w, h, gfx::Bitmap::Format::Color, barvaSnimku(i));
    platform::media::AviOptions o;
    o.fps = 15;
    zapis(p, platform::media::encodeAvi(v, o));
}
inline std::vector<std::uint8_t> zvuk() {
    std::vector<double> s(8000 * kDelkaZvuku / 1000, 0.25);
    return platform::media::encodeWav(s, 1, 8000, 8);
}

// The folders of the test process: one data tree and settings folder for all tests
// (the start-up screen reads the root from the settings), made on first use.
struct Strom {
    fs::path koren;    // temp folder
    fs::path data;     // cesta_dat: the data tree
    fs::path windows;  // the settings folder with TOVIKAR.INI

    static const Strom& get() {
        static Strom s;
        return s;
    }

private:
    Strom() {
        koren = fs::temp_directory_path() / ("zoo world test " + std::to_string(::getpid()));
        fs::remove_all(koren);
        data = koren / "data";
        windows = koren / "windows";
        zapis(windows / "TOVIKAR.INI", "[Pelinka tovikar]\r\nHD=" + data.string() + "\r\n");
        // The start-up screen's pictures; the toolbar strip comes from the top rows of
        // intro_pic. Backgrounds are small: what lies beyond a picture is its screen's
        // back colour, and the tests read only their corners.
        obrazek(data / "INTRO" / "INTRO.16M", 640, 90, kLista);
        obrazek(data / "INTRO" / "HUBA.16M", 92, 21, gfx::rgb(200, 0, 0));
        obrazek(data / "INTRO" / "DR.16M", 64, 64, kDoktorPokoj);
        obrazek(data / "INTRO" / "DR_BG.16M", 224, 252, kDoktorKonec);
        video(data / "INTRO" / "DR_ANI.16M", 224, 252, kDelkaDoktora);
        obrazek(data / "ZOO" / "POZADI.16M", 64, 64, kMapa);
        for (int i = 0; i < zoo::kPocetMist; ++i) {
            const zoo::AktivniMisto& m = zoo::aktivni_mista()[static_cast<std::size_t>(i)];
            int nejvyssi = 0;
            for (int f : m.snimky) nejvyssi = std::max(nejvyssi, f);
            video(data / "ZOO" / (std::to_string(i) + ".16M"), m.animace.w, m.animace.h, nejvyssi);
        }
        const auto z = zvuk();
        for (int n = 1; n <= 57; ++n) zapis(data / "ZOO" / "HLASENI" / (std::to_string(n) + ".WAV"), z);
        // One background and one description for all fifteen, linked into each folder.
        obrazek(koren / "POZADI.16M", 64, 64, kPavilon);
        obrazek(koren / "POPIS.16M", 200, 60, kPopis);
        for (const auto& [pav, jmeno] : kPavilony) {
            fs::create_directories(data / pav);
            fs::create_directories(data / "TEXTY");
            fs::create_hard_link(koren / "POZADI.16M", data / pav / "POZADI.16M");
            fs::create_hard_link(koren / "POPIS.16M", data / "TEXTY" / (pav + ".16M"));
            zapis(data / "TEXTY" / (pav + ".WAV"), z);
        }
    }
    ~Strom() {
        std::error_code ec;
        fs::remove_all(koren, ec);
    }
    static inline const std::map<std::string, std::string> kPavilony = {
        {"ZIRAFY", "zirafy"}, {"PSTROSI", "pstrosi"}, {"TUCNACI", "tucnaci"}, {"RYBY", "ryby"},
        {"PTACI", "ptaci"},   {"OPICE", "opice"},     {"LVI", "lvi"},         {"SLONI", "sloni"},
        {"LACHTANI", "lachtani"}, {"MEDVEDI", "medvedi"}, {"ZEBRY", "zebry"}, {"KLOKANI", "klokani"},
        {"HADI", "hadi"},     {"HROSI", "hrosi"},     {"ZELVY", "zelvy"},
    };
};

// One run of the program for one test: a fresh installation folder for what the
// program writes (player list, results, copied sounds), the start-up screen loaded
// (hidden), the globals set as the player list leaves them.
class Zoo : public ::testing::Test {
protected:
    static constexpr const char* kHrac = "Test";

    void SetUp() override {
        const Strom& s = Strom::get();
        hd_ = s.koren / ("hd " + std::to_string(++pocitadlo_));
        fs::create_directories(hd_);
        zapis(hd_ / "DOKTOR.ZVK", zvuk());
        zapis(hd_ / "pruvodce.zvk", zvuk());
        zapis(hd_ / "deti.dat", std::string("\"Test\",1,0\r\n"));

        platform::files::defaultResolver().setWindowsDirectory(s.windows);
        platform::setRandomSeed(7);
        zoo::vynuluj_spolecne();
        backend_ = std::make_unique<platform::HeadlessBackend>(
            platform::ScreenInfo{640, 480, 24, 1, 15});
        app_ = std::make_unique<platform::ui::Application>(*backend_);
        registruj(app_->screens());
        udalost([] { platform::ui::screens().get("frm_backgrnd"); });
        // What the start-up screen read, then an installation folder of this test's own.
        zoo::cesta_hd = hd_.string();
        zoo::aktualni_hrac = kHrac;
        zoo::trida_hrace = 1;
        const auto v = zoo::pocatecni_vysledky();
        platform::files::writeProfileBatch(kHrac, {{"Leky", v.Leky}, {"CRC1", v.CRC1},
                                                   {"Vylecena", v.Vylecena}, {"CRC2", v.CRC2}},
                                           zoo::cesta_hd + "\\VYSLEDKY.DAT");
    }
    // The screens of the run; a test may put a stand-in first under a screen's name.
    virtual void registruj(platform::ui::ScreenRegistry& r) { zoo::registruj_obrazovky(r); }

    void TearDown() override {
        app_.reset();
        backend_.reset();
        zoo::vynuluj_spolecne();
        std::error_code ec;
        fs::remove_all(hd_, ec);
    }

    // Runs fn as an event handler; a fatal error of the program fails the test.
    void udalost(const std::function<void()>& fn) {
        try {
            platform::ui::runEventHandler(fn);
        } catch (const platform::ProgramEnd&) {
            FAIL() << "the program ended: " << app_->fatalError().value_or("(no error)");
        }
    }
    void krok() {
        udalost([this] { app_->loop().doEvents(); });
    }
    // Lets ms milliseconds of virtual time pass.
    void cekej(platform::TimeMs ms) {
        const platform::TimeMs konec = app_->loop().now() + ms;
        udalost([&] { app_->loop().waitUntil(konec); });
    }
    platform::TimeMs ted() const { return app_->loop().now(); }

    void pohyb(int x, int y) {
        backend_->inject({platform::InputEvent::Kind::MouseMove, x, y});
        krok();
    }
    void stisk(int x, int y, int tlacitko = 1) {
        backend_->inject({platform::InputEvent::Kind::MouseMove, x, y});
        backend_->inject({platform::InputEvent::Kind::MouseDown, x, y, tlacitko});
        krok();
    }
    void pusteni(int x, int y, int tlacitko = 1) {
        backend_->inject({platform::InputEvent::Kind::MouseUp, x, y, tlacitko});
        krok();
    }
    void klik(int x, int y, int tlacitko = 1) {
        stisk(x, y, tlacitko);
        pusteni(x, y, tlacitko);
    }
    void klavesa(int key) {
        backend_->inject({platform::InputEvent::Kind::KeyDown, 0, 0, 0, key});
        backend_->inject({platform::InputEvent::Kind::KeyUp, 0, 0, 0, key});
        krok();
    }

    template <class T>
    T& obrazovka() {
        return app_->screens().get<T>();
    }
    platform::ui::Desktop& plocha() { return app_->desktop(); }

    // Makes the animal of a pavilion folder ("\ZIRAFY") cured, with its medicines.
    void vylec(std::string pav) {
        for (int i = 0; i < 3; ++i) zoo::udel_lek(pav);
        zoo::vylec_zvire(pav);
    }
    void dej_leky(std::string pav) {
        for (int i = 0; i < 3; ++i) zoo::udel_lek(pav);
    }

    fs::path hd_;
    std::unique_ptr<platform::HeadlessBackend> backend_;
    std::unique_ptr<platform::ui::Application> app_;
    static inline int pocitadlo_ = 0;
};

// The frame (from 0) that a window shows at a point of its client area, or nothing.
inline std::optional<int> snimek(platform::ui::Window& w, int x, int y) {
    return snimekZBarvy(w.compositePixel(x, y));
}
inline std::optional<int> snimek(platform::ui::Window& w) {
    return snimek(w, w.ScaleWidth() / 2, w.ScaleHeight() / 2);
}

}  // namespace zoo_test
