#pragma once
// The results report shown in a rich text view: each results line becomes a paragraph in Verdana
// with its size, bold, italic, indent and bullet, under two tab stops at 240 and 241. Sizes,
// indents and tab stops are kept in points in the document, so that whatever writes it out (rich
// text, printing, PDF) finds them as the report gives them.

#include <string>
#include <vector>

class QTextEdit;

inline constexpr const char* resultsFont = "Verdana";

// Replaces what view shows by the lines, up to the first empty one, after one paragraph " ".
// Nothing happens without a view.
void renderResultsRtf(QTextEdit* view, const std::vector<std::string>& lines);
