/*
 * Draws a coloured rectangle with a centred caption and passes mouse presses, moves and releases
 * on as signals. The setters only store a value and ask for a repaint, and paintEvent reads all of
 * that state afresh, so they may be called in any order.
 */
#include "colourbutton.h"

#include "codepage.h"
#include "emptyvalue.h"

#include <QMouseEvent>
#include <QPainter>

ColourButton::ColourButton(QWidget* parent)
    : QWidget(parent)
{
    // Without tracking, moves would be reported only while a button is held down.
    setMouseTracking(true);
    // Goes through the setter so that the opaque-paint attribute matches the default face from the
    // start.
    setFaceColour(face_);
}

void ColourButton::setCaption(const QString& caption)
{
    caption_ = caption;
    update();
}

QString ColourButton::shownCaption() const
{
    QString shown;
    for (qsizetype i = 0; i < caption_.size(); ++i) {
        // The increment steps onto the character after the mark, which is then appended even if it
        // is "&": "A&&B" gives "A&B", "&Ab" gives "Ab", and a lone "&" at the end is dropped.
        if (caption_[i] == u'&' && ++i >= caption_.size())
            break;
        shown += caption_[i];
    }
    return shown;
}

void ColourButton::setFaceColour(const QColor& colour)
{
    face_ = colour;
    // An opaque face covers every pixel, so what lies below is not painted first: drag items
    // stacked on a page are drawn once, not once for each.
    setAttribute(Qt::WA_OpaquePaintEvent, face_.alpha() == 255);
    update();
}

void ColourButton::setCaptionColour(const QColor& colour)
{
    captionColour_ = colour;
    update();
}

void ColourButton::setFramed(bool framed)
{
    framed_ = framed;
    update();
}

void ColourButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), face_);
    if (framed_) {
        // A raised bevel: light top and left, dark bottom and right.
        const QRect edge = rect().adjusted(0, 0, -1, -1);
        painter.setPen(face_.lighter(150));
        painter.drawLine(edge.topLeft(), edge.topRight());
        painter.drawLine(edge.topLeft(), edge.bottomLeft());
        painter.setPen(face_.darker(200));
        painter.drawLine(edge.bottomLeft(), edge.bottomRight());
        painter.drawLine(edge.topRight(), edge.bottomRight());
    }
    painter.setPen(captionColour_);
    painter.setFont(font());
    // drawText would draw each "&" literally without the mnemonic flag, so the marks are taken out
    // beforehand.
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, shownCaption());
}

void ColourButton::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    emit mousePressed(event->button(), event->modifiers(), at.x(), at.y());
}

void ColourButton::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    emit mouseMoved(event->buttons(), event->modifiers(), at.x(), at.y());
}

void ColourButton::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    emit mouseReleased(event->button(), event->modifiers(), at.x(), at.y());
}

QString captionOf(const std::string& name, int codePage)
{
    // Doubling undoes what shownCaption takes away: "R&D" is stored as "R&&D" and drawn as "R&D".
    return codepage::toQString(name == emptyValue ? std::string() : name, codePage).replace("&", "&&");
}
