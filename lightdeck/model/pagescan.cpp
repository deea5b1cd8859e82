#include "pagescan.h"

#include "emptyvalue.h"
#include "tagtext.h"

namespace pagescan {

namespace {

constexpr std::string_view displayMark = "dsplyed";

std::string wholeElement(std::string_view kind, std::string_view content)
{
    std::string element;
    element.reserve(content.size() + 2 * kind.size() + 5);
    element.append("<").append(kind).append(">").append(content).append("</").append(kind).append(">");
    return element;
}

} // namespace

Scan takeElement(std::string& pageText, std::string_view kind, const std::function<bool(std::string_view)>& sought,
                 const std::function<bool(std::string&)>& take)
{
    const std::string before = pageText;
    std::string putBack;
    std::string content;
    for (int examined = 0; examined < elementLimit && cutNextTag(pageText, kind, content); ++examined) {
        if (sought(content)) {
            if (!take(content)) {
                pageText = before;
                return Scan::Declined;
            }
            pageText += putBack + wholeElement(kind, content);
            return Scan::Taken;
        }
        putBack += wholeElement(kind, content);
    }
    pageText += putBack;
    return Scan::NotFound;
}

bool holdsName(std::string_view pageText, std::string_view nameTag, std::string_view name)
{
    const std::string element = wholeElement(nameTag, name);
    return pageText.find(element) != std::string_view::npos;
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
