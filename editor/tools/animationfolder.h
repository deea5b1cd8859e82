#pragma once
// The folder beside a page that holds the bitmaps of its converted recordings, and the clearing
// out of what no picture of the page uses any more. No widgets here.

#include <optional>
#include <string>
#include <string_view>

namespace capture {

// The most entries one clearing looks at, and the most frame bitmaps a folder takes.
inline constexpr int clearedEntries = 499;
inline constexpr int animationFiles = 500;

// The folder of the page file, its name without extension and "_animation/".
std::string animationFolderOf(std::string_view pagePath);

// Deletes those of the folder's first entries by name (at most clearedEntries) whose full path
// does not occur in references. A link is removed as a link, never followed; sub-folders stay;
// a folder that is itself a link is left alone.
void clearAnimationFolder(std::string_view folder, std::string_view references);

// The path of the first "Animation" n ".bmp" (n from 0) that nothing in the folder stands at yet;
// nothing when all animationFiles names are taken.
std::optional<std::string> freeAnimationFile(std::string_view folder);

} // namespace capture
