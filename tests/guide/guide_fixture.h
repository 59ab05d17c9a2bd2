#pragma once
// The guide under the scenario harness, on the sample content tree. The start-up screen,
// the map (the shared sound player) and the guide are the real screens; every
// other screen is a stand-in under its registered name that records how it was
// shown, so that what the dispatcher hands over is seen exactly.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/kresleni.h"
#include "app/spolecne.h"
#include "guide/frm_kralik.h"
#include "obrazovky.h"
#include "app/zavolej_kralika.h"
#include "platform/testing/driver.h"
#include "platform/ui/desktop.h"
#include "platform/ui/picture.h"
#include "platform/ui/screens.h"
#include "support/scenario.h"
#include "world/frm_planek.h"

namespace guide_test {

namespace fs = std::filesystem;
using zoo_test::Scenario;
namespace ui = platform::ui;
namespace gfx = platform::gfx;

// What a stand-in saw when it became active.
struct Aktivace {
    std::string obrazovka;
    std::string posledni_prikaz;
    bool kralik_viditelny = false;
    bool bez_volajiciho = false;
};
inline std::vector<Aktivace> aktivace;
inline std::vector<std::string> uvolneni;  // stand-ins unloaded, in order

// Drawn on every stand-in, so that copies of it can be recognised.
inline gfx::Color vzor(int n, int x, int y) { return gfx::rgb((x * 3 + n) & 0xFF, (y * 2) & 0xFF, (n * 37) & 0xFF); }

template <int N>
class Zastupce : public ui::Form {
public:
    void Form_Load() override {
        const int tx = ui::Screen().TwipsPerPixelX(), ty = ui::Screen().TwipsPerPixelY();
        setWidth(640 * tx);
        setHeight(480 * ty);
        setLeft((ui::Screen().Width() - Width()) / 2);
        setTop((ui::Screen().Height() - Height()) / 2);
        gfx::Bitmap b(640, 480);
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x) b.setPixel(x, y, vzor(N, x, y));
        setPicture(ui::Picture(std::move(b)));
    }
    void Form_Activate() override {
        const auto* k = ui::screens().find("frm_kralik");
        aktivace.push_back({Name(), zoo::posledni_prikaz, k && k->Visible(), zoo::aktualni_formular == nullptr});
    }
    void Form_Unload() override { uvolneni.push_back(Name()); }
};

// Every screen the guide may show, but the three real ones, is a stand-in: one class
// per screen, since the registry tells screens apart by their class.
template <std::size_t... I>
void registruj_zastupce(ui::ScreenRegistry& r, std::index_sequence<I...>) {
    static constexpr std::array kZastupci = {&zoo::pridej<Zastupce<static_cast<int>(I) + 1>>...};
    zoo::registruj_obrazovky(r, [](ui::ScreenRegistry& r, const zoo::Obrazovka& o) {
        if (o.jmeno == "frm_backgrnd" || o.jmeno == "frm_planek" || o.jmeno == "frm_kralik") return false;
        kZastupci[static_cast<std::size_t>(o.cislo - 1)](r, o);
        return true;
    });
}
inline void registruj(ui::ScreenRegistry& r) { registruj_zastupce(r, std::make_index_sequence<zoo::kPocetObrazovek>{}); }

// The guide's tests: the three real screens and the stand-ins on the sample content
// tree, a player "Test" of class 1 and the map on screen.
class Guide : public ::testing::Test {
protected:
    void start(int sirka = 640, int vyska = 480) {
        Scenario::Options o;
        o.screen = {sirka, vyska, 24, 1, 15};
        o.linkTree = false;
        o.screens = registruj;
        ASSERT_TRUE(fs::is_directory(o.tree / "OTAZKY") && fs::exists(o.tree / "INTRO" / "ZAJIC.16M"))
            << "the sample content tree is missing in " << o.tree << ": build the target 'content'";
        aktivace.clear();
        uvolneni.clear();
        s_ = std::make_unique<Scenario>(o);
        // The files the program writes go next to copies of the voices.
        for (const auto& e : fs::directory_iterator(o.tree))
            if (e.is_regular_file()) fs::copy_file(e.path(), s_->hd() / e.path().filename());
        s_->startOn("frm_planek");
        aktivace.clear();
    }
    void TearDown() override { s_.reset(); }

    Scenario& s() { return *s_; }
    platform::testing::Driver& d() { return s_->driver(); }
    zoo::frm_kralik& kralik() { return d().screen<zoo::frm_kralik>(); }

    // Shows `volajici` and lets it call the guide; runs until the bubble is out.
    void callGuideFrom(const std::string& volajici, bool prichod, const std::string& slova,
                       const std::string& strana = "ZLEVA") {
        s_->inProgram([volajici] { ui::screens().get(volajici).Show(); });
        s_->inProgram([volajici, prichod, slova, strana] {
            zoo::zavolej_kralika(ui::screens().get(volajici), prichod, slova, strana);
        });
        ASSERT_TRUE(s_->waitFor([this] { return s().bubbleOut(); }, 2000)) << "no bubble for " << volajici;
        aktivace.clear();
    }

    // Clicks, and lets the handlers that are yielding finish.
    void clickAndSettle(gfx::Point p, int tlacitko = ui::kLeftButton) {
        s_->click(p, tlacitko);
        s_->wait(5);
    }
    void chooseRowAndSettle(int i) {
        s_->chooseRow(i);
        s_->wait(5);
    }
    // A picture of the content tree's OTAZKY folder, as the program reads it.
    static ui::Picture questionPicture(const std::string& jmeno) {
        return zoo::nacti_obrazek(zoo::cesta_dat + "\\OTAZKY\\" + jmeno + "." + zoo::barevny_rezim);
    }

    std::unique_ptr<Scenario> s_;
};

}  // namespace guide_test
