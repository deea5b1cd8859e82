#pragma once
// A drag with the mouse as the candidate makes it in the preview.

#include <QPoint>
#include <QTest>
#include <QWidget>

// The pointer presses control at (10, 10), drags it so that its corner comes to the point to of
// its parent, and releases there.
inline void dragControlTo(QWidget* control, QPoint to)
{
    const QPoint grab(10, 10);
    QTest::mousePress(control, Qt::LeftButton, Qt::NoModifier, grab);
    QTest::mouseMove(control, to + grab - control->pos());
    QTest::mouseRelease(control, Qt::LeftButton, Qt::NoModifier, to + grab - control->pos());
}
