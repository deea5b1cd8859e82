#pragma once
// A tag text laid out as XML lines: one element per line ended by CR LF, nested elements
// indented by one tab per level. The caller writes the XML declaration in front.

#include <string>

// text is used up (it is left empty). Blanks and line breaks between elements are dropped; other
// text outside the elements comes out unindented at the end of its level. An element without
// its close marker becomes a line holding just its open marker.
std::string indentTags(std::string& text, int depth);
