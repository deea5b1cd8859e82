/*
 * Brings unfinished typing below a root widget to the code that stores it, by the same signals and
 * events as leaving the edit. takeIn first commits and closes the editor on each view's current
 * cell, then sends the focused text box a focus-out event. A box inside an item view is left out
 * of that second step. The modified flag tells typing from text set by code, and is cleared
 * afterwards so that the same typing is not taken in twice.
 */
#include "openedits.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace openedits {

namespace {

// The editor open on the view's current cell (the editor's grids keep no widgets in their cells,
// so a widget there is an editor the view opened).
void takeInCellEditor(QAbstractItemView& view)
{
    const QModelIndex cell = view.currentIndex();
    QWidget* editor = cell.isValid() ? view.indexWidget(cell) : nullptr;
    if (!editor)
        return;
    QAbstractItemDelegate* delegate = view.itemDelegateForIndex(cell);
    // The commit must come first: it copies the editor's text into the model, and closing then
    // discards the editor.
    emit delegate->commitData(editor);
    emit delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
}

QLineEdit* lineOf(QWidget* box)
{
    // A list that is not editable has no line edit, so it counts as holding no typing.
    if (auto* list = qobject_cast<QComboBox*>(box))
        return list->lineEdit();
    return qobject_cast<QLineEdit*>(box);
}

// Setting a text box's text clears its modified flag; typing sets it.
bool holdsTyping(QWidget* box)
{
    if (QLineEdit* line = lineOf(box))
        return !line->isReadOnly() && line->isModified();
    if (auto* text = qobject_cast<QTextEdit*>(box))
        return !text->isReadOnly() && text->document()->isModified();
    if (auto* text = qobject_cast<QPlainTextEdit*>(box))
        return !text->isReadOnly() && text->document()->isModified();
    return false;
}

void forgetTyping(QWidget* box)
{
    if (QLineEdit* line = lineOf(box))
        line->setModified(false);
    else if (auto* text = qobject_cast<QTextEdit*>(box))
        text->document()->setModified(false);
    else if (auto* text = qobject_cast<QPlainTextEdit*>(box))
        text->document()->setModified(false);
}

bool withinItemView(const QWidget* widget, const QWidget& root)
{
    // The walk stops before root, so root being a view itself does not count.
    for (; widget && widget != &root; widget = widget->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(widget))
            return true;
    return false;
}

void takeInTyping(QWidget& root)
{
    // Qt remembers this box even while the window is inactive.
    QWidget* box = root.focusWidget();
    if (!box || (box != &root && !root.isAncestorOf(box)) || withinItemView(box, root) || !holdsTyping(box))
        return;
    QFocusEvent left(QEvent::FocusOut, Qt::OtherFocusReason);
    QCoreApplication::sendEvent(box, &left);
    forgetTyping(box);
    // The focus-out was only sent and focus never moved, so a box that still has the keyboard
    // needs a matching focus-in.
    if (box->hasFocus()) {
        QFocusEvent entered(QEvent::FocusIn, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(box, &entered);
    }
}

} // namespace

void takeIn(QWidget& root)
{
    for (QAbstractItemView* view : root.findChildren<QAbstractItemView*>())
        takeInCellEditor(*view);
    takeInTyping(root);
}

} // namespace openedits
