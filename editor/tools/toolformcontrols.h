#pragma once
// Controls of the tool windows' forms, placed and named as the forms lay them out.

#include "placedcontrol.h"
#include "tzcolorbtn.h"

#include <QColor>
#include <QRect>
#include <QWidget>

namespace toolform {

// The buttons' faces as the suite's other forms paint them.
inline constexpr QRgb buttonFace = 0xFFFFFF, buttonShadow = 0xFFF2D8;

inline TzColorBtn* makeButton(QWidget* form, const char* name, const QRect& place)
{
    auto* button = placeControl<TzColorBtn>(form, name, place);
    button->setColor(QColor(buttonFace));
    button->setShadowColor(QColor(buttonShadow));
    return button;
}

} // namespace toolform
