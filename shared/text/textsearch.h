#pragma once
// Finding a text in a value as the find windows of the editor and the simple set editor do:
// exact byte comparison (callers lower-case both sides when case does not count), optionally
// only where the match stands as a word of its own.

#include <string_view>

// The 1-based position of the first acceptable occurrence of pattern in text; 0 for none, for an
// empty text and for an empty pattern. With wholeWords an occurrence is acceptable when it starts
// the text or follows a blank, an apostrophe or a double quote, and ends the text or is followed
// by one of those or by a comma, full stop, semicolon or colon. A rejected occurrence hands the
// search to the rest of the text behind it, searched as a text of its own: "ab" is found in
// "abab" at 3.
int findTextPos(std::string_view text, std::string_view pattern, bool wholeWords);
