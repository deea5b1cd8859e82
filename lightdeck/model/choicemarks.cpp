#include "choicemarks.h"

#include "hundredths.h"
#include "tagtext.h"

#include <array>

namespace choicemarks {

namespace {

enum TrueFalseChoice { trueRight = 0, noAnswerRight = 1, falseRight = 2 };

std::int32_t markOf(std::string_view button, std::string_view tag)
{
    return hundredthsOf(getTagView(button, tag));
}

} // namespace

bool isSelectButton(std::string_view button)
{
    return getTagInt(button, "buttonType", 0) == 0;
}

int shownChoice(std::string_view button)
{
    if (isSelectButton(button))
        return markOf(button, "buttonMarkIfSelected") > markOf(button, "buttonMarkIfNotSelected") ? 0 : 1;
    int choice = trueRight;
    std::int32_t best = markOf(button, "buttonMarkIfTrueSelected");
    if (const std::int32_t ifFalse = markOf(button, "buttonMarkIfFalseSelected"); ifFalse > best) {
        choice = falseRight;
        best = ifFalse;
    }
    if (markOf(button, "buttonMarkIfNoTFSelection") > best)
        choice = noAnswerRight;
    return choice;
}

std::string withChoice(std::string_view button, int choice)
{
    std::string marked(button);
    if (isSelectButton(button)) {
        marked = setTag(marked, "buttonMarkIfSelected", choice == 0 ? "1" : "0");
        return setTag(marked, "buttonMarkIfNotSelected", "0");
    }
    // Any choice but the first two is false.
    const bool isFalse = choice != trueRight && choice != noAnswerRight;
    const std::array<std::string_view, 3> marks{choice == trueRight ? "1" : "0", isFalse ? "1" : "0",
                                                choice == noAnswerRight ? "1" : "0"};
    marked = setTag(marked, "buttonMarkIfTrueSelected", marks[0]);
    marked = setTag(marked, "buttonMarkIfFalseSelected", marks[1]);
    return setTag(marked, "buttonMarkIfNoTFSelection", marks[2]);
}

std::string asAddedChoice(std::string_view source)
{
    if (isSelectButton(source))
        return withChoice(source, 1);
    return withChoice(source, shownChoice(source) == trueRight ? falseRight : trueRight);
}

} // namespace choicemarks
