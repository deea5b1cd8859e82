#pragma once
// Links to pages of the project's web site: the project's address followed by a path that a
// language file gives. The language file cannot lead a link elsewhere: only a plain relative path
// is taken.

#include <optional>
#include <string>
#include <string_view>

namespace projectlinks {

// address + path when the address is set and path is a plain relative path (letters, digits and
// ". - _ / ~ %", not starting with "/", without ".." or "//"); nothing otherwise.
std::optional<std::string> linkTo(std::string_view address, std::string_view path);

} // namespace projectlinks
