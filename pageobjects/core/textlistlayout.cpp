#include "textlistlayout.h"

#include <algorithm>
#include <array>
#include <utility>

namespace textlist {

namespace {

constexpr int scrollBarRoom = 24;
constexpr int choiceRows = 20;
constexpr int memoHeight = 70;
constexpr int nameGap = 2;
constexpr int entryGap = 10;
// A choice entry lower than lowestRow (none, or a note) leaves its row rowWithoutChoice high.
constexpr int lowestRow = 20;
constexpr int rowWithoutChoice = 100;
constexpr int answerColumn = 200;
constexpr int choiceColumnCut = 220;
constexpr int essayHeight = 300;
constexpr int essayAdvance = 240;
constexpr int buttonHeight = 70;
constexpr int listHeight = 100;

// The answer objects of a choice row in the right-hand column, looked for in this order.
constexpr std::array<std::pair<EntryKind, const char*>, 4> answerColumnObjects = {{
    {EntryKind::button, "Button "},
    {EntryKind::button, "Spot "},
    {EntryKind::menu, "Menu "},
    {EntryKind::field, "Field "},
}};

class Builder {
public:
    Builder(const std::vector<Candidate>& candidates, const NameLineHeight& nameLineHeight)
        : candidates(candidates), nameLineHeight(nameLineHeight), listed(candidates.size(), false)
    {
    }

    // The first candidate of kind named name that is not yet listed gets an entry at (left, y);
    // a text moves y past its entry. False when there is none.
    bool addEntry(EntryKind kind, int& y, int height, int width, int left, const std::string& name)
    {
        for (std::size_t i = 0; i < candidates.size(); ++i) {
            if (candidates[i].kind == kind && !listed[i] && candidates[i].name == name) {
                place(i, y, height, width, left);
                return true;
            }
        }
        return false;
    }

    // Every candidate of kind not yet listed, one below the other, each followed by gap pixels.
    // A note takes no room at all.
    void addRemaining(EntryKind kind, int& y, int height, int width, int gap)
    {
        for (std::size_t i = 0; i < candidates.size(); ++i) {
            if (candidates[i].kind != kind || listed[i] || candidates[i].note)
                continue;
            int top = y;
            place(i, top, height, width, 0);
            y = (kind == EntryKind::text ? top : y + height) + gap;
        }
    }

    Layout finish(int y)
    {
        result.bottom = std::max(result.bottom, y);
        return std::move(result);
    }

private:
    void place(std::size_t i, int& y, int height, int width, int left)
    {
        if (candidates[i].note)
            return;
        listed[i] = true;
        result.placements.push_back({i, y, left, width, height});
        if (candidates[i].kind == EntryKind::text) {
            y += nameLineHeight(i, width) + nameGap + height;
            result.bottom = std::max(result.bottom, y);
        } else {
            result.bottom = std::max(result.bottom, y + height);
        }
    }

    const std::vector<Candidate>& candidates;
    const NameLineHeight& nameLineHeight;
    std::vector<bool> listed;
    Layout result;
};

} // namespace

Layout layOut(const std::vector<Candidate>& candidates, int panelWidth, const NameLineHeight& nameLineHeight)
{
    Builder list(candidates, nameLineHeight);
    const int width = panelWidth - scrollBarRoom;
    int y = 0;
    list.addEntry(EntryKind::text, y, memoHeight, width, 0, "Title");
    y += entryGap;

    for (int n = 1; n <= choiceRows; ++n) {
        const std::string number = std::to_string(n);
        int top = y;
        const bool choice = list.addEntry(EntryKind::text, top, memoHeight, width - choiceColumnCut, 0, "Choice " + number);
        int rowHeight = top - y;
        if (rowHeight < lowestRow)
            rowHeight = rowWithoutChoice;
        bool answer = false;
        for (const auto& [kind, prefix] : answerColumnObjects) {
            answer = list.addEntry(kind, y, rowHeight, answerColumn, width - answerColumn, prefix + number);
            if (answer)
                break;
        }
        if (!answer)
            answer = list.addEntry(EntryKind::drag, y, rowHeight, width, 0, "Drag " + number);
        if (answer)
            y += rowHeight + entryGap;
        else if (list.addEntry(EntryKind::field, y, essayHeight, width, 0, "Essay"))
            y += rowHeight + essayAdvance;
        else if (choice)
            y += rowHeight + entryGap;
    }

    list.addRemaining(EntryKind::text, y, memoHeight, width, entryGap);
    list.addRemaining(EntryKind::button, y, buttonHeight, width, entryGap);
    for (EntryKind kind : {EntryKind::menu, EntryKind::field, EntryKind::drag})
        list.addRemaining(kind, y, listHeight, width, entryGap);
    return list.finish(y);
}

} // namespace textlist
