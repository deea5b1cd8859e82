// A page is outside input to the exam program and the web export: a hand-made one may hold any
// whole number where the editor writes small ones. Sums of such numbers once wrapped round in 32
// bits (undefined behaviour, which the sanitizer stops at), turning a high score negative or
// putting a target at the far right under the page's top left corner. Results now stay at the
// ends of the range; the other tests pin that values the editor writes mark as before.
#include "answerrecord.h"
#include "buttonmarking.h"
#include "dragmarking.h"
#include "fieldentry.h"
#include "fieldmarking.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr std::int32_t top = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t bottom = std::numeric_limits<std::int32_t>::min();

TEST(ExtremeNumbers, TargetsAtTheEndsOfTheRangeAreHitWhereTheyLie)
{
    marking::DragTargets targets;
    marking::readTargets(" 0,far right,5,2147483647,0,100,100;1,far down,5,0,2147483600,100,100;", targets);
    const struct {
        const char* what;
        marking::Box item;
        int hit;
    } rows[] = {
        {"an item at the top left corner", {0, 0, 100, 100}, -1},
        {"an item on the far right edge", {top - 10, 10, top, 20}, 0},
        {"an item on the bottom edge", {10, top - 10, 20, top}, 1},
    };
    for (const auto& row : rows)
        EXPECT_EQ(marking::targetHit(row.item, targets), row.hit) << row.what;
    EXPECT_EQ(marking::boxOf(targets.rects[0]).right, std::int64_t(top) + 100);
}

TEST(ExtremeNumbers, RestingPlaceAndSlideStayInsideTheRange)
{
    EXPECT_EQ(marking::restingPlace({top, top, top, top}, 10, 10), (marking::Point{top, top}));
    EXPECT_EQ(marking::restingPlace({bottom, bottom, bottom, bottom}, top, top), (marking::Point{bottom, bottom}));
    const std::vector<marking::Point> path = marking::slidePath({bottom, bottom}, {top, top});
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(path.front(), (marking::Point{bottom + 1, bottom + 1}));
}

marking::FieldAnswers keywords(const char* mark)
{
    marking::FieldAnswers field;
    field.editType = marking::fieldKeywords;
    for (std::size_t k = 0; k < 3; ++k) {
        field.accepted.texts[k] = "word" + std::to_string(k);
        field.accepted.marks[k] = mark;
    }
    return field;
}

TEST(ExtremeNumbers, KeywordMarksAddUpToTheEndsOfTheRange)
{
    const marking::FieldMark high = marking::markField(keywords("20000000"), "word0 word1 word2");
    EXPECT_EQ(high.record.total, top);
    EXPECT_EQ(high.record.max, top);
    EXPECT_EQ(high.record.min, 0);
    const marking::FieldMark low = marking::markField(keywords("-20000000"), "word0 word1 word2");
    EXPECT_EQ(low.record.total, bottom);
    EXPECT_EQ(low.record.min, bottom);
    EXPECT_EQ(low.record.max, 0);
}

TEST(ExtremeNumbers, OlderEditRestrictionAtTheTopOfTheRange)
{
    const marking::FieldEditType type = marking::fieldEditTypeOf("<editRestriction>2147483647</editRestriction>");
    EXPECT_EQ(type.value, top);
    EXPECT_TRUE(type.fromOlderTag);
}

TEST(ExtremeNumbers, PageSumsStayAtTheEnds)
{
    std::int32_t score = 0, maxScore = 0, minScore = 0;
    std::string results;
    for (const char* id : {"F1", "F2", "F3"})
        marking::addRecord(score, maxScore, minScore, results, id, {top, bottom + 1, top, "1"});
    EXPECT_EQ(score, top);
    EXPECT_EQ(maxScore, top);
    EXPECT_EQ(minScore, bottom);
    marking::addRecord(score, maxScore, minScore, results, "F4", {100, -100, -100, "1"});
    EXPECT_EQ(score, top - 100) << "a later object still counts";

    const marking::SelectionBounds bounds = marking::selectionBounds({{top, bottom}, {top, bottom}}, 0);
    EXPECT_EQ(bounds.max, top);
    EXPECT_EQ(bounds.min, bottom);
}

} // namespace
