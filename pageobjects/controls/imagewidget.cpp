/*
 * Holds a picture and two drawing choices; each setter stores its value and schedules a repaint,
 * and paintEvent works out the placement afresh. The mouse handlers turn Qt's events into signals
 * with whole-pixel positions.
 */
#include "imagewidget.h"

#include <QMouseEvent>
#include <QPainter>

ImageWidget::ImageWidget(QWidget* parent)
    : QWidget(parent)
{
    // Without tracking, Qt reports moves only while a button is held.
    setMouseTracking(true);
}

void ImageWidget::setPicture(const QImage& picture)
{
    picture_ = picture;
    update();
}

void ImageWidget::setFit(Fit fit)
{
    fit_ = fit;
    update();
}

void ImageWidget::setTransparent(bool transparent)
{
    transparent_ = transparent;
    update();
}

void ImageWidget::paintEvent(QPaintEvent*)
{
    if (picture_.isNull())
        return;
    // TopLeft keeps this rectangle, so a picture larger than the control is cut off at its edges.
    QRect target(QPoint(0, 0), picture_.size());
    if (fit_ == Fit::Stretched)
        target = rect();
    else if (fit_ == Fit::Centred)
        target.moveCenter(rect().center());
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // White goes under the picture's rectangle only; the rest of the control stays unpainted.
    if (!transparent_)
        painter.fillRect(target, Qt::white);
    painter.drawImage(target, picture_);
}

void ImageWidget::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    emit mousePressed(event->button(), event->modifiers(), at.x(), at.y());
}

void ImageWidget::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    emit mouseMoved(event->buttons(), event->modifiers(), at.x(), at.y());
}

void ImageWidget::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    emit mouseReleased(event->button(), event->modifiers(), at.x(), at.y());
    // The pressed control receives the release even when the pointer has left it, so the position
    // is checked.
    if (event->button() == Qt::LeftButton && rect().contains(at))
        emit clicked();
}
