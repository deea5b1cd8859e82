#include "tagtext.h"

#include "integertext.h"
#include "textoperations.h"

#include <cstring>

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

// The open or close marker of a name, built on the stack for the usual short names: getTag is
// called hundreds of thousands of times when a taken test is marked.
class Marker {
public:
    Marker(std::string_view name, bool close)
    {
        const std::size_t size = name.size() + (close ? 3 : 2);
        char* out = small;
        if (size > sizeof(small)) {
            large.resize(size);
            out = large.data();
        }
        std::size_t at = 0;
        out[at++] = '<';
        if (close)
            out[at++] = '/';
        if (!name.empty())
            std::memcpy(out + at, name.data(), name.size());
        out[size - 1] = '>';
        marker = std::string_view(out, size);
    }
    Marker(const Marker&) = delete;
    Marker& operator=(const Marker&) = delete;

    std::string_view text() const { return marker; }

private:
    char small[64];
    std::string large;
    std::string_view marker;
};

// Where marker first stands in text, as text.find would say, but skipping ahead on a miss instead
// of stopping at every "<" of the text.
std::size_t findMarker(std::string_view text, std::string_view marker)
{
    if (text.size() < marker.size())
        return std::string_view::npos;
    const void* found = ::memmem(text.data(), text.size(), marker.data(), marker.size());
    return found ? static_cast<std::size_t>(static_cast<const char*>(found) - text.data()) : std::string_view::npos;
}

} // namespace

std::string getTag(std::string_view text, std::string_view name)
{
    const Marker open(name, false);
    const auto openAt = findMarker(text, open.text());
    if (openAt == std::string_view::npos)
        return {};
    const auto closeAt = findMarker(text, Marker(name, true).text());
    const auto start = openAt + open.text().size();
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
