#pragma once
// What the text object's source files share: the language text of the default text, the
// in-place editor's extra width, and setting a tag only when it changes.

#include "tagtext.h"

#include <string>
#include <string_view>

namespace textparts {

// Language text of a new text, shown for an empty one.
constexpr int defaultText = 400;

// The in-place editor is this much wider than the label, for its caret at line ends.
constexpr int editorExtraWidth = 8;

// props with tag set to value, unless it already holds it: building or formatting a text does not
// reorder its property text for nothing.
inline std::string withTag(const std::string& props, std::string_view tag, std::string_view value)
{
    return getTag(props, tag) == value ? props : setTag(props, tag, value);
}

} // namespace textparts
