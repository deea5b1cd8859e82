// The text list's layout: a wrong row height, a reserved name matched loosely or an object listed
// twice puts the author's words in the wrong place or hides them behind another entry.
#include "textlistlayout.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using textlist::Candidate;
using textlist::EntryKind;

// Every text's name line is this high, so a text's entry takes 16 + 2 + 70 = 88 pixels.
constexpr int nameLine = 16;
// W = 424 - 24.
constexpr int panelWidth = 424;

struct Entry {
    std::string name;
    int top, left, width, height;
    bool operator==(const Entry&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Entry& entry)
{
    return out << entry.name << " at " << entry.top << "," << entry.left << " " << entry.width << "x" << entry.height;
}

Candidate text(const std::string& name) { return {EntryKind::text, name}; }
Candidate note(const std::string& name) { return {EntryKind::text, name, true}; }
Candidate button(const std::string& name) { return {EntryKind::button, name}; }
Candidate menu(const std::string& name) { return {EntryKind::menu, name}; }
Candidate field(const std::string& name) { return {EntryKind::field, name}; }
Candidate drag(const std::string& name) { return {EntryKind::drag, name}; }

struct LayoutCase {
    const char* shows;
    std::vector<Candidate> page;
    std::vector<Entry> entries;
    int bottom;
};

const LayoutCase cases[] = {
    {"NoReservedNamesListsEveryKindInSlotOrder",
     {text("Intro"), note("Remark"), text("Outro"), button("Pick"), menu("List"), field("Box"), drag("Item")},
     {{"Intro", 10, 0, 400, 70},
      {"Outro", 108, 0, 400, 70},
      {"Pick", 206, 0, 400, 70},
      {"List", 286, 0, 400, 100},
      {"Box", 396, 0, 400, 100},
      {"Item", 506, 0, 400, 100}},
     616},
    {"ChoicesTakeTheirAnswersInTheRightHandColumn",
     {text("Choice 2"), menu("Menu 2"), button("Button 1"), text("Title"), text("Choice 1")},
     {{"Title", 0, 0, 400, 70},
      {"Choice 1", 98, 0, 180, 70},
      {"Button 1", 98, 200, 200, 88},
      {"Choice 2", 196, 0, 180, 70},
      {"Menu 2", 196, 200, 200, 88}},
     294},
    {"ButtonComesBeforeSpotMenuAndField",
     {field("Field 3"), menu("Menu 3"), button("Spot 3"), text("Choice 3")},
     {{"Choice 3", 10, 0, 180, 70}, {"Spot 3", 10, 200, 200, 88}, {"Menu 3", 108, 0, 400, 100},
      {"Field 3", 218, 0, 400, 100}},
     328},
    {"AnAnswerWithoutItsChoiceIsAHundredHigh",
     {button("Button 3"), text("After")},
     {{"Button 3", 10, 200, 200, 100}, {"After", 120, 0, 400, 70}},
     218},
    {"TheFirstRowWithoutAnswerTakesTheEssayOnce",
     {text("Choice 1"), text("Choice 2"), field("Essay"), text("After")},
     {{"Choice 1", 10, 0, 180, 70},
      {"Essay", 10, 0, 400, 300},
      {"Choice 2", 338, 0, 180, 70},
      {"After", 436, 0, 400, 70}},
     534},
    {"AnEssayWithoutChoiceTakesTheRow",
     {field("Essay"), text("Title")},
     {{"Title", 0, 0, 400, 70}, {"Essay", 98, 0, 400, 300}},
     438},
    {"ADragItemSpansItsRow",
     {drag("Drag 2"), text("Choice 2")},
     {{"Choice 2", 10, 0, 180, 70}, {"Drag 2", 10, 0, 400, 88}},
     108},
    {"OfTwoTitlesTheLowerSlotIsTheTitle",
     {text("Title"), text("Title")},
     {{"Title", 0, 0, 400, 70}, {"Title", 98, 0, 400, 70}},
     196},
    {"NamesAreComparedExactly",
     {text("title"), text("Choice 01"), text("Choice 21"), text("Choice  1"), button("button 1")},
     {{"title", 10, 0, 400, 70},
      {"Choice 01", 108, 0, 400, 70},
      {"Choice 21", 206, 0, 400, 70},
      {"Choice  1", 304, 0, 400, 70},
      {"button 1", 402, 0, 400, 70}},
     482},
    {"NotesAreFoundButNeverListed",
     {note("Title"), note("Choice 1"), button("Button 1"), note("Aside"), text("Title")},
     {{"Button 1", 10, 200, 200, 100}, {"Title", 120, 0, 400, 70}},
     218},
};

class TextListLayout : public testing::TestWithParam<LayoutCase> {};

TEST_P(TextListLayout, PlacesEachEntry)
{
    const LayoutCase& page = GetParam();
    std::vector<std::size_t> asked;
    const textlist::Layout layout = textlist::layOut(page.page, panelWidth, [&](std::size_t i, int) {
        asked.push_back(i);
        return nameLine;
    });
    std::vector<Entry> entries;
    for (const textlist::Placement& at : layout.placements)
        entries.push_back({page.page[at.candidate].name, at.top, at.left, at.width, at.height});
    EXPECT_EQ(entries, page.entries);
    EXPECT_EQ(layout.bottom, page.bottom);
    for (std::size_t i : asked)
        EXPECT_EQ(page.page[i].kind, EntryKind::text) << "only texts have a name line";
}

INSTANTIATE_TEST_SUITE_P(Pages, TextListLayout, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.shows); });

} // namespace
