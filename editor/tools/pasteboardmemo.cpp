/*
 * Gives pressed first claim on a press and tells released of a release after QPlainTextEdit;
 * either callback may stay unset.
 */
#include "pasteboardmemo.h"

#include <QMouseEvent>

PasteboardMemo::PasteboardMemo(QWidget* parent) : QPlainTextEdit(parent)
{
}

void PasteboardMemo::mousePressEvent(QMouseEvent* event)
{
    if (pressed && pressed(*event)) {
        event->accept();
        return;
    }
    QPlainTextEdit::mousePressEvent(event);
}

void PasteboardMemo::mouseReleaseEvent(QMouseEvent* event)
{
    QPlainTextEdit::mouseReleaseEvent(event);
    if (released)
        released(*event);
}
