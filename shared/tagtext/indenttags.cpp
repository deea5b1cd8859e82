#include "indenttags.h"

#include "tagtext.h"

namespace {

const std::string lineEnd = "\r\n";

// The line or lines of the first element of text, which is cut from text; "" when text holds
// no element, and then text stays as it is.
std::string indentFirstElement(std::string& text, int depth)
{
    const auto open = text.find('<');
    const auto close = text.find('>');
    if (open == std::string::npos || close == std::string::npos || close < open)
        return {};
    const std::string name = text.substr(open + 1, close - open - 1);
    const std::size_t sizeBefore = text.size();
    std::string value = cutTag(text, name);
    const std::string indent(static_cast<std::size_t>(depth > 0 ? depth : 0), '\t');

    if (value.find('<') != std::string::npos && value.find('>') != std::string::npos)
        return indent + "<" + name + ">" + lineEnd + indentTags(value, depth + 1) + indent + "</" + name + ">"
               + lineEnd;
    if (value.empty()) {
        // Not cut, so its close marker is missing: drop the open marker alone, or the loop
        // would never end. Loose text around it stays.
        if (text.size() == sizeBefore)
            text.erase(open, close - open + 1);
        return indent + "<" + name + ">" + lineEnd;
    }
    return indent + "<" + name + ">" + value + "</" + name + ">" + lineEnd;
}

} // namespace

std::string indentTags(std::string& text, int depth)
{
    std::string result;
    for (;;) {
        std::string lines = indentFirstElement(text, depth);
        if (lines.empty())
            break;
        result += lines;
    }
    result += text;
    text.clear();
    return result;
}
