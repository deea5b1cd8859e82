/*
 * Manages Qt's stack of override cursors and picks the shape for an edge zone.
 */
#include "screencursor.h"

#include "editzones.h"

#include <QCursor>
#include <QGuiApplication>

void setScreenCursor(Qt::CursorShape shape)
{
    // Replacing the top entry instead of pushing another keeps repeated calls during a drag from
    // growing the stack.
    if (QGuiApplication::overrideCursor())
        QGuiApplication::changeOverrideCursor(QCursor(shape));
    else
        QGuiApplication::setOverrideCursor(QCursor(shape));
}

void resetScreenCursor()
{
    // Empties the whole stack, including overrides set elsewhere.
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

Qt::CursorShape zoneCursor(int dragMode)
{
    switch (dragMode) {
    case editzones::widthAndHeight: return Qt::SizeFDiagCursor;
    case editzones::width: return Qt::SizeHorCursor;
    case editzones::height: return Qt::SizeVerCursor;
    default: return Qt::PointingHandCursor;
    }
}
