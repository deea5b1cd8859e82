// The inspector's edits, memos and grids as the tool windows use them by name: brought into
// view and focused, read, selected in and pasted into.
#include "tinspector.h"

#include "codepage.h"
#include "inspectortab.h"
#include "pagecontrol.h"

#include <QLineEdit>
#include <QPlainTextEdit>

#include <algorithm>

namespace {

// The characters of the widget text that the first count bytes of text (8-bit) stand for.
int shownLength(std::string_view text, std::size_t count)
{
    // The prefix is converted and then measured, because in a multi-byte code page several bytes
    // can make one character. A count past the end gives the length of the whole text.
    return static_cast<int>(codepage::toQString(text.substr(0, std::min(count, text.size()))).size());
}

} // namespace

// An unknown name changes nothing. The order matters: first the tab that holds the control is made
// current, then the window is activated, and only then is focus set, as a control on a page that
// is not showing cannot take the keys.
void TInspector::focusControl(const std::string& name)
{
    QWidget* target = control(name);
    if (!target)
        return;
    // A tab that is hidden in Pages is left alone, so its control is not brought into view.
    for (InspectorTab* tab : tabs)
        if (tab->isAncestorOf(target) && Pages->isTabVisible(Pages->indexOf(tab)))
            Pages->setCurrentIndex(Pages->indexOf(tab));
    if (isVisible() && !isActiveWindow())
        activateWindow();
    if (target->isEnabled() && !target->hasFocus())
        target->setFocus(Qt::OtherFocusReason);
}

std::string TInspector::controlText(const std::string& name) const
{
    // A control that is neither a line edit nor a memo gives "", the same answer as an empty edit,
    // and so does an unknown name.
    const QWidget* target = control(name);
    if (const auto* edit = qobject_cast<const QLineEdit*>(target))
        return codepage::fromQString(edit->text());
    if (const auto* memo = qobject_cast<const QPlainTextEdit*>(target))
        return codepage::fromQString(memo->toPlainText());
    return {};
}

// start and length count bytes of what controlText returns, while the widgets count characters, so
// both ends are converted through shownLength. A negative start becomes 0 without shortening the
// length: start -3 with length 5 selects the first five bytes.
void TInspector::selectInControl(const std::string& name, int start, int length)
{
    const std::string text = controlText(name);
    const auto from = static_cast<std::size_t>(std::max(start, 0));
    const int first = shownLength(text, from);
    const int last = shownLength(text, from + static_cast<std::size_t>(std::max(length, 0)));
    QWidget* target = control(name);
    if (auto* edit = qobject_cast<QLineEdit*>(target)) {
        // QLineEdit wants a start and a length, hence the difference; the memo's cursor below
        // takes two positions instead.
        edit->setSelection(first, last - first);
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(target)) {
        QTextCursor cursor = memo->textCursor();
        // The first call sets the anchor and the second moves only the position, which makes the
        // selection. textCursor() returned a copy, so nothing shows until setTextCursor hands it
        // back.
        cursor.setPosition(first);
        cursor.setPosition(last, QTextCursor::KeepAnchor);
        memo->setTextCursor(cursor);
        memo->ensureCursorVisible();
    }
}

void TInspector::pasteIntoControl(const std::string& name)
{
    QWidget* target = control(name);
    if (auto* edit = qobject_cast<QLineEdit*>(target)) {
        const bool readOnly = edit->isReadOnly();
        // A read-only edit ignores paste(), so the flag is lifted for the call and then put back
        // as it was.
        edit->setReadOnly(false);
        edit->paste();
        edit->setReadOnly(readOnly);
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(target)) {
        const bool readOnly = memo->isReadOnly();
        memo->setReadOnly(false);
        memo->paste();
        memo->setReadOnly(readOnly);
    } else {
        return;
    }
    // Reached for edits and memos only, after the read-only flag is back, so that the inspector
    // takes over the pasted text.
    takeEditedValue(target);
}
