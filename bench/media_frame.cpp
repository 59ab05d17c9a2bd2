// Showing one cached 224 x 252 video frame into a picture box (a single-frame play,
// as the doctor scene and the map do), against a memcpy of the same pixels.
// Goal: at most 3x.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/backend/headless_backend.h"
#include "platform/media/media_player.h"
#include "platform/media/video_writer.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "platform/ui/picture_box.h"

namespace media = platform::media;
namespace ui = platform::ui;
namespace gfx = platform::gfx;

namespace {

// Writes a short AVI file to the temp directory, opens it in a media player control and times
// plays of a single frame into a picture box. The ratio comes from this code's own clock: the mean
// time of a play divided by memcpyNsPerFrame(), which runs after the timed loop. BM_MemcpyFrame
// reports the same copy as a benchmark of its own and does not enter the ratio.
constexpr int kW = 224, kH = 252, kFrames = 30;

class frm_bench : public ui::Form {
public:
    frm_bench() : Form("frm_bench") {}
    media::MediaPlayer MMControl1{*this, "MMControl1"};
    ui::PictureBox overlay{*this, "overlay"};
};

// Averages 2000 copies by hand, so the ratio can be worked out inside the other benchmark.
double memcpyNsPerFrame() {
    std::vector<gfx::Color> a(std::size_t(kW) * kH, 0x123456), b(a.size());
    const int n = 2000;
    auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < n; ++i) {
        // Changes one pixel per round, so no two copies in a row are of the same data; 2000 rounds
        // stay below the 56448 pixels.
        a[static_cast<std::size_t>(i) % a.size()] = static_cast<gfx::Color>(i);
        std::memcpy(b.data(), a.data(), a.size() * sizeof(gfx::Color));
        benchmark::DoNotOptimize(b.data());
        benchmark::ClobberMemory();
    }
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count() / n;
}

void BM_MemcpyFrame(benchmark::State& state) {
    std::vector<gfx::Color> a(std::size_t(kW) * kH, 0x123456), b(a.size());
    for (auto _ : state) {
        std::memcpy(b.data(), a.data(), a.size() * sizeof(gfx::Color));
        benchmark::DoNotOptimize(b.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_MemcpyFrame);

void BM_ShowFrameInPictureBox(benchmark::State& state) {
    platform::HeadlessBackend backend;
    ui::Application app(backend);
    auto file = std::filesystem::temp_directory_path() / "zoo bench frame.avi";
    {
        std::vector<gfx::Bitmap> frames;
        // Red grows by 8 a frame, from 0 to 232 at frame 29, so it stays within a byte and
        // neighbouring frames differ.
        for (int i = 0; i < kFrames; ++i) frames.emplace_back(kW, kH, gfx::Bitmap::Format::Color, gfx::rgb(i * 8, 90, 200));
        auto bytes = media::encodeAvi(frames);
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before Open reads it.
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
    }
    auto& f = app.screens().get<frm_bench>();
    f.setRect({0, 0, 640, 480});
    f.overlay.setBorderStyle(0);
    // Exactly the size of a frame, and without a border, so the pixel count matches the memcpy's.
    f.overlay.setRect({206, 138, kW, kH});
    auto& m = f.MMControl1;
    m.setFileName(file.string());
    m.setDeviceType("AVIVideo");
    m.setCommand("Open");
    if (m.Error()) {
        state.SkipWithError(m.ErrorMessage().c_str());
        return;
    }
    m.window(f.overlay);
    m.putDestination();
    int k = 0;
    // Started after Open and the window setup, which are therefore left out of the mean.
    auto t0 = std::chrono::steady_clock::now();
    std::int64_t n = 0;
    for (auto _ : state) {
        m.setNotify(false);
        m.setFrom(k);
        // From and To name the same frame, which makes each Play a single-frame one.
        m.setTo(k);
        m.setCommand("Play");
        k ^= 1;  // two frames in turn, as warm in the cache as memcpy's
        ++n;
    }
    double showNs = std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - t0).count() / double(n);
    state.counters["ratio_vs_memcpy"] = showNs / memcpyNsPerFrame();
    // Closed first, so the player is done with the file before it is deleted.
    m.setCommand("Close");
    std::filesystem::remove(file);
}
BENCHMARK(BM_ShowFrameInPictureBox);

}  // namespace

BENCHMARK_MAIN();
