#pragma once
// What the benchmarks of the real (SDL) backend share: its window, the clocks they
// read and where the sample content tree lies.
#include <benchmark/benchmark.h>
#include <time.h>

#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/backend/sdl/sdl_backend.h"

namespace bench {

// Seconds on a clock (CLOCK_MONOTONIC, CLOCK_PROCESS_CPUTIME_ID).
inline double seconds(clockid_t id) {
    timespec ts{};
    clock_gettime(id, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

// The sample content tree: $ZOO_BINARY_DIR/data, or ./data.
inline std::filesystem::path sampleTree() {
    const char* env = std::getenv("ZOO_BINARY_DIR");
    return std::filesystem::absolute(std::filesystem::path(env && *env ? env : ".") / "data");
}

// The real backend on a 640 x 480 screen, with the dummy audio driver unless one is
// chosen. Without a display: nullptr, and the benchmark skipped saying so.
inline std::unique_ptr<platform::Sdl2Backend> realBackend(benchmark::State& state) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    try {
        return std::make_unique<platform::Sdl2Backend>(platform::ScreenInfo{640, 480});
    } catch (const std::exception& e) {
        state.SkipWithError((std::string("no display: ") + e.what()).c_str());
        return nullptr;
    }
}

}  // namespace bench
