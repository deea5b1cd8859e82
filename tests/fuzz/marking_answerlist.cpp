// The answer lists of a field and a menu as the marking reads them from a page object's property
// text, marked against a candidate's answer: the input is the property text, a NUL, and the
// answer (also read as a list dropped from the pasteboard window).
#include "fieldentry.h"
#include "fieldmarking.h"
#include "fuzzinput.h"
#include "menumarking.h"
#include "tagtext.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzzing::Input input(data, size);
    const std::string_view props = input.part();
    const std::string_view typed = input.rest();

    const std::string fieldList = getTag(props, "fAnswers");
    const marking::FieldAnswers field{marking::fieldEditTypeOf(props).value, getTag(props, "FieldMarkIfIncorrect"),
                                      getTag(props, "FieldMarkIfNotSelected"),
                                      marking::readAnswerList(fieldList, marking::fieldListTags)};
    marking::markField(field, typed);
    marking::bestFieldAnswer(field);
    marking::storedAnswerList(field.accepted, marking::fieldListTags, fieldList);

    const marking::AnswerSlots items = marking::readAnswerList(getTag(props, "mItems"), marking::menuListTags);
    const std::vector<marking::MenuEntry> entries = marking::menuEntries(items);
    const int position = static_cast<int>(typed.size() % (entries.size() + 2)) - 1;
    const int slot = marking::slotAt(entries, position);
    fuzzing::require(slot < 0 || marking::positionOf(entries, slot) == position, "a position shows its slot");
    marking::markMenu(items, getTag(props, "MenuMarkIfNotSelected"), slot);
    marking::bestMenuSlot(items, getTag(props, "MenuMarkIfNotSelected"));

    marking::readDroppedList(typed, marking::fieldListTags, marking::DroppedLines::Trimmed);
    marking::readDroppedList(typed, marking::menuListTags, marking::DroppedLines::AsTyped);
    return 0;
}
