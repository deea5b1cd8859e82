#pragma once
// The export definition ("Settings/Export_table.ovc"): how a page's tag text becomes the XML
// document of the XML export. Three lists of "tag" entries: "RemoveTags" (element names to drop;
// "-" + prefix stands for the first element name of the page that begins with the prefix),
// "ReplacePhrases" (a "t" text replaced by an "n" text) and "QuestionTags" (element "t" renamed
// "n"). Each list is read up to 2000 entries.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace exportdefinition {

inline constexpr std::size_t mostEntries = 2000;

struct Pair {
    std::string from, to;
};

struct Definition {
    std::vector<std::string> removeTags;
    std::vector<Pair> replacePhrases;
    std::vector<Pair> questionTags;
};

// Nothing when the text has no "RemoveTags" element with content: without it there is no
// definition to export by.
std::optional<Definition> read(std::string_view text);

// The definition as the file holds it; read gives it back.
std::string write(const Definition& definition);

} // namespace exportdefinition
