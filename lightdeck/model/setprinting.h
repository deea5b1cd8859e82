#pragma once
// A set laid out for printing, as lines of plain and bold runs: the test's name and examiner,
// then each page under its heading with its title, its choices together with the answer each
// choice marks, and its other texts. No window and no printer: the main window puts the lines
// into its print area and prints them.

#include "languagefile.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class MainFormModel;

namespace setprinting {

// The program's language texts, by number.
using LanguageTexts = std::array<std::string, languagefile::lightdeckTextCount>;

// What a line is, which decides its size.
enum class LineRole { testName, examiner, heading, body };

struct Run {
    std::string text;
    bool bold = false;
};

struct Line {
    LineRole role = LineRole::body;
    std::vector<Run> runs; // none: an empty line
    bool indented = false; // a text object's line: its first line 10 points in, further lines 20
};

// The line of the first text object named name in the page text working (among its first 100),
// appended to lines: the name and ": " in bold (no label for the placeholder of an empty name),
// its text (none when it is the placeholder of language text 26), and in bold the answer that
// the answer object of the same number marks (name with "Choice" made "Button", "Field" or
// "Menu"; the first kind that has one). The text object and its answer object are taken out of
// working; every other object stays where it stood. False, with nothing changed, when no text
// object has that name.
bool questionPrintText(std::string& working, std::string_view name, const LanguageTexts& texts,
                       std::vector<Line>& lines);

// The lines of one page, appended to lines: an empty line, the heading (language text 46, the
// page's number and its file's name), then, unless a password protects it that opens says it
// does not open, its title, its choices from Choice 1 up to the first missing number, and its
// other texts in page order; a protected page has the line of language text 126 instead.
void pageLines(std::string pageText, int number, std::string_view fileName,
               const std::function<bool(std::string_view stored)>& opens, const LanguageTexts& texts,
               std::vector<Line>& lines);

// The lines of the current set: its TestName and ExaminerName as stored, an empty line, then
// every page that its references find, numbered by its place in the set (a page not found
// leaves its number unused). A page the envelope cannot open counts as empty. The references
// that find their page are brought up to date; progress is told each page's index first.
std::vector<Line> setLines(MainFormModel& model, const std::function<void(int page)>& progress);

// The number of pages of the current set: its references up to the first empty one.
int pageCount(const MainFormModel& model);

} // namespace setprinting
