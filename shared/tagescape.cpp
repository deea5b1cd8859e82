#include "tagescape.h"

#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<char, std::string_view>, 3> entities{{{'&', "&amp;"}, {'<', "&lt;"}, {'>', "&gt;"}}};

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
    return text.find_first_of("<>") != std::string_view::npos;
}
