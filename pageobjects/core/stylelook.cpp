/*
 * Copies look tags one at a time from a style's element into a property text, each setTag working
 * on the previous one's result.
 */
#include "stylelook.h"

#include "tagtext.h"

std::string takeStyleLook(std::string_view props, std::string_view styleText, std::string_view element,
                          std::span<const char* const> lookTags)
{
    std::string result(props);
    const std::string model = getTag(styleText, element);
    if (model.empty())
        return result;
    for (const char* tag : lookTags)
        result = setTag(result, tag, getTag(model, tag));
    return result;
}
