#pragma once
// Media the tests make for themselves: wave files of known length and videos
// whose frames carry their own number in their colour.
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/gfx/bitmap.h"
#include "platform/media/video_writer.h"
#include "platform/media/wav.h"

namespace media_test {

namespace gfx = platform::gfx;

inline constexpr gfx::Color kKey1 = gfx::rgb(248, 0, 248);
inline constexpr gfx::Color kKey2 = gfx::rgb(255, 0, 255);

// Frame i: a flat field whose red level names i (readable through lossy codecs),
// with both magenta keys in its top-left corner.
inline gfx::Bitmap numberedFrame(int w, int h, int i) {
    gfx::Bitmap b(w, h, gfx::Bitmap::Format::Color, gfx::rgb(10 + 8 * i, 120, 60));
    b.fillRect({0, 0, w / 4, h / 8}, kKey1);
    b.fillRect({w / 4, 0, w / 4, h / 8}, kKey2);
    return b;
}

// The number a frame of numberedFrame carries (read at its centre).
inline int frameNumber(const gfx::Bitmap& b) {
    if (b.empty()) return -1;
    int r = gfx::red(b.pixel(b.width() / 2, b.height() / 2));
    return static_cast<int>(std::lround((r - 10) / 8.0));
}

inline std::vector<gfx::Bitmap> numberedFrames(int w, int h, int count) {
    std::vector<gfx::Bitmap> v;
    for (int i = 0; i < count; ++i) v.push_back(numberedFrame(w, h, i));
    return v;
}

inline void writeFile(const std::filesystem::path& p, const std::vector<std::uint8_t>& bytes) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A sine tone of `ms` milliseconds.
inline std::vector<std::uint8_t> toneWav(int ms, int rate = 22050, int channels = 1, int bits = 16,
                                         bool floating = false) {
    std::size_t frames = static_cast<std::size_t>(rate) * static_cast<std::size_t>(ms) / 1000;
    std::vector<double> s;
    for (std::size_t i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c) s.push_back(0.5 * std::sin(double(i) * 0.05 * (c + 1)));
    return platform::media::encodeWav(s, channels, rate, bits, floating);
}

inline std::vector<std::uint8_t> numberedAvi(int w, int h, int count, int fps = 15,
                                             const std::string& encoder = "rawvideo") {
    platform::media::AviOptions o;
    o.fps = fps;
    o.encoder = encoder;
    return platform::media::encodeAvi(numberedFrames(w, h, count), o);
}

// A fresh directory for one test, removed at its end. Its name has blanks in it,
// as an installation path may.
class TempDir {
public:
    TempDir() {
        static int n = 0;
        path_ = std::filesystem::temp_directory_path() /
                ("zoo media test " + std::to_string(::getpid()) + "-" + std::to_string(++n));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

}  // namespace media_test
