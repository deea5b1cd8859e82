#pragma once
// A page file of a set as this program judges it before it lists or opens the page: found and
// whole, or missing, unreadable, damaged or made by a newer version, by the measure every program
// takes (questionpage::pageFault: a page that does not read to its end, or any part of it that a
// reader would leave out). Such a page is never edited here: a save would write what could be
// read over what could not.

#include <string>
#include <string_view>

namespace pagefilecheck {

enum class State {
    Whole,
    Missing,
    Unreadable, // the file exists but cannot be read
    Damaged,
    NewerVersion,
};

struct Read {
    State state = State::Whole;
    std::string text; // the file's text; "" unless whole
};

Read read(const std::string& path);

// The path a page reference names when its page is found nowhere: its ovFileAbs, or its ovFileRel
// when that holds no file name.
std::string_view namedPath(std::string_view reference);

} // namespace pagefilecheck
