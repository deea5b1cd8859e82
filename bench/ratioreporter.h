#pragma once
// The usual benchmark table, remembering each benchmark's time so that main can print how many
// times one takes against its baseline from the same run.

#include <benchmark/benchmark.h>

#include <iostream>
#include <map>
#include <string>

namespace bench {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            times[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }

    // Prints "label: N times" when both benchmarks ran.
    void printRatio(const std::string& label, const std::string& measured, const std::string& baseline) const
    {
        const auto a = times.find(measured), b = times.find(baseline);
        if (a != times.end() && b != times.end() && b->second > 0)
            std::cout << label << ": " << a->second / b->second << " times\n";
    }

private:
    std::map<std::string, double> times;
};

} // namespace bench
