/*
 * Turns the 8-bit text of a language file into header values, numbered texts and component lines.
 * section cuts out one program's part; each reader then splits it into lines, has readHeader take
 * the header values from the first ten, and sorts the rest by the number before the first TAB.
 * Header lines are blanked, not removed, and drop out through the readers' length tests. The two
 * readers treat comments, placeholders and hints differently, so a change to one does not carry
 * over to the other.
 */
#include "languagefile.h"

#include "integertext.h"
#include "tagtext.h"
#include "textoperations.h"

#include <algorithm>

namespace languagefile {
namespace {

constexpr char tab = '\t';
constexpr std::size_t headerLineCount = 10;

std::optional<int> number(std::string_view text)
{
    // The characters are tested first, so a blank or a plus sign means no number here, whatever
    // readInt32 would accept.
    if (text.empty() || text.find_first_not_of("-0123456789") != std::string_view::npos)
        return std::nullopt;
    return readInt32(text);
}

// The line without characters below 33 at either end.
std::string cut(std::string_view text)
{
    return std::string(trimText(text));
}

// How a program takes its header values: the editor the font name, font size and HTML tag from
// the line as written, comment included; the simple set editor every value from the line
// lower-cased and without its comment.
enum class HeaderValues { AsWritten, LowerCased };

// Reads the header among the first lines and blanks the lines it took; the scan ends with the
// "htmllanguagetag" line.
Header readHeader(std::vector<std::string>& sectionLines, HeaderValues values)
{
    Header header;
    const std::size_t count = std::min(headerLineCount, sectionLines.size());
    for (std::size_t i = 0; i < count; ++i) {
        std::string& line = sectionLines[i];
        const std::string copy = withoutComment(lowerAscii(line));
        // Keys are matched in the lower-cased copy, but the value may come from the line itself:
        // from a font name line holding "Arial" the editor gets "Arial" and the simple set editor
        // "arial".
        const std::string value = values == HeaderValues::AsWritten ? cut(headerValue(line)) : headerValue(copy);
        if (copy.starts_with("characterset")) {
            // Once the key is found the field is set, to 1 when the value is no number; without
            // the key it stays empty.
            header.characterSet = number(trimText(headerValue(copy))).value_or(1);
        } else if (copy.starts_with("direction")) {
            const int direction = number(trimText(headerValue(copy))).value_or(0);
            header.direction = direction >= 0 && direction <= 3 ? direction : 0;
        } else if (copy.starts_with("htmllanguagetag")) {
            if (!value.empty())
                header.htmlLanguageTag = value;
            // The break passes over the shared clear at the end of the loop, so this line is
            // blanked here.
            line.clear();
            break;
        } else if (copy.starts_with("fontname")) {
            if (const std::string name = cut(value); !name.empty())
                header.fontName = name;
        } else if (copy.starts_with("fontsize")) {
            // An empty value leaves the size unset, unlike the character set and direction, while
            // a text that is no number gives 8.
            if (const std::string size = cut(value); !size.empty())
                header.fontSize = number(size).value_or(8);
        } else {
            // A line with another key is not blanked and reaches the reader as a text or component
            // line.
            continue;
        }
        line.clear();
    }
    return header;
}

} // namespace

std::string section(std::string_view fileText, std::string_view program)
{
    return getTag(fileText, program);
}

std::vector<std::string> lines(std::string_view sectionText)
{
    std::vector<std::string> result;
    std::size_t start = 0;
    // Equality is included, so a text that ends in a line break yields a last empty line, and an
    // empty text yields one empty line.
    while (start <= sectionText.size()) {
        const auto end = sectionText.find('\n', start);
        std::string_view line = sectionText.substr(start, end == std::string_view::npos ? end : end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        result.emplace_back(line);
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    return result;
}

std::string withoutComment(std::string_view line)
{
    return std::string(line.substr(0, line.find("//")));
}

std::string headerValue(std::string_view line)
{
    const auto first = line.find(tab);
    if (first == std::string_view::npos)
        return {};
    const std::string_view rest = line.substr(first + 1);
    return std::string(rest.substr(0, rest.find(tab)));
}

std::string withPlaceholdersReplaced(std::string_view text)
{
    // The longer form goes first; otherwise its blank would be left at the start of the new line.
    std::string result = replaceAll(text, "ovReturn ", "\r\n");
    result = replaceAll(result, "ovReturn", "\r\n");
    // Comments have to be cut before this step, since the "//" made here would be taken for the
    // start of one.
    return replaceAll(result, "ovSlash", "//");
}

ComponentLine componentLine(std::string_view line)
{
    ComponentLine fields;
    const auto first = line.find(tab);
    if (first == std::string_view::npos) {
        fields.text = cut(line);
        return fields;
    }
    fields.component = cut(line.substr(0, first));
    const std::string_view rest = line.substr(first + 1);
    const auto second = rest.find(tab);
    if (second == std::string_view::npos) {
        // With a single TAB the rest is the text and the property stays empty: "Ok", TAB, "Close"
        // gives component "Ok" and text "Close".
        fields.text = cut(rest);
        return fields;
    }
    fields.property = cut(rest.substr(0, second));
    fields.text = cut(rest.substr(second + 1));
    return fields;
}

EditorSection readEditorSection(std::string_view sectionText)
{
    EditorSection result;
    std::vector<std::string> sectionLines = lines(sectionText);
    result.header = readHeader(sectionLines, HeaderValues::AsWritten);
    for (const std::string& raw : sectionLines) {
        if (raw.size() < 4)
            continue;
        const auto firstTab = raw.find(tab);
        const std::optional<int> n =
            firstTab == std::string::npos ? std::nullopt : number(std::string_view(raw).substr(0, firstTab));
        const std::string line = withPlaceholdersReplaced(cut(withoutComment(raw)));
        if (n) {
            // A text follows two adjacent TABs; a numbered line without them holds no text.
            const auto pair = line.find("\t\t");
            // "12", two TABs and "Save" give text 12, "Save". A number out of range is dropped,
            // and the continue below keeps numbered lines out of the components.
            if (*n >= 0 && *n < editorTextCount && pair != std::string::npos)
                result.texts.emplace_back(*n, cut(std::string_view(line).substr(pair + 2)));
            continue;
        }
        if (line.empty())
            continue;
        ComponentLine fields = componentLine(line);
        if (fields.property.find("Hint") != std::string::npos) {
            // The number is read from the fifth character on, so "Hint12" gives "12" and a bare
            // "Hint" gives an empty text.
            const std::string written = fields.property.size() > 4 ? fields.property.substr(4) : std::string();
            const std::optional<int> k = number(written);
            // A number that is missing or out of range adds no hint, but the component line is
            // still passed on with the characters as written.
            if (k && *k >= 0 && *k < editorHintCount)
                result.hints.emplace_back(*k, fields.text);
            fields.property = "Hint";
            fields.text = written;
        }
        result.components.push_back(std::move(fields));
    }
    return result;
}

LightdeckSection readLightdeckSection(std::string_view sectionText)
{
    LightdeckSection result;
    std::vector<std::string> sectionLines = lines(sectionText);
    result.header = readHeader(sectionLines, HeaderValues::LowerCased);
    for (const std::string& raw : sectionLines) {
        std::string line = withoutComment(raw);
        // The length is taken after the comment is cut, whereas the editor's reader measures the
        // line with its comment.
        if (line.size() < 6)
            continue;
        const auto firstTab = line.find(tab);
        const int n = firstTab == std::string::npos ? -1 : number(std::string_view(line).substr(0, firstTab)).value_or(-1);
        // Unlike the editor's texts, a blank after "ovReturn" stays.
        line = replaceAll(replaceAll(line, "ovReturn", "\r\n"), "ovSlash", "//");
        // A first field that is no number counts as -1, so such lines become captions together
        // with those numbered below 9.
        if (n < lightdeckFirstText) {
            ComponentLine fields = componentLine(line);
            // Only the property is changed: the text stays the hint itself, where the editor's
            // reader puts the hint's number in its place.
            if (fields.property.find("Hint") != std::string::npos)
                fields.property = "Hint";
            result.captions.push_back(std::move(fields));
            continue;
        }
        if (n >= lightdeckTextCount)
            continue;
        // Without two adjacent TABs only the first character goes, as the format has always read.
        const auto pair = line.find("\t\t");
        result.texts.emplace_back(n, cut(std::string_view(line).substr(pair == std::string::npos ? 1 : pair + 2)));
    }
    return result;
}

} // namespace languagefile
