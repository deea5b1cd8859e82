/*
 * Turns the report's lines into a rich text document, giving the paragraphs of each line the
 * indent, bullet and font its markers ask for.
 */
#include "resultsdocument.h"

#include "resultslines.h"

namespace {

// One tab in a report line leads to 240 points, two tabs to 241, so an object's own mark lines up
// with its highest and lowest marks.
constexpr int firstTabStop = 240 * richtext::twipsPerPoint;
constexpr int secondTabStop = 241 * richtext::twipsPerPoint;

richtext::Paragraph resultsParagraph(const resultslines::Format& format, std::string text)
{
    richtext::Paragraph paragraph;
    paragraph.leftIndent = format.indent * richtext::twipsPerPoint;
    paragraph.bullet = format.bullet;
    paragraph.tabStops = {firstTabStop, secondTabStop};
    // The size is doubled into half-points, 10 becoming 20. An empty paragraph gets no run but
    // keeps its indent and tab stops.
    if (!text.empty())
        paragraph.runs.push_back({std::move(text), format.size * 2, format.bold, format.italic});
    return paragraph;
}

} // namespace

richtext::Document resultsDocument(const std::vector<std::string>& lines)
{
    richtext::Document document;
    document.paragraphs.push_back(resultsParagraph({}, " "));
    for (const std::string& line : lines) {
        // Blank lines within the report hold a space, so they do not stop the loop.
        if (line.empty())
            break;
        const resultslines::Format format = resultslines::formatOf(line);
        for (const std::string_view paragraph : resultslines::paragraphsOf(format.text))
            document.paragraphs.push_back(resultsParagraph(format, std::string(paragraph)));
    }
    return document;
}
