#pragma once
// Whether a document can be saved where it is.

#include <string_view>

// True when the file does not exist, is read-only, or its folder does not take a new file
// (tried with a probe file of a fresh name beside it, which is removed again).
bool isFolderReadOnly(std::string_view fileName);
