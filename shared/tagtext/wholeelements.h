#pragma once
// A tag text kept to elements that read the same whichever of them is set. Lookups and changes
// find an element by its first open marker and the first close marker after it, so in a damaged
// text (a stray close marker, an element cut short that runs into the next one, a name twice, an
// element holding the markers of another) setting one element takes others with it, and a text
// read back and saved again would change a little more on every save.

#include <string>
#include <string_view>

// The text itself when it is a run of whole elements: each name once, no value holding an open
// marker of a name the run holds at that element or after it, no marker between the elements.
// Any other marker a value holds is its own text (a path through a folder named "Quiz <7B>", a
// "</b>"), read back as written. Otherwise the elements that are whole in that sense (the first
// of each name), with the text between them that holds no angle bracket; dropped is raised by one
// for each element or stray marker left out.
std::string wholeElements(std::string_view text, int& dropped);
