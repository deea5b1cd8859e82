#include "setsettings.h"

#include "mainformmodel.h"
#include "tagtext.h"
#include "textoperations.h"

namespace setsettings {

Shown shown(std::string_view settings)
{
    Shown view;
    for (std::size_t i = 0; i < numberTags.size(); ++i)
        view.numbers[i] = std::to_string(getTagInt(settings, numberTags[i], 0));
    view.sliderStatus = getTagInt(settings, "sliderStatus", defaultSliderStatus);
    for (std::size_t i = 0; i < optionTags.size(); ++i)
        view.options[i] = getTagInt(settings, optionTags[i], 0) == 1;
    return view;
}

} // namespace setsettings

std::optional<std::string> MainFormModel::changeTextSetting(std::string_view tag, std::string_view typed)
{
    if (currentSet < 0 || updatingControls)
        return std::nullopt;
    std::string value = stripChars(typed, "");
    setSettings[currentSet] = setTag(setSettings[currentSet], tag, value);
    ++setModified[currentSet];
    return value;
}
