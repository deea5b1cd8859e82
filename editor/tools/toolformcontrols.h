#pragma once
// Controls of the tool windows' forms, placed and named as the forms lay them out.

#include "tzcolorbtn.h"

#include <QColor>
#include <QRect>
#include <QString>
#include <QWidget>

namespace toolform {

// The buttons' faces as the suite's other forms paint them.
inline constexpr QRgb buttonFace = 0xFFFFFF, buttonShadow = 0xFFF2D8;

// A control of form at place, named for the language file.
template <typename Control>
Control* make(QWidget* form, const char* name, const QRect& place)
{
    auto* control = new Control(form);
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(place);
    return control;
}

inline TzColorBtn* makeButton(QWidget* form, const char* name, const QRect& place)
{
    auto* button = make<TzColorBtn>(form, name, place);
    button->setColor(QColor(buttonFace));
    button->setShadowColor(QColor(buttonShadow));
    return button;
}

} // namespace toolform
