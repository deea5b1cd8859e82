#pragma once
// The tick and cross of an answer element on a question page: two hidden pictures that the control
// page shows after marking, and the script by which the element hides them again when the
// candidate changes the answer.

#include "exportrun.h"
#include "pagestate.h"

#include <cstdint>
#include <string>
#include <string_view>

// Where a field's or a menu's tick and cross sit: over the element's lower right corner.
inline constexpr std::int64_t boxSignAboveBottom = 20;
inline constexpr std::int64_t boxSignLeftOfRight = 10;

// Appends the tick's div and then the cross's, each 40 by 40 at top, left with z-index 30: the
// page's own pictures (tickFileAbs, crossFileAbs) or, where those are "0" or empty, the program's
// tick.gif and cross.gif.
void writeTickAndCross(ExportRun& run, PageState& page, std::string_view key, std::int64_t top, std::int64_t left);

// The statements that hide the tick and then the cross of the element; scriptKey is the key made
// fit for a script string inside an attribute.
std::string hideTickAndCross(std::string_view scriptKey);
