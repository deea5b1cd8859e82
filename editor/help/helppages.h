#pragma once
// The help is a folder of HTML pages, "Help" in the program folder, one page per topic; a page
// opens in the user's browser.

#include <string>
#include <string_view>

namespace helppages {

// The file of the topic's page ("ovLinkFind.html").
std::string path(std::string_view topic);

// Opens the topic's page; false when the page is missing (nothing is opened then).
bool open(std::string_view topic);

} // namespace helppages
