// The step list is part of the page file: a wrong renumbering or count loses or duplicates steps,
// and the editor shows objects at the wrong place.
#include "animationsteps.h"

#include "tagtext.h"

#include <gtest/gtest.h>

namespace {

using namespace animation;

// Gives each element an aLeft equal to the number it is built with. A deletion changes the ovA
// numbers but not aLeft, so a test can read from aLeft which step an element was before. With
// firstNumber a list can start past a gap.
std::string steps(int count, int firstNumber = 0)
{
    std::string text;
    for (int i = 0; i < count; ++i) {
        const int n = firstNumber + i;
        text += "<ovA" + std::to_string(n) + "><act>0</act><aLeft>" + std::to_string(n) + "</aLeft></ovA" +
                std::to_string(n) + ">";
    }
    return text;
}

TEST(AnimationSteps, TheFirstMissingNumberEndsTheList)
{
    EXPECT_EQ(stepCount(""), 0);
    EXPECT_EQ(stepCount(steps(5)), 5);
    EXPECT_EQ(stepCount(steps(2) + steps(1, 3)), 2) << "steps 0, 1 and 3: two steps";
    EXPECT_EQ(stepCount(steps(200)), 200);
}

TEST(AnimationSteps, DeletingStepTwoOfFiveRenumbersTheRest)
{
    // itemLeft stands outside the step elements. Its value is read again at the end to show that
    // renumbering leaves the settings beside the steps alone.
    const std::string props = "<itemLeft>3</itemLeft>" + steps(5);
    const std::string after = deleteStep(props, 2);
    EXPECT_EQ(stepCount(after), 4);
    EXPECT_EQ(getTag(stepText(after, 0), "aLeft"), "0");
    EXPECT_EQ(getTag(stepText(after, 1), "aLeft"), "1");
    EXPECT_EQ(getTag(stepText(after, 2), "aLeft"), "3") << "step 3 became step 2";
    EXPECT_EQ(getTag(stepText(after, 3), "aLeft"), "4") << "step 4 became step 3";
    EXPECT_EQ(after.find("<ovA4>"), std::string::npos) << "the element of step 4 is gone";
    EXPECT_EQ(getTag(after, "itemLeft"), "3");
}

TEST(AnimationSteps, DeletingTheLastOrAMissingStep)
{
    EXPECT_EQ(stepCount(deleteStep(steps(3), 2)), 2);
    // Deleting a number that is not in the list must hand back the text unchanged, so the whole
    // text is compared and not just the count.
    EXPECT_EQ(deleteStep(steps(3), 7), steps(3));
    // A full list ends at step 199: its last element goes too, so no step is doubled.
    const std::string full = deleteStep(steps(200), 0);
    EXPECT_EQ(stepCount(full), 199);
    EXPECT_EQ(full.find("<ovA199>"), std::string::npos);
    // The element built as step 199 now carries number 198 with its own aLeft, so the last step
    // was moved down and not dropped.
    EXPECT_EQ(getTag(stepText(full, 198), "aLeft"), "199");
}

TEST(AnimationSteps, ShownStepPositions)
{
    const std::string props = "<ovA0><act>15</act></ovA0>"              // a wait at the start
                              "<ovA1><act>3</act><aLeft>40</aLeft><aTop>50</aTop></ovA1>"
                              "<ovA2><act>20</act></ovA2>"              // hide: no position
                              "<ovA3><act>10</act></ovA3>";             // jump without a position yet
    // An empty expected means that shownStepAt has nothing to show for that index; step -1 means
    // the home position, here 7, 9.
    struct Case {
        const char* what;
        int i;
        std::optional<ShownStep> expected;
    };
    const Case cases[] = {
        {"home", -1, ShownStep{-1, true, 7, 9}},
        {"a wait at step 0 shows the home position", 0, ShownStep{-1, true, 7, 9}},
        {"a move shows its own corner", 1, ShownStep{1, true, 40, 50}},
        {"a hide step shows the step before it", 2, ShownStep{1, true, 40, 50}},
        {"a step without aLeft and aTop shows the home position", 3, ShownStep{3, true, 7, 9}},
        {"a missing step changes nothing", 4, std::nullopt},
        {"below home changes nothing", -2, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto shown = shownStepAt(props, c.i, 7, 9);
        ASSERT_EQ(shown.has_value(), c.expected.has_value()) << c.what;
        // The assertion above has made sure that expected is empty as well, so the case is
        // finished; past this line both hold a value.
        if (!shown)
            continue;
        EXPECT_EQ(shown->step, c.expected->step) << c.what;
        EXPECT_EQ(shown->moves, c.expected->moves) << c.what;
        EXPECT_EQ(shown->left, c.expected->left) << c.what;
        EXPECT_EQ(shown->top, c.expected->top) << c.what;
    }
}

TEST(AnimationSteps, AWaitAfterAGapKeepsTheObjectWhereItIs)
{
    // There is no step 0, so the wait at step 1 has no step before it to borrow a position from.
    // Unlike a wait at step 0, it does not fall back to home: it keeps its own number, with moves
    // false.
    const auto shown = shownStepAt("<ovA1><act>12</act></ovA1>", 1, 0, 0);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->step, 1);
    EXPECT_FALSE(shown->moves);
}

TEST(AnimationSteps, EditorCommandsFillTheStepText)
{
    // A new step takes the content's current position when the command carries none.
    const std::string added = editedStep("", "<s>0</s><csec>100</csec><act>0</act>", 12, 34);
    EXPECT_EQ(getTag(added, "act"), "0");
    EXPECT_EQ(getTag(added, "csec"), "100");
    EXPECT_EQ(getTag(added, "aLeft"), "12");
    EXPECT_EQ(getTag(added, "aTop"), "34");

    // The command carries only act, so csec stays 100 from the existing text, and the stored
    // corner 12, 34 wins over the content position 99, 99.
    const std::string changed = editedStep(added, "<act>5</act><s>0</s>", 99, 99);
    EXPECT_EQ(getTag(changed, "act"), "5");
    EXPECT_EQ(getTag(changed, "csec"), "100");
    EXPECT_EQ(getTag(changed, "aLeft"), "12") << "a step with a position keeps it";

    EXPECT_EQ(getTag(editedStep(added, "<act>fast</act>", 0, 0), "act"), "11") << "not a number: a wait";
    EXPECT_EQ(getTag(editedStep(added, "<s>0</s><csec>150</csec>", 0, 0), "csec"), "150");
}

TEST(AnimationSteps, ActNames)
{
    EXPECT_EQ(actNameText(0), 520);
    EXPECT_EQ(actNameText(9), 529);
    EXPECT_EQ(actNameText(10), 530);
    EXPECT_EQ(actNameText(22), 542);
    // The text number is 520 plus the act, held at 542 for acts above 22: act 40 gives 542 and not
    // 560.
    EXPECT_EQ(actNameText(40), 542);
}

} // namespace
