#pragma once
// How an answer field's stored tags read and what a candidate may type into it: the edit type
// (FieldEditType, or the older editRestriction), the accepted answers held in older tags, and the
// character filter of each edit type. The editor's preview and the exam program share these.

#include "fieldmarking.h"

#include <string>
#include <string_view>

class TagReader;

namespace marking {

// FieldEditType values.
constexpr int fieldText = 0;          // text
constexpr int fieldTextNoBlanks = 1;  // text in which blanks do not count
constexpr int fieldDecimal = 2;       // decimal number
constexpr int fieldWholeNumber = 3;   // whole number
constexpr int fieldKeywords = 4;      // multi-line text, marked by keywords

// The edit type stored in a field's property text, and whether it came from editRestriction
// (FieldEditType absent, not a number or negative: the older 1, 2, 3 become 2, 3, 4; 0 and below become 0).
struct FieldEditType {
    int value = fieldText;
    bool fromOlderTag = false;
};
FieldEditType fieldEditTypeOf(std::string_view props);

// The fAnswers value made from the older answer tags of props (FieldAnswer1 to FieldAnswer20 with
// the one mark FieldMarkIfCorrect, or with useRange 1 the range FieldAnswer1-FieldAnswer2 in
// slot 0); empty older answers leave their slots empty. "" when there are none.
std::string olderFieldAnswers(std::string_view props);

// What the marking reads of a stored field: its edit type, its two marks and its accepted answers
// (fAnswers, or the older answer tags when fAnswers is empty).
FieldAnswers storedFieldAnswers(std::string_view props);
// The same read through the marker list of the field's properties, as the marking of a page does.
FieldAnswers storedFieldAnswers(const TagReader& props);

// The characters the edit type refuses (text types) or alone allows (number types).
std::string fieldCharFilter(int editType);

// Whether a character typed into a field is taken: the filter first, then in a one-line box of a
// number type at most one point (decimals only) and a minus only as the first character.
// text is the box's text and selectionStart where the caret or the selection begins.
bool fieldTakesCharacter(int editType, char typed, std::string_view text, int selectionStart, bool oneLineBox);

} // namespace marking
