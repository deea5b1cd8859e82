#pragma once
// The looks that a test style lends to page objects: for each object kind the tags copied from
// a style page, in the order they are copied. The page objects (while an author edits) and the
// engine (when it exports a test) both restyle objects with these lists.

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace stylelooks {

inline constexpr std::array<std::string_view, 6> fieldTags{"FieldFontName",    "FieldFontSize",  "FieldFontColour",
                                                           "FieldBackColour", "FieldFontStyle", "FieldBorder"};
inline constexpr std::array<std::string_view, 6> dragTags{"DragFontName", "DragFontSize",  "DragFontColour",
                                                          "DragColour",   "DragFontStyle", "DragBorder"};
inline constexpr std::array<std::string_view, 5> menuTags{"MenuFontName", "MenuFontSize", "MenuFontColour",
                                                          "MenuBackColour", "MenuFontStyle"};
inline constexpr std::array<std::string_view, 7> shapeTags{"ShapeShape", "ShapePenWidth",    "ShapePenColour",
                                                           "ShapePenStyle", "ShapeColor", "ShapeTransparent",
                                                           "ShapeStyle"};
// The fonts and box of a text, copied from one text sample of the style.
inline constexpr std::array<std::string_view, 11> textTags{
    "ovFontName", "ovFontSize", "ovFontColour", "ovBold",         "ovItalic",      "ovUnderline",
    "ovAlignment", "textbg",    "textbgSpace",  "textLineColour", "textbgColour"};
// The colour and style of a feedback box, copied from one feedback sample of the style.
inline constexpr std::array<std::string_view, 2> feedbackTags{"FeedbackColor", "FeedbackStyle"};

// properties with each tag set (setTag, in list order) to the value source holds for it; a tag
// that source lacks becomes empty.
std::string copyTags(std::string_view properties, std::string_view source, std::span<const std::string_view> tags);

} // namespace stylelooks
