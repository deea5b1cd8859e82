/*
 * Shows stored text as plain text and turns mouse events into signals. Text passes through the
 * storedtext.h conversions in both directions, so callers handle only the stored form.
 */
#include "textlabel.h"

#include "storedtext.h"

#include <QMouseEvent>
#include <QPointer>

TextLabel::TextLabel(QWidget* parent)
    : QLabel(parent)
{
    // Without this, QLabel guesses the format and could render text that looks like markup.
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAutoFillBackground(false);
}

void TextLabel::setStoredText(const std::string& text)
{
    setText(toShownText(text));
}

std::string TextLabel::storedText() const
{
    return toStoredText(text());
}

void TextLabel::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    emit mousePressed(event->button(), event->modifiers(), at.x(), at.y());
}

void TextLabel::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    emit mouseMoved(event->buttons(), event->modifiers(), at.x(), at.y());
}

void TextLabel::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    // Worked out before the signal goes out, because rect() can't be read once a handler has freed
    // the label.
    const bool click = event->button() == Qt::LeftButton && rect().contains(at);
    // A release handler may free the label.
    const QPointer<TextLabel> self(this);
    emit mouseReleased(event->button(), event->modifiers(), at.x(), at.y());
    if (self && click)
        emit clicked();
}
