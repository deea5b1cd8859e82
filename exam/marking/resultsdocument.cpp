#include "resultsdocument.h"

#include "resultslines.h"

namespace {

constexpr int firstTabStop = 240 * richtext::twipsPerPoint;
constexpr int secondTabStop = 241 * richtext::twipsPerPoint;

richtext::Paragraph resultsParagraph(const resultslines::Format& format, std::string text)
{
    richtext::Paragraph paragraph;
    paragraph.leftIndent = format.indent * richtext::twipsPerPoint;
    paragraph.bullet = format.bullet;
    paragraph.tabStops = {firstTabStop, secondTabStop};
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
        if (line.empty())
            break;
        const resultslines::Format format = resultslines::formatOf(line);
        std::size_t start = 0;
        for (;;) {
            const std::size_t end = format.text.find("\r\n", start);
            document.paragraphs.push_back(resultsParagraph(format, format.text.substr(start, end - start)));
            if (end == std::string::npos)
                break;
            start = end + 2;
        }
    }
    return document;
}
