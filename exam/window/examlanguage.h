#pragma once
// The exam program's reading of its language section: the "exam" element of a language file, or
// the section a standalone test program carries. Header lines among the first ten (lower-cased,
// cut at "//"): characterset, direction, fontname, fontsize, the scan ending after fontsize.
// Text lines: a number from 9 on, the text after the first two adjacent TABs. Caption lines:
// every other line but those numbered beyond the last text, "component TAB property TAB value".
// No widgets here: the window applies the caption lines.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct ExamSection {
    // Header values the section gave; the others keep the earlier language's values.
    std::optional<int> characterSet; // 1 when the value is no number
    std::optional<int> direction;    // 0 to 3; 0 when the value is no number or out of range
    std::optional<std::string> fontName;
    std::optional<int> fontSize; // 8 when the value is no number

    std::vector<std::pair<int, std::string>> texts; // in file order; a later line wins
    std::vector<std::string> captionLines;          // in file order, each "ovReturn" made CR LF
};

ExamSection readExamSection(std::string_view section);

// One caption line taken apart: cut at "//", "ovSlash" made "/", split at its first two TABs,
// each field trimmed. Nothing for a line that is empty once cut. A property that contains
// "Hint" is a hint line: its number (the characters after the first four, 0 when they are no
// number) comes in hintNumber and the property becomes "Hint".
struct CaptionLine {
    std::string component;
    std::string property;
    std::string value;
    std::optional<int> hintNumber;
};
std::optional<CaptionLine> captionLine(std::string_view line);
