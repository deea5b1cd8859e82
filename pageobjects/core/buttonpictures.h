#pragma once
// The pictures of answer buttons that come with the program: the standard pictures in the program
// folder's "buttons" folder, one per picture tag (s1.gif ... tf7.gif), and style folders beside
// them holding their own set. A style name comes from a page, which may come from anyone: only a
// plain folder name is ever looked up, so it cannot lead out of the buttons folder.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace buttonpictures {

// The ten picture tags in order: a select button's three, then a true/false button's seven. Each
// has a partner, the tag followed by "r", holding the path relative to the page.
inline constexpr std::array<const char*, 10> tags{"s1", "s2", "s3", "tf1", "tf2", "tf3", "tf4", "tf5", "tf6", "tf7"};

// The program folder's "buttons/" folder.
std::string folder();

// The style folders the inspector offers: the sub-folders of the buttons folder whose names are
// longer than three characters, sorted, at most 100.
std::vector<std::string> styleFolders();

// Whether style is one of styleFolders(); a name too short to be one is answered without
// reading the folder.
bool isStyleFolder(std::string_view style);

// The standard picture of tag, whether it exists or not: buttons/<tag>.gif.
std::string standardPicture(std::string_view tag);

// The picture of tag in style ("" the standard pictures): buttons/<style>/<tag>.gif when that
// file exists, else the same with ".jpg", else "". "" too for a style that is not a plain name.
std::string stylePicture(std::string_view style, std::string_view tag);

} // namespace buttonpictures
