// Decoding every picture kept as a fuzz regression (damaged files and files that claim sizes
// their data cannot fill): none may take over 2 s, whatever its header claims. Prints the slowest
// decode against that limit.
#include "picture.h"
#include "ratioreporter.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr double limitMilliseconds = 2000;

std::string fileBytes(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

struct Input {
    std::string name;
    std::string bytes;
};

std::vector<Input> regressionPictures()
{
    std::vector<Input> inputs;
    const std::filesystem::path folder = ORVANDEL_SOURCE_DIR "/tests/fuzz/regressions";
    for (const auto& kind : std::filesystem::directory_iterator(folder)) {
        if (!kind.path().filename().string().starts_with("picture_"))
            continue;
        for (const auto& file : std::filesystem::directory_iterator(kind.path()))
            inputs.push_back({kind.path().filename().string() + "/" + file.path().filename().string(),
                              fileBytes(file.path())});
    }
    std::sort(inputs.begin(), inputs.end(), [](const Input& a, const Input& b) { return a.name < b.name; });
    return inputs;
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<Input> inputs = regressionPictures();
    for (const Input& input : inputs) {
        benchmark::RegisterBenchmark(input.name.c_str(), [&input](benchmark::State& state) {
            for (auto _ : state)
                benchmark::DoNotOptimize(picture::decode(input.bytes).status);
        })->Unit(benchmark::kMillisecond);
    }
    return bench::runReported(argc, argv, [&](bench::RatioReporter& reporter) {
        double slowest = 0;
        std::string slowestName;
        for (const Input& input : inputs) {
            const auto time = reporter.millisecondsOf(input.name);
            if (time && *time >= slowest) {
                slowest = *time;
                slowestName = input.name;
            }
        }
        // The limit stands in the baseline's column, so that the table shows the slowest against it.
        std::printf("slowest picture decode: %.2f ms, %s (limit %.0f ms)\n", slowest, slowestName.c_str(), limitMilliseconds);
        std::printf("bench-result\tslowest picture decode / 2 s\t%.2f\t%.2f\t%.2f\t%.1f\n", slowest, limitMilliseconds,
                    slowest / limitMilliseconds, 1.0);
    });
}
