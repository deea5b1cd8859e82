#pragma once
// Raises a control over its siblings. Qt looks for the control among all its siblings first,
// which made raising each of a page's controls as it is built cost as the square of their
// number. A control already last among them is left as it stands, unless its parent is made and
// it is not (Qt's raise makes it then).

#include <QWidget>

inline void bringToFront(QWidget& control)
{
    const QWidget* parent = control.parentWidget();
    const bool made = control.testAttribute(Qt::WA_WState_Created) || !(parent && parent->testAttribute(Qt::WA_WState_Created));
    if (made && parent && parent->children().constLast() == &control)
        return;
    control.raise();
}
