#pragma once
// The fuzz targets of the test build's replay program, by name.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace fuzzing {

struct ReplayTarget {
    const char* name;
    int (*run)(const std::uint8_t* data, std::size_t size);
};

extern const std::vector<ReplayTarget> replayTargets;

} // namespace fuzzing
