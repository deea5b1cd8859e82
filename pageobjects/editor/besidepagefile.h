#pragma once
// Files an object writes beside its page (a drag item's picture, a pasted picture): named after
// the page and an author-given name, never outside the page's folder and never over a file that
// is already there.

#include <functional>
#include <string>
#include <string_view>

// A name as part of a file name: separators, colons, control characters and dots that could make
// "..", removed.
std::string fileNamePart(std::string_view name);

// The first of candidate(1), candidate(2), ... (up to 999) that names no existing file; "" when
// every one does.
std::string firstFreeFileName(const std::function<std::string(int copy)>& candidate);
