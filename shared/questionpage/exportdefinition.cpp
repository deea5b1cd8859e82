/*
 * Converts an export definition between its tag text and three lists in memory. Reading goes from
 * a list element to its entries and, for the two pair lists, on to the two texts inside each
 * entry. Writing builds the same nesting from the inside out, so the tag names used on both sides
 * must stay the same.
 */
#include "exportdefinition.h"

#include "tagtext.h"

namespace exportdefinition {
namespace {

std::vector<std::string> entries(std::string_view definition, std::string_view list)
{
    std::string rest = getTag(definition, list);
    std::vector<std::string> found;
    std::string entry;
    // The count is tested before the cut, so reading stops at the limit; each cut takes one entry
    // off rest, which is why rest is a copy of its own.
    while (found.size() < mostEntries && cutNextTag(rest, "tag", entry))
        found.push_back(entry);
    return found;
}

std::vector<Pair> pairs(std::string_view definition, std::string_view list)
{
    std::vector<Pair> found;
    for (const std::string& entry : entries(definition, list))
        found.push_back({getTag(entry, "t"), getTag(entry, "n")});
    return found;
}

std::string entryText(std::string_view value)
{
    return "<tag>" + std::string(value) + "</tag>";
}

std::string listText(std::string_view list, const std::vector<Pair>& pairs)
{
    std::string text = "<" + std::string(list) + ">";
    for (const Pair& pair : pairs)
        text += entryText("<t>" + pair.from + "</t><n>" + pair.to + "</n>");
    return text + "</" + std::string(list) + ">\r\n";
}

} // namespace

std::optional<Definition> read(std::string_view text)
{
    // An empty element is refused just as a missing one is, while the other two lists may be empty
    // without making the definition unreadable.
    if (getTagView(text, "RemoveTags").empty())
        return std::nullopt;
    return Definition{entries(text, "RemoveTags"), pairs(text, "ReplacePhrases"), pairs(text, "QuestionTags")};
}

std::string write(const Definition& definition)
{
    std::string text = "<RemoveTags>";
    for (const std::string& name : definition.removeTags)
        text += entryText(name);
    text += "</RemoveTags>\r\n";
    return text + listText("ReplacePhrases", definition.replacePhrases)
         + listText("QuestionTags", definition.questionTags);
}

} // namespace exportdefinition
