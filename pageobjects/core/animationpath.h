#pragma once
// Where the editor draws an object's animation path: a marker for the home position, one marker
// per step and, between them, one dot for each 20 ms tick of each move, as the move will run.

#include <cstdint>
#include <string_view>
#include <vector>

namespace animation {

constexpr int markerSize = 10;
constexpr int dotSize = 4;
constexpr int maxPathDots = 2000;

struct PathPoint {
    std::int32_t left = 0;
    std::int32_t top = 0;
    bool operator==(const PathPoint&) const = default;
};

struct PathLayout {
    PathPoint home;                  // top-left of the home marker
    std::vector<PathPoint> markers;  // top-left of the marker of each step, in step order
    std::vector<PathPoint> dots;     // top-left of each dot, at most maxPathDots
};

// The path of the steps in props for an object whose home position is (left, top). A step
// without a position of its own has its marker on the point before it; with withDots false
// no dots are laid out.
PathLayout layoutPath(std::string_view props, std::int32_t left, std::int32_t top, bool withDots);

} // namespace animation
