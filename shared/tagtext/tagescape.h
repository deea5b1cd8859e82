#pragma once
// Outside text in tag texts. Tag text has no escaping of its own, so text from outside the
// author's hands (a candidate's answer, a server reply, a name from a user list or a bank) is
// escaped where it enters a tag text and unescaped where it is read back for display, marking or
// sending. Author input typed into the editor is checked instead: a value holding a tag marker is
// refused.

#include <string>
#include <string_view>

// "&" becomes "&amp;", "<" "&lt;" and ">" "&gt;"; nothing else changes.
std::string escapeTagText(std::string_view text);

// The reverse of escapeTagText; any other "&" sequence stays as it is.
std::string unescapeTagText(std::string_view text);

// The form of an entry of a comma-separated answer list (the lists a page sends to a results
// server): escapeTagText, and "," and "'" written as "&#44;" and "&#39;", so that a list always
// splits back into its entries at its commas and a quoted entry keeps its quotes.
std::string escapeListEntry(std::string_view text);

// The reverse of escapeListEntry; any other "&" sequence stays as it is.
std::string unescapeListEntry(std::string_view text);

// True when text holds a tag marker, so that stored in a tag text it could open, close or stand
// in for an element: a "<", an optional "/", a run of characters without blanks or angle
// brackets (possibly none) and a ">" ("<b>", "</ovString>", "<>"); or the start of a compacted
// marker, "<t" or "</t" and a digit, which the file envelope would expand even without its ">".
// Prose keeps its angle brackets: "a < b", "x > 3", "<- back", "if a<b and c>d".
bool holdsTagMarker(std::string_view text);

// The text with the "<" and ">" of every tag marker (as holdsTagMarker finds them) dropped and
// the rest kept, for outside values that can neither be asked about nor shown escaped:
// "<b>Bold</b> x < 5" becomes "bBold/b x < 5". The result holds no tag marker.
std::string dropTagMarkers(std::string_view text);
