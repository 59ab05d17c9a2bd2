#pragma once
// A small zoo the tests build for themselves: the map with its seventeen spot videos
// and announcements, the doctor's room and scene, and pavilions whose scripts a test
// writes. Every video frame is a flat colour that names its number, so a test reads
// which frame a window shows from one pixel. The program runs under the scenario
// harness on it, started on no screen with the player "Test" chosen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/gfx/picture_io.h"
#include "platform/media/video_writer.h"
#include "platform/media/wav.h"
#include "platform/ui/screens.h"
#include "support/files.h"
#include "support/scenario.h"
#include "support/temp_dir.h"
#include "world/frm_planek.h"

namespace zoo_test {

namespace fs = std::filesystem;
namespace gfx = platform::gfx;

// --- what the pictures and frames look like ---------------------------------------
inline constexpr gfx::Color kMapColour = gfx::rgb(0, 128, 0);
inline constexpr gfx::Color kDoctorRoom = gfx::rgb(90, 90, 90);
inline constexpr gfx::Color kDoctorEnd = gfx::rgb(10, 20, 30);
inline constexpr gfx::Color kPavilionColour = gfx::rgb(0, 0, 128);
inline constexpr gfx::Color kDescription = gfx::rgb(128, 0, 128);
inline constexpr gfx::Color kToolbar = gfx::rgb(1, 2, 3);  // the toolbar strip's rows
inline constexpr int kSoundMs = 200;                       // every sound, ms
inline constexpr int kDoctorFrames = 30;                   // frames of the doctor scene, 15 fps

// Frame i of every video: red 200, green i, blue 50 (the codec is lossless).
inline gfx::Color frameColour(int i) { return gfx::rgb(200, i, 50); }
// The frame number a colour names, or nothing.
inline std::optional<int> frameOfColour(gfx::Color c) {
    if (gfx::red(c) != 200 || gfx::blue(c) != 50) return std::nullopt;
    return gfx::green(c);
}
// The frame (from 0) that a window shows at a point of its client area, or nothing.
inline std::optional<int> frameShown(platform::ui::Window& w, int x, int y) {
    return frameOfColour(w.compositePixel(x, y));
}
inline std::optional<int> frameShown(platform::ui::Window& w) {
    return frameShown(w, w.ScaleWidth() / 2, w.ScaleHeight() / 2);
}

inline void writePicture(const fs::path& p, int w, int h, gfx::Color c) {
    fs::create_directories(p.parent_path());
    gfx::saveBmp(gfx::Bitmap(w, h, gfx::Bitmap::Format::Color, c), p.string());
}
inline void writeVideo(const fs::path& p, int w, int h, int frames) {
    std::vector<gfx::Bitmap> v;
    for (int i = 0; i < frames; ++i) v.emplace_back(w, h, gfx::Bitmap::Format::Color, frameColour(i));
    platform::media::AviOptions o;
    o.fps = 15;
    writeFile(p, platform::media::encodeAvi(v, o));
}
// A wave file of kSoundMs.
inline std::vector<std::uint8_t> sound() {
    std::vector<double> s(8000 * kSoundMs / 1000, 0.25);
    return platform::media::encodeWav(s, 1, 8000, 8);
}

// The small zoo's data tree, one for the test process (the tests change single
// files of it and put them back), made on first use.
class SmallZoo {
public:
    static const SmallZoo& get() {
        static SmallZoo z;
        return z;
    }
    fs::path root() const { return dir_.path(); }
    fs::path data() const { return dir_ / "data"; }  // cesta_dat

private:
    SmallZoo() {
        const fs::path data = this->data();
        // The start-up screen's pictures; the toolbar strip comes from the top rows of
        // intro_pic. Backgrounds are small: what lies beyond a picture is its screen's
        // back colour, and the tests read only their corners.
        writePicture(data / "INTRO" / "INTRO.16M", 640, 90, kToolbar);
        writePicture(data / "INTRO" / "HUBA.16M", 92, 21, gfx::rgb(200, 0, 0));
        writePicture(data / "INTRO" / "DR.16M", 64, 64, kDoctorRoom);
        writePicture(data / "INTRO" / "DR_BG.16M", 224, 252, kDoctorEnd);
        writeVideo(data / "INTRO" / "DR_ANI.16M", 224, 252, kDoctorFrames);
        writePicture(data / "ZOO" / "POZADI.16M", 64, 64, kMapColour);
        for (int i = 0; i < zoo::kPocetMist; ++i) {
            const zoo::AktivniMisto& m = zoo::aktivni_mista()[static_cast<std::size_t>(i)];
            int last = 0;
            for (int f : m.snimky) last = std::max(last, f);
            writeVideo(data / "ZOO" / (std::to_string(i) + ".16M"), m.animace.w, m.animace.h, last);
        }
        const auto z = sound();
        for (int n = 1; n <= 57; ++n) writeFile(data / "ZOO" / "HLASENI" / (std::to_string(n) + ".WAV"), z);
        // One background and one description for all fifteen, linked into each folder.
        writePicture(root() / "POZADI.16M", 64, 64, kPavilionColour);
        writePicture(root() / "POPIS.16M", 200, 60, kDescription);
        for (const char* pav : {"ZIRAFY", "PSTROSI", "TUCNACI", "RYBY", "PTACI", "OPICE", "LVI", "SLONI",
                                "LACHTANI", "MEDVEDI", "ZEBRY", "KLOKANI", "HADI", "HROSI", "ZELVY"}) {
            const std::string p = pav;
            fs::create_directories(data / p);
            fs::create_directories(data / "TEXTY");
            fs::create_hard_link(root() / "POZADI.16M", data / p / "POZADI.16M");
            fs::create_hard_link(root() / "POPIS.16M", data / "TEXTY" / (p + ".16M"));
            writeFile(data / "TEXTY" / (p + ".WAV"), z);
        }
    }

    TempDir dir_{"small zoo"};
};

// One run of the program on the small zoo for one test: the settings point at its
// tree, a fresh installation folder holds the voices and the player "Test" (class 1)
// with a new results section; the start-up screen is loaded (hidden) and no other
// screen shown.
class SmallZooTest : public ::testing::Test {
protected:
    static constexpr const char* kPlayer = "Test";

    void SetUp() override {
        Scenario::Options o;
        o.tree = SmallZoo::get().data();
        o.linkTree = false;
        o.seed = 7;
        o.screens = [this](platform::ui::ScreenRegistry& r) { registerScreens(r); };
        s_ = std::make_unique<Scenario>(o);
        writeFile(hd() / "DOKTOR.ZVK", sound());
        writeFile(hd() / "pruvodce.zvk", sound());
        s_->addPlayer(kPlayer, 1, 0);
        s_->startOn("", kPlayer, 1);
    }
    // The screens of the run; a test may put a stand-in first under a screen's name.
    virtual void registerScreens(platform::ui::ScreenRegistry& r) { zoo::registruj_obrazovky(r); }
    void TearDown() override { s_.reset(); }

    Scenario& s() { return *s_; }
    platform::testing::Driver& d() { return s_->driver(); }
    const fs::path& hd() const { return s_->hd(); }
    // Opens a pavilion as the map does: its folder ("\\zirafy"), then Show.
    void openPavilion(const std::string& folder) {
        zoo::aktualni_pavilon = folder;
        s_->inProgram([] { platform::ui::screens().get("frm_animace").Show(); });
        d().runUntilIdle();
    }

    std::unique_ptr<Scenario> s_;
};

}  // namespace zoo_test
