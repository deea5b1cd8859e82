#pragma once
// The selection band drawn on the empty page while the mouse button is down: a red dotted
// rectangle, clear inside, stretched from the press to the pointer in whichever direction it goes.
// The objects it touches when the button is released become selected.

#include "pagebroadcasts.h"
#include "shapewidget.h"

#include <QPoint>
#include <QPointer>

class QWidget;

class SelectionBand {
public:
    // Shows a band of one pixel at the point pressed on page, in front of everything.
    void start(QWidget* page, QPoint at);
    // Stretches the band, while there is one, to the point.
    void follow(QPoint to);
    bool active() const { return band != nullptr; }
    // Removes the band and selects the objects it touches between its start and end.
    void finish(QPoint end, const PageObjects& objects);
    // The band while it is drawn (null when there is none).
    const ShapeWidget* shown() const { return band; }

private:
    QPoint origin;
    QPointer<ShapeWidget> band;
};
