#pragma once
// What a control's hint shows: hint text n of the language for a hint of n (0-389), with the
// chosen file's paths for the controls that pick a file and the page's approvals for hint 337; a
// hint beginning with "auto" without those letters; any other hint as it is. All texts 8-bit.

#include "inspectorcalls.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

struct HintSources {
    std::function<std::string(int)> hintText;
    // The settings each tab of the inspector showed last (all "" while there is no inspector).
    InspectorPanelTexts shown;
    // The settings of the test list selected in the test list window; "" while none is open.
    std::string listSettings;
    // The active page's settings; none while no page window is active.
    std::optional<std::string> pageSettings;
    // Language message 310, shown in brackets after a path whose file is gone.
    std::string fileMissing;
};

std::string resolveHint(std::string_view hint, const HintSources& sources);
