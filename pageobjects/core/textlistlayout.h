#pragma once
// Where the text list (the page's Txt state) places each object's entry: the title on top, then
// twenty choice rows, each a choice text at the left with its answer object in a column at the
// right (a drag item across the whole row, an essay field below it), then every object not yet
// listed, kind after kind. Objects are found by their names, compared exactly ("Title",
// "Choice 1" to "Choice 20", "Button n", "Spot n", "Menu n", "Field n", "Drag n", "Essay").
// No widgets: the page window hands the places to its objects.

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace textlist {

enum class EntryKind { text, button, menu, field, drag };

// An object that may be listed: only existing ones, each kind's in slot order. A note is found by
// its name like any text, but places nothing.
struct Candidate {
    EntryKind kind;
    std::string name;
    bool note = false;
};

// One entry: candidate is the index into the candidates. A text's entry is its name line and,
// height pixels high below it, its memo; the other kinds' entries are blocks of this size.
struct Placement {
    std::size_t candidate;
    int top;
    int left;
    int width;
    int height;

    bool operator==(const Placement&) const = default;
};

struct Layout {
    std::vector<Placement> placements;
    // Where the list ends: the height the panel needs.
    int bottom = 0;
};

// The height of a text's name line at the given width; a text's entry takes this, 2 pixels and
// its memo.
using NameLineHeight = std::function<int(std::size_t candidate, int width)>;

// The list on a panel panelWidth wide (entries are 24 pixels narrower, leaving the scroll bar
// room).
Layout layOut(const std::vector<Candidate>& candidates, int panelWidth, const NameLineHeight& nameLineHeight);

} // namespace textlist
