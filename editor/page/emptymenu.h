#pragma once
// Empties a menu that is refilled from inside its own items' handlers: the items are deleted
// later, not at once.

#include <QAction>
#include <QMenu>

inline void emptyMenu(QMenu& menu)
{
    for (QAction* item : menu.actions()) {
        menu.removeAction(item);
        item->deleteLater();
    }
}
