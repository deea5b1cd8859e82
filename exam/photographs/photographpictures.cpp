/*
 * Paints two pictures into fresh images with QPainter: the logo at fixed pixel positions, the
 * placeholder in fractions of the size asked for, so its outline stretches with it.
 */
#include "photographpictures.h"

#include <QPainter>
#include <QPainterPath>

QImage photographLogo()
{
    QImage logo(15, 14, QImage::Format_RGB32);
    // A new QImage's pixels are undefined, so it is filled before anything is painted.
    logo.fill(Qt::white);
    QPainter painter(&logo);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x1f, 0x4e, 0x8c));
    painter.drawEllipse(QRect(1, 2, 13, 12));
    const QPoint leftEar[] = {{2, 5}, {2, 0}, {6, 3}};
    const QPoint rightEar[] = {{12, 5}, {12, 0}, {8, 3}};
    painter.drawPolygon(leftEar, 3);
    painter.drawPolygon(rightEar, 3);
    painter.setBrush(Qt::white);
    painter.drawRect(QRect(3, 5, 3, 3));
    painter.drawRect(QRect(9, 5, 3, 3));
    painter.setBrush(QColor(0xf0, 0xa8, 0x30));
    painter.drawRect(QRect(7, 9, 1, 2));
    return logo;
}

QImage photographPlaceholder(QSize size)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(QColor(0xe8, 0xec, 0xf2));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xb4, 0xbe, 0xcc));
    const double w = size.width();
    const double h = size.height();
    painter.drawEllipse(QRectF(w * 0.36, h * 0.16, w * 0.28, h * 0.40));
    QPainterPath shoulders;
    // The outline starts and ends on the bottom edge; the curve peaks at about 0.745 of the
    // height, below the head, which ends at 0.56.
    shoulders.moveTo(w * 0.12, h);
    shoulders.cubicTo(w * 0.14, h * 0.66, w * 0.86, h * 0.66, w * 0.88, h);
    shoulders.closeSubpath();
    painter.drawPath(shoulders);
    return picture;
}
