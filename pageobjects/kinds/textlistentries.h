#pragma once
// The text list of a page in the Txt state: every text, answer button, menu, answer field and
// drag item given its entry on the list's panel where textlist::layOut places it.

#include <vector>

class QWidget;
class ovObject;

// objects: the existing objects of those kinds, each kind's in slot order (other kinds are
// left out). Returns the height the entries take on panel.
int fillTextList(QWidget* panel, int panelWidth, const std::vector<ovObject*>& objects);
