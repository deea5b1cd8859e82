/*
 * Finds, shows and replaces text in the values of the open page windows. collectHits keeps one hit
 * for each value that matches, not for each occurrence; showNextHit then walks the hits with
 * currentHit and the occurrences inside one with charPos. Each step reads the value again from the
 * control where it is edited, so changes made between steps count. replaceShown works on the hit
 * shown last and moves charPos along with the changed length. replaceAll goes over the pages by
 * itself and uses none of this stepping state.
 */
#include "pagefind.h"

#include "codepage.h"
#include "colourtext.h"
#include "editablepage.h"
#include "editormainwindow.h"
#include "findrange.h"
#include "highlight.h"
#include "inspector.h"
#include "ovtext.h"
#include "replaceall.h"
#include "storedtext.h"
#include "tagtext.h"
#include "textsearch.h"
#include "textmemo.h"
#include "tinspector.h"
#include "toolhost.h"
#include "toolpages.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>
#include <utility>

namespace {

// The inspector controls an occurrence colours, in the order they lose the colour again.
constexpr const char* highlightedControls[] = {
    "textName", "PictureName", "ButtonName", "buttonResultsText", "FieldName", "FieldResultsText", "DragName",
    "DragResultsText", "MenuName", "MenuResultsText", "ResultsText", "DragTargetGrid", "FieldTargetGrid",
    "MenuTargetGrid"};

// Entries from here on have no row of their own in the inspector's grids: they never show.
constexpr int shownEntries = 100;

std::int32_t namedColour(const char* name)
{
    return colourFromText(name).value_or(0);
}

// Only the value is lowered, as the query's text comes lowered already. Positions found in the
// result are used on the original value, so both must have the same number of bytes.
std::string comparable(const std::string& value, const FindQuery& query)
{
    return query.matchCase ? value : codepage::lowerCase(value);
}

// Selects length bytes of the stored text from start (counted from 0) in the in-place editor.
void selectInEditor(TextMemo& editor, int start, int length)
{
    // Positions in the stored text are not positions in the editor, because the shown text can
    // have another length. The part before the occurrence and the occurrence itself are therefore
    // converted separately and their shown lengths counted: if 10 stored bytes show as 9
    // characters, the selection starts at 9.
    const std::string stored = editor.storedText();
    const auto from = std::min(static_cast<std::size_t>(start), stored.size());
    const int first = static_cast<int>(toShownText(std::string_view(stored).substr(0, from)).size());
    const int count =
        static_cast<int>(toShownText(std::string_view(stored).substr(from, static_cast<std::size_t>(length))).size());
    QTextCursor cursor = editor.textCursor();
    cursor.setPosition(first);
    // KeepAnchor leaves the anchor at the start, so moving the position spans the selection.
    cursor.setPosition(first + count, QTextCursor::KeepAnchor);
    editor.setTextCursor(cursor);
}

// Where the lines of an editor's selection stand on the screen, across the editor's width, so that
// what is around the occurrence stays in sight as well.
QRect selectedLinesOnScreen(const QTextEdit& editor)
{
    // A cursor's rectangle covers its position alone, so one copy goes to each end of the
    // selection. QRect's bottom is the last row inside it, hence the 1 added: top 10 and bottom 29
    // make a height of 20.
    QTextCursor start = editor.textCursor(), end = start;
    start.setPosition(start.selectionStart());
    end.setPosition(end.selectionEnd());
    const QRect lines(0, editor.cursorRect(start).top(), editor.viewport()->width(),
                      editor.cursorRect(end).bottom() + 1 - editor.cursorRect(start).top());
    return {editor.viewport()->mapToGlobal(lines.topLeft()), lines.size()};
}

QRect onScreen(const QWidget& control)
{
    return {control.mapToGlobal(QPoint(0, 0)), control.size()};
}

} // namespace

PageFind::PageFind(ToolHost& toolHost) : host(toolHost) {}

void PageFind::collectHits(const FindQuery& query)
{
    // Has to come before the list is cleared, since editedHit is an index into it.
    leaveShownEditor();
    hitList.clear();
    // With no current hit, the first showNextHit finds nothing to show, moves on to hit 0 and sets
    // charPos to 1 there.
    currentHit = -1;
    if (const std::optional<std::vector<ToolPage*>> pages = pagesInRange(host, query.extent))
        for (ToolPage* page : *pages)
            searchPage(*page, query);
}

void PageFind::searchPage(ToolPage& page, const FindQuery& query)
{
    if (!editablePage(host.pageWindows(), &page))
        return;
    visitSearchedValues(page, query.which, [&](const FoundValue& found, const std::string& value) {
        // Returning false ends the visit. Once the list is full, each further page stops at its
        // first value.
        if (static_cast<int>(hitList.size()) >= maxHits)
            return false;
        if (findTextPos(comparable(value, query), query.text, query.wholeWords) >= 1)
            hitList.push_back({&page, found});
        return true;
    });
}

// Null both before the first hit and after the last, so callers need a single check for either
// end.
const PageFind::Hit* PageFind::shownHit() const
{
    return currentHit >= 0 && currentHit < static_cast<int>(hitList.size()) ? &hitList[static_cast<std::size_t>(currentHit)]
                                                                            : nullptr;
}

// Tries the current hit for another occurrence before going on to the next hit. With two
// occurrences in hit 0 and one in hit 1, four calls show 0, 0 and 1 and then return false. Hits
// that cannot be shown any more fall through the same loop.
bool PageFind::showNextHit(const FindQuery& query)
{
    while (true) {
        clearHighlights();
        if (showOccurrence(query))
            return true;
        charPos = 1;
        ++currentHit;
        const Hit* hit = shownHit();
        if (!hit)
            return false;
        const PageWindows& pages = host.pageWindows();
        if (editablePage(pages, hit->page.get())) {
            // The new hit's page loses its old selection before the object is selected, and so
            // does the page just left; otherwise objects of earlier hits would stay selected
            // beside the new one.
            deselectPage(pages, hit->page.get());
            if (currentHit > 0 && hitList[static_cast<std::size_t>(currentHit - 1)].page != hit->page)
                deselectPage(pages, hitList[static_cast<std::size_t>(currentHit - 1)].page.get());
        }
    }
}

bool PageFind::showOccurrence(const FindQuery& query)
{
    const Hit* hit = shownHit();
    if (!hit || !editablePage(host.pageWindows(), hit->page.get()))
        return false;
    ToolPage& page = *hit->page;
    if (&page != activeToolPage(host.pageWindows())) {
        if (hit->value.row->property == FindProperty::textContent)
            focusMainWindow();
        bringToFront(page);
    }
    ovObject* object = nullptr;
    // A row without a kind is a value of the page itself, and object stays null for it.
    if (hit->value.row->kind) {
        object = selectHitObject(page, *hit);
        if (!object)
            return false;
    }
    const std::optional<std::string> value = valueShown(*hit, object);
    // charPos counts from 1 and the value may have been shortened since the last step; substr
    // throws when it starts beyond the end. An empty value ends here too.
    if (!value || static_cast<std::size_t>(charPos - 1) >= value->size())
        return false;
    const int at = findTextPos(comparable(value->substr(static_cast<std::size_t>(charPos - 1)), query), query.text,
                               query.wholeWords);
    if (at < 1)
        return false;
    const int length = static_cast<int>(query.text.size());
    // at counts from 1 within the rest of the value, so two is taken off to get a start counted
    // from 0. For "cat" in "a cat, a cat" with charPos 1, at is 3, the start is 2 and charPos
    // becomes 6, right behind the word; the next step finds at 5 and starts at 9.
    selectOccurrence(*hit, object, charPos + at - 2, length);
    // Kept apart from currentHit, which moves on, so that leaveShownEditor still finds the text
    // whose editor was opened.
    if (hit->value.row->property == FindProperty::textContent)
        editedHit = currentHit;
    charPos += at + length - 1;
    return true;
}

// Reads the row's kind without a check, so it may be called only for a hit whose row has one.
ovObject* PageFind::selectHitObject(ToolPage& page, const Hit& hit)
{
    ovObject* object = existingObjectShowing(page, hit.value.object);
    if (!object)
        return nullptr;
    if (*hit.value.row->kind == KindIndex::text) {
        // A text of a feedback box shows with its box.
        const std::string box = getTag(object->props, "feedback");
        // "0" stands for a text that belongs to no feedback box.
        if (box != "0")
            page.feedbackBoxes().selectById(box, true);
    }
    if (!object->selected) {
        highlightControl(object->frame, object->parentControl, true);
        object->SetSelected(true);
    }
    // The inspector's edits of names and results texts go to the current object alone.
    page.selection().setCurrentObject(object);
    return object;
}

std::optional<std::string> PageFind::valueShown(const Hit& hit, ovObject* object)
{
    TInspector& shown = host.objectInspector();
    const SearchedValue& row = *hit.value.row;
    switch (row.property) {
    case FindProperty::textContent: {
        auto* text = dynamic_cast<ovText*>(object);
        focusMainWindow();
        if (text && !text->editMemo)
            text->StartInPlaceEdit();
        // An editor that did not open makes the hit count as having no occurrence, and the search
        // goes on.
        if (!text || !text->editMemo)
            return std::nullopt;
        if (!text->editMemo->hasFocus())
            text->editMemo->setFocus();
        // Taken from the editor, as selectInEditor does, so the position found fits the text it
        // selects in.
        return text->editMemo->storedText();
    }
    case FindProperty::listEntry: {
        shown.focusControl(row.tag);
        // Entries count from 0: 99 is the last that can be shown, and 100 is passed over.
        if (hit.value.entry >= shownEntries)
            return std::nullopt;
        inspector().showTargetRow(object->kind().inspectorLetter, hit.value.entry);
        const std::span<const std::string> entries = listEntries(*object);
        // An entry that has gone from a shortened list reads as empty, which showOccurrence takes
        // for no occurrence.
        return static_cast<std::size_t>(hit.value.entry) < entries.size() ? entries[static_cast<std::size_t>(hit.value.entry)]
                                                                          : std::string();
    }
    case FindProperty::name:
    case FindProperty::resultsText:
        shown.focusControl(row.tag);
        return shown.controlText(row.tag);
    }
    return std::nullopt;
}

void PageFind::selectOccurrence(const Hit& hit, ovObject* object, int start, int length)
{
    const SearchedValue& row = *hit.value.row;
    const std::int32_t yellow = namedColour("clYellow");
    // Any other value is shown in the inspector's control, which has the focus.
    const QWidget* focused = QApplication::focusWidget();
    shown = focused ? std::optional(onScreen(*focused)) : std::nullopt;
    switch (row.property) {
    case FindProperty::textContent:
        // valueShown has already made sure that the object is a text with an open editor; the
        // casts here rely on that.
        selectInEditor(*static_cast<ovText*>(object)->editMemo, start, length);
        shown = selectedLinesOnScreen(*static_cast<ovText*>(object)->editMemo);
        break;
    case FindProperty::listEntry:
        // For a list entry the grid is coloured as a whole and no characters are selected.
        inspector().setControlColour(row.tag, yellow);
        break;
    case FindProperty::name:
    case FindProperty::resultsText:
        host.objectInspector().selectInControl(row.tag, start, length);
        inspector().setControlColour(row.tag, yellow);
        break;
    }
}

bool PageFind::replaceable()
{
    const Hit* hit = shownHit();
    return hit && editablePage(host.pageWindows(), hit->page.get());
}

void PageFind::replaceShown(const FindQuery& query, const std::string& replacement)
{
    const Hit* hit = shownHit();
    if (!hit || !hit->page)
        return;
    ToolPage& page = *hit->page;
    const SearchedValue& row = *hit->value.row;
    ovObject* object = row.kind ? existingObjectShowing(page, hit->value.object) : nullptr;
    if (row.kind && !object)
        return;
    switch (row.property) {
    case FindProperty::textContent: {
        auto* text = dynamic_cast<ovText*>(object);
        if (!text || !text->editMemo)
            return;
        // Pastes over the editor's selection, so the occurrence must still be selected from the
        // last step.
        text->editMemo->paste();
        break;
    }
    case FindProperty::name:
    case FindProperty::resultsText:
        host.objectInspector().pasteIntoControl(row.tag);
        break;
    case FindProperty::listEntry: {
        const std::span<const std::string> entries = listEntries(*object);
        const auto entry = static_cast<std::size_t>(hit->value.entry);
        if (entry >= entries.size())
            return;
        const std::string old = entries[entry];
        const int at = findTextPos(comparable(old, query), query.text, query.wholeWords);
        if (at < 1)
            return;
        const std::string changed = old.substr(0, static_cast<std::size_t>(at - 1)) + replacement
                                    + old.substr(static_cast<std::size_t>(at - 1) + query.text.size());
        const int index = hit->value.entry;
        // Fields and menus have an edit of their own; every other kind with list entries goes the
        // way of drag targets.
        if (*row.kind == KindIndex::field)
            page.relays().broadcastFieldTargetEdit(index, 0, changed);
        else if (*row.kind == KindIndex::menu)
            page.relays().broadcastMenuTargetEdit(index, 0, changed);
        else
            page.relays().broadcastDragTargetEdit(index, 0, changed, changed);
        // The inspector's grid is brought in line with the edit; entry 0 stands in its row 1.
        inspector().setAnswersGridCell(object->kind().inspectorLetter, index + 1, 0, changed);
        break;
    }
    }
    // Reached only when an edit was handed on; the early returns above leave charPos as it was.
    // showOccurrence has set charPos behind the found text: with "cat" found at 3 it is 6, and
    // after putting in "horse" it becomes 8.
    page.broadcastHistoryNumber();
    // The value grew or shrank by the difference: the next occurrence is sought behind the
    // replacement, neither inside it nor beyond an occurrence that follows closely.
    charPos = std::max(1, charPos + static_cast<int>(replacement.size()) - static_cast<int>(query.text.size()));
}

std::optional<int> PageFind::replaceAll(const FindQuery& query, const std::string& replacement)
{
    // Refused before any page is looked up, so nothing has changed yet. No value means refused,
    // while 0 means that the range held no occurrence.
    if (!acceptsAuthorText(replacement))
        return std::nullopt;
    const std::optional<std::vector<ToolPage*>> pages = pagesInRange(host, query.extent);
    if (!pages)
        return std::nullopt;
    int count = 0;
    for (ToolPage* page : *pages)
        count += replaceAllInPage(host.pageWindows(), page, query, replacement);
    return count;
}

void PageFind::clearHighlights()
{
    if (!inspectorInstalled())
        return;
    const std::int32_t window = namedColour("clWindow");
    // Which control was coloured last is not kept, so all of them are set back.
    for (const char* name : highlightedControls)
        inspector().setControlColour(name, window);
}

void PageFind::leaveShownEditor()
{
    if (editedHit < 0 || editedHit >= static_cast<int>(hitList.size()))
        return;
    // The index is reset as it is read, so a second call does nothing.
    const Hit& hit = hitList[static_cast<std::size_t>(std::exchange(editedHit, -1))];
    if (!hit.page)
        return;
    const auto* text = dynamic_cast<ovText*>(existingObjectShowing(*hit.page, hit.value.object));
    // If the editor is closed already, the page's present selection is left alone.
    if (text && text->editMemo)
        deselectPage(host.pageWindows(), hit.page.get());
}

void PageFind::bringToFront(ToolPage& page)
{
    auto* frame = qobject_cast<QMdiSubWindow*>(page.windowWidget().parentWidget());
    // Does nothing for a page window that does not stand in an MDI subwindow.
    if (frame && frame->mdiArea())
        frame->mdiArea()->setActiveSubWindow(frame);
}

void PageFind::focusMainWindow()
{
    QWidget& mainWindow = host.mainWindow();
    // Qt gives keyboard focus within the active window, so a text's editor can take it only once
    // the main window is active.
    if (mainWindow.isVisible() && !mainWindow.isActiveWindow())
        mainWindow.activateWindow();
}
