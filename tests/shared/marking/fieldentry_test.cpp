// What a stored field reads as and what a candidate may type into it: older pages must convert
// exactly, and the filter decides what reaches the marking.
#include "fieldentry.h"
#include "tagreader.h"

#include <gtest/gtest.h>

namespace {

// The stored answers read from the text and from its marker list, as a page's marking reads
// them: the two must agree in every part.
marking::FieldAnswers storedBothWays(const std::string& props)
{
    marking::FieldAnswers fromText = marking::storedFieldAnswers(props);
    // The second reading goes through the overload that takes a TagReader, built from the same
    // text, so a difference can only come from the two ways of reading.
    const TagReader reader(props);
    const marking::FieldAnswers fromList = marking::storedFieldAnswers(reader);
    EXPECT_EQ(fromList.editType, fromText.editType) << props;
    EXPECT_EQ(fromList.markIfIncorrect, fromText.markIfIncorrect) << props;
    EXPECT_EQ(fromList.markIfNotSelected, fromText.markIfNotSelected) << props;
    EXPECT_EQ(fromList.accepted.texts, fromText.accepted.texts) << props;
    EXPECT_EQ(fromList.accepted.marks, fromText.accepted.marks) << props;
    // Either result would do once they agree. The checks above do not stop the test, so after a
    // mismatch the caller goes on with the text's reading.
    return fromText;
}

// FieldAnswer1 goes to slot 0 and FieldAnswer3 to slot 2, each with the one FieldMarkIfCorrect as
// its mark. The tags come out with the highest slot first, and the marker text in FieldAnswer2
// counts as empty, so slot 1 gets no tags at all.
TEST(FieldEntry, OlderAnswersConvertIntoTheirOwnSlotsWithTheOneMark)
{
    const std::string props = "<FieldAnswer1>12</FieldAnswer1><FieldAnswer2>-empty45646-</FieldAnswer2>"
                              "<FieldAnswer3>15</FieldAnswer3><FieldMarkIfCorrect>2</FieldMarkIfCorrect>";
    EXPECT_EQ(marking::olderFieldAnswers(props), "<ft2>2</ft2> <fa2>15</fa2> <ft0>2</ft0> <fa0>12</fa0> ");
    // With useRange the first two answers become the ends of one range in slot 0. The upper end is
    // empty here, which leaves "12-", and FieldAnswer3 is not taken over.
    EXPECT_EQ(marking::olderFieldAnswers("<useRange>1</useRange>" + props), "<ft0>2</ft0> <fa0>12-</fa0> ")
        << "a range of FieldAnswer1 and an empty FieldAnswer2";
    // With no FieldMarkIfCorrect the mark tag is still written, with nothing in it.
    EXPECT_EQ(marking::olderFieldAnswers("<FieldAnswer20>x</FieldAnswer20>"), "<ft19></ft19> <fa19>x</fa19> ");
    EXPECT_EQ(marking::olderFieldAnswers("<FieldName>a</FieldName>"), "");
}

TEST(FieldEntry, StoredAnswersComeFromFAnswersElseFromTheOlderTags)
{
    // The older tags meet all the conversions at once: FieldAnswer2 lands in slot 1 with the mark
    // 1.5, and editRestriction 1 becomes the decimal edit type.
    const std::string older = "<FieldAnswer2>Oslo</FieldAnswer2><FieldMarkIfCorrect>1.5</FieldMarkIfCorrect>"
                              "<editRestriction>1</editRestriction><FieldMarkIfIncorrect>-1</FieldMarkIfIncorrect>";
    const marking::FieldAnswers converted = storedBothWays(older);
    EXPECT_EQ(converted.editType, marking::fieldDecimal);
    EXPECT_EQ(converted.markIfIncorrect, "-1");
    EXPECT_EQ(converted.accepted.texts[1], "Oslo");
    EXPECT_EQ(converted.accepted.marks[1], "1.5");

    // The older tags follow in the same text, so the empty slot 1 shows that they are not merged
    // into a page that has fAnswers.
    const marking::FieldAnswers current = storedBothWays("<fAnswers><fa150>x</fa150></fAnswers>" + older);
    EXPECT_EQ(current.accepted.texts[150], "x") << "slots up to 199";
    EXPECT_EQ(current.accepted.texts[1], "") << "fAnswers wins";
    // What counts is that the fAnswers tag is there, not that it holds answers: a single blank
    // inside is enough to keep Oslo out.
    const marking::FieldAnswers emptied = storedBothWays("<fAnswers> </fAnswers>" + older);
    EXPECT_EQ(emptied.accepted.texts[1], "") << "an emptied list does not bring the older answers back";
}

// Above 0 the older numbering is one lower than the edit types, so editRestriction 2 reads as 3
// and 3 as 4, while 0 and negative values give 0. The largest int must stay as it is, because
// adding one would overflow.
TEST(FieldEntry, EditTypeComesFromTheOlderTagWhenMissingOrNegative)
{
    const struct {
        const char* props;
        int value;
        // Also true when neither tag is present, so it means that FieldEditType gave no usable
        // value, not that an older tag was found.
        bool fromOlder;
    } cases[] = {
        {"<FieldEditType>4</FieldEditType><editRestriction>1</editRestriction>", 4, false},
        {"<editRestriction>2</editRestriction>", 3, true},
        {"<editRestriction>0</editRestriction>", 0, true},
        {"<FieldEditType>-1</FieldEditType><editRestriction>3</editRestriction>", 4, true},
        {"<FieldEditType>x</FieldEditType>", 0, true},
        {"", 0, true},
        {"<editRestriction>-3</editRestriction>", 0, true},
        {"<editRestriction>2147483647</editRestriction>", 2147483647, true},
    };
    for (const auto& c : cases) {
        const marking::FieldEditType type = marking::fieldEditTypeOf(c.props);
        EXPECT_EQ(type.value, c.value) << c.props;
        EXPECT_EQ(type.fromOlderTag, c.fromOlder) << c.props;
    }
}

// Whether a character is taken depends on the text already there and the caret as well as on the
// edit type. A minus needs the caret at 0 and no minus in the text yet: "12" takes one at the
// start, "-1" does not.
TEST(FieldEntry, TypedCharactersPassTheEditTypesFilter)
{
    // The last rows mark the limits of the filter: edit type 7 is unknown and lets through the
    // double quote that type 0 refuses, and a carriage return is taken where the field is not
    // limited to one line.
    const struct {
        const char* what;
        int editType;
        char typed;
        const char* text;
        int caret;
        bool oneLine;
        bool taken;
    } cases[] = {
        {"a letter in a text field", 0, 'a', "", 0, true, true},
        {"a double quote in a text field", 0, '"', "", 0, true, false},
        {"an apostrophe in a keyword field", 4, '\'', "", 0, false, false},
        {"a blank where blanks do not count", 1, ' ', "a", 1, true, false},
        {"a blank in a text field", 0, ' ', "a", 1, true, true},
        {"a digit in a whole-number field", 3, '7', "1", 1, true, true},
        {"a letter in a whole-number field", 3, 'x', "1", 1, true, false},
        {"a point in a whole-number field", 3, '.', "1", 1, true, false},
        {"a minus at the start", 3, '-', "12", 0, true, true},
        {"a minus after the start", 3, '-', "1", 1, true, false},
        {"a second minus", 2, '-', "-1", 0, true, false},
        {"a first point in a decimal field", 2, '.', "1", 1, true, true},
        {"a second point", 2, '.', "1.2", 3, true, false},
        {"a quote where the edit type is unknown", 7, '"', "", 0, true, true},
        {"a new line in a keyword field", 4, '\r', "a", 1, false, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(marking::fieldTakesCharacter(c.editType, c.typed, c.text, c.caret, c.oneLine), c.taken) << c.what;
}

} // namespace
