#pragma once
// An old simple set as the conversion reads it: a flat tag text of a few test settings and the
// question records in questionFiles. The file is outside input that nobody can be asked about,
// so every value comes out with the brackets of its tag markers dropped (dropTagMarkers).

#include <string>
#include <string_view>
#include <vector>

namespace legacyset {

inline constexpr std::size_t maxQuestions = 100;

// The value of the element found anywhere in text, tag markers dropped; "" when missing.
std::string valueOf(std::string_view text, std::string_view tag);

// The records question1, question2 ... of the set's questionFiles, up to the first missing or
// empty one and at most maxQuestions.
std::vector<std::string> questionRecords(std::string_view setText);

} // namespace legacyset
