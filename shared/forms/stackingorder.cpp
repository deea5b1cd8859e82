/*
 * Picks the windows out in the order of the window manager's list, then appends the rest.
 */
#include "stackingorder.h"

#include "x11above.h"

#include <QWidget>

#include <algorithm>

std::vector<QWidget*> inStackingOrder(const std::vector<QWidget*>& windows)
{
    std::vector<QWidget*> ordered;
    // internalWinId(), unlike winId(), creates no native window for one that has none yet.
    for (const unsigned long long id : platform::x11StackedBottomUp())
        for (QWidget* window : windows)
            if (window->internalWinId() == id)
                ordered.push_back(window);
    for (QWidget* window : windows)
        if (std::find(ordered.begin(), ordered.end(), window) == ordered.end())
            ordered.push_back(window);
    return ordered;
}
