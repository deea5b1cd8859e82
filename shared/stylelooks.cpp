/*
 * Copies the listed tags from a style source into an object's properties, each setTag call working
 * on the previous result.
 */
#include "stylelooks.h"

#include "tagtext.h"

namespace stylelooks {

std::string copyTags(std::string_view properties, std::string_view source, std::span<const std::string_view> tags)
{
    std::string result(properties);
    for (const std::string_view tag : tags)
        result = setTag(result, tag, getTag(source, tag));
    return result;
}

} // namespace stylelooks
