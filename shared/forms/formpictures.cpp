/*
 * Paints the forms' backgrounds into new pixmaps: a fade from top to bottom goes down first, then
 * flat colour over or below it.
 */
#include "formpictures.h"

#include <QLinearGradient>
#include <QPainter>

namespace {

const QColor paper(255, 255, 255);
const QColor mist(232, 238, 245);
const QColor bandColour(240, 240, 240);
const QColor rule(214, 220, 228);

void paintFade(QPainter& painter, QRect area)
{
    QLinearGradient fade(area.topLeft(), area.bottomLeft());
    fade.setColorAt(0.0, paper);
    fade.setColorAt(1.0, mist);
    painter.fillRect(area, fade);
}

} // namespace

QPixmap messageDialogPicture(QSize size, int band)
{
    QPixmap picture(size);
    QPainter painter(&picture);
    // The fade ends where the band starts: a height of 100 with a band of 30 fades rows 0 to 69
    // and fills 70 to 99, row 70 then drawn over by the line.
    const int bandTop = size.height() - band;
    paintFade(painter, QRect(0, 0, size.width(), bandTop));
    painter.fillRect(QRect(0, bandTop, size.width(), band), bandColour);
    painter.setPen(rule);
    painter.drawLine(0, bandTop, size.width() - 1, bandTop);
    return picture;
}

QPixmap progressWindowPicture(QSize size, QRect track)
{
    QPixmap picture(size);
    QPainter painter(&picture);
    paintFade(painter, QRect(QPoint(0, 0), size));
    painter.fillRect(track, paper);
    return picture;
}
