#pragma once
// Settings the engine takes at its first showing: where the exam program is, and where the
// SCORM details dialog was last placed.

#include <optional>
#include <string>
#include <string_view>

namespace enginesettings {

struct ExamProgram {
    std::string path;        // "" when no exam program was found
    bool registered = false; // found through the bank file type's open command
};

// The exam program from the bank file type's open command (its first word, quoted or not, when
// the command is longer than 3 characters), else "OVX" in the program folder, else none.
ExamProgram findExamProgram(const std::optional<std::string>& openCommand, std::string_view programFolder);

struct ScreenPlace {
    int left = 0;
    int top = 0;
};

// "LEFTxTOP" as a place on a screen of that size; nothing when either number is not above 0 or
// lies beyond the screen, so the dialog keeps its centred place.
std::optional<ScreenPlace> scormPlace(std::string_view text, int screenWidth, int screenHeight);

} // namespace enginesettings
