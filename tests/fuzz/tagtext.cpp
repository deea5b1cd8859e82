// Tag text as pages, lists and settings hold it: compact and expand tags, the XML layout, the
// escaping of outside text, setting and getting an element, and the lookups through an index or
// in one pass, which must answer as the plain search; a text kept to its whole elements stays so,
// also with a new element set in front. The input is a name, a NUL, a value, a NUL,
// and the text.
#include "compacttags.h"
#include "fuzzinput.h"
#include "indexedtext.h"
#include "tagescape.h"
#include "tagtext.h"
#include "wholeelements.h"
#include "xmlwriter.h"

namespace {

bool holdsMarkerCharacter(std::string_view text)
{
    return text.find_first_of("<>") != std::string_view::npos;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::Input input(data, size);
    const std::string_view name = input.part();
    const std::string_view value = input.part();
    const std::string_view text = input.rest();

    // Values must not hold compact tags: the round trip holds for texts the expander leaves alone.
    if (expandTags(text) == text)
        fuzzing::require(expandTags(compactTags(text)) == text, "expanding what was compacted gives the text back");

    xmlwriter::xmlLines(text);

    const std::string escaped = escapeTagText(text);
    fuzzing::require(unescapeTagText(escaped) == text, "unescaping what was escaped gives the text back");
    fuzzing::require(!holdsTagMarker(escaped), "escaped text holds no tag marker");

    if (!holdsMarkerCharacter(name) && !holdsMarkerCharacter(value))
        fuzzing::require(getTag(setTag(text, name, value), name) == value, "a value set is the value got");
    std::string rest(text);
    cutTag(rest, name);

    int dropped = 0;
    const std::string whole = wholeElements(text, dropped);
    int droppedAgain = 0;
    fuzzing::require(wholeElements(whole, droppedAgain) == whole && droppedAgain == 0, "whole elements stay whole");
    const bool absent = whole.find("<" + std::string(name) + ">") == std::string::npos &&
                        whole.find("</" + std::string(name) + ">") == std::string::npos;
    // A name is no close marker's body.
    const bool plainName = !name.empty() && name.front() != '/' && !holdsMarkerCharacter(name);
    if (plainName && absent && !holdsMarkerCharacter(value)) {
        const std::string set = setTag(whole, name, value);
        fuzzing::require(wholeElements(set, droppedAgain) == set && droppedAgain == 0,
                         "a new element among whole elements leaves them whole");
    }

    const std::string_view names[] = {name, value};
    const std::vector<std::string_view> inOnePass = getTagViews(text, names);
    IndexedText indexed{std::string(text)};
    for (std::size_t k = 0; k < std::size(names); ++k) {
        fuzzing::require(inOnePass[k] == getTagView(text, names[k]), "one pass finds what the search finds");
        fuzzing::require(getTagView(indexed, names[k]) == getTagView(text, names[k]), "the index finds what the search finds");
    }
    indexed.setTag(name, value);
    fuzzing::require(indexed.str() == setTag(text, name, value), "an indexed text is set as a plain one");
    fuzzing::require(getTagView(indexed, value) == getTagView(indexed.str(), value), "the index follows a setting");
    return 0;
}
