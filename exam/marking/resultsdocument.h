#pragma once
// The results report as formatted text: after one paragraph " ", each results line up to the
// first empty one becomes a paragraph in its size, weight, slant, indent and bullet (a line's
// CR LF, CR or LF breaks it into paragraphs of the same format), under two tab stops at 240 and 241 points.

#include "richtext.h"

#include <string>
#include <vector>

inline constexpr const char* resultsFont = "Verdana";

richtext::Document resultsDocument(const std::vector<std::string>& lines);
