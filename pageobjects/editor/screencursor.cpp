/*
 * Changes the shape of Qt's current override cursor instead of pushing another, so repeated calls
 * don't pile up cursors.
 */
#include "screencursor.h"

#include <QCursor>
#include <QGuiApplication>

void setScreenCursor(Qt::CursorShape shape)
{
    if (QGuiApplication::overrideCursor())
        QGuiApplication::changeOverrideCursor(QCursor(shape));
    else
        QGuiApplication::setOverrideCursor(QCursor(shape));
}

void resetScreenCursor()
{
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}
