#pragma once
// The answer lists of the answer kinds as stored in their property texts: a tag text with an
// element for each slot's text and one for its mark, named by a prefix and the slot number
// (fa0/ft0 of a field's fAnswers, mi0/mt0 of a menu's mItems), at most 200 slots with gaps.

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace marking {

constexpr int answerSlotCount = 200;

// An emptied list is stored as one blank: an empty value would be no change, and the old answers
// would come back. Readers find no slot in it, and a field holding it is not converted from its
// older answer tags again.
constexpr std::string_view emptyAnswerList = " ";

// The element names of a kind's list.
struct ListTags {
    const char* text; // "fa"
    const char* mark; // "ft"
};
constexpr ListTags fieldListTags{"fa", "ft"};

// The slots of a list: text and mark of each, "" when absent.
struct AnswerSlots {
    std::array<std::string, answerSlotCount> texts;
    std::array<std::string, answerSlotCount> marks;
};

// The stored list: slots 0 to 199 visited in order, each slot's text and mark trimmed of blanks
// and control characters, a slot with both empty left out, the others set text then mark with
// setTag, so the text lists the highest slot first, its mark before its text, each element
// followed by one blank. "" when every slot is empty.
std::string writeAnswerList(const AnswerSlots& answers, ListTags tags);

// Each slot fetched by number, as stored.
AnswerSlots readAnswerList(std::string_view list, ListTags tags);
// readAnswerList into answers, every slot replaced: a working copy read again keeps its storage
// instead of building and dropping 400 strings.
void readAnswerList(std::string_view list, ListTags tags, AnswerSlots& answers);

// The slots up to and including the last one that holds a text or a mark; 0 when none does.
std::size_t usedSlotCount(const AnswerSlots& answers);

// The value a kind stores for its edited slots, given the value it holds now: the written list;
// for slots all emptied, emptyAnswerList when the stored list still holds a slot; "" for no change.
std::string storedAnswerList(const AnswerSlots& answers, ListTags tags, std::string_view stored);

// One cell of a working copy edited in an answers grid: slot 0-199; column 0 the text, taken
// only when acceptsText lets it (asked only for a changed text), and a refused text empties the
// mark of a slot without a text; any other column the mark, normalised to at most two decimals
// ("" stays empty).
enum class CellEdit { unchanged, refused, taken };
CellEdit editCell(AnswerSlots& answers, int slot, int column, const std::string& value,
                  const std::function<bool(const std::string&)>& acceptsText);

// A list dropped from the pasteboard window: up to its first 200 lines, the answer text before
// the first TAB (the whole line without one) and the mark after it as a whole number ("0" when
// there is none or it is not a whole number). Lines with an empty text are skipped; the others
// fill slots 0, 1, 2 ... in order. Field and drag item lines are trimmed of blanks and control
// characters first, so a TAB at either end goes; menu lines lose only their line break, so a
// line that starts with a TAB has an empty text.
enum class DroppedLines { Trimmed, AsTyped };
struct DroppedList {
    std::string list;                  // the stored list of the answers taken; "" when none
    std::vector<std::string> texts;    // slot k's text and mark
    std::vector<std::string> marks;
};
DroppedList readDroppedList(std::string_view pasteboard, ListTags tags, DroppedLines lines = DroppedLines::Trimmed);

} // namespace marking
