#pragma once
// Page texts damaged in the ways files are, made from a sound page text: the page window's
// reading and the tools that work on what it read must take each without a crash.

#include "questionpage.h"

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace damagedpages {

// The text with every element value that takes() picks replaced by value.
inline std::string withValues(const std::string& text,
                              const std::function<bool(std::string_view tag, std::string_view value)>& takes,
                              const std::string& value)
{
    std::string result;
    std::size_t at = 0;
    for (std::size_t close = text.find('>'); close != std::string::npos; close = text.find('>', at)) {
        const std::size_t open = text.find('<', close);
        if (open == std::string::npos)
            break;
        const std::size_t tagStart = text.rfind('<', close);
        const std::string_view tag = std::string_view(text).substr(tagStart + 1, close - tagStart - 1);
        const std::string_view old = std::string_view(text).substr(close + 1, open - close - 1);
        result.append(text, at, close + 1 - at);
        result += takes(tag, old) ? value : std::string(old);
        at = open;
    }
    return result + text.substr(at);
}

inline std::string without(std::string text, const std::string& part)
{
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at))
        text.erase(at, part.size());
    return text;
}

inline bool isNumber(std::string_view value)
{
    if (value.starts_with('-'))
        value.remove_prefix(1);
    return !value.empty() && std::ranges::all_of(value, [](char c) { return c >= '0' && c <= '9'; });
}

struct Damage {
    std::string shows;
    std::string text;
};

// Page texts damaged in the ways files are: cut anywhere, elements unclosed or cut short, numbers
// past any integer, names holding tag markers.
inline std::vector<Damage> damagedTexts(const std::string& page)
{
    std::vector<Damage> damaged;
    for (std::size_t cut = 0; cut < page.size(); cut += page.size() / 23 + 1)
        damaged.push_back({"cut at " + std::to_string(cut), page.substr(0, cut)});
    for (const char* end : {"</ovText>", "</ovButton>", "</qSettings>", "</ovDrag>", "</ovVideo>"})
        damaged.push_back({std::string("without ") + end, without(page, end)});
    for (const char* number : {"99999999999999999999", "-2147483649", "2147483647", "-1", "1e309", "0x7fffffff"})
        damaged.push_back({std::string("every number ") + number,
                           withValues(page, [](std::string_view, std::string_view value) { return isNumber(value); }, number)});
    for (const char* name : {"<id>B9</id>", "</ovButton>", "-empty45646-", "<ovText>", "Choice 1&<>"})
        damaged.push_back({std::string("names ") + name,
                           withValues(page, [](std::string_view tag, std::string_view) { return tag.ends_with("Name"); }, name)});
    damaged.push_back({"settings only", questionpage::pageText(questionpage::newPageSettings, "")});
    damaged.push_back({"no settings", "<ovQuestion><ovText><id>T1</id></ovText></ovQuestion>"});
    return damaged;
}

} // namespace damagedpages
