#pragma once
// Results lines: each line of a results report is "<line>" + visible text + "</line>" followed by
// format marks in any order: "<size>n</size>" (points, default 8), "<ovBold>", "<ovItalic>",
// "<ovIndent>" (30 points), "<ovIndent2>" (60 points, wins over "<ovIndent>") and "<ovBullet>".
// Marks are found by exact, case-sensitive search anywhere in the line. A line without the line
// markers shows as an empty paragraph; CR LF, a lone CR or a lone LF in the visible text breaks it
// into paragraphs of the same format. The visible text is stored escaped (tagescape.h), so that a
// candidate's answer holding "</line>" or a format mark shows as typed.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace resultslines {

// The most lines a list holds; further lines are dropped.
inline constexpr std::size_t capacity = 5000;
// The most lines a custom results text adds.
inline constexpr int customTextLines = 50;

inline constexpr int defaultSize = 8;
inline constexpr int indentPoints = 30;
inline constexpr int deepIndentPoints = 60;

// "<line>" + escaped text + "</line>" + marks.
std::string line(std::string_view text, std::string_view marks = {});
// The same with the visible text in parts, joined without a copy of its own.
std::string line(std::initializer_list<std::string_view> textParts, std::string_view marks = {});

// Adds text to lines unless they already hold capacity lines.
void addResultsLine(std::vector<std::string>& lines, std::string text);

// The lines of the custom results text held by the test setting settingName: each part before a
// CR LF (at most customTextLines of them), and the text after the last CR LF when it is not
// empty, as a line of size 10. An empty setting adds nothing.
void appendCustomResultsText(std::vector<std::string>& lines, std::string_view settingsText, std::string_view settingName);

// What a line shows and how.
struct Format {
    std::string text; // the visible text as given to line(), "" without line markers
    int size = defaultSize;
    bool bold = false;
    bool italic = false;
    bool bullet = false;
    int indent = 0; // points
};
Format formatOf(std::string_view line);

// The paragraphs of a visible text: it breaks at each CR LF, lone CR and lone LF.
std::vector<std::string_view> paragraphsOf(std::string_view text);

} // namespace resultslines
