#pragma once
// The images of a test's control bar, in the order the exporter registers them: the bank carries
// them under these names from the program folder's "cbuttons/" (or its control style's folder),
// and web output copies them.

#include <array>
#include <string_view>

inline constexpr std::array<std::string_view, 37> controlImages{
    "slideline.gif",   "Help0.gif",       "Help1.gif",       "Help2.gif",       "Reset0.gif",
    "Reset1.gif",      "Reset2.gif",      "Reset3.gif",      "ShowAnswer0.gif", "ShowAnswer1.gif",
    "ShowAnswer2.gif", "ShowAnswer3.gif", "Subtitle0.gif",   "Subtitle1.gif",   "Subtitle2.gif",
    "Back0.gif",       "Back1.gif",       "Back2.gif",       "slider.gif",      "Forward0.gif",
    "Forward1.gif",    "Forward2.gif",    "Cheat0.gif",      "Cheat1.gif",      "Cheat2.gif",
    "Cheat3.gif",      "Finish0.gif",     "Finish1.gif",     "Finish2.gif",     "Finish3.gif",
    "Mark0.gif",       "Mark1.gif",       "Mark2.gif",       "Mark3.gif",       "StartTest0.gif",
    "StartTest1.gif",  "StartTest2.gif"};
