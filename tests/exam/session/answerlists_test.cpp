// The answer lists a page sends to the server: one code and one text entry per answer object,
// read from the property text the object stored its answer in.
#include "answerlists.h"

#include "tagescape.h"

#include <gtest/gtest.h>

namespace {

using Kind = AnswerLists::Kind;

// Slot 1 is missing, so from the second entry on, the position kept in userAnswer and the slot
// number differ. The comma in the second text must come out escaped, because a bare comma
// separates entries.
const std::string menu = "<mItems><mi0>Red</mi0><mt0>1</mt0><mi2>Blue, dark</mi2><mt2>0</mt2></mItems>";
// An answer is matched against the number that starts each entry, not against the entry's
// position: 3 finds Spain, although Spain is the third entry. The space before the first number
// and the short last entry must not disturb the reading.
const std::string targets = "<targets> 0,Germany,1,300,260,100,40;1,France,0,420,260,100,40;3,Spain</targets>";

TEST(AnswerLists, EachKindGivesTheEntriesOfItsAnswer)
{
    struct Case {
        Kind kind;
        std::string props;
        std::string code;
        std::string text;
    };
    // A button without userAnswer counts as 0. A menu's code is the stored position plus one, so
    // -1 gives 0 and 7 gives 8, with "." as text wherever no entry matches. A drag item keeps its
    // number as code even when no target has it.
    const Case cases[] = {
        {Kind::button, "<userAnswer>0</userAnswer>", "0", "0"},
        {Kind::button, "<userAnswer>2</userAnswer>", "2", "2"},
        {Kind::button, "<buttonLeft>3</buttonLeft>", "0", "0"},
        {Kind::field, "<userAnswer>Paris</userAnswer>", "'Paris'", "'Paris'"},
        {Kind::field, "<userAnswer>-empty45646-</userAnswer>", "''", "''"},
        {Kind::field, "<userAnswer>a &lt;b&gt; &amp; c</userAnswer>", "'a &lt;b&gt; &amp; c'", "'a &lt;b&gt; &amp; c'"},
        {Kind::menu, menu + "<userAnswer>-1</userAnswer>", "0", "."},
        {Kind::menu, menu, "0", "."},
        {Kind::menu, menu + "<userAnswer>0</userAnswer>", "1", "Red"},
        // The list shows Blue at position 1 although it lies in slot 2.
        {Kind::menu, menu + "<userAnswer>1</userAnswer>", "2", "Blue&#44; dark"},
        {Kind::menu, menu + "<userAnswer>7</userAnswer>", "8", "."},
        {Kind::dragItem, targets + "<userAnswer>-1</userAnswer>", "-1", "Not placed"},
        {Kind::dragItem, targets, "-1", "Not placed"},
        {Kind::dragItem, targets + "<userAnswer>1</userAnswer>", "1", "France"},
        {Kind::dragItem, targets + "<userAnswer>3</userAnswer>", "3", "Spain"},
        {Kind::dragItem, targets + "<userAnswer>250</userAnswer>", "250", ""},
    };
    for (const Case& c : cases) {
        // Entries accumulate in the object, so each case needs a fresh one.
        AnswerLists lists("Not placed");
        lists.add(c.kind, c.props);
        EXPECT_EQ(lists.codes(), c.code) << c.props;
        EXPECT_EQ(lists.texts(), c.text) << c.props;
    }
}

TEST(AnswerLists, EntriesAreCommaSeparatedInTheOrderAdded)
{
    AnswerLists lists("Not placed");
    EXPECT_EQ(lists.codes(), "");
    lists.add(Kind::button, "<userAnswer>1</userAnswer>");
    lists.add(Kind::field, "<userAnswer>a, b's</userAnswer>");
    lists.add(Kind::menu, menu + "<userAnswer>0</userAnswer>");
    lists.add(Kind::dragItem, targets + "<userAnswer>0</userAnswer>");
    EXPECT_EQ(lists.codes(), "1,'a&#44; b&#39;s',1,0");
    EXPECT_EQ(lists.texts(), "1,'a&#44; b&#39;s',Red,Germany");
    // Cuts out the second entry, quotes included: it starts at 2, after "1,", and ends before
    // ",1,0". The search cannot stop inside the answer, whose own comma is escaped.
    const std::string field = lists.codes().substr(2, lists.codes().find(",1,0") - 2);
    EXPECT_EQ(unescapeListEntry(field.substr(1, field.size() - 2)), "a, b's");
}

} // namespace
