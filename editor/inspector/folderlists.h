#pragma once
// The entries of the inspector's lists that come from folders: the answer-button styles (the
// sub-folders of buttons/) and the pictures of a test style (the picture files of its folder).
// Both take folder listings already sorted by name, so the limits cut the same entries on every
// file system.

#include <string>
#include <vector>

namespace folderlists {

inline constexpr std::size_t maxButtonStyles = 100;
inline constexpr std::size_t maxStylePictures = 99;

// The folder names longer than three characters, at most 100.
std::vector<std::string> buttonStyleNames(const std::vector<std::string>& folderNames);

// The names, without extension, of the entries of at least three characters whose extension is
// ".bmp", ".jpg", ".jpeg", ".gif" or ".png" exactly (letter case counts), at most 99.
std::vector<std::string> stylePictureNames(const std::vector<std::string>& entryNames);

} // namespace folderlists
