#pragma once
// The settings of a set as the settings tab shows them: the number edits, the slider entry and
// the option check boxes, each named after its tag.

#include <array>
#include <string>
#include <string_view>

namespace setsettings {

inline constexpr std::array<std::string_view, 3> numberTags{"NumberOfQuestions", "TimeLimit", "TimeLimitPerQ"};
// In the order the settings tab sets them.
inline constexpr std::array<std::string_view, 16> optionTags{
    "isSurvey",     "ShowFeedback",  "allowFinishedQuestionViewing", "PresentInRandomOrder",
    "popUpWindow",  "isExam",        "srtAuto",                      "allowMarking",
    "ShowAnswer",   "allowCheating", "helpButton",                   "resetSButton",
    "finishButton", "showBackgroundCover", "backButton",             "forwardButton"};
// The slider entry of settings without one.
inline constexpr int defaultSliderStatus = 3;

struct Shown {
    std::array<std::string, numberTags.size()> numbers; // decimal, "0" when missing or no number
    int sliderStatus = defaultSliderStatus;
    std::array<bool, optionTags.size()> options{}; // ticked when the value is the number 1
};

Shown shown(std::string_view settings);

} // namespace setsettings
