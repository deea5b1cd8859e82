#pragma once
// A control made on a form at its design place, under its form name (which the language file
// finds it by).

#include <QRect>
#include <QString>
#include <QWidget>

template <typename Control>
Control* placeControl(QWidget* form, const char* name, const QRect& where)
{
    auto* control = new Control(form);
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(where);
    return control;
}
