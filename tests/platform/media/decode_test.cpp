// Decoding of wave files and AVI videos into what the devices play.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>

#include "fixtures.h"
#include "platform/media/media_library.h"
#include "platform/media/mixer.h"
#include "platform/media/video.h"
#include "platform/media/wav.h"
#include "platform/runtime/runtime_error.h"

using namespace media_test;
using platform::RuntimeError;
namespace media = platform::media;

namespace {

struct CodecCase {
    const char* encoder;
    std::vector<std::pair<std::string, std::string>> options;
    int maxBFrames;
};

class LosslessCodec : public ::testing::TestWithParam<CodecCase> {};

// Every frame comes back exactly as stored, in its place, with both magenta keys.
TEST_P(LosslessCodec, FramesExactAndInOrder) {
    const CodecCase& c = GetParam();
    media::AviOptions o;
    o.encoder = c.encoder;
    o.codecOptions = c.options;
    o.maxBFrames = c.maxBFrames;
    const int w = 36, h = 20, n = 20;
    auto src = numberedFrames(w, h, n);
    media::VideoClip clip = media::decodeAvi(media::encodeAvi(src, o), "clip.16M");
    ASSERT_EQ(clip.frameCount(), n) << clip.codec;
    EXPECT_EQ(clip.width, w);
    EXPECT_EQ(clip.height, h);
    EXPECT_DOUBLE_EQ(clip.fps, 15.0);
    for (int i = 0; i < n; ++i) {
        ASSERT_TRUE(clip.frames[i] == src[i]) << c.encoder << " frame " << i;
    }
    EXPECT_EQ(clip.frames[3].at(0, 0), kKey1);
    EXPECT_EQ(clip.frames[3].at(w / 4, 0), kKey2);
}

INSTANTIATE_TEST_SUITE_P(Codecs, LosslessCodec,
    ::testing::Values(CodecCase{"rawvideo", {}, -1}, CodecCase{"ffv1", {}, -1}, CodecCase{"png", {}, -1},
                      CodecCase{"huffyuv", {}, -1}, CodecCase{"ffvhuff", {}, -1},
                      CodecCase{"utvideo", {}, -1}, CodecCase{"zmbv", {}, -1},
                      CodecCase{"magicyuv", {}, -1},
                      // Inter frames with B-frames: decoded in presentation order.
                      CodecCase{"libx264rgb", {{"qp", "0"}, {"preset", "veryfast"}}, 3}),
    [](const auto& info) { return std::string(info.param.encoder); });

// Lossy codecs still give every frame, numbered from 0, in order.
TEST(VideoDecode, LossyCodecsKeepFrameNumbers) {
    const struct {
        const char* encoder;
        int maxBFrames;
    } cases[] = {{"mpeg4", 2}, {"mjpeg", -1}, {"cinepak", -1}};
    for (const auto& c : cases) {
        media::AviOptions o;
        o.encoder = c.encoder;
        o.maxBFrames = c.maxBFrames;
        media::VideoClip clip = media::decodeAvi(media::encodeAvi(numberedFrames(32, 32, 16), o), "x");
        ASSERT_EQ(clip.frameCount(), 16) << c.encoder;
        for (int i = 0; i < 16; ++i) EXPECT_EQ(frameNumber(clip.frames[i]), i) << c.encoder << " frame " << i;
    }
}

TEST(VideoDecode, FrameRateComesFromTheFile) {
    for (int fps : {5, 15, 25}) {
        media::VideoClip clip = media::decodeAvi(numberedAvi(8, 8, 3, fps), "x");
        EXPECT_DOUBLE_EQ(clip.fps, fps);
        EXPECT_NEAR(clip.spanMs(0, 2), 3000.0 / fps, 1e-9);
    }
}

// Bad files are a clear error naming the file; a cut-off file never crashes.
TEST(VideoDecode, BadFilesFailCleanly) {
    std::vector<std::uint8_t> avi = numberedAvi(16, 16, 6);
    const std::vector<std::vector<std::uint8_t>> bad = {
        {}, {'R', 'I', 'F', 'F'}, std::vector<std::uint8_t>(4000, 0x5A), toneWav(100),
        std::vector<std::uint8_t>(avi.begin(), avi.begin() + 200)};
    for (const auto& b : bad) {
        try {
            media::decodeAvi(b, "/data/My Zoo/BAD.16M");
            ADD_FAILURE() << "accepted " << b.size() << " bytes";
        } catch (const RuntimeError& e) {
            EXPECT_NE(std::string(e.what()).find("/data/My Zoo/BAD.16M"), std::string::npos) << e.what();
        }
    }
    // Damaged bytes anywhere: an error or frames of the file's size, never a crash.
    std::uint32_t seed = 12345;
    for (int round = 0; round < 60; ++round) {
        auto damaged = avi;
        for (int k = 0; k < 8; ++k) {
            seed = seed * 1103515245u + 12345u;
            damaged[(seed >> 8) % damaged.size()] ^= static_cast<std::uint8_t>(seed >> 24 | 1);
        }
        try {
            media::VideoClip c = media::decodeAvi(damaged, "damaged");
            for (const auto& f : c.frames) EXPECT_EQ(f.width() * f.height(), c.width * c.height);
        } catch (const RuntimeError&) {
        }
    }
    for (std::size_t cut = avi.size() / 2; cut < avi.size(); cut += avi.size() / 7) {
        std::vector<std::uint8_t> part(avi.begin(), avi.begin() + static_cast<std::ptrdiff_t>(cut));
        try {
            EXPECT_LE(media::decodeAvi(part, "cut").frameCount(), 6);
        } catch (const RuntimeError&) {
        }
    }
}

struct WavCase {
    int rate, channels, bits;
    bool floating;
};

TEST(WavDecode, FormatsResampledToMixRate) {
    const WavCase cases[] = {{8000, 1, 8, false},   {11025, 2, 16, false}, {22050, 1, 16, false},
                             {44100, 2, 16, false}, {48000, 2, 24, false}, {96000, 1, 32, false},
                             {32000, 2, 32, true}};
    for (const auto& c : cases) {
        media::Sound s = media::decodeWav(toneWav(250, c.rate, c.channels, c.bits, c.floating), "t.wav");
        SCOPED_TRACE(std::to_string(c.rate) + " Hz " + std::to_string(c.bits) + " bit");
        EXPECT_EQ(s.sourceRate, c.rate);
        EXPECT_EQ(s.sourceChannels, c.channels);
        EXPECT_EQ(s.lengthMs(), 250);
        EXPECT_NEAR(double(s.frames()), 44100 * 0.25, 1.0);
        // The tone survives: a quarter of the way in, the level matches the source.
        std::int64_t at = s.frames() / 4;
        double t = double(at) * c.rate / 44100.0;
        EXPECT_NEAR(s.at(at, 0), 0.5 * std::sin(t * 0.05), 0.02);
        double right = c.channels == 2 ? 0.5 * std::sin(t * 0.1) : 0.5 * std::sin(t * 0.05);
        EXPECT_NEAR(s.at(at, 1), right, 0.02);
    }
}

// Resampled sound stays clean: a 1000 Hz tone from the usual rates matches the
// exact tone at the mixer's rate to -70 dB or better (away from the ends, where
// the filter has only half its support).
TEST(WavDecode, ResamplingKeepsATonePure) {
    constexpr double kPi = 3.14159265358979323846;
    for (const int rate : {8000, 11025, 22050, 48000}) {
        SCOPED_TRACE(std::to_string(rate) + " Hz");
        const int n = rate / 2;  // half a second
        std::vector<double> tone(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) tone[static_cast<std::size_t>(i)] = 0.5 * std::sin(2 * kPi * 1000.0 * i / rate);
        const media::Sound s = media::decodeWav(media::encodeWav(tone, 1, rate, 32, true), "tone.wav");
        EXPECT_EQ(s.lengthMs(), 500);
        EXPECT_EQ(s.frames(), (std::int64_t{n} * 44100 + rate - 1) / rate);
        double err = 0, sig = 0;
        for (std::int64_t j = 2205; j < s.frames() - 2205; ++j) {
            const double exact = 0.5 * std::sin(2 * kPi * 1000.0 * double(j) / 44100.0);
            const double d = s.at(j, 0) - exact;
            err += d * d;
            sig += exact * exact;
        }
        const double db = 10 * std::log10(err / sig);
        EXPECT_LT(db, -70.0);
    }
}

// Decoded sounds keep 16-bit samples, one channel for a mono file; the mixer
// plays a mono sound on both sides, keeps a stereo sound's sides apart, adds
// voices and clips their sum, and ends a voice where it was told.
TEST(Mixer, MonoOnBothSidesStereoApartSumsClipped) {
    const std::vector<double> mono(441, 0.25), stereo = [] {
        std::vector<double> v;
        for (int i = 0; i < 441; ++i) v.insert(v.end(), {0.5, -0.75});
        return v;
    }();
    auto m = std::make_shared<const media::Sound>(media::decodeWav(media::encodeWav(mono, 1, 44100, 16), "m.wav"));
    auto st = std::make_shared<const media::Sound>(media::decodeWav(media::encodeWav(stereo, 2, 44100, 16), "s.wav"));
    ASSERT_EQ(m->channels, 1);
    ASSERT_EQ(st->channels, 2);
    EXPECT_EQ(m->bytes(), 441u * 2);
    EXPECT_EQ(st->bytes(), 441u * 4);

    media::Mixer mix;
    std::vector<float> out(2 * 100);
    const auto at = [&](int frame, int side) { return out[static_cast<std::size_t>(2 * frame + side)]; };
    mix.start(m, 0, 50);
    mix.render(out.data(), 100);
    EXPECT_NEAR(at(0, 0), 0.25, 1e-3);
    EXPECT_NEAR(at(49, 1), 0.25, 1e-3);
    EXPECT_EQ(at(50, 0), 0.0f);  // the voice ended at frame 50
    mix.stopAll();

    mix.start(st, 0, 441);
    mix.render(out.data(), 100);
    EXPECT_NEAR(at(10, 0), 0.5, 1e-3);
    EXPECT_NEAR(at(10, 1), -0.75, 1e-3);
    mix.start(st, 0, 441);  // a second voice: -1.5 on the right is clipped
    mix.render(out.data(), 100);
    EXPECT_NEAR(at(10, 0), 1.0, 1e-3);
    EXPECT_EQ(at(10, 1), -1.0f);
}

TEST(WavDecode, MalformedFilesFailNamingTheFile) {
    auto good = toneWav(100);
    auto patched = [&](std::size_t at, std::vector<std::uint8_t> b) {
        auto v = good;
        std::memcpy(v.data() + at, b.data(), b.size());
        return v;
    };
    const std::vector<std::vector<std::uint8_t>> bad = {
        {},
        std::vector<std::uint8_t>(good.begin(), good.begin() + 10),
        patched(0, {'R', 'I', 'F', 'X'}),
        patched(12, {'f', 'm', 'x', ' '}),          // no format chunk
        patched(36, {'d', 'a', 't', 'x'}),          // no data chunk
        patched(20, {2, 0}),                        // ADPCM
        patched(22, {0, 0}),                        // no channels
        patched(24, {0, 0, 0, 0}),                  // rate 0
        patched(34, {0, 0}),                        // zero-bit samples
        patched(16, {0xFF, 0xFF, 0xFF, 0x7F}),      // format chunk longer than the file
        std::vector<std::uint8_t>(good.begin(), good.begin() + 40),
    };
    for (std::size_t i = 0; i < bad.size(); ++i) {
        try {
            media::Sound s = media::decodeWav(bad[i], "/home/ann/My Zoo/X.WAV");
            // A file cut inside its data plays what it has.
            EXPECT_EQ(i, bad.size() - 1);
            EXPECT_EQ(s.sourceFrames, 0);
        } catch (const RuntimeError& e) {
            EXPECT_NE(std::string(e.what()).find("/home/ann/My Zoo/X.WAV"), std::string::npos);
        }
    }
    // A data chunk cut short keeps the samples present.
    std::vector<std::uint8_t> cut(good.begin(), good.begin() + 44 + 2 * 1000);
    EXPECT_EQ(media::decodeWav(cut, "cut").sourceFrames, 1000);
}

}  // namespace

namespace {

// Reopening a file reuses its decoded media; a file rewritten in place with the
// same size and time (the hospital's "ZVUK.WAV") is decoded afresh.
TEST(MediaLibrary, KeyedByContent) {
    TempDir dir;
    auto& lib = media::MediaLibrary::global();
    const auto wav = dir.path() / "ZVUK.WAV", avi = dir.path() / "3.16M";
    writeFile(wav, toneWav(300, 22050));
    writeFile(avi, numberedAvi(8, 8, 4));
    auto s1 = lib.sound(wav, "ZVUK.WAV");
    auto v1 = lib.video(avi, "3.16M");
    EXPECT_EQ(lib.sound(wav, "ZVUK.WAV"), s1);
    EXPECT_EQ(lib.video(avi, "3.16M"), v1);

    auto when = std::filesystem::last_write_time(wav);
    auto other = toneWav(300, 22050);
    other[24] = 0x11;  // the same samples at 11025 Hz: same size, other content
    other[25] = 0x2B;
    writeFile(wav, other);
    std::filesystem::last_write_time(wav, when);
    auto s2 = lib.sound(wav, "ZVUK.WAV");
    EXPECT_NE(s2, s1);
    EXPECT_EQ(s2->sourceRate, 11025);
    EXPECT_EQ(s2->lengthMs(), 600);
    EXPECT_THROW(lib.sound(dir.path() / "nope.wav", "nope.wav"), RuntimeError);
}

// The budget bounds decoded media in all: unused entries go oldest first, media
// in use stay, and a file that cannot fit beside them is refused before decoding.
TEST(MediaLibrary, DecodedMediaStayWithinTheBudget) {
    TempDir dir;
    media::MediaLibrary lib;
    const std::size_t clipBytes = 64 * 64 * 4 * 10;  // one 64 x 64 clip of 10 frames
    lib.setBudget(clipBytes * 3);
    std::vector<std::filesystem::path> files;
    for (int i = 0; i < 4; ++i) {
        files.push_back(dir.path() / ("clip" + std::to_string(i) + ".16M"));
        writeFile(files.back(), numberedAvi(64, 64, 10, 15 + i));  // each its own content
    }
    auto held = lib.video(files[0], "clip0");  // in use by a device
    for (int i = 1; i < 4; ++i) lib.video(files[static_cast<std::size_t>(i)], "clip");
    EXPECT_LE(lib.cachedBytes(), lib.budget());
    EXPECT_EQ(lib.video(files[0], "clip0"), held);  // the oldest, but in use: kept

    auto a = lib.video(files[1], "clip1");
    auto b = lib.video(files[2], "clip2");
    // Three clips in use fill the budget: a fourth is refused, naming its file.
    try {
        lib.video(files[3], "BIG.16M");
        ADD_FAILURE() << "decoded beyond the budget";
    } catch (const RuntimeError& e) {
        EXPECT_NE(std::string(e.what()).find("BIG.16M"), std::string::npos);
    }
    // A sound whose header announces more than the budget is refused too.
    EXPECT_THROW(media::decodeWav(toneWav(2000, 8000), "LONG.WAV", 1000), RuntimeError);
}

}  // namespace
