#pragma once
// The relays by which the inspector and the editor tools reach the objects of one kind of a page
// (PageWindow::relays): the answers grids' cells and rows, the text formatting, a pasteboard list
// dropped on a grid, and a reference to a text by its name. Each edit goes to every object of the
// kind, and the object decides for itself whether it concerns it (objectbroadcasts.h).

#include <string>

class ObjectRelayCalls {
public:
    virtual ~ObjectRelayCalls() = default;

    // Grid rows count from 0 (the inspector's row less one); column 0 is the answer's text, 1 its
    // mark; a drag item also takes the text of column 0 of that row. Each object acts only while
    // selected.
    virtual void broadcastDragTargetSelect(int index) = 0;
    virtual void broadcastDragTargetEdit(int index, int column, const std::string& rowText,
                                         const std::string& value) = 0;
    virtual void broadcastMenuTargetEdit(int index, int column, const std::string& value) = 0;
    virtual void broadcastFieldTargetEdit(int index, int column, const std::string& value) = 0;
    // The text relays first bring every object to the current step, so that the texts' changes
    // make one history row.
    virtual void broadcastTextStyle(const std::string& letter) = 0;
    virtual void broadcastTextFont(const std::string& letter, const std::string& value) = 0;

    // A pasteboard list dropped on the answers grid gridName ("DragTargetGrid", "FieldTargetGrid",
    // "MenuTargetGrid") goes to the first selected object of the grid's kind.
    virtual void pasteTargetList(const std::string& gridName) = 0;

    // A value "[name]" becomes the text of the text object of that name (notes left out); other
    // values stay.
    virtual std::string expandTextReference(const std::string& value) = 0;
};
