#include "pagewindow.h"

#include "editormainwindow.h"

#include <QWidget>

PageWindow* pageWindowOf(QWidget* parent)
{
    // The controls stand on the page's canvas or a feedback box's panel inside the window.
    for (QWidget* widget = parent; widget; widget = widget->parentWidget())
        if (auto* holder = dynamic_cast<PageHolder*>(widget))
            return &holder->page();
    return editorMainWindow().activePageWindow();
}
