#pragma once
// Runs the registered benchmarks and prints each measured one's time per
// iteration as a ratio to a baseline measured in the same run (usually memcpy of
// the same pixels), with its goal.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace bench {

struct Ratio {
    const char* name;  // a benchmark's name
    double goal;       // at most this many times the baseline
};

inline int runWithRatios(int argc, char** argv, const char* baseline, std::initializer_list<Ratio> ratios) {
    class Reporter : public benchmark::ConsoleReporter {
    public:
        void ReportRuns(const std::vector<Run>& runs) override {
            for (const Run& r : runs)
                if (r.iterations > 0) perIteration[r.benchmark_name()] = r.GetAdjustedRealTime();
            ConsoleReporter::ReportRuns(runs);
        }
        std::map<std::string, double> perIteration;
    };
    benchmark::Initialize(&argc, argv);
    Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto base = reporter.perIteration.find(baseline);
    for (const Ratio& r : ratios) {
        auto m = reporter.perIteration.find(r.name);
        if (m != reporter.perIteration.end() && base != reporter.perIteration.end() && base->second > 0)
            std::printf("%s / %s ratio: %.2fx (goal at most %gx)\n", r.name, baseline, m->second / base->second,
                        r.goal);
    }
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench
