/*
 * Stamps a copy of the frame, which itself stays as it was: first the logo by a bitwise AND, then
 * the time as ordinary painting.
 */
#include "photostamp.h"

#include <QFontMetrics>
#include <QPainter>

QRect logoPlace(int width)
{
    return QRect(width - 20, 5, 15, 14);
}

QImage stampPhotograph(const QImage& frame, const QImage& logo, const QString& when)
{
    QImage photograph = frame.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&photograph);
    // Raster operations work on the raster engine only, which a QImage has.
    painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    const QRect place = logoPlace(photograph.width());
    painter.drawImage(place.topLeft(), logo.convertToFormat(QImage::Format_RGB32), QRect(QPoint(0, 0), place.size()));
    // Left in AND mode, the white box would change nothing and the text would not stand on white.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);

    const QFont font(QStringLiteral("Verdana"), 8);
    painter.setFont(font);
    const QString text = QLatin1Char(' ') + when;
    const QFontMetrics metrics(font, &photograph);
    const int width = metrics.horizontalAdvance(text);
    // On a photograph 640 wide, text 100 wide starts at 535, which leaves 5 pixels free on the
    // right.
    const QRect box(photograph.width() - (width + 5), photograph.height() - 18, width, metrics.height());
    painter.fillRect(box, Qt::white);
    painter.setPen(Qt::black);
    // drawText takes the baseline, so the ascent is added to the box's top.
    painter.drawText(box.left(), box.top() + metrics.ascent(), text);
    return photograph;
}
