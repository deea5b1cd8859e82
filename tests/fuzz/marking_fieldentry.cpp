// What a field and a button read from their property text before marking: the field's edit type
// (or the older editRestriction), its older answer tags, and what a candidate may type into it;
// a button's marks and its best answer. The input is the property text, a NUL, and the typing.
#include "buttonmarking.h"
#include "fieldentry.h"
#include "fieldmarking.h"
#include "fuzzinput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::Input input(data, size);
    const std::string_view props = input.part();
    const std::string_view typed = input.rest();

    const int editType = marking::fieldEditTypeOf(props).value;
    const std::string older = marking::olderFieldAnswers(props);
    const marking::FieldAnswers field{editType, "", "", marking::readAnswerList(older, marking::fieldListTags)};
    marking::markField(field, typed);
    std::string box;
    for (char c : typed) {
        if (marking::fieldTakesCharacter(editType, c, box, static_cast<int>(box.size()), true))
            box += c;
    }
    marking::fieldReportHeading(editType, !typed.empty());

    const marking::ButtonMarks marks = marking::buttonMarksOf(props);
    std::vector<marking::SelectionPair> pairs;
    for (int state = marking::noChoice; state <= marking::falseChosen; ++state) {
        const marking::AnswerRecord record = marking::markButton(marks, state);
        pairs.push_back({record.max, record.min});
    }
    marking::bestButtonAnswer(marks);
    marking::selectionBounds(pairs, static_cast<int>(typed.size() % 4));
    return 0;
}
