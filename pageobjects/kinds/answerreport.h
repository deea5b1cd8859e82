#pragma once
// The lines a marked answer field or drop-down menu adds to the page's marking report.

#include <cstdint>
#include <optional>
#include <string>

class PageWindow;

struct AnswerReport {
    std::string heading;              // the heading, as the language says it
    std::string name;                 // the object's name; "-empty45646-" for none
    std::string resultsText;          // the object's results text, maybe a reference to a text
    std::string answer;               // "" for no answer
    std::optional<std::int32_t> mark; // the mark (hundredths) when it counted
};

// The heading (": name" when named), the results text when there is one (a reference expanded by
// page), the answer line or the no-answer line, the mark line when the mark counted; each line
// ends with a line break and an empty line ends them.
std::string reportLines(const AnswerReport& lines, PageWindow& page);
