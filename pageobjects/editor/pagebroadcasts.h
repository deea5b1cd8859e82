#pragma once
// What a page window does to all its objects at once, shared by every page window: the window
// passes the objects to visit (its tables in its own order) and keeps the rest of the page to itself.

#include <functional>
#include <string>

class ovObject;

using ObjectVisit = std::function<void(ovObject&)>;
// Calls the visit on every object of the page, in the window's order.
using PageObjects = std::function<void(const ObjectVisit&)>;

// An edit for the objects: the background takes it first (it holds no tag that names one object);
// then the current object only when the tag names one object and not all are asked, else every
// object.
void applyEditToObjects(const std::string& tag, const std::string& value, bool all, ovObject* current,
                        ovObject* background, const PageObjects& objects);
// True for the tags after whose edit the page view is built again (layers, the question style).
bool rebuildsPageView(const std::string& tag);

// Unselects every object and hides its group frame.
void deselectObjects(const PageObjects& objects);

// True when any object is selected.
bool anySelected(const PageObjects& objects);

// Grouping (id not empty): every selected object joins the group id. Ungrouping (id ""): every
// selected object and every object that shows a group frame leaves its group, which breaks up
// each group with a selected member. No history step.
void setGroupOfSelection(const PageObjects& objects, const std::string& id);

// The relays of dragging the selection with the mouse: group is that of the object pressed (empty
// for none, when the objects selected without a group move).
void pressObjectsAt(const PageObjects& objects, int x, int y, const std::string& group);
void dragObjectsBy(const PageObjects& objects, int x, int y, int xSnap, int ySnap, const std::string& group);
void storeObjectGeometry(const PageObjects& objects, const std::string& group);
// Moves the selection by the arrow key word ("arrowLeft", ...), with the group of the first
// selected object that has one.
void nudgeSelection(const PageObjects& objects, const std::string& key);
