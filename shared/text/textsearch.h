#pragma once
// Finding a text in a value as the find windows of the editor and the simple set editor do:
// exact byte comparison (callers lower-case both sides when case does not count), optionally
// only where the match stands as a word of its own.

#include <string>
#include <string_view>

// The 1-based position of the first acceptable occurrence of pattern in text; 0 for none, for an
// empty text and for an empty pattern. With wholeWords an occurrence is acceptable when it starts
// the text or follows a blank, an apostrophe or a double quote, and ends the text or is followed
// by one of those or by a comma, full stop, semicolon or colon. A rejected occurrence hands the
// search to the rest of the text behind it, searched as a text of its own: "ab" is found in
// "abab" at 3.
int findTextPos(std::string_view text, std::string_view pattern, bool wholeWords);

// At most this many occurrences are replaced in one value.
inline constexpr int maxReplacements = 400;

struct Replaced {
    std::string value;
    int count = 0;
};

// Every occurrence of pattern in value, as findTextPos finds them in comparison (the value itself,
// or the value lower-cased when case does not count), replaced by replacement, up to
// maxReplacements; the rest of the value stays as it is. The search goes on behind each
// occurrence in the value as it was, so a replacement holding the pattern is never replaced again;
// characters outside the occurrences keep their case.
Replaced replaceInValue(std::string_view value, std::string_view comparison, std::string_view pattern,
                        std::string_view replacement, bool wholeWords);
