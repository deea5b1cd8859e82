#pragma once
// The position of a moving object on its way from one point to another, for the ten easing curves
// of the animation steps (0 linear, 1-3 sine in/out/in-out, 4-6 cubic, 7-8 quintic in/out,
// 9 quartic in-out).

#include <cstdint>

// The eased position after elapsed of duration ticks, truncated toward zero. Elapsed 0 gives
// from; a step shorter than one tick (duration 0 or less) and a step at its end give to, so every
// move lands exactly on its target on its last tick; an unknown type stays at from.
std::int32_t easeValue(std::int32_t from, std::int32_t to, std::int32_t duration, std::int32_t type, double elapsed);
