#pragma once
// The first place of every marker of a text, found in one pass, so that many lookups in one long
// text (a test's settings, a bank's text part) cost a table lookup each instead of a search of the
// whole text. Answers exactly as getTagView does on the same text.

#include <cstddef>
#include <string_view>
#include <unordered_map>

class TagIndex {
public:
    // The text must outlive the index and stay unchanged.
    explicit TagIndex(std::string_view text);

    // getTagView(text, name).
    std::string_view view(std::string_view name) const;

private:
    // Where "<" + body + ">" first stands, by body ("name" or "/name").
    std::size_t firstPlace(std::string_view body) const;

    std::string_view text;
    std::unordered_map<std::string_view, std::size_t> firstAt;
};
