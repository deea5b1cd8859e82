/*
 * Converts between the marks stored in a button's tags and the choice number the editor shows.
 * Both directions first settle the button's kind, then touch only that kind's mark tags. A button
 * added as a new choice may go through both: shownChoice reads the source's marks and withChoice
 * writes the opposite ones.
 */
#include "choicemarks.h"

#include "hundredths.h"
#include "tagtext.h"

namespace choicemarks {

namespace {

// These are the choice numbers callers pass and receive, so their values matter; shownChoice
// compares the marks in another order.
enum TrueFalseChoice { trueRight = 0, noAnswerRight = 1, falseRight = 2 };

std::int32_t markOf(std::string_view button, std::string_view tag)
{
    return hundredthsOf(getTagView(button, tag));
}

} // namespace

bool isSelectButton(std::string_view button)
{
    // A button without the tag counts as a select button, since 0 is also the default.
    return getTagInt(button, "buttonType", 0) == 0;
}

int shownChoice(std::string_view button)
{
    if (isSelectButton(button))
        return markOf(button, "buttonMarkIfSelected") > markOf(button, "buttonMarkIfNotSelected") ? 0 : 1;
    int choice = trueRight;
    std::int32_t best = markOf(button, "buttonMarkIfTrueSelected");
    // The strict comparison lets the earlier mark win a tie: marks of 0 for true and 1 for both
    // others give falseRight.
    if (const std::int32_t ifFalse = markOf(button, "buttonMarkIfFalseSelected"); ifFalse > best) {
        choice = falseRight;
        best = ifFalse;
    }
    if (markOf(button, "buttonMarkIfNoTFSelection") > best)
        choice = noAnswerRight;
    return choice;
}

pagescan::TagValues marksOf(std::string_view button, int choice)
{
    if (isSelectButton(button))
        return {{"buttonMarkIfSelected", choice == 0 ? "1" : "0"}, {"buttonMarkIfNotSelected", "0"}};
    // Any choice but the first two is false.
    const bool isFalse = choice != trueRight && choice != noAnswerRight;
    return {{"buttonMarkIfTrueSelected", choice == trueRight ? "1" : "0"},
            {"buttonMarkIfFalseSelected", isFalse ? "1" : "0"},
            {"buttonMarkIfNoTFSelection", choice == noAnswerRight ? "1" : "0"}};
}

std::string withChoice(std::string_view button, int choice)
{
    return pagescan::withValues(button, marksOf(button, choice));
}

std::string asAddedChoice(std::string_view source)
{
    if (isSelectButton(source))
        return withChoice(source, 1);
    return withChoice(source, shownChoice(source) == trueRight ? falseRight : trueRight);
}

} // namespace choicemarks
