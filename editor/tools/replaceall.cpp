#include "replaceall.h"

#include "codepage.h"
#include "editablepage.h"
#include "emptyvalue.h"
#include "ovdrag.h"
#include "ovfield.h"
#include "ovmenu.h"
#include "pagewindows.h"
#include "searchedvalues.h"
#include "storedreplace.h"
#include "tagtext.h"
#include "textsearch.h"
#include "tmdichild.h"

#include <optional>

namespace {

// A tag value of the objects: whether SearchWhich covers it, and whether the object's controls
// show it (a text's label, a name as the hint, a drag item's label, a menu's list).
struct ValueFamily {
    KindIndex kind;
    const char* tag;
    FindProperty property;
    bool shown;
};

// In the order Replace All treats them. The list entries follow these, so that rebuilding a drag
// item or a menu for its new name cannot store the entries just changed as a step.
constexpr ValueFamily valueFamilies[] = {
    {KindIndex::text, "ovString", FindProperty::textContent, true},
    {KindIndex::text, "textName", FindProperty::name, false},
    {KindIndex::picture, "PictureName", FindProperty::name, false},
    {KindIndex::button, "ButtonName", FindProperty::name, true},
    {KindIndex::button, "buttonResultsText", FindProperty::resultsText, false},
    {KindIndex::field, "FieldName", FindProperty::name, true},
    {KindIndex::field, "FieldResultsText", FindProperty::resultsText, false},
    {KindIndex::drag, "DragName", FindProperty::name, true},
    {KindIndex::drag, "DragResultsText", FindProperty::resultsText, false},
    {KindIndex::menu, "MenuName", FindProperty::name, true},
    {KindIndex::menu, "MenuResultsText", FindProperty::resultsText, false},
};

constexpr KindIndex entryKinds[] = {KindIndex::field, KindIndex::drag, KindIndex::menu};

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
    if (value == emptyValue)
        return 0;
    const std::optional<Replaced> result = replaced(value, query, replacement);
    if (!result)
        return 0;
    text = setTag(text, tag, result->value);
    return result->count;
}

int replaceInEntries(ovObject& object, const FindQuery& query, const std::string& replacement)
{
    int count = 0;
    const std::span<const std::string> entries = listEntries(object);
    for (std::size_t slot = 0; slot < entries.size(); ++slot) {
        if (entries[slot].empty())
            continue;
        const std::optional<Replaced> result = replaced(entries[slot], query, replacement);
        if (!result)
            continue;
        if (auto* item = dynamic_cast<ovDrag*>(&object))
            item->setEntryText(static_cast<int>(slot), result->value);
        else if (auto* list = dynamic_cast<AnswerListObject*>(&object))
            list->setEntryText(static_cast<int>(slot), result->value);
        count += result->count;
    }
    return count;
}

// The existing objects of kind, in slot order.
template <typename Visit>
void forEachExisting(TMDIChild& page, KindIndex kind, Visit visit)
{
    for (const auto& object : page.table(kind))
        if (object && object->exists)
            visit(*object);
}

} // namespace

int replaceAllInPage(const PageWindows& pages, TMDIChild* page, const FindQuery& query, const std::string& replacement)
{
    if (!editablePage(pages, page))
        return 0;
    deselectPage(pages, page);
    int count = 0;
    for (const ValueFamily& family : valueFamilies) {
        if (!searchedUnder(family.property, query.which))
            continue;
        forEachExisting(*page, family.kind, [&](ovObject& object) {
            const int made = replaceInTag(object.props, family.tag, query, replacement);
            if (made > 0 && family.shown)
                object.CreateControls(page->pageState(), -1, false);
            count += made;
        });
    }
    if (searchedUnder(FindProperty::listEntry, query.which))
        for (KindIndex kind : entryKinds)
            forEachExisting(*page, kind, [&](ovObject& object) { count += replaceInEntries(object, query, replacement); });
    if (searchedUnder(FindProperty::resultsText, query.which)) {
        const int made = replaceInTag(page->pageSettings, "ResultsText", query, replacement);
        if (made > 0 && page == pages.activePage())
            page->showPageSettingsInInspector();
        count += made;
    }
    // The replacements are in no step, so the page stays changed until it is saved, even when
    // undo comes back to the step it was saved at. The entries changed are stored later, as a
    // step after the page's last.
    if (count > 0)
        page->markChangedOutsideHistory();
    page->broadcastHistoryNumber();
    return count;
}
