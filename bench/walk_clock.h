#pragma once
// Program time against wall and CPU time of headless walks, and the one report
// the walk benchmarks print: how many times faster than real time the walks
// ran.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <exception>
#include <string>

#include "platform/testing/driver.h"

namespace bench {

class WalkClock {
public:
  // Measures one walk: fn() runs it on the driver `d`, whose program time
  // counts.
  template <class Fn> void measure(platform::testing::Driver &d, Fn &&fn) {
    const auto t0 = std::chrono::steady_clock::now();
    const platform::TimeMs v0 = d.now();
    const double c0 = cpuMs();
    fn();
    programMs_ += static_cast<double>(d.now() - v0);
    wallMs_ += std::chrono::duration<double, std::milli>(
                   std::chrono::steady_clock::now() - t0)
                   .count();
    cpuMs_ += cpuMs() - c0;
  }

  // Counters per walk and one line: "<what>: ... faster than real time (goal
  // <goal>x)".
  void report(benchmark::State &state, const std::string &what,
              double goal) const {
    const double n = static_cast<double>(state.iterations());
    if (n == 0 || wallMs_ <= 0)
      return;
    state.counters["virtual_ms"] = programMs_ / n;
    state.counters["wall_ms"] = wallMs_ / n;
    state.counters["cpu_ms"] = cpuMs_ / n;
    state.counters["ratio"] = programMs_ / wallMs_;
    std::printf("%s: %.0f ms of program time in %.0f ms wall time (%.0f ms "
                "CPU): %.0fx faster than real time "
                "(%.0fx by CPU time; goal %.0fx)\n",
                what.c_str(), programMs_ / n, wallMs_ / n, cpuMs_ / n,
                programMs_ / wallMs_, programMs_ / cpuMs_, goal);
  }

  // The process's CPU time (all threads) and peak memory so far.
  static double cpuMs() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 +
           (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
  }
  static double peakMb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_maxrss) / 1024.0; // kilobytes on Linux
  }

private:
  double programMs_ = 0, wallMs_ = 0, cpuMs_ = 0;
};

// Runs walk(clock) once per iteration (the walk times its part with
// clock.measure), then the report. A walk that throws skips the benchmark
// with its message: false then, and no report.
template <class Walk>
bool timeWalks(benchmark::State &state, const std::string &what, double goal,
               Walk &&walk) {
  WalkClock clock;
  for (auto _ : state) {
    try {
      walk(clock);
    } catch (const std::exception &e) {
      state.SkipWithError(e.what());
      return false;
    }
  }
  clock.report(state, what, goal);
  return true;
}

} // namespace bench
