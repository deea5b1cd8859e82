#include "selectionband.h"

#include "ovobject.h"

#include <algorithm>

void SelectionBand::start(QWidget* page, QPoint at)
{
    origin = at;
    if (!band) {
        band = new ShapeWidget(page);
        band->setPenColour(Qt::red);
        band->setPenWidth(1);
        band->setPenStyle(ShapeWidget::PenStyle::Dot);
        band->setBrushStyle(ShapeWidget::BrushStyle::Clear);
        // The page keeps the mouse while the band is drawn.
        band->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    band->setGeometry(QRect(origin, QSize(1, 1)));
    band->show();
    band->raise();
}

void SelectionBand::follow(QPoint to)
{
    // Dragged up or to the left, the band is drawn from the pointer to its start.
    if (band)
        band->setGeometry(QRect(QPoint(std::min(origin.x(), to.x()), std::min(origin.y(), to.y())),
                                QPoint(std::max(origin.x(), to.x()), std::max(origin.y(), to.y()))));
}

void SelectionBand::finish(QPoint end, const PageObjects& objects)
{
    delete band;
    objects([&](ovObject& object) { object.selectIfInRect(origin.x(), origin.y(), end.x(), end.y()); });
}
