#pragma once
// The relays by which the inspector and the editor tools reach the objects of one kind of a page:
// the answers grids' cells and rows, the text formatting, a pasteboard list dropped on a grid, and
// a reference to a text by its name. Each edit goes to every object of the kind, and the object
// decides for itself whether it concerns it (objectbroadcasts.h).

#include "pagekinds.h"

#include <string>

class ObjectTables;
class PageWindow;

class ObjectRelays {
public:
    ObjectRelays(PageWindow& page, ObjectTables& tables) : page(page), tables(tables) {}

    // Grid rows count from 0 (the inspector's row less one); column 0 is the answer's text, 1 its
    // mark; a drag item also takes the text of column 0 of that row.
    void broadcastDragTargetSelect(int index);
    void broadcastDragTargetEdit(int index, int column, const std::string& rowText, const std::string& value);
    void broadcastMenuTargetEdit(int index, int column, const std::string& value);
    void broadcastFieldTargetEdit(int index, int column, const std::string& value);
    // The text relays first bring every object to the current step, so that the texts' changes
    // make one history row.
    void broadcastTextStyle(const std::string& letter);
    void broadcastTextFont(const std::string& letter, const std::string& value);

    // A pasteboard list dropped on the answers grid gridName ("DragTargetGrid", "FieldTargetGrid",
    // "MenuTargetGrid") goes to the first selected object of the grid's kind.
    void pasteTargetList(const std::string& gridName);

    // A value "[name]" becomes the text of the text object of that name (notes left out); other
    // values stay.
    std::string expandTextReference(const std::string& value);

private:
    PageWindow& page;
    ObjectTables& tables;
};
