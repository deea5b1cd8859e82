// A press on the bare page or a grid line: the page's pop-up menu, or the selection's band.
#include "tmdichild.h"

#include <QMenu>
#include <QMouseEvent>

void TMDIChild::fMouseDown(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        pagePopUps->WinPop->popup(event->globalPosition().toPoint());
        return;
    }
    pageSelection.pressPage(*event);
}
