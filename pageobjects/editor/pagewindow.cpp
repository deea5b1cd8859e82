#include "pagewindow.h"

#include "editormainwindow.h"

#include <QWidget>

PageWindow* pageWindowOf(QWidget* parent)
{
    if (auto* page = dynamic_cast<PageWindow*>(parent))
        return page;
    return editorMainWindow().activePageWindow();
}
