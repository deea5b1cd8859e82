/*
 * Converts between QColor and integer colours with red in the lowest byte: 0x00FF8000 is red 0,
 * green 128, blue 255.
 */
#include "qtcolour.h"

#include "colourtext.h"

QColor toQColor(std::int32_t colour)
{
    const std::int32_t rgb = colourToRgb(colour);
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

std::int32_t colourOfQColor(const QColor& colour)
{
    const QColor c = colour.toRgb();
    return c.blue() << 16 | c.green() << 8 | c.red();
}
