#include "tagtext.h"

#include "integertext.h"
#include "textoperations.h"

namespace {

std::string openMarker(std::string_view name)
{
    std::string marker;
    marker.reserve(name.size() + 2);
    marker.append("<").append(name).append(">");
    return marker;
}

std::string closeMarker(std::string_view name)
{
    std::string marker;
    marker.reserve(name.size() + 3);
    marker.append("</").append(name).append(">");
    return marker;
}

} // namespace

std::string getTag(std::string_view text, std::string_view name)
{
    const std::string open = openMarker(name);
    const auto openAt = text.find(open);
    if (openAt == std::string_view::npos)
        return {};
    const auto closeAt = text.find(closeMarker(name));
    const auto start = openAt + open.size();
    if (closeAt == std::string_view::npos || closeAt < start)
        return {};
    return std::string(text.substr(start, closeAt - start));
}

std::string getTagByPrefix(std::string_view text, std::string& prefix)
{
    const auto found = text.find("<" + prefix);
    const auto from = found == std::string_view::npos ? 0 : found + 1;
    std::string_view rest = text.substr(from);
    const auto end = rest.find('>');
    prefix = end == std::string_view::npos ? std::string() : std::string(rest.substr(0, end));
    return getTag(text, prefix);
}

std::string removeTag(std::string_view text, std::string_view name)
{
    const std::string open = openMarker(name);
    const std::string close = closeMarker(name);
    const auto openAt = text.find(open);
    if (openAt == std::string_view::npos || text.find(close) == std::string_view::npos)
        return std::string(text);
    const auto closeAt = text.find(close, openAt);
    // A close marker only in front of the open one: no element to remove, and nothing is lost.
    if (closeAt == std::string_view::npos)
        return std::string(text);
    const std::string_view before = trimText(text.substr(0, openAt));
    const std::string_view after = trimText(text.substr(closeAt + close.size()));
    std::string result;
    result.reserve(before.size() + after.size());
    result.append(before).append(after);
    return result;
}

std::string cutTag(std::string& text, std::string_view name)
{
    std::string value = getTag(text, name);
    text = removeTag(text, name);
    return value;
}

std::int32_t getTagInt(std::string_view text, std::string_view name, std::int32_t fallback)
{
    return readInt32(getTag(text, name)).value_or(fallback);
}

std::string setTag(std::string_view text, std::string_view name, std::string_view value)
{
    std::string rest = removeTag(text, name);
    std::string result;
    result.reserve(value.size() + 2 * name.size() + 6 + rest.size());
    result.append(openMarker(name)).append(value).append(closeMarker(name)).append(" ").append(rest);
    return result;
}

bool cutNextTag(std::string& text, std::string_view name, std::string& value)
{
    const std::size_t before = text.size();
    value = cutTag(text, name);
    return text.size() != before;
}
