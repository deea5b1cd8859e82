/*
 * Turns arrow keys into setting words and stores a nudged position when the key is really
 * released.
 */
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

void ArrowMoves::release(PageWindow& page, const QKeyEvent& event, const std::string& word)
{
    // Returning here keeps pending set, so a move not stored now is stored by a later release that
    // passes these tests.
    if (event.isAutoRepeat() || !pending || page.pageState() != pagestate::editing)
        return;
    pending = false;
    page.changeSetting(word, "");
}
