/*
 * Paints a flat button from two stored colours and lets Enter press it. The setters only store a
 * colour and schedule a repaint; paintEvent chooses between the two from the button's state at
 * that moment.
 */
#include "tzcolorbtn.h"

#include <QKeyEvent>
#include <QPainter>

TzColorBtn::TzColorBtn(QWidget* parent) : QAbstractButton(parent)
{
    // Has Qt repaint when the mouse enters or leaves, which the underMouse test in paintEvent
    // relies on.
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::StrongFocus);
}

void TzColorBtn::setColor(const QColor& color)
{
    face = color;
    update();
}

void TzColorBtn::setShadowColor(const QColor& color)
{
    shadow = color;
    update();
}

QSize TzColorBtn::sizeHint() const
{
    return {100, 25};
}

void TzColorBtn::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const bool lit = isDown() || (isEnabled() && underMouse());
    painter.fillRect(rect(), lit ? shadow : face);
    painter.setPen(palette().color(QPalette::Mid));
    // The outline reaches one pixel beyond the given width and height, hence the reduction.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.setFont(font());
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, text());
}

void TzColorBtn::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}
