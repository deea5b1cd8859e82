// The keys that reach the page window: the arrows nudge the selection and store it on release,
// Ctrl+Up/Down move the selected field in the tab order, Delete and Backspace delete, Enter moves
// the focus on. A text edited in place keeps every key to itself.
#include "tmdichild.h"

#include "editormainwindow.h"
#include "ovfield.h"
#include "ovtext.h"
#include "pageeditorhost.h"
#include "pagestate.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

constexpr int editedInPlace = 2;
constexpr int textSelected = 1;
constexpr int typingHelpMessage = 27;
constexpr int textAreasHelpTopic = 2;

bool isMemo(const QWidget* widget)
{
    return qobject_cast<const QPlainTextEdit*>(widget) || qobject_cast<const QTextEdit*>(widget);
}

} // namespace

void TMDIChild::keyPressEvent(QKeyEvent* event)
{
    shapeKeyDown(event);
}

void TMDIChild::keyReleaseEvent(QKeyEvent* event)
{
    shapeKeyUp(event);
}

void TMDIChild::shapeKeyDown(QKeyEvent* event)
{
    const int editing = textEditingState();
    if (editing >= editedInPlace)
        return event->ignore();
    const int key = event->key();
    const Qt::KeyboardModifiers keys = event->modifiers();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        if (isMemo(focusWidget()))
            return event->ignore();
        focusNextChild();
        return;
    }
    if (key == Qt::Key_Delete) {
        DeleteObjects();
        return;
    }
    if (state != pagestate::editing)
        return event->ignore();
    const bool ctrl = keys & Qt::ControlModifier;
    if (key == Qt::Key_Up && ctrl)
        return moveFieldInOrder(-1);
    if (key == Qt::Key_Down && ctrl)
        return moveFieldInOrder(+1);
    if (const std::string word = arrowWord(key); !word.empty())
        return arrowMoveBroadcast(word);
    if (keys & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier))
        return event->ignore();
    if (key == Qt::Key_Backspace) {
        DeleteObjects();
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

void TMDIChild::shapeKeyUp(QKeyEvent* event)
{
    const std::string word = arrowWord(event->key());
    if (word.empty() || textEditingState() >= editedInPlace)
        return event->ignore();
    arrowMoves.release(page(), *event, word);
}

void TMDIChild::arrowMoveBroadcast(const std::string& key)
{
    if (state != pagestate::editing)
        return;
    nudgeSelection(objectsIn(historyOrder), key);
    arrowMoves.nudged();
}

int TMDIChild::textEditingState() const
{
    for (const auto& object : tables[static_cast<std::size_t>(KindIndex::text)])
        if (const auto* text = dynamic_cast<const ovText*>(object.get()))
            if (const int editing = text->EditState(); editing > 0)
                return editing;
    return 0;
}

void TMDIChild::moveFieldInOrder(int direction)
{
    Table& fields = table(KindIndex::field);
    const auto size = static_cast<int>(fields.size());
    int first = 0;
    while (first < size && !(fields[static_cast<std::size_t>(first)] && fields[static_cast<std::size_t>(first)]->selected))
        ++first;
    if (first == size)
        return;
    // Gaps and other selected fields are passed over, up to the next unselected field.
    for (int other = first + direction; other >= 0 && other < size; other += direction) {
        auto& there = fields[static_cast<std::size_t>(other)];
        if (!there || there->selected)
            continue;
        auto& here = fields[static_cast<std::size_t>(first)];
        std::swap(here, there);
        for (int slot : {first, other}) {
            auto& field = fields[static_cast<std::size_t>(slot)];
            static_cast<ovField&>(*field).slotIndex = slot;
            field->BuildControls(state, -1, pageCanvas, "0");
        }
        // The tab order is no history step, but the page must be saved.
        undoHistory->markChangedOutsideHistory();
        return;
    }
}
