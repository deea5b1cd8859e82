#pragma once
// The look a test style gives an object: the first element of the object's kind in the style's
// page text (the first <ovShape> for a shape) supplies the kind's look tags.

#include <span>
#include <string>
#include <string_view>

// props with each look tag copied from the first element named element of styleText (a tag the
// element lacks becomes empty); props unchanged when the style has no such element or it is
// empty.
std::string takeStyleLook(std::string_view props, std::string_view styleText, std::string_view element,
                          std::span<const char* const> lookTags);
