#include "enginelanguage.h"

#include "integertext.h"
#include "textoperations.h"

#include <algorithm>
#include <optional>

namespace {

constexpr std::size_t headerLineCount = 10;
// Lines this short hold neither a text nor a form line.
constexpr std::size_t shortestLanguageLine = 5;

std::optional<int> number(std::string_view text)
{
    const std::optional<std::int32_t> value = readInt32(trimText(text));
    return value ? std::optional<int>(*value) : std::nullopt;
}

// The header among the first ten lines; each line it takes is emptied. A language tag line
// ends the header, and its value is taken as written, comment and case included.
void readHeader(std::vector<std::string>& lines, EngineLanguage& language)
{
    const std::size_t count = std::min(headerLineCount, lines.size());
    for (std::size_t i = 0; i < count; ++i) {
        std::string& line = lines[i];
        const std::string lower = languagefile::withoutComment(lowerAscii(line));
        const std::string value = languagefile::headerValue(lower);
        if (lower.starts_with("characterset")) {
            language.charSet = number(value).value_or(1);
        } else if (lower.starts_with("direction")) {
            const int direction = number(value).value_or(0);
            language.direction = direction >= 0 && direction <= 3 ? direction : 0;
        } else if (lower.starts_with("htmllanguagetag")) {
            const std::string tag(trimText(languagefile::headerValue(line)));
            if (!tag.empty())
                language.htmlLanguageTag = tag;
            line.clear();
            return;
        } else if (lower.starts_with("fontname")) {
            const std::string name(trimText(value));
            if (!name.empty())
                language.fontName = name;
        } else if (lower.starts_with("fontsize")) {
            const std::string size(trimText(value));
            if (!size.empty())
                language.fontSize = number(size).value_or(8);
        } else {
            continue;
        }
        line.clear();
    }
}

// The text of a numbered line: what follows its first pair of TABs, or, without such a pair,
// the line less its first character; trimmed.
std::string numberedText(std::string_view line)
{
    const auto pair = line.find("\t\t");
    return std::string(trimText(pair == std::string_view::npos ? line.substr(1) : line.substr(pair + 2)));
}

} // namespace

EngineLanguage readEngineLanguage(std::string_view sectionText)
{
    EngineLanguage language;
    std::vector<std::string> lines = languagefile::lines(sectionText);
    readHeader(lines, language);
    for (const std::string& raw : lines) {
        std::string line = languagefile::withoutComment(raw);
        if (line.size() <= shortestLanguageLine)
            continue;
        const auto tab = line.find('\t');
        const int n = tab == std::string::npos ? -1 : number(std::string_view(line).substr(0, tab)).value_or(-1);
        // Comments are cut first, so an "ovSlash" in a text stays two slashes.
        line = replaceAll(replaceAll(line, "ovReturn", "\r\n"), "ovSlash", "//");
        if (n > 8) {
            if (n >= firstEngineText && n < firstEngineText + engineTextCount)
                language.messageText[static_cast<std::size_t>(n - firstEngineText)] = numberedText(line);
            continue;
        }
        const languagefile::ComponentLine fields = languagefile::componentLine(line);
        if (!fields.component.empty() || !fields.property.empty() || !fields.text.empty())
            language.formLines.push_back(fields);
    }
    return language;
}
