/*
 * Carries one copy of the properties through setTag for each look tag in turn.
 */
#include "stylelook.h"

#include "tagtext.h"

std::string copyLookTags(std::string_view props, std::string_view source, std::span<const char* const> lookTags)
{
    std::string result(props);
    for (const char* tag : lookTags)
        result = setTag(result, tag, getTag(source, tag));
    return result;
}
