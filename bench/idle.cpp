// Idle cost of the real backend: the message loop waits 5 s with a 10 ms timer
// running. Prints CPU time over wall time; goal: under 1 %. Needs a display (run
// under xvfb-run).
#include <benchmark/benchmark.h>
#include <poll.h>

#include <cstdio>
#include <memory>

#include "platform/runtime/event_loop.h"
#include "real_backend.h"

namespace {

using bench::seconds;

// What 100 bare wake-ups a second cost on this machine: the floor under any
// 10 ms timer, for reading the figure above against.
void BM_BareTenMsSleeps(benchmark::State& state) {
    for (auto _ : state) {
        double wall0 = seconds(CLOCK_MONOTONIC), cpu0 = seconds(CLOCK_PROCESS_CPUTIME_ID);
        for (int i = 0; i < 500; ++i) poll(nullptr, 0, 10);
        double wall = seconds(CLOCK_MONOTONIC) - wall0, cpu = seconds(CLOCK_PROCESS_CPUTIME_ID) - cpu0;
        state.counters["cpu_over_wall_percent"] = 100.0 * cpu / wall;
        std::printf("floor, bare poll() every 10 ms, 5 s: CPU/wall = %.3f %%\n", 100.0 * cpu / wall);
    }
}

void BM_IdleWithTenMsTimer(benchmark::State& state) {
    std::unique_ptr<platform::Sdl2Backend> backend = bench::realBackend(state);
    if (!backend) return;
    platform::EventLoop loop(*backend);
    loop.setQuitHandler([] {});
    backend->present(platform::gfx::Bitmap(640, 480));
    platform::Lifetime owner;
    long ticks = 0;
    loop.startTimer(owner, 10, [&] { ++ticks; });
    loop.sleepFor(200);  // let the window settle before measuring

    double ratio = 0;
    for (auto _ : state) {
        long before = ticks;
        double wall0 = seconds(CLOCK_MONOTONIC), cpu0 = seconds(CLOCK_PROCESS_CPUTIME_ID);
        loop.sleepFor(5000);
        double wall = seconds(CLOCK_MONOTONIC) - wall0, cpu = seconds(CLOCK_PROCESS_CPUTIME_ID) - cpu0;
        ratio = cpu / wall;
        state.counters["cpu_over_wall_percent"] = 100.0 * ratio;
        state.counters["timer_ticks"] = static_cast<double>(ticks - before);
        state.counters["loop_turns"] = static_cast<double>(loop.turns());
    }
    std::printf("idle, EventLoop + 10 ms Timer, 5 s: CPU/wall = %.3f %% (goal < 1 %%)\n", 100.0 * ratio);
}
BENCHMARK(BM_IdleWithTenMsTimer)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BareTenMsSleeps)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
