#pragma once
// What the drag item's source files share: the empty-name marker, the look tags, the tags of its
// three pictures.

#include "emptyvalue.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace dragparts {

// A name or results text of this value means none.

// The six tags of the look a style copies.
constexpr std::array<std::string_view, 6> lookTags{"DragFontName", "DragFontSize", "DragFontColour",
                                                   "DragColour",   "DragFontStyle", "DragBorder"};

inline bool isLookTag(std::string_view tag)
{
    return std::find(lookTags.begin(), lookTags.end(), tag) != lookTags.end();
}

// The picture files of a picture item: normal, over and down, with their labels in the inspector.
struct PictureTags {
    const char* absolute;
    const char* relative;
    const char* label;
};
constexpr PictureTags normalPicture{"dragFilePathAbs", "dragFilePathRel", "DragFileName"};
constexpr PictureTags overPicture{"dragOverFilePathAbs", "dragOverFilePathRel", "DragOverFileName"};
constexpr PictureTags downPicture{"dragDownFilePathAbs", "dragDownFilePathRel", "DragDownFileName"};

} // namespace dragparts
