#include "showontop.h"

#include <QWidget>

void showOnTop(QWidget& form)
{
    form.show();
    if (!form.windowFlags().testFlag(Qt::WindowStaysOnTopHint)) {
        // Changing the flags hides the window and may let the window system place it anew.
        const QRect geometry = form.geometry();
        form.setWindowFlag(Qt::WindowStaysOnTopHint, true);
        form.setGeometry(geometry);
        form.show();
    }
    form.raise();
}
