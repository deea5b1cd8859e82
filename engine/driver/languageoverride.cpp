#include "languageoverride.h"

#include "integertext.h"
#include "textoperations.h"

namespace {

constexpr std::size_t linesRead = 500;
constexpr std::size_t shortestOverrideLine = 4;

// The text of a line: comment dropped, placeholders replaced, what follows the first pair of
// TABs (without such a pair, the line less its first character), trimmed.
std::string overrideText(std::string_view line)
{
    const std::string text = languagefile::withPlaceholdersReplaced(languagefile::withoutComment(line));
    const auto pair = text.find("\t\t");
    const std::string_view rest = pair != std::string::npos ? std::string_view(text).substr(pair + 2)
                                  : text.empty()            ? std::string_view()
                                                            : std::string_view(text).substr(1);
    return std::string(trimText(rest));
}

} // namespace

void applyLanguageOverride(std::string_view fileText, std::array<std::string, engineTextCount>& messageText)
{
    const std::vector<std::string> lines = languagefile::lines(fileText);
    for (std::size_t i = 0; i < lines.size() && i < linesRead; ++i) {
        const std::string& line = lines[i];
        const auto tab = line.find('\t');
        if (line.size() < shortestOverrideLine || tab == std::string::npos)
            continue;
        const std::optional<std::int32_t> n = readInt32(std::string_view(line).substr(0, tab));
        if (n && *n >= firstEngineText && *n < firstEngineText + engineTextCount)
            messageText[static_cast<std::size_t>(*n - firstEngineText)] = overrideText(line);
    }
}
