/*
 * Replaces the searched text directly in the tag text of a page's objects and settings and adds up
 * the replacements. replaceAllInPage runs replaceAllInTexts inside one history step of an open
 * page. replaceAllInTexts goes through the tags that hold a single value, then the lists of
 * fields, menus and drag items, then the page's own results text. Each helper reads a tag,
 * replaces in a copy and writes the tag back only when something was replaced.
 */
#include "replaceall.h"

#include "answerlist.h"
#include "dragtargets.h"
#include "editablepage.h"
#include "editormainwindow.h"
#include "menumarking.h"
#include "emptyvalue.h"
#include "pagedocument.h"
#include "pagewindows.h"
#include "searchedvalues.h"
#include "storedreplace.h"
#include "tagtext.h"
#include "toolpages.h"

#include <optional>
#include <string_view>

namespace {

// The history's caption of the step: "Find and replace".
constexpr int replaceAllCaption = 425;

// A tag value of the objects and whether SearchWhich covers it.
struct ValueFamily {
    std::string_view element;
    const char* tag;
    FindProperty property;
};

// Only tags with a single value stand here; list entries have to be unpacked first and go through
// replaceInEntries. An element has one row per tag, so under SearchWhich 4 an ovText object is
// visited twice, once for ovString and once for textName.
constexpr ValueFamily valueFamilies[] = {
    {"ovText", "ovString", FindProperty::textContent},
    {"ovText", "textName", FindProperty::name},
    {"ovPicture", "PictureName", FindProperty::name},
    {"ovButton", "ButtonName", FindProperty::name},
    {"ovButton", "buttonResultsText", FindProperty::resultsText},
    {"ovField", "FieldName", FindProperty::name},
    {"ovField", "FieldResultsText", FindProperty::resultsText},
    {"ovDrag", "DragName", FindProperty::name},
    {"ovDrag", "DragResultsText", FindProperty::resultsText},
    {"ovMenu", "MenuName", FindProperty::name},
    {"ovMenu", "MenuResultsText", FindProperty::resultsText},
};

// Every occurrence replaced in value; none when the value holds none, or would come to hold a
// tag marker.
std::optional<Replaced> replaced(const std::string& value, const FindQuery& query, const std::string& replacement)
{
    return replaceInStoredValue(value, query.text, replacement, query.matchCase, query.wholeWords);
}

// The tag's value in text replaced; the marker of an empty name or results text is no value.
int replaceInTag(std::string& text, const char* tag, const FindQuery& query, const std::string& replacement)
{
    const std::string value = getTag(text, tag);
    // Without this test a search that matches part of the marker would alter it, and an empty name
    // would turn into a visible one.
    if (value == emptyValue)
        return 0;
    const std::optional<Replaced> result = replaced(value, query, replacement);
    if (!result)
        return 0;
    text = setTag(text, tag, result->value);
    return result->count;
}

// The entries of an answer field's or a menu's list, stored again as the kind stores an edited
// list when any changed.
int replaceInAnswerList(std::string& props, const char* listTag, marking::ListTags tags, const FindQuery& query,
                        const std::string& replacement)
{
    const std::string stored = getTag(props, listTag);
    marking::AnswerSlots list = marking::readAnswerList(stored, tags);
    int count = 0;
    for (int slot = 0; slot < marking::answerSlotCount; ++slot) {
        const std::string& entry = list.texts[static_cast<std::size_t>(slot)];
        if (entry.empty())
            continue;
        const std::optional<Replaced> result = replaced(entry, query, replacement);
        const auto acceptsAny = [](const std::string&) { return true; };
        // An entry counts only when editCell took the new text, so a refused entry adds nothing to
        // the total.
        if (result && marking::editCell(list, slot, 0, result->value, acceptsAny) == marking::CellEdit::taken)
            count += result->count;
    }
    // A list without replacements is not written back, so merely searching it cannot change how it
    // is stored.
    if (count > 0)
        props = setTag(props, listTag, marking::storedAnswerList(list, tags, stored));
    return count;
}

// A drag item's target names, named again as the author names a target.
int replaceInTargets(std::string& props, const FindQuery& query, const std::string& replacement)
{
    marking::DragTargets targets;
    marking::readTargets(getTag(props, "targets"), targets);
    int count = 0;
    for (int slot = 0; slot < marking::targetSlotCount; ++slot) {
        const std::string& name = targets.names[static_cast<std::size_t>(slot)];
        if (name.empty())
            continue;
        if (const std::optional<Replaced> result = replaced(name, query, replacement)) {
            // name refers to the slot being renamed here, so it must not be read as the old name
            // after this call; result holds its own text.
            marking::nameTarget(targets, slot, result->value);
            count += result->count;
        }
    }
    if (count > 0)
        props = setTag(props, "targets", marking::writeTargets(targets));
    return count;
}

// The list tag depends on the element; elements without a list, such as ovText, add 0.
int replaceInEntries(DocumentObject& object, const FindQuery& query, const std::string& replacement)
{
    if (object.element == "ovField")
        return replaceInAnswerList(object.props, "fAnswers", marking::fieldListTags, query, replacement);
    if (object.element == "ovMenu")
        return replaceInAnswerList(object.props, "mItems", marking::menuListTags, query, replacement);
    if (object.element == "ovDrag")
        return replaceInTargets(object.props, query, replacement);
    return 0;
}

} // namespace

int replaceAllInTexts(PageDocument& document, const FindQuery& query, const std::string& replacement)
{
    int count = 0;
    // No tag stands in two rows of the same element, so no value goes through the replacement
    // twice. A second pass would replace again wherever the replacement contains the search, as in
    // "cat" to "cats".
    for (const ValueFamily& family : valueFamilies) {
        if (!searchedUnder(family.property, query.which))
            continue;
        for (DocumentObject& object : document.objects)
            if (object.element == family.element)
                count += replaceInTag(object.props, family.tag, query, replacement);
    }
    if (searchedUnder(FindProperty::listEntry, query.which))
        for (DocumentObject& object : document.objects)
            count += replaceInEntries(object, query, replacement);
    if (searchedUnder(FindProperty::resultsText, query.which))
        count += replaceInTag(document.settings, "ResultsText", query, replacement);
    return count;
}

int replaceAllInPage(const PageWindows& pages, ToolPage* page, const FindQuery& query, const std::string& replacement)
{
    if (!editablePage(pages, page))
        return 0;
    deselectPage(pages, page);
    // Copied after deselecting, so the comparison below sees only what the replacement changed in
    // the settings.
    const std::string settings = page->document().settings;
    int count = 0;
    // The callback fills count through its reference capture; the edit has to go through the
    // document it is handed, so that all replacements fall into the one step.
    page->editAsOneStep(languageText(replaceAllCaption), [&](PageDocument& document) {
        count = replaceAllInTexts(document, query, replacement);
    });
    // The inspector is refreshed only for the active page, and only when the page's own settings
    // changed; replacements in objects alone do not bring up the page settings.
    if (page->document().settings != settings && page == activeToolPage(pages))
        page->showPageSettingsInInspector();
    return count;
}
