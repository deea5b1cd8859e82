#include "arrowkeys.h"

#include "pagestate.h"
#include "pagewindow.h"

#include <QKeyEvent>

std::string arrowWord(int key)
{
    switch (key) {
    case Qt::Key_Left: return "arrowLeft";
    case Qt::Key_Right: return "arrowRight";
    case Qt::Key_Up: return "arrowUp";
    case Qt::Key_Down: return "arrowDown";
    default: return {};
    }
}

void storeArrowMove(PageWindow& page, const QKeyEvent& release, const std::string& word)
{
    if (release.isAutoRepeat() || page.pageState() != pagestate::editing ||
        (release.modifiers() & Qt::ControlModifier))
        return;
    page.changeSetting(word, "");
}
