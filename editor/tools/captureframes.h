#pragma once
// Stepping through the frame pictures a converted recording left on a page: a frame picture is
// named the frame word (language text 547), a blank and its number; the pointer and click
// pictures are not touched. Showing and hiding change only whether a picture is seen.

#include <optional>
#include <string>
#include <string_view>

class ToolPage;

namespace captureframes {

// For the browse buttons by name: "capRewind" hides every frame but frame 1 (step 1); "CapNext"
// shows and selects the next frame; "CapBack" hides and deselects the frame of the step, then
// steps back; "capFF" shows frames 2 to 99 (step 100). Every object of the page is deselected
// first. The new step; nothing, with the page untouched, for another name.
std::optional<int> step(ToolPage& page, const std::string& frameWord, std::string_view button, int browseStep);

} // namespace captureframes
