#pragma once
// The candidate's answers on the pre-test pages (a name, a class, a choice from a menu) as
// results lines, so the results say whose they are.

#include <string>
#include <vector>

// Appends, page by page, a line for each field and then for each menu of the saved page texts:
// its results text (unless it is "-empty45646-") and the answer, trimmed with runs of blanks made
// one. The list starts after a line " " and ends with one when it has any answer.
void addPreTestAnswers(std::vector<std::string>& lines, const std::vector<std::string>& preTestPages);

// The candidate's name as the pre-test pages (a name form) took it: the first field answer that is
// not blank, trimmed with runs of blanks made one; "" when there is none.
std::string candidateName(const std::vector<std::string>& preTestPages);
