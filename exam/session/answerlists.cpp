/*
 * Turns the property text of each answer object into one code and one text and appends the two
 * together, so both lists keep the same number of entries. The kind decides how the stored answer
 * is read and what stands for no answer.
 */
#include "answerlists.h"

#include "dragtargets.h"
#include "emptyvalue.h"
#include "menumarking.h"
#include "tagescape.h"
#include "tagtext.h"

#include <algorithm>

namespace {

constexpr const char* noMenuText = ".";

// The name of the drag item's target slot; "" for a slot outside the table.
std::string targetName(std::string_view props, int slot)
{
    if (slot < 0 || slot >= marking::targetSlotCount)
        return {};
    marking::DragTargets targets;
    marking::readTargets(getTag(props, "targets"), targets);
    return targets.names[static_cast<std::size_t>(slot)];
}

} // namespace

namespace pageanswers {

std::string fieldAnswer(std::string_view props)
{
    const std::string stored = getTag(props, "userAnswer");
    // The marker for no answer is compared before unescaping, so typed text that only unescapes to
    // the marker still counts as an answer.
    return stored == emptyValue ? std::string() : unescapeTagText(stored);
}

std::string menuText(std::string_view props, int position)
{
    const auto entries = marking::menuEntries(marking::readAnswerList(getTag(props, "mItems"), marking::menuListTags));
    return position >= 0 && static_cast<std::size_t>(position) < entries.size()
        ? entries[static_cast<std::size_t>(position)].text
        : std::string();
}

} // namespace pageanswers

using pageanswers::fieldAnswer;
using pageanswers::menuText;

void AnswerLists::add(Kind kind, std::string_view props)
{
    switch (kind) {
    case Kind::button: {
        const std::string state = std::to_string(getTagInt(props, "userAnswer", 0));
        append(state, state);
        break;
    }
    case Kind::field: {
        const std::string quoted = "'" + escapeListEntry(fieldAnswer(props)) + "'";
        append(quoted, quoted);
        break;
    }
    case Kind::menu: {
        // Menu codes count from 1: position 2 gives "3", while a missing or negative answer
        // becomes -1 and gives "0" with the text ".". Drag items below keep their slot number as
        // it is, so there none is "-1".
        const int position = std::max(getTagInt(props, "userAnswer", -1), -1);
        const std::string text = menuText(props, position);
        append(std::to_string(position + 1), text.empty() ? noMenuText : escapeListEntry(text));
        break;
    }
    case Kind::dragItem: {
        const int slot = std::max(getTagInt(props, "userAnswer", -1), -1);
        append(std::to_string(slot), slot < 0 ? escapeListEntry(outsideTargets) : escapeListEntry(targetName(props, slot)));
        break;
    }
    }
}

void AnswerLists::append(const std::string& code, const std::string& text)
{
    // codeList decides for both lists, since an empty first text would leave textList empty and
    // lose its comma.
    if (!codeList.empty()) { // a code is never empty
        codeList += ',';
        textList += ',';
    }
    codeList += code;
    textList += text;
}
