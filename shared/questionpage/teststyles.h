#pragma once
// The test styles of a Styles folder, as the editor and the simple set editor list them at
// start. A style is a pair of files NAME.ovq (a page) and NAME.txt: the ".ovq" files in name
// order give the names, at most 50; each style's text is the page's text followed directly by
// the .txt file's, either read through the file envelope and empty when missing.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace teststyles {

inline constexpr std::size_t limit = 50;

struct Listing {
    std::vector<std::string> names;
    std::vector<std::string> texts;
};

// The styles of folder (with its trailing separator); none when it does not exist. reading(i)
// is called before the text of style i is read.
Listing list(const std::string& folder, const std::function<void(std::size_t)>& reading = {});

// The text of the style called name: empty for a name under two characters or one that is no
// style; the search ends at the first empty name.
std::string textOf(const std::vector<std::string>& names, const std::vector<std::string>& texts,
                   std::string_view name);

} // namespace teststyles
