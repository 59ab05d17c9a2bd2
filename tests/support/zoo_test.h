#pragma once
// Shared by the program's scenario tests: fonts, temporary folders and starting
// the whole program under the test driver.
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>

#include "obrazovky.h"
#include "app/spolecne.h"
#include "platform/backend/sdl/ttf_fonts.h"
#include "platform/gfx/font.h"
#include "platform/testing/driver.h"

namespace zoo_test {

namespace fs = std::filesystem;

inline void useRealFonts() {
    static bool done = false;
    if (!done) platform::gfx::setFontEngine(platform::sdl::makeTtfFontEngine());
    done = true;
}

// A folder of its own for one test, removed afterwards.
class TempDir {
public:
    TempDir() {
        static std::atomic<int> n{0};
        path_ = fs::temp_directory_path() /
                ("zoo-test-" + std::to_string(::getpid()) + "-" + std::to_string(n++));
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const fs::path& path() const { return path_; }
    fs::path operator/(const std::string& s) const { return path_ / s; }

private:
    fs::path path_;
};

inline void writeFile(const fs::path& p, const std::string& bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
}

// The settings file in `windir` pointing at `installDir` (value as given).
inline void writeSettings(const fs::path& windir, const std::string& hdValue) {
    writeFile(windir / "TOVIKAR.INI", "[Pelinka tovikar]\r\nHD=" + hdValue + "\r\n");
}

// Starts the whole program (every screen registered, the start-up screen first).
inline void startProgram(platform::testing::Driver& d) {
    d.start([&d] {
        zoo::vynuluj_spolecne();
        zoo::registruj_obrazovky(d.screens());
        d.screens().get("frm_backgrnd").Show();
    });
}

}  // namespace zoo_test
