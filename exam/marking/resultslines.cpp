/*
 * Builds results lines from visible text and format marks, and turns them back into a format and
 * paragraphs for display. Visible text is escaped on the way in and unescaped on the way out,
 * while marks are stored raw after the closing tag. That difference is what lets a plain search
 * for a mark ignore whatever a candidate typed.
 */
#include "resultslines.h"

#include "integertext.h"
#include "tagescape.h"
#include "tagtext.h"

namespace resultslines {
namespace {

constexpr std::string_view lineBreak = "\r\n";
constexpr int largestSize = 400;

bool holds(std::string_view line, std::string_view mark)
{
    return line.find(mark) != std::string_view::npos;
}

} // namespace

std::string line(std::string_view text, std::string_view marks)
{
    // The braces pick the overload that takes parts, with this text as the only one.
    return line({text}, marks);
}

std::string line(std::initializer_list<std::string_view> textParts, std::string_view marks)
{
    constexpr std::string_view open = "<line>";
    constexpr std::string_view close = "</line>";
    // Exact when no part needs escaping; otherwise the string grows while the parts are appended.
    std::size_t size = open.size() + close.size() + marks.size();
    for (const std::string_view part : textParts)
        size += part.size();
    std::string result;
    result.reserve(size);
    result.append(open);
    for (const std::string_view part : textParts)
        result.append(part.find_first_of("&<>") == std::string_view::npos ? std::string(part) : escapeTagText(part));
    result.append(close).append(marks);
    return result;
}

void addResultsLine(std::vector<std::string>& lines, std::string text)
{
    if (lines.size() < capacity)
        lines.push_back(std::move(text));
}

void appendCustomResultsText(std::vector<std::string>& lines, std::string_view settingsText, std::string_view settingName)
{
    const std::string value = getTag(settingsText, settingName);
    std::string_view rest = value;
    constexpr std::string_view size10 = "<size>10</size>";
    // "a\r\nb" gives the lines "a" and "b", and "a\r\n" gives only "a". If 50 breaks were used up
    // and another remains, the rest is dropped; if none remains, the rest becomes a 51st line.
    for (int taken = 0; taken < customTextLines; ++taken) {
        const std::size_t end = rest.find(lineBreak);
        if (end == std::string_view::npos)
            break;
        addResultsLine(lines, line(rest.substr(0, end), size10));
        rest.remove_prefix(end + lineBreak.size());
    }
    // The text after the last line break is a line as well: authors seldom end the text with one.
    if (!rest.empty() && rest.find(lineBreak) == std::string_view::npos)
        addResultsLine(lines, line(rest, size10));
}

Format formatOf(std::string_view line)
{
    Format format;
    format.text = unescapeTagText(getTagView(line, "line"));
    const int size = readInt32(getTag(line, "size")).value_or(defaultSize);
    // A size no report can show (none, or a damaged file's) is the default.
    format.size = size >= 1 && size <= largestSize ? size : defaultSize;
    format.bold = holds(line, "<ovBold>");
    format.italic = holds(line, "<ovItalic>");
    format.bullet = holds(line, "<ovBullet>");
    // The deeper indent is tested first so that it wins when both marks are present. The closing
    // ">" in the mark keeps "<ovIndent>" from matching inside "<ovIndent2>".
    format.indent = holds(line, "<ovIndent2>") ? deepIndentPoints : holds(line, "<ovIndent>") ? indentPoints : 0;
    return format;
}

// The views point into text, which must outlive them. An empty text gives one empty paragraph, and
// a break at the very end gives an empty last one.
std::vector<std::string_view> paragraphsOf(std::string_view text)
{
    std::vector<std::string_view> paragraphs;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find_first_of("\r\n", start);
        paragraphs.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos)
            return paragraphs;
        // CR LF is stepped over as a pair; taken singly it would add an empty paragraph between
        // the two characters.
        start = end + (text.substr(end, 2) == lineBreak ? 2 : 1);
    }
}

} // namespace resultslines
