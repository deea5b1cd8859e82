#pragma once
// The find and replacement histories: the items of the find window's two boxes, newest first,
// which the editor and the simple set editor keep in one pair of registry values.

#include <string>

class QComboBox;
class QString;

namespace findhistory {

constexpr int maxItems = 20;

// text becomes the box's first item (an equal item, compared exactly, moves up rather than
// repeating), the 21st item is dropped, as many rows drop down as there are items, and the box
// shows text again. A text holding the stored list's own item marker ("<s>" or "</s>") is left
// out of the list, which it would break.
void remember(QComboBox& box, const QString& text);

// The box's items from a stored history (findlists); nothing for no box.
void show(QComboBox* box, const std::string& stored);

// The box's items as a stored history; "" for no box.
std::string stored(const QComboBox* box);

} // namespace findhistory
