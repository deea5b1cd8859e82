#include "pagescan.h"

#include "emptyvalue.h"
#include "tagtext.h"

namespace pagescan {

namespace {

constexpr std::string_view displayMark = "dsplyed";

} // namespace

std::string element(std::string_view kind, std::string_view content)
{
    std::string whole;
    whole.reserve(content.size() + 2 * kind.size() + 5);
    whole.append("<").append(kind).append(">").append(content).append("</").append(kind).append(">");
    return whole;
}

std::string withValueInPlace(const std::string& text, std::string_view tag, std::string_view value)
{
    const std::string open = "<" + std::string(tag) + ">";
    const std::size_t start = text.find(open);
    if (start == std::string::npos)
        return text;
    const std::size_t valueStart = start + open.size();
    const std::size_t close = text.find("</" + std::string(tag) + ">", valueStart);
    if (close == std::string::npos)
        return text;
    return text.substr(0, valueStart) + std::string(value) + text.substr(close);
}

Scan takeElement(std::string& pageText, std::string_view kind, const std::function<bool(std::string_view)>& sought,
                 const std::function<bool(std::string&)>& take)
{
    const std::string before = pageText;
    std::string putBack;
    std::string content;
    while (cutNextTag(pageText, kind, content)) {
        if (sought(content)) {
            if (!take(content)) {
                pageText = before;
                return Scan::Declined;
            }
            pageText += putBack + element(kind, content);
            return Scan::Taken;
        }
        putBack += element(kind, content);
    }
    pageText += putBack;
    return Scan::NotFound;
}

bool holdsName(std::string_view pageText, std::string_view nameTag, std::string_view name)
{
    const std::string whole = element(nameTag, name);
    return pageText.find(whole) != std::string_view::npos;
}

bool isUnshown(std::string_view content, std::string_view nameTag, std::string_view name)
{
    return getTagView(content, nameTag) == name && isUnshown(content);
}

bool isUnshown(std::string_view content)
{
    return getTagView(content, displayMark) != "1";
}

std::string markedShown(std::string_view content)
{
    return setTag(content, displayMark, "1");
}

std::string captionOf(std::string_view name)
{
    return name == emptyValue ? std::string() : std::string(name);
}

} // namespace pagescan
