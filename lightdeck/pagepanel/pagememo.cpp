/*
 * Holds a text in a plain-text document and converts it between its stored and shown forms on the
 * way in and out. Changes to the document run through keepToMaxLength, which cuts what exceeds the
 * larger of maxLength and shownLength; trimming keeps it from reacting to changes made by the memo
 * itself.
 */
#include "pagememo.h"

#include "storedtext.h"
#include "typedexcess.h"

#include <QPalette>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

PageMemo::PageMemo(QWidget* parent, int maxLength) : QPlainTextEdit(parent), maxLength(maxLength)
{
    setFrameShape(QFrame::NoFrame);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QPalette colours = palette();
    colours.setColor(QPalette::Inactive, QPalette::Highlight, colours.color(QPalette::Active, QPalette::Highlight));
    colours.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     colours.color(QPalette::Active, QPalette::HighlightedText));
    setPalette(colours);
    connect(this, &QPlainTextEdit::textChanged, this, &PageMemo::keepToMaxLength);
}

void PageMemo::setStoredText(const std::string& text)
{
    // A longer stored text is shown whole; only typing and pasting are held to the length.
    trimming = true;
    setPlainText(toShownText(text));
    trimming = false;
    // Must follow setPlainText, as it measures the document just filled.
    shownLength = length();
    document()->setModified(false);
}

std::string PageMemo::storedText() const
{
    return toStoredText(toPlainText());
}

std::string PageMemo::heldText(std::string_view stored)
{
    // Printable characters and whole CR LF line ends come back as they are, which spares most
    // texts a document.
    bool asItIs = true;
    for (std::size_t i = 0; i < stored.size() && asItIs; ++i) {
        const char c = stored[i];
        // A whole CR LF is skipped as a pair; a lone CR or LF fails the test below and sends the
        // text through the document.
        if (c == '\r' && i + 1 < stored.size() && stored[i + 1] == '\n')
            ++i;
        else
            asItIs = (c >= ' ' && c <= '~') || c == '\t';
    }
    if (asItIs)
        return std::string(stored);
    QTextDocument document;
    document.setPlainText(toShownText(stored));
    return toStoredText(document.toPlainText());
}

int PageMemo::length() const
{
    // An empty document already counts one character, its closing paragraph mark. A line end
    // counts as one here, though it is stored as two.
    return document()->characterCount() - 1;
}

void PageMemo::keepToMaxLength()
{
    if (trimming)
        return;
    // With maxLength 4000 and a stored text of 4200, typing 5 more gives an excess of 5.
    const int excess = length() - std::max(maxLength, shownLength);
    if (excess > 0) {
        trimming = true;
        cutTypedExcess(textCursor(), excess);
        trimming = false;
    }
    // The allowance shrinks with the text: cut from 4200 to 4100, it cannot grow past 4100 again,
    // and below 4000 maxLength alone decides.
    shownLength = std::min(shownLength, length());
}

void PageMemo::keyReleaseEvent(QKeyEvent* event)
{
    // The base class goes first, so that listeners find the memo with the key already handled.
    QPlainTextEdit::keyReleaseEvent(event);
    emit keyReleased();
}

void PageMemo::mouseReleaseEvent(QMouseEvent* event)
{
    QPlainTextEdit::mouseReleaseEvent(event);
    emit mouseReleased();
}

void PageMemo::focusOutEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusOutEvent(event);
    emit focusLeft();
}

QRect PageMemo::selectedLinesOnScreen() const
{
    QTextCursor start = textCursor(), end = start;
    start.setPosition(start.selectionStart());
    end.setPosition(end.selectionEnd());
    const QRect lines(0, cursorRect(start).top(), viewport()->width(), cursorRect(end).bottom() + 1 - cursorRect(start).top());
    return {viewport()->mapToGlobal(lines.topLeft()), lines.size()};
}
