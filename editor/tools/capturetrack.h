#pragma once
// The animation steps of a converted recording: a frame picture waits hidden for its moment,
// the pointer glides along the recorded places, and the click mark jumps to each click. Times
// are hundredths of a second. No widgets here.

#include "capturepicturetext.h"
#include "mouserecord.h"

#include <cstdint>
#include <vector>

namespace capture {

// The pointer and click pictures: their sizes, and the click mark's corner from the pointer's tip.
inline constexpr int pointerWidth = 12, pointerHeight = 21;
inline constexpr int clickWidth = 9, clickHeight = 10;
inline constexpr int clickOffsetX = -4, clickOffsetY = -5;

// A frame taken at milliseconds: hidden from the start, then after its time and the delay
// shown. The first frame (under 10 ms) has no steps and is there from the start.
std::vector<Step> frameSteps(std::int32_t milliseconds, std::int32_t animationDelay);

// The pointer from record 0's place (left, top added): after the delay, a glide to every later
// record that lies at least 10 ms after the one before it; linear while the pointer was
// tracked, eased between clicks when only clicks were recorded.
std::vector<Step> pointerSteps(const std::vector<MouseRecord>& records, std::int32_t left, std::int32_t top,
                               std::int32_t animationDelay, bool tracked);

// The click mark: hidden through the delay, then at each click record shown for 20 hundredths
// at the click, and hidden again. No step is shorter than 0.
std::vector<Step> clickSteps(const std::vector<MouseRecord>& records, std::int32_t left, std::int32_t top,
                             std::int32_t animationDelay);

} // namespace capture
