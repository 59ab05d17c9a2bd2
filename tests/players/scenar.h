#pragma once
// One run of the whole program, headless under the driver, on the sample content
// tree. Each test gets an installation folder of its own: every entry of the tree
// linked into it, so the player list and the results file that the program writes
// there stay with the test, and a settings folder whose TOVIKAR.INI points at it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "app/frm_backgrnd.h"
#include "obrazovky.h"
#include "app/spolecne.h"
#include "platform/gfx/picture_io.h"
#include "platform/runtime/text.h"
#include "platform/testing/driver.h"
#include "platform/ui/desktop.h"
#include "world/frm_jmena.h"

namespace zoo_test {

namespace fs = std::filesystem;
namespace gfx = platform::gfx;
namespace ui = platform::ui;

inline fs::path sample_tree() {
    const char* env = std::getenv("ZOO_BINARY_DIR");
    return fs::path(env && *env ? env : ZOO_BINARY_DIR) / "data";
}

inline void write_file(const fs::path& p, const std::string& bytes) {
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string read_file(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

class Scenario : public ::testing::Test {
protected:
    void SetUp() override {
        const fs::path tree = sample_tree();
        ASSERT_TRUE(fs::is_directory(tree / "INTRO") && fs::is_directory(tree / "JMENA"))
            << "the sample content tree is missing at " << tree
            << ": build the 'content' target (or configure with -DZOO_BUILD_CONTENT=ON)";
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root_ = fs::temp_directory_path() /
                ("zoo-players-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
        fs::remove_all(root_);
        hd_ = root_ / "hd";
        fs::create_directories(hd_);
        fs::create_directories(root_ / "windows");
        for (const auto& e : fs::directory_iterator(tree)) {
            const std::string name = platform::text::UCase(e.path().filename().string());
            if (name == "DETI.DAT" || name == "VYSLEDKY.DAT") continue;
            fs::create_symlink(e.path(), hd_ / e.path().filename());
        }
        write_file(root_ / "windows" / "TOVIKAR.INI", "[Pelinka tovikar]\r\nHD=" + hd_.string() + "\r\n");

        platform::testing::Driver::Options o;
        o.windowsDir = root_ / "windows";
        o.screen = screen_;
        d_ = std::make_unique<platform::testing::Driver>(o);
        zoo::vynuluj_spolecne();
        zoo::registruj_obrazovky(d_->screens());
    }

    void TearDown() override {
        d_.reset();
        zoo::vynuluj_spolecne();
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    void start() { d_->start("frm_backgrnd"); }

    // Lets time pass in steps of `step` ms until pred holds (checked after every
    // step) or timeout ms have passed. The driver's own runUntil jumps over a
    // program that sits in a timed wait without timers, so the intro is walked here.
    bool wait_for(const std::function<bool()>& pred, platform::TimeMs timeout, platform::TimeMs step = 1) {
        const platform::TimeMs end = d_->now() + timeout;
        d_->runUntilIdle();
        while (!pred()) {
            if (d_->now() >= end || d_->ended()) return false;
            d_->advance(step);
        }
        return true;
    }

    zoo::frm_backgrnd& backgrnd() { return d_->screen<zoo::frm_backgrnd>(); }
    zoo::frm_jmena& jmena() { return d_->screen<zoo::frm_jmena>(); }

    bool welcome_started() {
        const std::string& f = backgrnd().MMControl1.FileName();
        return f.size() >= 9 && platform::text::UCase(f.substr(f.size() - 9)) == "INTRO.WAV";
    }

    // The intro up to its welcome, then a click: the player list shows.
    void to_player_list() {
        start();
        ASSERT_TRUE(wait_for([&] { return welcome_started(); }, 60000, 10)) << "the welcome never started";
        d_->click(320, 100);
        ASSERT_TRUE(d_->isLoaded("frm_jmena"));
    }

    // A picture of the tree ("JMENA\A3" -> JMENA/A3.16M).
    static gfx::Bitmap picture(const std::string& folder, const std::string& name) {
        return gfx::loadPicture((sample_tree() / folder / (name + ".16M")).string());
    }

    // Whether the w x h pixels at (x, y) of a window's composite are those of
    // `b` from (bx, by).
    bool shows(ui::Window& win, int x, int y, int w, int h, const gfx::Bitmap& b, int bx = 0, int by = 0) {
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i)
                if (d_->pixel(win, x + i, y + j) != b.pixel(bx + i, by + j)) return false;
        return true;
    }
    // The pixels of a window's composite, as a bitmap.
    gfx::Bitmap grab(ui::Window& win, int x, int y, int w, int h) {
        gfx::Bitmap b(w, h, gfx::Bitmap::Format::Color, 0);
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i) b.setPixel(i, j, d_->pixel(win, x + i, y + j));
        return b;
    }

    // The emulated screen; a test class may set another before SetUp.
    platform::ScreenInfo screen_{640, 480, 24, 1, 15};
    fs::path root_, hd_;
    std::unique_ptr<platform::testing::Driver> d_;
};

}  // namespace zoo_test
