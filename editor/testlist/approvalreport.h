#pragma once
// The lines of the approval report: a heading with the test, its examiner and the time of
// printing, then one block per page of the list with its number, name, title and approvals.
// Pages are read as tag text only, so a damaged page gives what can be read and nothing more.

#include "clock.h"

#include <string>
#include <string_view>
#include <vector>

namespace approvalreport {

// How a line stands out; every other line is plain.
enum class Emphasis { plain, testName, examiner, pageHeading };

struct Line {
    std::string text;
    Emphasis emphasis = Emphasis::plain;
};

// The language texts the lines are made of.
struct Texts {
    std::string page;       // before the page's number
    std::string test;       // before the test's name
    std::string title;      // before the page's title
    std::string approvedBy; // before the approver
    std::string on;         // before the time of approval
    std::string printed;    // before the time of printing
};

// The test's name, its examiner, "printed: hh:nn d/m/yyyy", an empty line and a rule.
std::vector<Line> heading(const Texts& texts, std::string_view testName, std::string_view examinerName,
                          const platform::LocalTime& now);

// The block of the page at position number (from 1) whose file is named pageName (without folder
// and extension): an empty line, its heading, its title, an empty line, its approvals sorted
// without regard to case, and a rule.
std::vector<Line> pageBlock(const Texts& texts, int number, std::string_view pageName, std::string pageText);

} // namespace approvalreport
