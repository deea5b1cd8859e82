/*
 * Reads an answer field's stored tags into the form the marking uses, and filters what is typed
 * into the field. Current tags come first and older ones are the fallback, both for the edit type
 * and for the accepted answers, which olderFieldAnswers rewrites as an answer list so that a
 * single reader handles both. The reading is written once as templates over the property source,
 * and the public overloads only choose that source.
 */
#include "fieldentry.h"

#include "answerlist.h"
#include "emptyvalue.h"
#include "integertext.h"
#include "tagreader.h"
#include "tagtext.h"

namespace marking {

namespace {

constexpr int olderAnswerCount = 20;

// An older answer holding emptyValue counts as no answer at all.
std::string olderAnswer(const TagReader& props, std::string_view tag)
{
    const std::string_view value = props.value(tag);
    return value == emptyValue ? std::string() : std::string(value);
}

bool isNumberType(int editType)
{
    return editType == fieldDecimal || editType == fieldWholeNumber;
}

// A property text read by searching it, as TagReader reads one through its marker list.
struct PropertyText {
    std::string_view props;

    std::string_view text() const { return props; }
    std::string_view value(std::string_view name) const { return getTagView(props, name); }
    std::int32_t getInt(std::string_view name, std::int32_t fallback) const { return getTagInt(props, name, fallback); }
};

// Props is PropertyText or TagReader. A member used in these templates must exist in both with the
// same meaning, or the two overloads of storedFieldAnswers would read a field differently.
template <typename Props>
FieldEditType editTypeOf(const Props& props)
{
    const int stored = props.getInt("FieldEditType", -1);
    if (stored >= 0)
        return {stored, false};
    const int older = props.getInt("editRestriction", 0);
    if (older <= 0)
        return {fieldText, true};
    // Any value beyond the older four is free text that matches nothing, however large.
    return {clampToInt32(std::int64_t(older) + 1), true};
}

template <typename Props>
FieldAnswers storedAnswers(const Props& props)
{
    const std::string_view list = props.value("fAnswers");
    // A field saved before answer lists holds its answers in older tags.
    const std::string older = list.empty() ? olderFieldAnswers(props.text()) : std::string();
    // When fAnswers is empty the reader is given a view into older, so that string has to stay
    // alive until this call is done.
    return {editTypeOf(props).value, std::string(props.value("FieldMarkIfIncorrect")),
            std::string(props.value("FieldMarkIfNotSelected")),
            readAnswerList(list.empty() ? std::string_view(older) : list, fieldListTags)};
}

} // namespace

FieldEditType fieldEditTypeOf(std::string_view props)
{
    return editTypeOf(PropertyText{props});
}

std::string olderFieldAnswers(std::string_view text)
{
    // Read in one pass: every field of a page without an answer list is asked for twenty answers.
    const TagReader props(text);
    const std::string mark = props.get("FieldMarkIfCorrect");
    std::string list;
    const auto put = [&](int slot, const std::string& text) {
        list = setTag(list, fieldListTags.text + std::to_string(slot), text);
        list = setTag(list, fieldListTags.mark + std::to_string(slot), mark);
    };
    if (props.getInt("useRange", 0) == 1) {
        // Both limits go into one text: answers 5 and 10 give "5-10", which the number marking
        // reads as a range.
        put(0, olderAnswer(props, "FieldAnswer1") + "-" + olderAnswer(props, "FieldAnswer2"));
        return list;
    }
    for (int k = 1; k <= olderAnswerCount; ++k) {
        const std::string text = olderAnswer(props, "FieldAnswer" + std::to_string(k));
        // Answers keep their places: FieldAnswer3 goes to slot 2 even when FieldAnswer2 is empty.
        // The marking reports matches by slot, so closing the gaps would change which outcome a
        // feedback rule sees.
        if (!text.empty())
            put(k - 1, text);
    }
    return list;
}

FieldAnswers storedFieldAnswers(std::string_view props)
{
    return storedAnswers(PropertyText{props});
}

FieldAnswers storedFieldAnswers(const TagReader& props)
{
    return storedAnswers(props);
}

std::string fieldCharFilter(int editType)
{
    switch (editType) {
    case fieldText:
    case fieldKeywords: return "\"'";
    case fieldTextNoBlanks: return " \"'";
    case fieldDecimal: return ".-0123456789";
    case fieldWholeNumber: return "-0123456789";
    default: return {};
    }
}

bool fieldTakesCharacter(int editType, char typed, std::string_view text, int selectionStart, bool oneLineBox)
{
    const bool listed = fieldCharFilter(editType).find(typed) != std::string::npos;
    // The one list is read in two ways: number types refuse what is not in it, the others refuse
    // what is. An unknown edit type has an empty list and is no number type, so it refuses nothing
    // here.
    if (isNumberType(editType) ? !listed : listed)
        return false;
    if (!oneLineBox)
        return true;
    // Only decimals need this test, as the filter has already refused a point in a whole number.
    if (editType == fieldDecimal && typed == '.')
        return text.find('.') == std::string_view::npos;
    // With "12" in the box a minus is taken at position 0 and refused at 1; with "-12" it is
    // refused at both.
    if (isNumberType(editType) && typed == '-')
        return selectionStart == 0 && text.find('-') == std::string_view::npos;
    return true;
}

} // namespace marking
