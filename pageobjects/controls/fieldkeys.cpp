/*
 * Filters the events of an answer box so that text enters it only by typing, one checked character
 * at a time. The event filter swallows what it refuses by returning true; key presses go through
 * passes, which hands characters to takes, where the marking rules for the field's edit type
 * decide. Accepted characters and Backspace are reported through answerChanged, which runs before
 * the box itself has handled the key, so its text is still the old one then.
 */
#include "fieldkeys.h"

#include "codepage.h"
#include "fieldentry.h"

#include <QAbstractScrollArea>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>

namespace {

bool isNavigationKey(int key)
{
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: return true;
    default: return false;
    }
}

bool bringsInText(const QKeyEvent& key)
{
    return key.matches(QKeySequence::Paste) || key.matches(QKeySequence::Cut) || key.matches(QKeySequence::Undo) ||
           key.matches(QKeySequence::Redo);
}

} // namespace

// Being a child of the box, the filter is deleted with it.
FieldKeys::FieldKeys(QWidget* box, int codePage, Field field)
    : QObject(box)
    , box(box)
    , codePage(codePage)
    , field(std::move(field))
{
    box->installEventFilter(this);
    // The standard context menu offers paste, cut and undo, which would bypass the key checks.
    box->setContextMenuPolicy(Qt::NoContextMenu);
    box->setAcceptDrops(false);
    // A multi-line box takes its mouse and drop events on its viewport.
    if (auto* scrolled = qobject_cast<QAbstractScrollArea*>(box)) {
        scrolled->viewport()->installEventFilter(this);
        scrolled->viewport()->setAcceptDrops(false);
    }
}

bool FieldKeys::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        // On X11 a middle click pastes the selection.
        return static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton;
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        event->ignore();
        return true;
    case QEvent::KeyPress: return !passes(*static_cast<QKeyEvent*>(event));
    default: return false;
    }
}

bool FieldKeys::passes(const QKeyEvent& key)
{
    if (bringsInText(key) || key.key() == Qt::Key_Delete)
        return false;
    if (key.key() == Qt::Key_Backspace) {
        field.answerChanged();
        return true;
    }
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return key.matches(QKeySequence::Copy) || key.matches(QKeySequence::SelectAll) || isNavigationKey(key.key());
    // Must come before the control-character test below, which would let "\r" through unchecked.
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter)
        return takes('\r');
    // Keys without printable text, such as Tab or the arrows, go to the box without being reported
    // as a change.
    if (key.text().isEmpty() || key.text().at(0) < QChar(' '))
        return true;
    const std::string typed = codepage::fromQString(key.text().left(1), codePage);
    // A character that converts to nothing in the code page is refused.
    return !typed.empty() && takes(typed[0]);
}

bool FieldKeys::takes(char typed)
{
    bool taken = false;
    if (auto* edit = qobject_cast<QLineEdit*>(box)) {
        // Typing replaces a selection, so the character lands at its start: with "34" selected in
        // "12345" that is 2, wherever the cursor stands.
        const int start = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
        taken = marking::fieldTakesCharacter(field.editType(), typed, codepage::fromQString(edit->text(), codePage),
                                             start, true);
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(box)) {
        const QString text = memo->toPlainText();
        // A full memo still takes a character when there is a selection for it to replace.
        const bool full = text.size() >= memoMaxLength && !memo->textCursor().hasSelection();
        taken = !full && marking::fieldTakesCharacter(field.editType(), typed, codepage::fromQString(text, codePage),
                                                      0, false);
    }
    if (taken)
        field.answerChanged();
    return taken;
}
