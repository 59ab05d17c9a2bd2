// What presenting costs in a real window: the zoo map with one spot animating for
// 10 s (its 52 x 48 box at about 13 frames a second), CPU time of the whole process
// (every thread, the display library's and the renderer's included) over wall time,
// for each way of presenting side by side; the resting map the same way; and how
// long a present of a whole changed screen takes against one display refresh.
// Goals: animating at most 2 % of one core at 1x and 2x, resting unchanged (about
// 0.2 %), a whole-screen change within one refresh.
//
// Needs a display and the sample content tree ($ZOO_BINARY_DIR/data, or ./data in
// the build directory). Each case runs in a process of its own, so that one path's
// libraries and threads do not count against the other:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bench_present [surface|renderer [1024x768|640x480]]
// gives 1024 x 768 at 1x and 640 x 480 at 2x; a display of 2560 x 1600 shows
// 1024 x 768 at 2x as well.
#include <SDL.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "obrazovky.h"
#include "app/spolecne.h"
#include "platform/backend/sdl/sdl_backend.h"
#include "real_backend.h"
#include "platform/backend/sdl/ttf_fonts.h"
#include "platform/gfx/font.h"
#include "platform/ui/application.h"
#include "platform/ui/desktop.h"
#include "world/frm_planek.h"

namespace {

namespace fs = std::filesystem;
using platform::TimeMs;

struct Result {
    bool ok = false;
    char error[200] = {};
    int scale = 0;
    bool surface = false;
    double restingPercent = 0, animatingPercent = 0;
    double animatingPresentsPerSecond = 0;
    double fullMedianMs = 0, fullMaxMs = 0, refreshMs = 0;
};

double monotonicSeconds() { return bench::seconds(CLOCK_MONOTONIC); }

// User and system time of every thread of this process.
double processCpuSeconds() {
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    auto s = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
    return s(ru.ru_utime) + s(ru.ru_stime);
}

// Runs the loop for ms and returns CPU over wall time in percent.
double cpuPercentOver(platform::ui::Application& app, TimeMs ms) {
    double wall0 = monotonicSeconds(), cpu0 = processCpuSeconds();
    app.loop().sleepFor(ms);
    return 100.0 * (processCpuSeconds() - cpu0) / (monotonicSeconds() - wall0);
}

// The pointer moves to screen pixel p, as the window system would report it.
void movePointer(const platform::Sdl2Backend& b, platform::gfx::Point p) {
    const int k = std::max(b.scale(), 1);
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = p.x * k + k / 2;
    e.motion.y = p.y * k + k / 2;
    SDL_PushEvent(&e);
}

Result runCase(const std::string& path, int w, int h) {
    Result r;
    setenv("ZOO_PRESENT", path.c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const fs::path data = bench::sampleTree();
    if (!fs::is_directory(data / "ZOO")) throw std::runtime_error("no sample content at " + data.string());

    platform::gfx::setFontEngine(platform::sdl::makeTtfFontEngine());
    auto backend = std::make_unique<platform::Sdl2Backend>(platform::ScreenInfo{w, h, 24, 1, 15});
    r.scale = backend->scale();
    r.surface = backend->presentation() == platform::Sdl2Backend::Presentation::Surface;
    {
        platform::ui::Application app(*backend);
        zoo::vynuluj_spolecne();
        zoo::cesta_dat = data.string();
        zoo::cesta_hd = data.string();
        zoo::barevny_rezim = "16M";
        zoo::registruj_obrazovky(app.screens());
        auto& mapa = app.screens().get<zoo::frm_planek>();
        mapa.Show();
        const platform::gfx::Point o = mapa.screenOrigin();

        // Resting: the pointer on the map, on no spot.
        platform::gfx::Point rest{o.x + 320, o.y + 240};
        for (int y = 0; y < 480; y += 7)
            for (int x = 0; x < 640; x += 7) {
                bool free = true;
                for (const auto& m : zoo::aktivni_mista())
                    free = free && !m.stitek.contains(x, y) && !m.animace.contains(x, y);
                if (free) {
                    rest = {o.x + x, o.y + y};
                    y = x = 1000;
                }
            }
        app.loop().sleepFor(1000);  // the window system's own first events (the pointer entering) first
        movePointer(*backend, rest);
        app.loop().sleepFor(1000);
        if (!mapa.MMControl1.Tag().empty()) throw std::runtime_error("a spot animates on the resting map");
        r.restingPercent = cpuPercentOver(app, 5000);

        // Animating: the pointer rests on the first spot.
        const auto& spot = zoo::aktivni_mista()[0].stitek;
        movePointer(*backend, {o.x + spot.x + spot.w / 2, o.y + spot.y + spot.h / 2});
        app.loop().sleepFor(300);
        if (mapa.MMControl1.Tag() != "0") throw std::runtime_error("the spot does not animate");
        const std::uint64_t presents0 = app.desktop().presents();
        r.animatingPercent = cpuPercentOver(app, 10000);
        r.animatingPresentsPerSecond = static_cast<double>(app.desktop().presents() - presents0) / 10.0;
        if (mapa.MMControl1.Tag() != "0") throw std::runtime_error("the animation stopped");
        movePointer(*backend, rest);
        app.loop().sleepFor(200);
    }

    // A whole changed screen, each present coming after a refresh has passed, so it
    // goes out at once: the call's time is the time to the window.
    std::vector<double> ms;
    platform::gfx::Bitmap frame(w, h);
    for (int i = 0; i < 30; ++i) {
        frame.fill(platform::gfx::rgb(static_cast<std::uint8_t>(i * 8), 80, static_cast<std::uint8_t>(255 - i * 8)));
        backend->waitUntil(backend->clock().now() + 40);
        const double t0 = monotonicSeconds();
        backend->present(frame);
        ms.push_back(1000.0 * (monotonicSeconds() - t0));
    }
    std::sort(ms.begin(), ms.end());
    r.fullMedianMs = ms[ms.size() / 2];
    r.fullMaxMs = ms.back();
    SDL_DisplayMode mode{};
    r.refreshMs = SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0 ? 1000.0 / mode.refresh_rate
                                                                                     : 1000.0 / 60;
    r.ok = true;
    return r;
}

// The case in a child process; its result comes back through a pipe.
Result runIsolated(const std::string& path, int w, int h) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    std::fflush(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        Result r;
        try {
            r = runCase(path, w, h);
        } catch (const std::exception& e) {
            std::snprintf(r.error, sizeof r.error, "%s", e.what());
        }
        ssize_t n = write(fds[1], &r, sizeof r);
        _exit(n == static_cast<ssize_t>(sizeof r) ? 0 : 1);
    }
    close(fds[1]);
    Result r;
    std::snprintf(r.error, sizeof r.error, "the case ended without a result");
    if (pid > 0) {
        Result got;
        if (read(fds[0], &got, sizeof got) == static_cast<ssize_t>(sizeof got)) r = got;
        int status = 0;
        waitpid(pid, &status, 0);
    }
    close(fds[0]);
    return r;
}

}  // namespace

// Arguments, both optional, pick cases (for profiling one): a path, a screen size.
int main(int argc, char** argv) {
    const std::string onlyPath = argc > 1 ? argv[1] : "";
    const std::string onlySize = argc > 2 ? argv[2] : "";
    if (!std::getenv("DISPLAY")) {
        std::fprintf(stderr, "bench_present: no display; run under xvfb-run (see the top of bench/present.cpp)\n");
        return 2;
    }
    struct Size {
        int w, h;
    };
    std::printf("%-10s %-9s %5s %9s %11s %9s %17s\n", "screen", "path", "scale", "resting", "animating",
                "presents", "whole screen");
    for (Size s : {Size{1024, 768}, Size{640, 480}}) {
        for (const char* path : {"surface", "renderer"}) {
            char screen[32];
            std::snprintf(screen, sizeof screen, "%dx%d", s.w, s.h);
            if ((!onlyPath.empty() && onlyPath != path) || (!onlySize.empty() && onlySize != screen)) continue;
            Result r = runIsolated(path, s.w, s.h);
            if (!r.ok) {
                std::printf("%-10s %-9s failed: %s\n", screen, path, r.error);
                continue;
            }
            char scale[16];
            if (r.scale >= 1)
                std::snprintf(scale, sizeof scale, "%dx", r.scale);
            else
                std::snprintf(scale, sizeof scale, "fit");
            std::printf("%-10s %-9s %5s %8.2f%% %10.2f%% %7.1f/s %6.2f ms (max %.2f, refresh %.1f)\n", screen,
                        r.surface ? "surface" : "renderer", scale, r.restingPercent, r.animatingPercent,
                        r.animatingPresentsPerSecond, r.fullMedianMs, r.fullMaxMs, r.refreshMs);
        }
    }
    std::printf("CPU time of the whole process over wall time, in %% of one core; resting map 5 s, one spot\n"
                "animating 10 s. Goals: animating at most 2 %% at 1x and 2x, resting about 0.2 %%, a whole-screen\n"
                "present within one refresh.\n");
    return 0;
}
