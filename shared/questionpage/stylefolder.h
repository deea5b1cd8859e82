#pragma once
// Names that a page gives of a test style or of a style's picture become part of a path under the
// Styles folder. A page may come from anyone, so such a name must not lead out of that folder.

#include <string_view>

// A single name: not empty, not "." or "..", without separators.
bool isPlainName(std::string_view name);

// True when path, with "." and ".." resolved, names something inside folder (not the folder
// itself).
bool liesInside(std::string_view path, std::string_view folder);
