/*
 * Passes target edits, text styles and fonts on to the objects of one kind, taken from the page's
 * object tables. The broadcasts hand the kind's whole table to a relay function with the values
 * unchanged. Two calls walk the tables themselves: pasting a target list looks for one selected
 * object, and expanding a text reference only reads stored texts.
 */
#include "objectrelays.h"

#include "answerlistobject.h"
#include "objectbroadcasts.h"
#include "objecttables.h"
#include "ovdrag.h"
#include "ovobject.h"
#include "pagewindow.h"
#include "tableobjects.h"
#include "tagtext.h"

#include <array>
#include <string_view>
#include <utility>

namespace {

// The answers grids of the inspector and the kinds whose lists they show.
constexpr std::array<std::pair<std::string_view, KindIndex>, 3> answerGrids = {{
    {"DragTargetGrid", KindIndex::drag},
    {"FieldTargetGrid", KindIndex::field},
    {"MenuTargetGrid", KindIndex::menu},
}};

} // namespace

void ObjectRelays::broadcastDragTargetSelect(int index)
{
    relayDragTargetSelect(objectsOf(tables, KindIndex::drag), index);
}

void ObjectRelays::broadcastDragTargetEdit(int index, int column, const std::string& rowText, const std::string& value)
{
    relayDragTargetEdit(objectsOf(tables, KindIndex::drag), index, column, rowText, value);
}

void ObjectRelays::broadcastMenuTargetEdit(int index, int column, const std::string& value)
{
    relayMenuTargetEdit(objectsOf(tables, KindIndex::menu), index, column, value);
}

void ObjectRelays::broadcastFieldTargetEdit(int index, int column, const std::string& value)
{
    relayFieldTargetEdit(objectsOf(tables, KindIndex::field), index, column, value);
}

void ObjectRelays::broadcastTextStyle(const std::string& letter)
{
    // The step number goes out before the texts get the letter; the target relays above send none
    // from here.
    page.broadcastHistoryNumber();
    relayTextStyle(objectsOf(tables, KindIndex::text), letter);
}

void ObjectRelays::broadcastTextFont(const std::string& letter, const std::string& value)
{
    page.broadcastHistoryNumber();
    relayTextFont(objectsOf(tables, KindIndex::text), letter, value);
}

void ObjectRelays::pasteTargetList(const std::string& gridName)
{
    for (const auto& [grid, kind] : answerGrids) {
        if (grid != gridName)
            continue;
        for (auto& object : tables[kind]) {
            // Passes over free slots, objects whose history says they do not exist, and unselected
            // ones. The first object left takes the paste and ends the search, even when several
            // are selected.
            if (!object || !object->history.exists || !object->selected)
                continue;
            if (auto* item = dynamic_cast<ovDrag*>(object.get()))
                item->PasteTargetList();
            else if (auto* list = dynamic_cast<AnswerListObject*>(object.get()))
                list->PasteTargetList();
            return;
        }
    }
}

std::string ObjectRelays::expandTextReference(const std::string& value)
{
    // The whole value has to be a bracketed name: "[Intro]" gives the ovString of the text named
    // Intro, while "[Intro] more" passes this test, matches no text and comes back unchanged. "[]"
    // has its bracket at 1 and returns here, so it cannot match a text without a name.
    const std::size_t close = value.find(']');
    if (!value.starts_with('[') || close == std::string::npos || close < 2)
        return value;
    for (auto& text : tables[KindIndex::text]) {
        if (text && text->history.exists && "[" + getTag(text->props, "textName") + "]" == value
            && getTag(text->props, "TextIsNote") != "1")
            return getTag(text->props, "ovString");
    }
    return value;
}
