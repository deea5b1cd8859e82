// Replays fuzz inputs once, for the test build: the first argument names the target, each further
// one is a file or a folder of files, and each file is one input handed to the target.
// Deterministic and quick, so every test run replays every checked-in corpus and regression input;
// the sanitizers of the test build judge the result.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "replaytargets.h"

namespace {

// The files an argument names, in name order; nothing when it names nothing.
std::vector<std::filesystem::path> inputsOf(const std::filesystem::path& argument)
{
    if (!std::filesystem::is_directory(argument))
        return std::filesystem::is_regular_file(argument) ? std::vector{argument} : std::vector<std::filesystem::path>{};
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(argument)) {
        if (entry.is_regular_file())
            files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

const fuzzing::ReplayTarget* targetNamed(std::string_view name)
{
    for (const fuzzing::ReplayTarget& target : fuzzing::replayTargets) {
        if (name == target.name)
            return &target;
    }
    return nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    const fuzzing::ReplayTarget* target = argc > 1 ? targetNamed(argv[1]) : nullptr;
    if (!target) {
        std::fprintf(stderr, "usage: fuzz_replay <target> <file or folder>...\n");
        return 2;
    }
    std::size_t replayed = 0;
    for (int i = 2; i < argc; ++i) {
        const std::vector<std::filesystem::path> inputs = inputsOf(argv[i]);
        if (inputs.empty()) {
            std::fprintf(stderr, "no inputs in %s\n", argv[i]);
            return 1;
        }
        for (const std::filesystem::path& input : inputs) {
            std::ifstream file(input, std::ios::binary);
            const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
            target->run(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
            ++replayed;
        }
    }
    std::printf("replayed %zu inputs\n", replayed);
    return 0;
}
