/*
 * Finds elements of one kind in a page's text by a caller's test and changes them there.
 * takeElement cuts elements out and puts them back at the end, which reorders the page, while
 * changeElement and withValues write values in place. Both leave the choice to the sought
 * callback, for which isUnshown and markedShown handle the display mark.
 */
#include "pagescan.h"

#include "emptyvalue.h"
#include "tagtext.h"

#include <optional>

namespace pagescan {

namespace {

constexpr std::string_view displayMark = "dsplyed";

// The value of the first element of the name replaced where it stands; the text as it is when it
// holds no whole element of that name.
std::string withValueInPlace(const std::string& text, std::string_view tag, std::string_view value)
{
    const std::string open = "<" + std::string(tag) + ">";
    const std::size_t start = text.find(open);
    if (start == std::string::npos)
        return text;
    const std::size_t valueStart = start + open.size();
    // Searched from behind the open marker, so a stray close marker in front of it is not taken
    // for this element's end.
    const std::size_t close = text.find("</" + std::string(tag) + ">", valueStart);
    if (close == std::string::npos)
        return text;
    return text.substr(0, valueStart) + std::string(value) + text.substr(close);
}

} // namespace

std::string element(std::string_view kind, std::string_view content)
{
    std::string whole;
    // The 5 counts the characters of the markers besides the two names: kind "ovText" with content
    // "ab" needs 2 + 12 + 5 = 19.
    whole.reserve(content.size() + 2 * kind.size() + 5);
    whole.append("<").append(kind).append(">").append(content).append("</").append(kind).append(">");
    return whole;
}

Scan takeElement(std::string& pageText, std::string_view kind, const std::function<bool(std::string_view)>& sought,
                 const std::function<bool(std::string&)>& take)
{
    // Cutting changes pageText as the scan goes, so declining needs the whole text from before the
    // first cut.
    const std::string before = pageText;
    std::string putBack;
    std::string content;
    while (cutNextTag(pageText, kind, content)) {
        if (sought(content)) {
            if (!take(content)) {
                pageText = before;
                return Scan::Declined;
            }
            // For elements A, B, C with B sought, the page becomes C, A, B: elements behind the
            // sought one are never cut.
            pageText += putBack + element(kind, content);
            return Scan::Taken;
        }
        putBack += element(kind, content);
    }
    pageText += putBack;
    return Scan::NotFound;
}

std::string withValues(std::string_view text, const TagValues& values)
{
    std::string changed(text);
    for (const auto& [tag, value] : values) {
        // Each value works on the result of the one before, so a tag listed twice ends with its
        // later value.
        std::string inPlace = withValueInPlace(changed, tag, value);
        // The flat search finds another element than the one replaced where a close marker stands
        // before the first open one: the value is then set as setTag sets it.
        changed = getTagView(inPlace, tag) == value ? std::move(inPlace) : setTag(changed, tag, value);
    }
    return changed;
}

void changeElement(std::string& pageText, std::string_view kind, const std::function<bool(std::string_view)>& sought,
                   const std::function<TagValues(std::string_view content)>& values)
{
    std::size_t at = 0;
    while (const std::optional<std::string_view> content = nextElement(pageText, kind, at)) {
        if (!sought(*content))
            continue;
        // The content is a view into pageText, so its offset is taken while the view still holds.
        // The new text is built before replace starts, and the return keeps the stale view from
        // being used again.
        const std::size_t start = static_cast<std::size_t>(content->data() - pageText.data());
        const std::size_t length = content->size();
        pageText.replace(start, length, withValues(*content, values(*content)));
        return;
    }
}

bool holdsName(std::string_view pageText, std::string_view nameTag, std::string_view name)
{
    // Matching both markers keeps the name "Text 1" from being found in an object named "Text 12".
    const std::string whole = element(nameTag, name);
    return pageText.find(whole) != std::string_view::npos;
}

bool isUnshown(std::string_view content, std::string_view nameTag, std::string_view name)
{
    return getTagView(content, nameTag) == name && isUnshown(content);
}

bool isUnshown(std::string_view content)
{
    // Only the exact value "1" counts as shown; another value leaves the object unshown.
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
