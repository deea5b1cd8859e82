#include "showontop.h"

#include <QWidget>

void showOnTop(QWidget& form)
{
    // Changing the flag re-creates the window, so it is set only once, and before showing.
    if (!form.windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        form.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    form.show();
    form.raise();
}
