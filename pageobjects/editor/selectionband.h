#pragma once
// The rubber band drawn on the empty page: the objects inside it when the mouse is released become
// selected. Moves over the page end every object's hover look.

#include "pagebroadcasts.h"

#include <QPoint>
#include <QPointer>
#include <QRubberBand>

class QWidget;

class SelectionBand {
public:
    // Shows an empty band at the point pressed on page.
    void start(QWidget* page, QPoint at);
    // Ends the objects' hover looks and stretches the band, while there is one, to the point.
    void follow(QPoint to, const PageObjects& objects);
    bool active() const { return band != nullptr; }
    // Removes the band and selects the objects inside the rectangle from its start to end.
    void finish(QPoint end, const PageObjects& objects);

private:
    QPoint origin;
    QPointer<QRubberBand> band;
};
