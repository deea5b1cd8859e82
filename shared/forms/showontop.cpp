/*
 * Shows, then raises: show() alone leaves a visible form where it is.
 */
#include "showontop.h"

#include <QWidget>

void showOnTop(QWidget& form)
{
    form.show();
    form.raise();
}
