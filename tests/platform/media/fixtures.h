#pragma once
// Media the tests make for themselves: wave files of known length and videos
// whose frames carry their own number in their colour.
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/gfx/bitmap.h"
#include "platform/media/video_writer.h"
#include "platform/media/wav.h"
#include "support/files.h"
#include "support/temp_dir.h"

namespace media_test {

namespace gfx = platform::gfx;
using zoo_test::TempDir;
using zoo_test::writeFile;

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

}  // namespace media_test
