#pragma once
// The entries of a style list (a page's, an object's or the test's) and the entry a stored style
// value selects. Stored values are "0" and "1" for the two fixed entries, or a test style's name.

#include <string>
#include <string_view>
#include <vector>

namespace stylelist {

// Test styles beyond this many are not looked up by name.
inline constexpr std::size_t maxStyles = 50;

// The two fixed entries (first: the style above, second: no style), then the test styles' names
// in their order.
std::vector<std::string> entries(std::string_view first, std::string_view second,
                                 const std::vector<std::string>& styleNames);

// The entry that value selects: a whole number n of 0 or more selects entry n; otherwise the name
// of test style i (letter case included; the search stops at the first empty name and after
// maxStyles) selects entry i + 2, and any other value entry whenNotFound.
int entryOf(std::string_view value, const std::vector<std::string>& styleNames, int whenNotFound);

// The value entry stores when it is chosen: "0" and "1" for the fixed entries, whatever their
// texts, else the entry's text (a style's name).
std::string valueOf(int entry, std::string_view entryText);

} // namespace stylelist
