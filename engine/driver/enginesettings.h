#pragma once
// Settings the engine takes at its first showing: where the SCORM details dialog was last placed.

#include <optional>
#include <string_view>

namespace enginesettings {

struct ScreenPlace {
    int left = 0;
    int top = 0;
};

// "LEFTxTOP" as a place on a screen of that size; nothing when either number is not above 0 or
// lies beyond the screen, so the dialog keeps its centred place.
std::optional<ScreenPlace> scormPlace(std::string_view text, int screenWidth, int screenHeight);

} // namespace enginesettings
