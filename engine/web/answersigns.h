#pragma once
// The tick and cross of an answer element on a question page: two hidden pictures that the control
// page shows after marking, and the script by which the element hides them again when the
// candidate changes the answer.

#include "exportrun.h"
#include "pagestate.h"

#include <cstdint>
#include <string>
#include <string_view>

// Appends the tick's div and then the cross's, each 40 by 40 at top, left with z-index 30: the
// page's own pictures (tickFileAbs, crossFileAbs) or, where those are "0" or empty, the program's
// tick.gif and cross.gif.
void writeTickAndCross(ExportRun& run, PageState& page, std::string_view key, std::int64_t top, std::int64_t left);

// The tick and cross of a field or menu over its lower right corner, from the element's
// <prefix>Top, Left, Width and Height tags.
void writeCornerTickAndCross(ExportRun& run, PageState& page, std::string_view key, std::string_view block,
                             std::string_view prefix);

// The statements that hide the tick and then the cross of the element; scriptKey is the key made
// fit for a script string inside an attribute.
std::string hideTickAndCross(std::string_view scriptKey);
