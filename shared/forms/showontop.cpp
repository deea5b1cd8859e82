#include "showontop.h"

#include <QWidget>

void showOnTop(QWidget& form)
{
    form.show();
    if (!form.windowFlags().testFlag(Qt::WindowStaysOnTopHint)) {
        // Changing the flag re-creates the window, which may then be placed anew: the geometry
        // it had is put back.
        const QRect geometry = form.geometry();
        form.setWindowFlag(Qt::WindowStaysOnTopHint, true);
        form.setGeometry(geometry);
        form.show();
    }
    form.raise();
}
