#pragma once
// What the author types into the editor must not change the structure of the tag text it is
// stored in. Prose may use "<" and ">" ("a < b", "x > 3", "<- back"), but never a tag marker:
// a "<", an optional "/", a run of characters without blanks or angle brackets (possibly none)
// and a ">". Every name the suite looks up is such a run, so a value without markers can never
// open, close or stand in for an element. Such a value is refused, not escaped: the author sees
// what is stored.

#include <string_view>

// True when value holds a tag marker ("<b>", "</ovString>", "<t12>", "<>").
bool holdsTagMarker(std::string_view value);
