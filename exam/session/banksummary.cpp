/*
 * Joins the name, a blank line and three counted lines into one text, read from the exam state
 * without changing it.
 */
#include "banksummary.h"

#include "paths.h"
#include "tagtext.h"

#include <algorithm>

namespace banksummary {

std::string text(const ExamState& state)
{
    std::string name = getTag(state.settingsText, "TestName");
    if (name.empty() || name == "0")
        name = paths::changeExtension(paths::fileName(state.bankPath), "");
    // A missing tag counts as 0, and a negative number is raised to 0.
    const auto count = [&state](const char* tag) {
        return std::to_string(std::max(0, getTagInt(state.settingsText, tag, 0)));
    };
    return name + "\n\n" + state.text(175) + " " + count("numQinBank") + "\n" + state.text(176) + " "
        + count("numPinBank") + "\n" + state.text(177) + " " + std::to_string(state.media.size());
}

} // namespace banksummary
