// The marking of answer fields, shared by the editor's preview and the exam program: a wrong rule
// here gives candidates wrong scores in both. Each row names the rule it pins.
#include "fieldmarking.h"

#include "codepage.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using marking::FieldAnswers;

// One accepted answer. The number counts from 0, while rowMatched counts from 1, so slot 4 is
// reported as row 5. The mark is text, as a page stores it.
struct Slot {
    int number;
    const char* text;
    const char* mark;
};

// Builds a field from the few slots a test needs. Slots not listed stay empty but still take part
// in the range of marks. The slot number is used as an index unchecked, so it must lie within the
// answer arrays, and a number given twice keeps the later answer.
FieldAnswers field(int editType, std::vector<Slot> accepted, const char* incorrect = "0", const char* notAnswered = "0")
{
    FieldAnswers answers;
    answers.editType = editType;
    answers.markIfIncorrect = incorrect;
    answers.markIfNotSelected = notAnswered;
    for (const Slot& slot : accepted) {
        answers.accepted.texts[static_cast<std::size_t>(slot.number)] = slot.text;
        answers.accepted.marks[static_cast<std::size_t>(slot.number)] = slot.mark;
    }
    return answers;
}

// The total is in hundredths of a mark, so "-0.5" is expected as -50. In the text types rowMatched
// puts a comma before each matching row (",1,2"), gives ",0," for an empty answer and is empty
// when nothing matched.
struct MarkCase {
    const char* what;
    FieldAnswers field;
    const char* typed;
    std::int32_t total;
    const char* rowMatched;
};

void expectMarks(const std::vector<MarkCase>& cases)
{
    for (const MarkCase& c : cases) {
        const marking::FieldMark mark = marking::markField(c.field, c.typed);
        EXPECT_EQ(mark.record.total, c.total) << c.what;
        EXPECT_EQ(mark.record.rowMatched, c.rowMatched) << c.what;
    }
}

// Both slots accept the same word, but only the second minds its case, so the spelling alone
// decides between 1 and 2 marks. The wrong and the unanswered mark differ, to tell those two
// results apart.
const FieldAnswers paris = field(0, {{0, "Paris", "1"}, {1, "[CS]Paris", "2"}}, "-0.5", "-1");

TEST(FieldMarking, TextsCompareWithoutCaseUnlessMarkedCaseSensitive)
{
    // "Paris" matches both slots and gets 200, not 300: marks do not add up in a text field. The
    // literals with letters outside ASCII are split after the escape, because the "c" or "C" that
    // follows is a hex digit and would otherwise be read as part of it.
    expectMarks({
        {"lower case matches only the caseless slot", paris, "paris", 100, ",1"},
        {"exact case matches both; the higher mark counts", paris, "Paris", 200, ",1,2"},
        {"blanks around the answer are trimmed", paris, "   Paris  ", 200, ",1,2"},
        {"no match gives the incorrect mark", paris, "Rome", -50, ""},
        {"an empty answer gives the not-answered mark", paris, "   ", -100, ",0,"},
        {"runs of blanks count as one", field(0, {{0, "New York", "1"}}), "New    York", 100, ",1"},
        {"double quotes of an accepted answer are ignored", field(0, {{0, "\"Oslo\"", "1"}}), "oslo", 100, ",1"},
        {"letters outside ASCII are lower-cased by the code page", field(0, {{0, "\xC9" "cole", "1"}}), "\xE9" "COLE",
         100, ",1"},
    });
}

TEST(FieldMarking, RangeCoversEverySlotEmptySlotsCountingZero)
{
    // The range comes from the field's marks, not from what was typed: "paris" earns 100, yet max
    // is the 200 of the other slot.
    const marking::AnswerRecord record = marking::markField(paris, "paris").record;
    EXPECT_EQ(record.max, 200);
    EXPECT_EQ(record.min, -100) << "the not-answered mark is the lowest";

    // All three marks given are below 0, so a max of 0 can only come from the empty slots.
    const FieldAnswers allNegative = field(0, {{0, "a", "-0.5"}}, "-1", "-2");
    EXPECT_EQ(marking::markField(allNegative, "a").record.max, 0) << "the 199 empty slots count 0";
}

TEST(FieldMarking, BlanksDoNotCountInEditTypeOne)
{
    // Blanks are dropped from the accepted and the typed text alike, so "New York" and "newyork"
    // meet as one word.
    const FieldAnswers newYork = field(1, {{0, "New York", "1"}});
    expectMarks({
        {"one word in lower case", newYork, "newyork", 100, ",1"},
        {"three blanks between the words", newYork, "New   York", 100, ",1"},
        {"other letters", newYork, "new jersey", 0, ""},
    });
    EXPECT_EQ(marking::markField(newYork, "New York").answer, "NewYork") << "the answer as compared";
}

TEST(FieldMarking, NumbersAndRangesEitherWayRound)
{
    // A range includes both its ends, and the lower one may stand second: 5-1 accepts 1 to 5 just
    // as 1-5 does. In number fields rowMatched is the bare row number, without the comma of the
    // text types.
    const FieldAnswers oneToFive = field(2, {{0, "1-5", "1"}});
    const FieldAnswers fiveToOne = field(2, {{0, "5-1", "1"}});
    // The trailing minus is what the conversion of an older range with an empty upper end leaves.
    // It must match 12 alone, not 12 and above.
    const FieldAnswers twelve = field(3, {{0, "12-", "1"}});
    expectMarks({
        {"lower end", oneToFive, "1", 100, "1"},
        {"inside", oneToFive, "3.5", 100, "1"},
        {"upper end", oneToFive, "5", 100, "1"},
        {"just above", oneToFive, "5.01", 0, ""},
        {"reversed range, lower end", fiveToOne, "1", 100, "1"},
        {"reversed range, inside", fiveToOne, "3.5", 100, "1"},
        {"reversed range, above", fiveToOne, "5.01", 0, ""},
        {"an open range is its first number", twelve, "12", 100, "1"},
        {"an open range is no range", twelve, "13", 0, ""},
        {"negative numbers", field(3, {{0, "-12", "1"}}), "-12", 100, "1"},
        {"a lone minus is no number, not 0", field(3, {{0, "0", "1"}}), "-", 0, ""},
        {"a lone point is no number", field(2, {{0, "0", "1"}}), ".", 0, ""},
    });
}

TEST(FieldMarking, NumberTypesReportTheLastMatchedSlotAndTheBestMark)
{
    // 3 equals slot 0 and lies inside slot 4's range, so row 5 is reported with the better mark of
    // 2.
    const FieldAnswers both = field(3, {{0, "3", "1"}, {4, "2-4", "2"}});
    expectMarks({{"two slots match", both, "3", 200, "5"}});
    // Here the 200 comes from slot 0 although row 5 is reported, so rowMatched does not tell which
    // slot gave the mark.
    const FieldAnswers lowerLast = field(3, {{0, "2-4", "2"}, {4, "3", "1"}});
    expectMarks({{"the higher mark stays when a lower slot matches later", lowerLast, "3", 200, "5"}});
}

TEST(FieldMarking, DecimalPlacesPrefix)
{
    // The number after DP is how many decimals must be typed. The test is on the text as well as
    // the value: 3.140 equals 3.14 but has three decimals and is refused.
    const FieldAnswers pi = field(2, {{0, "DP2 3.14", "1"}});
    const FieldAnswers three = field(2, {{0, "DP0 3", "1"}});
    expectMarks({
        {"two decimals", pi, "3.14", 100, "1"},
        {"three decimals", pi, "3.140", 0, ""},
        {"one decimal", pi, "3.1", 0, ""},
        // Counting the whole length as the decimals when there is no point would refuse "3".
        {"DP0 takes a whole number without a point", three, "3", 100, "1"},
        {"DP0 takes a trailing point", three, "3.", 100, "1"},
        {"DP0 refuses a decimal", three, "3.0", 0, ""},
        {"the prefix counts only in number fields", field(0, {{0, "DP2 3.14", "1"}}), "3.14", 0, ""},
    });
}

TEST(FieldMarking, KeywordsAddUpAndNoMatchScoresZero)
{
    // The typed text holds cat and dog, so their marks add up to 200. The lowest mark is bird's -1
    // and the incorrect mark's -3 taken together, -400, although a text without keywords scores 0.
    const FieldAnswers animals = field(4, {{0, "cat", "1"}, {1, "dog", "1"}, {2, "bird", "-1"}}, "-3");
    const marking::FieldMark mark = marking::markField(animals, "The Cat and the dog");
    EXPECT_EQ(mark.record.total, 200);
    EXPECT_EQ(mark.record.rowMatched, ",1,2");
    EXPECT_EQ(mark.record.max, 200) << "every positive keyword";
    EXPECT_EQ(mark.record.min, -400) << "every negative keyword and the incorrect mark";
    expectMarks({
        {"none of the keywords scores 0, not the incorrect mark", animals, "a fish", 0, ""},
        {"a negative keyword", animals, "bird and cat", 0, ",1,3"},
        {"case-sensitive keyword", field(4, {{0, "[CS]Cat", "1"}}), "the cat", 0, ""},
    });
}

TEST(FieldMarking, ExclusionAndTheTick)
{
    // Exclusion depends on the field's marks, not on the answer: "a" earns its mark here, and the
    // field is still excluded because its incorrect mark is -9999.
    const FieldAnswers excluded = field(0, {{0, "a", "1"}}, "-9999");
    EXPECT_TRUE(marking::isExcluded(marking::markField(excluded, "a").record));
    const FieldAnswers excludedBySlot = field(0, {{0, "a", "1"}, {1, "b", "-9999"}});
    EXPECT_TRUE(marking::isExcluded(marking::markField(excludedBySlot, "a").record));
    // In a keyword field the other marks add up, and must not move the lowest mark off -9999.
    const FieldAnswers keywordExclusion = field(4, {{0, "a", "1"}, {1, "b", "-9999"}, {2, "c", "-1"}});
    // Adding the -1 of "c" to -9999 would give -10000, which no longer reads as the exclusion
    // mark.
    EXPECT_TRUE(marking::isExcluded(marking::markField(keywordExclusion, "a").record)) << "a keyword's -9999";
    const FieldAnswers keywordsExcludedByMark = field(4, {{0, "a", "1"}, {1, "c", "-1"}}, "-9999");
    EXPECT_TRUE(marking::isExcluded(marking::markField(keywordsExcludedByMark, "a").record))
        << "the incorrect mark -9999 with a negative keyword";
    const FieldAnswers belowExclusion = field(0, {{0, "a", "-9999"}, {1, "b", "-10000"}});
    EXPECT_TRUE(marking::isExcluded(marking::markField(belowExclusion, "a").record))
        << "a lower mark beside -9999 does not bring the field back into marking";

    // A tick needs the field's highest total: "Paris" reaches 200 of 200, while "paris" stops at
    // 100 and gets none.
    EXPECT_TRUE(marking::earnsTick(marking::markField(paris, "Paris").record));
    EXPECT_FALSE(marking::earnsTick(marking::markField(paris, "paris").record));
    // The answer matches and its total equals max, but with min also 0 there was nothing to earn.
    const FieldAnswers allZero = field(0, {{0, "a", "0"}});
    EXPECT_FALSE(marking::earnsTick(marking::markField(allZero, "a").record)) << "min equals max: a cross";
}

TEST(FieldMarking, BestAnswer)
{
    EXPECT_EQ(marking::bestFieldAnswer(field(0, {{0, "a", "2"}, {1, "b", "5"}, {2, "c", "5"}})), "b")
        << "ties go to the lowest slot";
    // The best slot must beat the incorrect mark: 5 against 5 is a tie, so the result is empty.
    EXPECT_EQ(marking::bestFieldAnswer(field(0, {{0, "a", "2"}, {1, "b", "5"}}, "5")), "")
        << "no better than a wrong answer: nothing shown";
    // Outside keyword fields the prefix is removed, which leaves the answer as a candidate would
    // type it; the DP2 of a number goes the same way.
    EXPECT_EQ(marking::bestFieldAnswer(field(0, {{0, "[CS]Paris", "1"}})), "Paris");
    EXPECT_EQ(marking::bestFieldAnswer(field(2, {{0, "DP2 3.14", "1"}})), "3.14");
    // A keyword field joins its positive keywords, each after a blank, which is where the leading
    // blank comes from. The negative "bird" is left out.
    EXPECT_EQ(marking::bestFieldAnswer(field(4, {{0, "[CS]cat", "1"}, {1, "bird", "-1"}, {2, "dog", "2"}})),
              " [CS]cat dog")
        << "keywords keep their prefixes after the leading blank";
}

// The flag is tried both ways only for 4, where it decides between 59 and 47. The unknown 9 falls
// back to the heading of 0.
TEST(FieldMarking, ReportHeadings)
{
    EXPECT_EQ(marking::fieldReportHeading(0, true), 160);
    EXPECT_EQ(marking::fieldReportHeading(1, true), 46);
    EXPECT_EQ(marking::fieldReportHeading(2, false), 159);
    EXPECT_EQ(marking::fieldReportHeading(3, true), 158);
    EXPECT_EQ(marking::fieldReportHeading(4, true), 59);
    EXPECT_EQ(marking::fieldReportHeading(4, false), 47);
    EXPECT_EQ(marking::fieldReportHeading(9, true), 160);
}

} // namespace
