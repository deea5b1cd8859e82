#include "shapewidget.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

Qt::PenStyle qtPenStyle(ShapeWidget::PenStyle style)
{
    switch (style) {
    case ShapeWidget::PenStyle::Dot: return Qt::DotLine;
    case ShapeWidget::PenStyle::Dash: return Qt::DashLine;
    case ShapeWidget::PenStyle::DashDot: return Qt::DashDotLine;
    case ShapeWidget::PenStyle::DashDotDot: return Qt::DashDotDotLine;
    case ShapeWidget::PenStyle::Clear: return Qt::NoPen;
    case ShapeWidget::PenStyle::Solid: break;
    }
    return Qt::SolidLine;
}

// Hatches are drawn on a transparent background, so what lies below shows between the lines.
Qt::BrushStyle qtBrushStyle(ShapeWidget::BrushStyle style)
{
    switch (style) {
    case ShapeWidget::BrushStyle::Clear: return Qt::NoBrush;
    case ShapeWidget::BrushStyle::BDiagonal: return Qt::BDiagPattern;
    case ShapeWidget::BrushStyle::FDiagonal: return Qt::FDiagPattern;
    case ShapeWidget::BrushStyle::Cross: return Qt::CrossPattern;
    case ShapeWidget::BrushStyle::DiagCross: return Qt::DiagCrossPattern;
    case ShapeWidget::BrushStyle::Horizontal: return Qt::HorPattern;
    case ShapeWidget::BrushStyle::Vertical: return Qt::VerPattern;
    case ShapeWidget::BrushStyle::Solid: break;
    }
    return Qt::SolidPattern;
}

} // namespace

ShapeWidget::ShapeWidget(QWidget* parent)
    : QWidget(parent)
{
    setMouseTracking(true);
    changed();
}

void ShapeWidget::setShape(Shape shape)
{
    changeTo(shape_, shape);
}

void ShapeWidget::setPenWidth(int width)
{
    changeTo(penWidth_, std::max(width, 0));
}

void ShapeWidget::setPenColour(const QColor& colour)
{
    changeTo(penColour_, colour);
}

void ShapeWidget::setPenStyle(PenStyle style)
{
    changeTo(penStyle_, style);
}

void ShapeWidget::setBrushColour(const QColor& colour)
{
    changeTo(brushColour_, colour);
}

void ShapeWidget::setBrushStyle(BrushStyle style)
{
    changeTo(brushStyle_, style);
}

void ShapeWidget::changed()
{
    // A rectangle filled and outlined in opaque colours covers every pixel, so what lies below
    // is not painted first: shapes stacked on a page are drawn once, not once for each.
    const bool solidOutline = penStyle_ == PenStyle::Clear || (penStyle_ == PenStyle::Solid && penColour_.alpha() == 255);
    const bool opaque = shape_ == Shape::Rectangle && brushStyle_ == BrushStyle::Solid && brushColour_.alpha() == 255 &&
                        solidOutline;
    if (testAttribute(Qt::WA_OpaquePaintEvent) != opaque)
        setAttribute(Qt::WA_OpaquePaintEvent, opaque);
    update();
}

void ShapeWidget::paintEvent(QPaintEvent*)
{
    // Neither outline nor fill: the frame of every object not selected, hundreds on a page.
    if (penStyle_ == PenStyle::Clear && brushStyle_ == BrushStyle::Clear)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, shape_ != Shape::Rectangle);

    // The outline lies inside the bounds, as wide as the pen (a pen of width 0 draws one pixel).
    const int lineWidth = std::max(penWidth_, 1);
    const bool outlined = penStyle_ != PenStyle::Clear;
    QPen pen(penColour_, lineWidth, qtPenStyle(penStyle_));
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(outlined ? pen : QPen(Qt::NoPen));
    painter.setBrush(QBrush(brushColour_, qtBrushStyle(brushStyle_)));

    const qreal inset = outlined ? lineWidth / 2.0 : 0.0;
    const QRectF box = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    switch (shape_) {
    case Shape::Rectangle:
        painter.drawRect(box);
        break;
    case Shape::RoundRect: {
        const qreal radius = std::min(box.width(), box.height()) / 4;
        painter.drawRoundedRect(box, radius, radius);
        break;
    }
    case Shape::Ellipse:
        painter.drawEllipse(box);
        break;
    }
}

void ShapeWidget::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    emit mousePressed(event->button(), event->modifiers(), at.x(), at.y());
}

void ShapeWidget::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    emit mouseMoved(event->buttons(), event->modifiers(), at.x(), at.y());
}

void ShapeWidget::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    emit mouseReleased(event->button(), event->modifiers(), at.x(), at.y());
}
