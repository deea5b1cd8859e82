/*
 * Edits a question page's choices directly in the model's page text, finding objects by name such
 * as "Button 3". Adding, shifting and removing all pass through replaceNamedObject, which cuts
 * objects out of the page and differs only in the replacement its caller supplies. The two
 * whole-choice commands run those steps over the four kinds and take the last choice's number from
 * choiceCount, which they read but never change. Bringing choiceCount up to date afterwards is
 * left to the caller.
 */
#include "choiceobjects.h"

#include "choicemarks.h"
#include "mainformmodel.h"
#include "pagescan.h"
#include "pixels.h"
#include "tagtext.h"
#include "uniquename.h"

#include <functional>

namespace choiceobjects {

const Kind choiceKinds[4] = {
    {"ovText", "textName", "T", "textTop", "Choice"},
    {"ovButton", "ButtonName", "B", "buttonTop", "Button"},
    {"ovField", "FieldName", "F", "FieldTop", "Field"},
    {"ovMenu", "MenuName", "M", "MenuTop", "Menu"},
};

namespace {

constexpr int copyDistance = 60;
constexpr int shiftDistance = 30;
// The choice commands look at the first hundred objects of a kind.
constexpr int examinedObjects = 100;

// Cuts the objects of kind one after another, putting each back behind the page, until the first
// named name, whose place in that run takes replacement (its content given); at most 100 objects.
// One change of the page, found or not.
void replaceNamedObject(MainFormModel& model, std::string_view kind, std::string_view nameTag, std::string_view name,
                        const std::function<std::string(const std::string& content)>& replacement)
{
    // Cut objects wait here, because putting one back into the page at once would let the loop
    // meet it again.
    std::string putBack;
    std::string content;
    // The count is tested before the cut, so an object beyond the limit stays in the page instead
    // of being cut and then lost.
    for (int examined = 0; examined < examinedObjects && cutNextTag(model.pageText, kind, content); ++examined) {
        if (getTagView(content, nameTag) == name) {
            // Later objects of the kind stay where they are, so the examined ones end up behind
            // them: A, B, C with B named becomes C, A, B.
            putBack += replacement(content);
            break;
        }
        putBack += pagescan::element(kind, content);
    }
    model.pageText += putBack;
    model.countPageChange();
}

// The position tag moved by delta; a position beyond what a widget can have counts as its limit,
// so no sum overflows.
std::string shifted(const std::string& content, std::string_view positionTag, int delta)
{
    // The clamp has to come before the sum; clamping afterwards would be too late for a stored
    // position near the integer limit.
    const std::int32_t top = pixels::clamped(getTagInt(content, positionTag, 0)) + delta;
    return setTag(content, positionTag, std::to_string(top));
}

// The first of the three results texts the object's text holds.
std::string_view resultsTagOf(std::string_view content)
{
    for (std::string_view tag : {"buttonResultsText", "MenuResultsText", "FieldResultsText"})
        if (content.find(tag) != std::string_view::npos)
            return tag;
    // Choice texts normally end here; the caller then leaves the results text alone.
    return {};
}

} // namespace

std::string nameOf(const Kind& kind, int n)
{
    return std::string(kind.word) + " " + std::to_string(n);
}

void addChoiceObjects(MainFormModel& model, std::string_view kind, std::string_view nameTag, int delta,
                      std::string_view idPrefix, std::string_view positionTag, std::string_view newName,
                      std::string_view sourceName)
{
    // The number comes from choiceCount and not from newName, so choiceCount must still be the
    // count before the addition.
    const int newNumber = model.choiceCount + 1;
    replaceNamedObject(model, kind, nameTag, sourceName, [&](const std::string& source) {
        std::string copy = shifted(source, positionTag, delta);
        copy = setTag(copy, "id", uniqueName(idPrefix));
        copy = setTag(copy, nameTag, newName);
        const std::string_view resultsTag = resultsTagOf(copy);
        if (!resultsTag.empty())
            copy = setTag(copy, resultsTag, "[Choice " + std::to_string(newNumber) + "]");
        // The copy still carries its source's marks at this point, and the new marks are derived
        // from them.
        if (kind == "ovButton")
            copy = choicemarks::asAddedChoice(copy);
        // The source goes back unchanged ahead of its copy; returning the copy alone would delete
        // the source.
        return pagescan::element(kind, source) + pagescan::element(kind, copy);
    });
}

void shiftObjects(MainFormModel& model, std::string_view kind, std::string_view nameTag, int delta,
                  std::string_view positionTag, std::string_view name)
{
    replaceNamedObject(model, kind, nameTag, name, [&](const std::string& content) {
        return pagescan::element(kind, shifted(content, positionTag, delta));
    });
}

void removeObjectByName(MainFormModel& model, std::string_view kind, std::string_view nameTag, std::string_view name)
{
    replaceNamedObject(model, kind, nameTag, name, [](const std::string&) { return std::string(); });
}

void removeLastChoice(MainFormModel& model)
{
    // With choices at 100, 160 and 220, the third is deleted and the others move to 130 and 190,
    // so the group keeps its middle at 160.
    const int last = model.choiceCount;
    for (const Kind& kind : choiceKinds)
        removeObjectByName(model, kind.element, kind.nameTag, nameOf(kind, last));
    for (int n = 1; n < last; ++n)
        for (const Kind& kind : choiceKinds)
            shiftObjects(model, kind.element, kind.nameTag, shiftDistance, kind.positionTag, nameOf(kind, n));
}

void addChoice(MainFormModel& model)
{
    // The reverse of removeLastChoice: choices at 130 and 190 gain a copy at 250, then all move up
    // to 100, 160 and 220. The copies must come first, as the shift also covers the new choice.
    // Each step counts a page change, here 4 copies and 12 shifts, 16 in all.
    const int last = model.choiceCount;
    for (const Kind& kind : choiceKinds)
        addChoiceObjects(model, kind.element, kind.nameTag, copyDistance, kind.idPrefix, kind.positionTag,
                         nameOf(kind, last + 1), nameOf(kind, last));
    for (int n = 1; n <= last + 1; ++n)
        for (const Kind& kind : choiceKinds)
            shiftObjects(model, kind.element, kind.nameTag, -shiftDistance, kind.positionTag, nameOf(kind, n));
}

void setNumSelections(MainFormModel& model, int index)
{
    // The settings are cut out, changed on their own and set back, so only the tag inside
    // qSettings is touched.
    std::string settings = cutTag(model.pageText, "qSettings");
    settings = setTag(settings, "numSelections", std::to_string(index));
    model.pageText = setTag(model.pageText, "qSettings", settings);
    model.countPageChange();
}

} // namespace choiceobjects
