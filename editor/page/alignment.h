#pragma once
// The arithmetic of lining up and spreading out page objects, over their rectangles: modes 1-6
// align left, top, right, bottom, centre and middle; modes 7 and 8 spread the left or top edges
// at equal integer steps; modes 9 and 10 leave equal gaps between neighbours.

#include <optional>
#include <vector>

namespace alignment {

struct Box {
    int left = 0, top = 0, width = 0, height = 0;
    // Answer buttons are centred even without a size.
    bool centredWhenEmpty = false;
};

// True when the mode sets left edges, false when it sets top edges.
bool movesLeft(int mode);

// The new left or top edge of each box, in the order given; nothing for a box the mode passes
// over (centring a box without width or height) and for every box of an unknown mode. Equal edges
// keep the order given.
std::vector<std::optional<int>> arrange(int mode, const std::vector<Box>& boxes);

} // namespace alignment
