#pragma once
// The keys that reach the page window: the arrows nudge the selection and store it on release,
// Ctrl+Up/Down move the selected field in the tab order, Delete and Backspace delete, Enter moves
// the focus on. A text edited in place keeps every key to itself.

#include "arrowkeys.h"

#include <functional>
#include <string>

class PageEditorHost;
struct DocumentObject;
class PageSelection;
class QKeyEvent;
class ObjectTables;
class ToolPage;

class PageKeys {
public:
    // What the page window does for the keys.
    struct WindowCalls {
        // The focus moves on to the window's next control.
        std::function<void()> focusNext;
        // The two objects exchange their places in the order the page saves them.
        std::function<void(const DocumentObject&, const DocumentObject&)> exchangeInSavedOrder;
    };

    PageKeys(ToolPage& page, ObjectTables& tables, PageEditorHost& host, PageSelection& selection, WindowCalls calls);

    // The keys that reach the page window (left alone while a text is edited in place): arrows,
    // Ctrl+Up/Down, Delete, Backspace, Enter, and a letter while a text is selected.
    void shapeKeyDown(QKeyEvent* event);
    void shapeKeyUp(QKeyEvent* event);
    // An arrow key held in the editing state: every selected object moves one pixel.
    void arrowMoveBroadcast(const std::string& key);
    // The editing state of the first text, in slot order, whose state is above 0; 0 for none.
    int textEditingState() const;
    // Exchanges the first selected field with the next unselected field in direction (-1 or +1)
    // of the tab order, which the page saves; no history step.
    void moveFieldInOrder(int direction);

private:
    ToolPage& page;
    ObjectTables& tables;
    PageEditorHost& host;
    PageSelection& selection;
    WindowCalls calls;
    ArrowMoves arrowMoves;
};
