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

std::string withNewColour(std::string_view text, std::string_view name)
{
    return std::string(text) + record(name, "clWhite");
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
    std::string kept;
    // As the reader: at most maxColours records, up to the first empty one.
    for (std::size_t n = 0; n < maxColours; ++n) {
        const std::string element = cutTag(text, "col");
        if (element.empty())
            break;
        if (getTag(element, "cn") != name)
            kept += "<col>" + element + "</col>";
    }
    return kept;
}

} // namespace usercolours
