#pragma once
// A drag of the selection with the mouse, as a page window follows it: prepared on the press,
// begun once the pointer leaves a 5-pixel dead zone, kept to one axis while Shift is held.

#include "pagebroadcasts.h"

#include <QPoint>

#include <optional>
#include <string>

class ObjectDrag {
public:
    // A press on an object's move zone at page point (x, y) prepares a drag.
    void prepare(int x, int y);

    struct Step {
        QPoint to;          // where the objects follow the pointer
        bool begins;        // the first step of the drag (copies are made then)
    };
    // The pointer at (x, y): nothing while a prepared drag is still inside the dead zone.
    std::optional<Step> follow(int x, int y, bool shift);

    int dragStartX = 0, dragStartY = 0;
    // Whether the pointer had left the dead zone horizontally, vertically, when the drag began.
    bool dragMovedX = false, dragMovedY = false;
    bool dragPending = false;
};

// The element texts of every selected object, in the objects' order, each with a new id and no
// group: what an Alt drag leaves behind where the objects stood.
std::string copiesOfSelection(const PageObjects& objects);
