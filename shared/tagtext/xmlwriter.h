#pragma once
// A tag text written as an XML document body: the element tree the tag text operations see, one
// element per line, a tab per level, the text outside the elements of a level at its end; well
// formed: text is escaped, element names that XML does not accept are mapped, and an empty element
// is closed. A tag text that is well-formed XML as it stands keeps the layout its exports always
// had, byte for byte.

#include <string>
#include <string_view>

namespace xmlwriter {

// The name as an XML element name: characters other than letters, digits, "_", "-" and "." become
// "_" (bytes 0xC0 to 0xFF count as Latin-1 letters, but for 0xD7 and 0xF7); a name that would
// start with a digit, "-", "." or "xml" (any case), or is empty, gets a "_" in front.
std::string elementName(std::string_view name);

// The text as XML character data: "<" as "&lt;", an "&" that starts no character or predefined
// entity reference as "&amp;", the ">" of "]]>" as "&gt;"; control characters XML cannot hold
// (all below 32 but tab, line feed and carriage return) are dropped.
std::string characterData(std::string_view text);

// The tag text as XML lines, each ended by CR LF; the caller writes the declaration in front.
// Elements are found as the tag text operations find them: a "<" up to the next ">", its value up
// to the next close marker of that name; a value holding elements nests (up to 64 levels; deeper
// values stay text). An open marker without its close marker is text.
std::string xmlLines(std::string_view tagText);

} // namespace xmlwriter
