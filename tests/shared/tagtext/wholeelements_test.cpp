// A tag text kept to its whole elements: a text written whole comes back byte for byte, and each
// kind of damage that made a page change again on every save (setting one element took another
// with it) is left out once, after which setting an element takes nothing else.
#include "tagtext.h"
#include "wholeelements.h"

#include <gtest/gtest.h>

namespace {

TEST(WholeElements, ADamagedTextKeepsItsWholeElements)
{
    struct Row {
        const char* shows;
        const char* text;
        const char* kept;
        int dropped;
    };
    const Row rows[] = {
        {"a whole run, nested lists and blanks", "<a>1</a> <list><i0>x</i0></list><b></b>\r\n",
         "<a>1</a> <list><i0>x</i0></list><b></b>\r\n", 0},
        {"prose with angle brackets", "<s>if a<b and c>d, <- back</s>", "<s>if a<b and c>d, <- back</s>", 0},
        {"empty", "", "", 0},
        {"a stray close marker", "<a>1</a></b> <c>3</c>", "<a>1</a><c>3</c>", 1},
        {"a name twice", "<a>1</a> <a>2</a>", "<a>1</a>", 1},
        {"a value holding another element's markers", "<rel>0</x><abs>1</rel><abs>2</abs>", "<abs>2</abs>", 1},
        {"a value holding its own open marker", "<a>1<a>2</a> <b>3</b>", "<b>3</b>", 1},
        {"an element without its close marker", "<a>1</a> <b>2<c>3</c>", "<a>1</a>", 1},
        {"angle brackets between elements", "<a>1</a>x<y </b><c>3</c>", "<a>1</a><c>3</c>", 1},
        {"a value holding an open marker of a name held after it", "<a>x<id>y</a> <id>T1</id>", "<id>T1</id>", 1},
        // A look-up finds an element's open marker first and its close marker after that: a
        // marker a value holds moves no look-up when its name stands before it or nowhere.
        {"a path through folders named with markers", "<abs>/q/Quiz <7B>/a</b>/m.jpg</abs><rel>m.jpg</rel>",
         "<abs>/q/Quiz <7B>/a</b>/m.jpg</abs><rel>m.jpg</rel>", 0},
        {"a value holding markers of a name held before it", "<id>T1</id> <a>x<id>y</id></a>",
         "<id>T1</id> <a>x<id>y</id></a>", 0},
        {"a value holding a close marker of a name the run lacks", "<a>580</id></a> <b>2</b>", "<a>580</id></a> <b>2</b>", 0},
        {"a value holding an open marker it never closes", "<a><id>0</a><b>2</b>", "<a><id>0</a><b>2</b>", 0},
        {"a value holding a list cut short", "<list><i0>x</i0><i1>y</list><b>2</b>", "<list><i0>x</i0><i1>y</list><b>2</b>", 0},
        {"a value holding a list closed in the wrong order", "<list><i0><i1>x</i0></i1></list><b>2</b>",
         "<list><i0><i1>x</i0></i1></list><b>2</b>", 0},
    };
    for (const Row& row : rows) {
        int dropped = 0;
        const std::string kept = wholeElements(row.text, dropped);
        EXPECT_EQ(kept, row.kept) << row.shows;
        EXPECT_EQ(dropped, row.dropped) << row.shows;
        int again = 0;
        EXPECT_EQ(wholeElements(kept, again), kept) << row.shows;
        EXPECT_EQ(again, 0) << row.shows;
    }
}

// Setting the relative path once took the absolute path with it, so the next save computed
// another relative path: in the kept text each element is set alone.
TEST(WholeElements, SettingAKeptElementTakesNoOther)
{
    int dropped = 0;
    const std::string kept = wholeElements("<rel>0</x><abs>1</rel><abs>2</abs> <fin>-2</fin>", dropped);
    const std::string set = setTag(kept, "rel", "r");
    EXPECT_EQ(getTag(set, "abs"), "2");
    EXPECT_EQ(getTag(set, "fin"), "-2");
    EXPECT_EQ(setTag(set, "rel", "r"), set) << "set again, nothing moves";
}

// A reader or a save adds elements in front of a kept text (an id where it has none, a field's
// answer): a value holding a lone marker of that name was kept at the first read and left out at
// the next, so the page changed on its second save. A kept text stays whole whatever is added.
TEST(WholeElements, AKeptTextStaysWholeWhenAnElementIsAdded)
{
    for (const char* text : {"<a>580</id></a> <b>2</b>", "<a><id>0</a><b>2</b>", "<a>x<id></a><id>T1</id>", "<list><i0>x</i0></list>",
                             "<abs>/Quiz <7B>/a</b>/m.jpg</abs>"}) {
        int dropped = 0;
        const std::string kept = wholeElements(text, dropped);
        const std::string withId = setTag(kept, "id", "T2");
        int again = 0;
        EXPECT_EQ(wholeElements(withId, again), withId) << text;
        EXPECT_EQ(again, 0) << text;
    }
}

} // namespace
