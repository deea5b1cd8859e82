/*
 * Turns a question page into plain text by taking objects out of a working copy as they are
 * described. plainText asks for the title, the numbered choices and then the texts still left;
 * describeNamedText cuts a text and its answer object through takeNamed, so an object is not
 * described twice and the last loop can simply take the first text still there. Searching can
 * reorder page, since objects passed over move to its end.
 */
#include "pagetextexport.h"

#include "hundredths.h"
#include "tagtext.h"
#include "textoperations.h"

#include <optional>

namespace pageexport {
namespace {

constexpr int mostPassedOver = 60;
constexpr int answerSlots = 200;
const std::string paragraphEnd = "\r\n";

// Cuts objects of the kind until one's nameTag is name; the objects passed over go back at the
// end of page. The object found stays out.
std::optional<std::string> takeNamed(std::string& page, std::string_view kind, std::string_view nameTag,
                                     std::string_view name)
{
    // Objects passed over are held back until the loop ends; put back at once, they would be met
    // again. Seeking C in A, B, C, D leaves D, A, B, and after 60 misses the search gives up.
    std::string passedOver;
    std::optional<std::string> found;
    std::string props;
    for (int n = 0; n < mostPassedOver && cutNextTag(page, kind, props); ++n) {
        if (getTagView(props, nameTag) == name) {
            found = std::move(props);
            break;
        }
        passedOver += "<" + std::string(kind) + ">" + props + "</" + std::string(kind) + ">";
    }
    page += passedOver;
    return found;
}

std::string buttonLine(const std::string& button, const TextExportWords& words)
{
    const auto mark = [&button](std::string_view tag) { return hundredthsOf(getTagView(button, tag)); };
    if (getTagInt(button, "buttonType", 0) == 0) {
        // The comparison is strict, so equal marks give correctWhenNotSelected.
        const bool whenSelected = mark("buttonMarkIfSelected") > mark("buttonMarkIfNotSelected");
        return " " + words.selectButton + " ("
             + (whenSelected ? words.correctWhenSelected : words.correctWhenNotSelected) + ")";
    }
    const auto ifTrue = mark("buttonMarkIfTrueSelected");
    const auto ifFalse = mark("buttonMarkIfFalseSelected");
    const auto ifNone = mark("buttonMarkIfNoTFSelection");
    // Ties go to true, then to false: marks of 0, 1 and 1 for true, false and no choice give
    // falseCorrect.
    const std::string& correct = ifTrue >= ifFalse && ifTrue >= ifNone ? words.trueCorrect
                               : ifFalse >= ifNone                     ? words.falseCorrect
                                                                       : words.noChoiceCorrect;
    return " " + words.trueFalseButton + " (" + correct + ")";
}

// label (entry, mark; entry, mark) over the non-empty entries of list.
std::string answerListLine(std::string_view label, std::string_view list, std::string_view entryTag,
                           std::string_view markTag)
{
    std::string entries;
    for (int i = 0; i < answerSlots; ++i) {
        const std::string entry = getTag(list, std::string(entryTag) + std::to_string(i));
        if (!entry.empty())
            entries += entry + ", " + getTag(list, std::string(markTag) + std::to_string(i)) + "; ";
    }
    // Every entry ends in a semicolon and a blank, so the last two characters go. For an empty
    // list size() - 2 would wrap round, hence the check; such a list comes out as the label with
    // empty brackets.
    if (!entries.empty())
        entries.resize(entries.size() - 2);
    return " " + std::string(label) + " (" + entries + ")";
}

std::string answerLine(std::string& page, std::string_view name, const TextExportWords& words)
{
    // "Choice 3" looks for "Button 3", then "Field 3", then "Menu 3"; the first one found is
    // described and the others stay in page.
    if (const auto button = takeNamed(page, "ovButton", "ButtonName", replaceAll(name, "Choice", "Button")))
        return buttonLine(*button, words);
    if (const auto field = takeNamed(page, "ovField", "FieldName", replaceAll(name, "Choice", "Field")))
        return answerListLine(words.answerField, getTagView(*field, "fAnswers"), "fa", "ft");
    if (const auto menu = takeNamed(page, "ovMenu", "MenuName", replaceAll(name, "Choice", "Menu")))
        return answerListLine(words.menu, getTagView(*menu, "mItems"), "mi", "mt");
    return {};
}

} // namespace

std::string describeNamedText(std::string& page, std::string_view name, const TextExportWords& words)
{
    const std::optional<std::string> text = takeNamed(page, "ovText", "textName", name);
    if (!text)
        return {};
    std::string paragraph = getTag(*text, "ovString");
    if (paragraph == words.newText)
        paragraph.clear();
    paragraph += paragraphEnd + answerLine(page, name, words);
    return std::string(name) + ": " + paragraph + paragraphEnd + paragraphEnd;
}

std::string plainText(std::string page, const TextExportWords& words)
{
    std::string out = describeNamedText(page, "Title", words);
    for (int n = 1; n <= 20; ++n) {
        const std::string paragraph = describeNamedText(page, "Choice " + std::to_string(n), words);
        // Only a missing text object gives an empty result, as an empty text still brings its name
        // and line ends. With choices 1, 2 and 4 the loop stops at 3, and Choice 4 comes out among
        // the remaining texts.
        if (paragraph.empty())
            break;
        out += paragraph;
    }
    for (int n = 0; n < mostPassedOver; ++n) {
        if (page.find("<ovText>") == std::string::npos)
            break;
        out += describeNamedText(page, getTag(getTagView(page, "ovText"), "textName"), words);
    }
    return out;
}

} // namespace pageexport
