// The shared marking cases of answer buttons, menus and drag items run through the marking library itself:
// the rules that the exam program's objects, the final marking and the web test are held to.
#include "answercases.h"

#include "answerlist.h"
#include "buttonmarking.h"
#include "dragmarking.h"
#include "hundredths.h"
#include "menumarking.h"
#include "tagtext.h"

#include <gtest/gtest.h>

namespace {

using answercases::ObjectCase;

// A drag item's record for the slot it lies on (-1: at home, where it earns its not-selected mark).
marking::AnswerRecord markDragItem(const ObjectCase& object, int slot)
{
    marking::DragTargets targets;
    marking::readTargets(getTag(object.tags, "targets"), targets);
    const std::string notPlaced = getTag(object.tags, "DragMarkIfNotSelected");
    const std::int32_t placedMark =
        hundredthsOf(slot < 0 ? std::string_view(notPlaced) : targets.marks.at(static_cast<std::size_t>(slot)));
    return marking::markDrag(targets, notPlaced, slot, placedMark);
}

// An object's record for its answer; a select button also hands back its two marks.
marking::AnswerRecord markObject(const ObjectCase& object, std::vector<marking::SelectionPair>& selections)
{
    const int answer = std::stoi(object.answer);
    if (object.kind == "drag")
        return markDragItem(object, answer);
    if (object.kind == "button") {
        const marking::ButtonMarks marks = marking::buttonMarksOf(object.tags);
        if (!marks.trueFalse)
            selections.push_back({marks.selected, marks.notSelected});
        return marking::markButton(marks, answer);
    }
    const marking::AnswerSlots items = marking::readAnswerList(getTag(object.tags, "mItems"), marking::menuListTags);
    const int slot = marking::slotAt(marking::menuEntries(items), answer);
    return marking::markMenu(items, getTag(object.tags, "MenuMarkIfNotSelected"), slot);
}

TEST(ChoiceCases, EveryButtonMenuAndDragCaseMarksAsWritten)
{
    const std::vector<answercases::PageCase> cases = answercases::fixtureCases({"button", "menu", "drag"});
    ASSERT_FALSE(cases.empty());
    for (const answercases::PageCase& page : cases) {
        const std::string what = answercases::describe(page);
        marking::AnswerRecord sums;
        std::string results;
        std::vector<marking::SelectionPair> selections;
        for (const ObjectCase& object : page.objects) {
            const std::size_t selectionsBefore = selections.size();
            const marking::AnswerRecord record = markObject(object, selections);
            // A select button's own highest and lowest marks count only through the page's limit.
            marking::AnswerRecord own;
            const bool select = selections.size() > selectionsBefore;
            const bool counted = marking::addRecord(sums.total, select ? own.max : sums.max, select ? own.min : sums.min,
                                                    results, getTag(object.tags, "id"), record);
            ASSERT_EQ(counted, object.record.has_value()) << what;
            if (counted)
                answercases::expectRecord(record, *object.record, what);
        }
        marking::addSelectionBounds(sums.max, sums.min, selections, getTagInt(page.pageTags, "numSelections", 0));
        answercases::expectRecord(sums, {page.sums->max, page.sums->min, page.sums->total, ""}, what + ": the sums");
    }
}

TEST(ChoiceCases, APageLineGivesThePageItsTags)
{
    const auto cases = answercases::readCases("case\ta\npage\t<numSelections>2</numSelections>\nsums\t0\t0\t0\n");
    ASSERT_EQ(cases.size(), 1u);
    EXPECT_EQ(cases[0].pageTags, "<numSelections>2</numSelections>");
    EXPECT_THROW(answercases::readCases("page\t<numSelections>2</numSelections>\n"), std::runtime_error) << "no case yet";
}

} // namespace
