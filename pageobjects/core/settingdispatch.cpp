/*
 * Looks a setting's tag up in a fixed table by exact, case-sensitive comparison: "buttonLeft" is
 * found, "ButtonLeft" is not.
 */
#include "settingdispatch.h"

#include <algorithm>
#include <array>

bool namesOneObject(std::string_view tag)
{
    // The size must equal the number of entries: a larger one would leave empty views at the end,
    // and an empty tag would then be found.
    static constexpr std::array<std::string_view, 28> tags = {
        "ShapeLeft",       "ShapeTop",          "textLeft",        "textTop",          "textName",
        "VideoLeft",       "VideoTop",          "PictureLeft",     "PictureTop",       "FieldLeft",
        "FieldTop",        "FieldName",         "buttonLeft",      "buttonTop",        "ButtonName",
        "DragLeft",        "DragTop",           "DragName",        "MenuLeft",         "MenuTop",
        "MenuName",        "MenuResultsText",   "FieldResultsText", "DragResultsText", "buttonResultsText",
        "FeedbackLeft",    "FeedbackTop",       "FeedbackName",
    };
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}
