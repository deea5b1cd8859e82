#include "usercolouredits.h"

#include "colourtext.h"
#include "tagtext.h"

namespace usercolours {

std::string record(std::string_view name, std::string_view colourText)
{
    std::string made = "<col><cn>";
    made.append(name).append("</cn><c>").append(colourText).append("</c></col>");
    return made;
}

namespace {

// The records the reader takes from the text (at most maxColours, up to the first empty one) for
// which keep holds, in file order, each whole again.
template <typename Keep>
std::string readableRecords(std::string text, Keep keep)
{
    std::string kept;
    for (std::size_t n = 0; n < maxColours; ++n) {
        const std::string element = cutTag(text, "col");
        if (element.empty())
            break;
        if (keep(getTag(element, "cn")))
            kept += "<col>" + element + "</col>";
    }
    return kept;
}

} // namespace

std::string withNewColour(std::string_view text, std::string_view name)
{
    // Behind a record cut short the new one would be read as part of it.
    return readableRecords(std::string(text), [](const std::string&) { return true; }) + record(name, "clWhite");
}

std::string tableText(const std::vector<Entry>& table)
{
    std::string text;
    for (const Entry& entry : table)
        text += record(entry.name, colourText(entry.colour));
    return text;
}

std::string withoutName(std::string text, std::string_view name)
{
    return readableRecords(std::move(text), [name](const std::string& recordName) { return recordName != name; });
}

} // namespace usercolours
