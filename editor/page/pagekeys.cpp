/*
 * Sorts the key events of a page window into commands on the selection, the focus or the tab
 * order, and ignores the rest so that Qt can pass them on. The order of the tests in shapeKeyDown
 * decides which command wins, starting with a text edited in place, which makes it give up every
 * key. Arrow presses nudge the selection and are noted in arrowMoves, which the key's release then
 * closes.
 */
#include "pagekeys.h"

#include "editormainwindow.h"
#include "objecttables.h"
#include "ovfield.h"
#include "ovtext.h"
#include "pageeditorhost.h"
#include "pagestate.h"
#include "pageselection.h"
#include "toolpage.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

// Editing states are compared by size: from this value up, the text itself owns the keys.
constexpr int editedInPlace = 2;
constexpr int textSelected = 1;
constexpr int typingHelpMessage = 27;
constexpr int textAreasHelpTopic = 2;

bool isMemo(const QWidget* widget)
{
    // Both multi-line editors count, because Enter means a new line in them and must not move the
    // focus.
    return qobject_cast<const QPlainTextEdit*>(widget) || qobject_cast<const QTextEdit*>(widget);
}

} // namespace

PageKeys::PageKeys(ToolPage& page, ObjectTables& tables, PageEditorHost& host, PageSelection& selection,
                   WindowCalls calls)
    : page(page), tables(tables), host(host), selection(selection), calls(std::move(calls))
{
}

void PageKeys::shapeKeyDown(QKeyEvent* event)
{
    const int editing = textEditingState();
    if (editing >= editedInPlace)
        return event->ignore();
    const int key = event->key();
    const Qt::KeyboardModifiers keys = event->modifiers();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (isMemo(page.windowWidget().focusWidget()))
            return event->ignore();
        calls.focusNext();
        return;
    }
    // Delete is tested before the page state, so it is handed to the selection in every state.
    // Backspace comes after the state and modifier tests and works only while editing, without
    // Ctrl, Alt or Shift.
    if (key == Qt::Key_Delete) {
        selection.DeleteObjects();
        return;
    }
    if (page.pageState() != pagestate::editing)
        return event->ignore();
    const bool ctrl = keys & Qt::ControlModifier;
    // Ctrl with Up or Down must be tested before the plain arrows, which would otherwise nudge the
    // selection.
    if (key == Qt::Key_Up && ctrl)
        return moveFieldInOrder(-1);
    if (key == Qt::Key_Down && ctrl)
        return moveFieldInOrder(+1);
    // This stands before the modifier test, so an arrow held with Shift or Alt still nudges.
    if (const std::string word = arrowWord(key); !word.empty())
        return arrowMoveBroadcast(word);
    if (keys & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier))
        return event->ignore();
    if (key == Qt::Key_Backspace) {
        selection.DeleteObjects();
        return;
    }
    // Typing while a text is selected but not opened: the author is told how to edit it.
    if (editing == textSelected && !event->text().isEmpty() && event->text().front().isPrint()) {
        host.setMessageHelpTopic(textAreasHelpTopic);
        host.showMessageBox(languageText(typingHelpMessage), 0, 1);
        return;
    }
    event->ignore();
}

void PageKeys::shapeKeyUp(QKeyEvent* event)
{
    const std::string word = arrowWord(event->key());
    // A release is left alone under the same condition as the press, so a text edited in place
    // keeps both.
    if (word.empty() || textEditingState() >= editedInPlace)
        return event->ignore();
    arrowMoves.release(page, *event, word);
}

void PageKeys::arrowMoveBroadcast(const std::string& key)
{
    if (page.pageState() != pagestate::editing)
        return;
    selection.nudge(key);
    arrowMoves.nudged();
}

int PageKeys::textEditingState() const
{
    for (const auto& object : tables[KindIndex::text])
        if (const auto* text = dynamic_cast<const ovText*>(object.get()))
            if (const int editing = text->EditState(); editing > 0)
                return editing;
    return 0;
}

void PageKeys::moveFieldInOrder(int direction)
{
    ObjectTable& fields = tables[KindIndex::field];
    const auto size = static_cast<int>(fields.size());
    int first = 0;
    // Empty slots are possible in the table, so the pointer is tested before selected is read.
    while (first < size && !(fields[static_cast<std::size_t>(first)] && fields[static_cast<std::size_t>(first)]->selected))
        ++first;
    if (first == size)
        return;
    // Gaps, deleted fields (kept for undo) and other selected fields are passed over, up to the
    // next unselected field.
    for (int other = first + direction; other >= 0 && other < size; other += direction) {
        auto& there = fields[static_cast<std::size_t>(other)];
        // With A selected in slot 0, slot 1 empty and B in slot 2, direction +1 passes slot 1 and
        // exchanges slots 0 and 2. If no slot qualifies, the loop runs out and nothing changes.
        if (!there || !there->history.exists || there->selected)
            continue;
        auto& here = fields[static_cast<std::size_t>(first)];
        std::swap(here, there);
        // here and there name slots, not fields, so each now refers to the other's field. Both
        // fields must learn their new slot and rebuild their controls to match it.
        for (int slot : {first, other}) {
            auto& field = fields[static_cast<std::size_t>(slot)];
            static_cast<ovField&>(*field).slotIndex = slot;
            field->BuildControls(page.pageState(), -1, page.pageArea(), "0");
        }
        // The page saves its fields in the tab order; the order is no history step.
        calls.exchangeInSavedOrder(here->model, there->model);
        return;
    }
}
