#pragma once
// Replacing a found text inside a value that is stored in a tag text, as both programs' Replace
// All do it: the find windows' comparison and whole-word rule, and never a value that would come
// to hold a tag marker, which would break the text it is stored in.

#include "textsearch.h"

#include <optional>
#include <string>
#include <string_view>

// Every occurrence of pattern in value replaced (replaceInValue); pattern is lower-cased already
// unless case counts. Nothing when the value holds no occurrence, or when the result would hold a
// tag marker.
std::optional<Replaced> replaceInStoredValue(const std::string& value, std::string_view pattern,
                                             std::string_view replacement, bool matchCase, bool wholeWords);
