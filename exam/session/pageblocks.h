#pragma once
// The object blocks of a page text as the exam window's page builder and page store take them:
// each kind cut from the text in order, at most as often as its range has slots, stopping at the
// first value too short to be a block (buttons below 30 characters when building, every other
// kind below 5). Of the values cut, the builder keeps those the kind's adder takes (buttons: a
// non-empty buttonMarkIfSelected; drag items: 30 characters or more; every other kind: 20 or more).

#include <string>
#include <vector>

namespace pageblocks {

// Values of the kind's blocks cut out of text, at most most of them, ending before the first value
// shorter than shortest.
std::vector<std::string> cut(std::string& text, const char* kind, std::size_t most, std::size_t shortest = 5);

struct Blocks {
    std::string background; // the value of ovBackground, "" when the page has none
    std::vector<std::string> buttons, pictures, shapes, texts, fields, menus, dragItems, videos, feedbackBoxes;
};

// A pre-test page has no buttons and no drag items, whatever its text holds.
Blocks read(std::string pageText, bool preTestPage);

} // namespace pageblocks
