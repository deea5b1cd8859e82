#pragma once
// Colour values at the widget edge: a stored colour as the QColor to paint with, and a picked
// QColor as the colour value to store (colourText then makes its colour text).

#include <QColor>

#include <cstdint>

// Opaque; system colours resolved as colourToRgb does.
QColor toQColor(std::int32_t colour);

// 0x00BBGGRR of the colour's red, green and blue; alpha is not stored.
std::int32_t colourOfQColor(const QColor& colour);
