#pragma once
// The usual benchmark table, remembering each benchmark's time, so that a benchmark program can
// say how many times its measured code takes against the baseline from the same run. A benchmark
// repeated (Repetitions) counts its fastest repetition: on a machine busy with other work, the one
// that work disturbed least, the steady cost of the code itself.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace bench {

// How many times a benchmark whose time the machine's other work sways is repeated.
inline constexpr int repetitions = 5;

// The order of a program's benchmark runs: each benchmark's repetitions one after another, or all
// repetitions in a shuffled order, so that a spell of other work on the machine falls on both
// sides of a comparison alike.
enum class Order { AsDeclared, Interleaved };

// Which time a comparison reads: the time that passed, or the processor time of the benchmark's
// thread, which leaves out the spells a busy machine gives its core to other work; the second
// only for work done in that one thread, on both sides.
enum class Clock { Real, Cpu };

// What a benchmark program compares: its measured benchmark against its baseline (counted
// baselineTimes over, for a measured run of that many times the work), and the most times the
// measured one may take.
struct Comparison {
    std::string label;
    std::string measured;
    std::string baseline;
    double goal;
    double baselineTimes = 1;
    Clock clock = Clock::Real;
};

// "label: N times (goal at most G)", then the same as one line for scripts/bench.sh:
// "bench-result<TAB>label<TAB>ours<TAB>baseline<TAB>ratio<TAB>goal".
inline void printResult(const std::string& label, double ours, double baseline, double goal)
{
    const double ratio = ours / baseline;
    std::printf("%s: %.2f times (goal at most %g)\n", label.c_str(), ratio, goal);
    std::printf("bench-result\t%s\t%.2f\t%.2f\t%.2f\t%g\n", label.c_str(), ours, baseline, ratio, goal);
}

class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration)
                continue;
            const Times took{run.GetAdjustedRealTime() * toMilliseconds(run.time_unit),
                             run.GetAdjustedCPUTime() * toMilliseconds(run.time_unit)};
            const auto [kept, first] = milliseconds.try_emplace(run.benchmark_name(), took);
            if (!first)
                kept->second = {std::min(kept->second.real, took.real), std::min(kept->second.cpu, took.cpu)};
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // The time a benchmark took per iteration, in milliseconds; none when it did not run.
    std::optional<double> millisecondsOf(const std::string& name) const
    {
        const auto found = milliseconds.find(name);
        return found == milliseconds.end() ? std::nullopt : std::optional<double>(found->second.real);
    }

    // printResult of the two benchmarks' times in milliseconds; nothing when either did not run.
    void printRatio(const Comparison& comparison) const
    {
        const auto ours = milliseconds.find(comparison.measured);
        const auto baseline = milliseconds.find(comparison.baseline);
        if (ours == milliseconds.end() || baseline == milliseconds.end())
            return;
        const auto read = [&comparison](const Times& times) { return comparison.clock == Clock::Cpu ? times.cpu : times.real; };
        const double oursMilliseconds = read(ours->second);
        const double baselineMilliseconds = read(baseline->second) * comparison.baselineTimes;
        if (baselineMilliseconds <= 0)
            return;
        printResult(comparison.label, oursMilliseconds, baselineMilliseconds, comparison.goal);
    }

    // A benchmark's time alone, "label: N ms", and as a table line without a baseline or goal.
    void printFigure(const std::string& label, const std::string& name) const
    {
        const auto found = milliseconds.find(name);
        if (found == milliseconds.end())
            return;
        std::printf("%s: %.2f ms\n", label.c_str(), found->second.real);
        std::printf("bench-result\t%s\t%.2f\t\t\t\n", label.c_str(), found->second.real);
    }

private:
    static double toMilliseconds(benchmark::TimeUnit unit)
    {
        switch (unit) {
        case benchmark::kNanosecond:
            return 1e-6;
        case benchmark::kMicrosecond:
            return 1e-3;
        case benchmark::kMillisecond:
            return 1.0;
        default:
            return 1e3;
        }
    }

    struct Times {
        double real;
        double cpu;
    };
    std::map<std::string, Times> milliseconds;
};

// The main of a benchmark program: runs its benchmarks, then report prints from their times.
inline int runReported(int argc, char** argv, const std::function<void(RatioReporter&)>& report,
                       Order order = Order::AsDeclared)
{
    std::vector<char*> arguments(argv, argv + argc);
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    if (order == Order::Interleaved)
        arguments.insert(arguments.begin() + 1, interleave.data());
    argc = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    benchmark::Initialize(&argc, arguments.data());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    report(reporter);
    benchmark::Shutdown();
    return 0;
}

// The main of a benchmark program with one comparison.
inline int runComparison(int argc, char** argv, const Comparison& comparison, Order order = Order::AsDeclared)
{
    return runReported(
        argc, argv, [&comparison](RatioReporter& reporter) { reporter.printRatio(comparison); }, order);
}

} // namespace bench
