#pragma once
// The arrow keys on a page window: a press nudges the selection, the real release stores the move.

#include <string>

class PageWindow;
class QKeyEvent;

// "arrowLeft", "arrowRight", "arrowUp" or "arrowDown" for an arrow key, empty for any other key.
std::string arrowWord(int key);

// Stores the move of the arrow key word as one undo step (changeSetting). X11 sends a release before
// every repeated press of a held key, so only the real release stores it, and only while editing
// without Ctrl.
void storeArrowMove(PageWindow& page, const QKeyEvent& release, const std::string& word);
