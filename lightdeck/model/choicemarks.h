#pragma once
// The marking choice that an answer button's editor offers: which choice a button's marks show,
// and the marks a choice gives it. A select button (buttonType 0) is a right or a wrong answer
// (choices 0 and 1); a true/false button's right answer is true, no answer or false (choices 0,
// 1 and 2, in the order the editor lists them).

#include "pagescan.h"

#include <string>
#include <string_view>

namespace choicemarks {

// Whether the button's content is a select button.
bool isSelectButton(std::string_view button);

// The choice the marks show, compared as hundredths: a select button is right when selecting it
// scores more than leaving it (a tie is wrong); a true/false button takes its best mark, the
// earlier of tied marks in the order true, false, no answer.
int shownChoice(std::string_view button);

// The marks of choice, for the button's kind: only the marks of its own kind are set.
pagescan::TagValues marksOf(std::string_view button, int choice);

// The button with the marks of choice (pagescan::withValues).
std::string withChoice(std::string_view button, int choice);

// The marks of a button added as a new choice, copied from the button of the choice before it: a
// select button is wrong, a true/false button right on the other side than its source (false
// after a true one, else true), so that adding choices never makes every answer right.
std::string asAddedChoice(std::string_view source);

} // namespace choicemarks
