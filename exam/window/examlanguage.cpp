/*
 * Turns a language section's text into an ExamSection and takes single caption lines apart.
 * readExamSection goes over the lines twice: readHeader picks settings out of the first ten, then
 * the main loop sorts lines by the number before their first TAB. The second pass does not skip
 * header lines, so they also land in captionLines. Nothing is applied here; the caller later gives
 * each caption line to captionLine.
 */
#include "examlanguage.h"

#include "examstate.h"

#include "integertext.h"
#include "languagefile.h"
#include "textoperations.h"

#include <algorithm>

namespace {

constexpr char tab = '\t';
constexpr std::size_t headerLineCount = 10;
// Counted on the raw line, before "ovReturn" is replaced: "12", two TABs and "Ok" make six
// characters and are kept.
constexpr std::size_t shortestLine = 6;
constexpr int firstText = 9;
// New texts take the next free number; the bound keeps a carried section from asking for a huge table.
constexpr int lastText = examcapacity::lastLanguageText;

// A header line's value: after its first TAB, up to a further TAB.
std::string_view headerValue(std::string_view line)
{
    // "fontsize TAB 10 TAB x" gives "10"; without a second TAB the rest of the line is taken.
    const auto first = line.find(tab);
    if (first == std::string_view::npos)
        return {};
    const std::string_view rest = line.substr(first + 1);
    return rest.substr(0, rest.find(tab));
}

std::optional<int> number(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    return readInt32(text);
}

void readHeader(const std::vector<std::string>& lines, ExamSection& section)
{
    for (std::size_t i = 0; i < std::min(headerLineCount, lines.size()); ++i) {
        // Lower-casing lets header names match in any case, but it changes the value too: "Arial"
        // is stored as "arial".
        const std::string line = languagefile::withoutComment(lowerAscii(lines[i]));
        const std::string_view value = trimText(headerValue(line));
        if (line.starts_with("characterset")) {
            section.characterSet = number(value).value_or(1);
        } else if (line.starts_with("direction")) {
            const int direction = number(value).value_or(0);
            // A direction of 4 or -1 becomes 0, so the caller sees just 0 to 3.
            section.direction = direction >= 0 && direction <= 3 ? direction : 0;
        } else if (line.starts_with("fontname")) {
            if (!value.empty())
                section.fontName = std::string(value);
        } else if (line.starts_with("fontsize")) {
            if (!value.empty())
                section.fontSize = number(value).value_or(8);
            // Ends the scan even when the size was empty, so a header line below fontsize has no
            // effect.
            break;
        }
    }
}

std::string withLineBreaks(std::string_view line)
{
    return replaceAll(line, "ovReturn", "\r\n");
}

// The text of a numbered line: after the first two adjacent TABs; without them, all but the
// line's first character.
std::string lineText(const std::string& line)
{
    const auto pair = line.find("\t\t");
    const std::size_t from = pair == std::string::npos ? 1 : pair + 2;
    return std::string(trimText(std::string_view(line).substr(std::min(from, line.size()))));
}

} // namespace

ExamSection readExamSection(std::string_view sectionText)
{
    ExamSection section;
    const std::vector<std::string> lines = languagefile::lines(sectionText);
    readHeader(lines, section);
    for (const std::string& line : lines) {
        if (line.size() < shortestLine)
            continue;
        const auto firstTab = line.find(tab);
        const std::optional<int> n =
            firstTab == std::string::npos ? std::nullopt : number(std::string_view(line).substr(0, firstTab));
        // A number beyond the table drops the line altogether; it does not become a caption line.
        if (n && *n > lastText)
            continue;
        // Numbers below 9 fall through to the caption lines.
        if (n && *n >= firstText)
            section.texts.emplace_back(*n, lineText(withLineBreaks(line)));
        else
            section.captionLines.push_back(withLineBreaks(line));
    }
    return section;
}

std::optional<CaptionLine> captionLine(std::string_view line)
{
    const std::string cut = languagefile::withoutComment(line);
    if (cut.empty())
        return std::nullopt;
    // Done after the cut at "//", so "ovSlashovSlash" can put a double slash into a caption
    // without ending the line.
    const std::string text = replaceAll(cut, "ovSlash", "/");
    const std::string_view rest = text;
    const auto first = rest.find(tab);
    const std::string_view afterFirst = first == std::string_view::npos ? std::string_view() : rest.substr(first + 1);
    const auto second = afterFirst.find(tab);
    CaptionLine fields;
    fields.component = trimText(rest.substr(0, first));
    fields.property = trimText(afterFirst.substr(0, second));
    // With fewer than two TABs the value stays empty.
    if (second != std::string_view::npos)
        fields.value = trimText(afterFirst.substr(second + 1));
    // "Button1 TAB Hint12 TAB Start" gives property "Hint", number 12 and value "Start".
    if (fields.property.find("Hint") != std::string::npos) {
        fields.hintNumber = number(fields.property.size() > 4 ? std::string_view(fields.property).substr(4) : "")
                                .value_or(0);
        fields.property = "Hint";
    }
    return fields;
}
