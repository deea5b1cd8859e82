#include "tagescape.h"

#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<char, std::string_view>, 3> entities{{{'&', "&amp;"}, {'<', "&lt;"}, {'>', "&gt;"}}};

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

std::string escapeTagText(std::string_view text)
{
    std::string result;
    result.reserve(text.size());
    for (char c : text) {
        bool replaced = false;
        for (const auto& [plain, entity] : entities) {
            if (c == plain) {
                result += entity;
                replaced = true;
                break;
            }
        }
        if (!replaced)
            result += c;
    }
    return result;
}

std::string unescapeTagText(std::string_view text)
{
    std::string result;
    result.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        bool replaced = false;
        if (text[i] == '&') {
            for (const auto& [plain, entity] : entities) {
                if (text.substr(i, entity.size()) == entity) {
                    result += plain;
                    i += entity.size();
                    replaced = true;
                    break;
                }
            }
        }
        if (!replaced)
            result += text[i++];
    }
    return result;
}

bool holdsTagMarker(std::string_view text)
{
    for (std::size_t open = text.find('<'); open != std::string_view::npos; open = text.find('<', open + 1)) {
        std::size_t at = open + 1;
        if (at < text.size() && text[at] == '/')
            ++at;
        if (at + 1 < text.size() && text[at] == 't' && isDigit(text[at + 1]))
            return true;
        while (at < text.size() && text[at] != '>' && text[at] != '<' && !isBlank(text[at]))
            ++at;
        if (at < text.size() && text[at] == '>')
            return true;
    }
    return false;
}
