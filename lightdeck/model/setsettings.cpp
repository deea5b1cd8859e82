/*
 * Converts between a set's tagged settings text and what the settings tab shows, and stores a
 * typed text under its tag.
 */
#include "setsettings.h"

#include "mainformmodel.h"
#include "tagescape.h"
#include "tagtext.h"
#include "textoperations.h"

namespace setsettings {

Shown shown(std::string_view settings)
{
    Shown view;
    for (std::size_t i = 0; i < numberTags.size(); ++i)
        view.numbers[i] = std::to_string(getTagInt(settings, numberTags[i], 0));
    view.sliderStatus = getTagInt(settings, "sliderStatus", defaultSliderStatus);
    // Only the number 1 ticks a box; a missing tag or a value of 2 leaves it clear.
    for (std::size_t i = 0; i < optionTags.size(); ++i)
        view.options[i] = getTagInt(settings, optionTags[i], 0) == 1;
    return view;
}

} // namespace setsettings

MainFormModel::TypedSetting MainFormModel::changeTextSetting(std::string_view tag, std::string_view typed)
{
    if (currentSet < 0 || updatingControls)
        return {};
    std::string value = stripChars(typed, "");
    // A tag marker inside a value would be read as part of the settings' own tags. The refusal
    // returns the stored value, so the caller has it at hand to show again.
    if (holdsTagMarker(value))
        return {TypedSetting::Outcome::Refused, getTag(setSettings[currentSet], tag)};
    setSettings[currentSet] = setTag(setSettings[currentSet], tag, value);
    ++setModified[currentSet];
    return {TypedSetting::Outcome::Stored, std::move(value)};
}
