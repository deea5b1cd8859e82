#pragma once
// An event filter the whole application goes through, installed once.

#include <QApplication>
#include <QPointer>

// Installs a Filter on the application unless one is there already; it goes with the application.
template <class Filter>
void installApplicationFilter()
{
    static QPointer<Filter> installed;
    if (installed || !qApp)
        return;
    installed = new Filter;
    installed->setParent(qApp);
    qApp->installEventFilter(installed);
}
