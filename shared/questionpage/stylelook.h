#pragma once
// The look a test style gives an object: for each object kind the tags that a style supplies, in
// the order they are copied. While an author edits, a shape takes them from the first <ovShape>
// of the style's page text (pagestyle); when the engine exports a test, an object takes them from
// the style's whole text (copyLookTags).

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace looktags {

inline constexpr std::array<const char*, 7> shape{"ShapeShape", "ShapePenWidth", "ShapePenColour", "ShapePenStyle",
                                                  "ShapeColor", "ShapeTransparent", "ShapeStyle"};
inline constexpr std::array<const char*, 6> field{"FieldFontName",   "FieldFontSize",  "FieldFontColour",
                                                  "FieldBackColour", "FieldFontStyle", "FieldBorder"};
inline constexpr std::array<const char*, 6> drag{"DragFontName", "DragFontSize",  "DragFontColour",
                                                 "DragColour",   "DragFontStyle", "DragBorder"};
inline constexpr std::array<const char*, 5> menu{"MenuFontName", "MenuFontSize", "MenuFontColour", "MenuBackColour",
                                                 "MenuFontStyle"};
// The fonts and box of a text, from one text sample of the style.
inline constexpr std::array<const char*, 11> text{"ovFontName", "ovFontSize",  "ovFontColour",   "ovBold",
                                                  "ovItalic",   "ovUnderline", "ovAlignment",    "textbg",
                                                  "textbgSpace", "textLineColour", "textbgColour"};
// The colour and style of a feedback box, from one feedback sample of the style.
inline constexpr std::array<const char*, 2> feedback{"FeedbackColor", "FeedbackStyle"};

} // namespace looktags

// props with each look tag set (setTag, in order) to the value source holds for it; a tag that
// source lacks becomes empty.
std::string copyLookTags(std::string_view props, std::string_view source, std::span<const char* const> lookTags);
