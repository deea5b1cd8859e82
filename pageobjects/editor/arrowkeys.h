#pragma once
// The arrow keys on a page window: a press nudges the selection, the real release stores the move.

#include <string>

class PageWindow;
class QKeyEvent;

// "arrowLeft", "arrowRight", "arrowUp" or "arrowDown" for an arrow key, empty for any other key.
std::string arrowWord(int key);

// What the arrow keys moved and the page has not stored yet.
class ArrowMoves {
public:
    // The selection was nudged by a press.
    void nudged() { pending = true; }
    // Stores the move of the arrow key word as one undo step (changeSetting) when a nudge happened
    // since the last store, whatever modifiers are held, so the page never keeps a position other
    // than the one shown. X11 sends a release before every repeated press of a held key, so only
    // the real release stores it.
    void release(PageWindow& page, const QKeyEvent& event, const std::string& word);

private:
    bool pending = false;
};
