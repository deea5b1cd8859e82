#include "selectionband.h"

#include "ovobject.h"

void SelectionBand::start(QWidget* page, QPoint at)
{
    origin = at;
    band = new QRubberBand(QRubberBand::Rectangle, page);
    band->setGeometry(QRect(origin, QSize()));
    band->show();
}

void SelectionBand::follow(QPoint to, const PageObjects& objects)
{
    objects([](ovObject& object) { object.EndHover(); });
    if (band)
        band->setGeometry(QRect(origin, to).normalized());
}

void SelectionBand::finish(QPoint end, const PageObjects& objects)
{
    delete band;
    objects([&](ovObject& object) { object.selectIfInRect(origin.x(), origin.y(), end.x(), end.y()); });
}
