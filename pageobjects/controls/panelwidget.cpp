/*
 * Shows a coloured, optionally bordered area and passes its mouse events on as signals. The colour
 * has no field of its own: setColour writes it to the palette's Window role and colour() reads it
 * back from there. The border is kept as its own enum, which setBorder also translates into a
 * QFrame style.
 */
#include "panelwidget.h"

#include <QMouseEvent>

PanelWidget::PanelWidget(QWidget* parent)
    : QFrame(parent)
{
    // Lets mouseMoved report the pointer with no button held.
    setMouseTracking(true);
    // Qt does not fill a child widget's background by default, so the Window colour would not show
    // without this.
    setAutoFillBackground(true);
    setBorder(Border::None);
}

void PanelWidget::setColour(const QColor& colour)
{
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colour);
    setPalette(colours);
}

QColor PanelWidget::colour() const
{
    return palette().color(QPalette::Window);
}

void PanelWidget::setBorder(Border border)
{
    border_ = border;
    switch (border) {
    case Border::Raised: setFrameStyle(QFrame::Panel | QFrame::Raised); break;
    case Border::Lowered: setFrameStyle(QFrame::Panel | QFrame::Sunken); break;
    case Border::Single: setFrameStyle(QFrame::Box | QFrame::Plain); break;
    case Border::None: setFrameStyle(QFrame::NoFrame); break;
    }
    // Has no visible effect for None, which draws no frame.
    setLineWidth(1);
}

void PanelWidget::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    emit mousePressed(event->button(), event->modifiers(), at.x(), at.y());
}

void PanelWidget::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    emit mouseMoved(event->buttons(), event->modifiers(), at.x(), at.y());
}

void PanelWidget::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    emit mouseReleased(event->button(), event->modifiers(), at.x(), at.y());
}
