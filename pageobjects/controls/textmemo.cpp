/*
 * Wraps QTextEdit so that its owner sees only stored text and signals. Each text change, whether
 * typed, pasted or set by code, comes back through textChanged to keepToMaxLength(), which cuts
 * what is over the limit. The alignment is kept in a field because it must be applied again
 * whenever the text is replaced.
 */
#include "textmemo.h"

#include "storedtext.h"
#include "typedexcess.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextCursor>


TextMemo::TextMemo(QWidget* parent)
    : QTextEdit(parent)
{
    setAcceptRichText(false);
    setFrameShape(QFrame::NoFrame);
    setLineWrapMode(QTextEdit::WidgetWidth);
    connect(this, &QTextEdit::textChanged, this, &TextMemo::keepToMaxLength);
}

void TextMemo::setStoredText(const std::string& text)
{
    setPlainText(toShownText(text));
    applyAlignment();
    // Comes after applyAlignment(), whose format change would otherwise remain as an undo step and
    // mark the text as modified.
    document()->clearUndoRedoStacks();
    document()->setModified(false);
}

std::string TextMemo::storedText() const
{
    return toStoredText(toPlainText());
}

std::string TextMemo::storedSelection() const
{
    // selectedText() separates paragraphs with U+2029, where toPlainText() gives newlines.
    return toStoredText(textCursor().selectedText());
}

void TextMemo::setMaxLength(int length)
{
    maxLength_ = length;
    // A new limit applies at once to the text already there.
    keepToMaxLength();
}

void TextMemo::setTextAlignment(Qt::Alignment alignment)
{
    alignment_ = alignment;
    applyAlignment();
}

void TextMemo::applyAlignment()
{
    // New paragraphs take the format of the one they split from, so every paragraph keeps it.
    QTextCursor all(document());
    all.select(QTextCursor::Document);
    QTextBlockFormat format;
    format.setAlignment(alignment_);
    // Merging changes only the alignment and leaves the paragraphs' other format properties alone.
    all.mergeBlockFormat(format);
}

void TextMemo::setTextColour(const QColor& colour)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Text, colour);
    setPalette(colours);
}

void TextMemo::hideSelectionWithoutFocus()
{
    QPalette colours = palette();
    colours.setColor(QPalette::Inactive, QPalette::Highlight, Qt::transparent);
    // With no highlight behind it, selected text must take the normal text colour. That colour is
    // copied now, so call setTextColour() first.
    colours.setColor(QPalette::Inactive, QPalette::HighlightedText, colours.color(QPalette::Inactive, QPalette::Text));
    setPalette(colours);
}

void TextMemo::keepToMaxLength()
{
    if (trimming_ || maxLength_ <= 0)
        return;
    // characterCount() includes the final paragraph separator: "abc" counts 4, so a limit of 2
    // gives an excess of 1.
    const int excess = static_cast<int>(document()->characterCount()) - 1 - maxLength_;
    if (excess <= 0)
        return;
    // The cut itself emits textChanged and re-enters this method; the flag makes that inner call
    // return.
    trimming_ = true;
    cutTypedExcess(textCursor(), excess);
    trimming_ = false;
}

void TextMemo::mousePressEvent(QMouseEvent* event)
{
    // The base class goes first, so the text cursor has already moved when handlers run.
    QTextEdit::mousePressEvent(event);
    const QPoint at = event->position().toPoint();
    emit mousePressed(event->button(), event->modifiers(), at.x(), at.y());
}

void TextMemo::mouseReleaseEvent(QMouseEvent* event)
{
    QTextEdit::mouseReleaseEvent(event);
    const QPoint at = event->position().toPoint();
    emit mouseReleased(event->button(), event->modifiers(), at.x(), at.y());
}

void TextMemo::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Tab && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        // Accepting the event keeps the Tab press from travelling on to the parent widget.
        event->accept();
        return;
    }
    QTextEdit::keyPressEvent(event);
}

void TextMemo::keyReleaseEvent(QKeyEvent* event)
{
    QTextEdit::keyReleaseEvent(event);
    emit keyReleased(event->key(), event->modifiers());
}

void TextMemo::focusOutEvent(QFocusEvent* event)
{
    QTextEdit::focusOutEvent(event);
    emit focusLeft();
}

void TextMemo::contextMenuEvent(QContextMenuEvent* event)
{
    if (ownMenu_)
        QTextEdit::contextMenuEvent(event);
    else
        event->accept();
}
