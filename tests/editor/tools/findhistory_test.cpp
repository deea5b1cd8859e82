// The find and replacement histories: what a Find keeps, and that both lists come back in the
// next run (the registry values the simple set editor shares).
#include "findfixture.h"

#include "findhistory.h"

namespace {

QStringList items(const QComboBox& box)
{
    QStringList found;
    for (int i = 0; i < box.count(); ++i)
        found << box.itemText(i);
    return found;
}

TEST(FindHistory, TheNewestComesFirstAndTheTwentyFirstDrops)
{
    QComboBox box;
    box.setEditable(true);
    QStringList expected;
    for (int i = 1; i <= 21; ++i) {
        findhistory::remember(box, QString("find %1").arg(i));
        expected.prepend(QString("find %1").arg(i));
    }
    expected.removeLast();
    EXPECT_EQ(items(box), expected) << "\"find 1\" is gone";
    EXPECT_EQ(box.maxVisibleItems(), 20);

    findhistory::remember(box, "find 5");
    expected.removeAll("find 5");
    expected.prepend("find 5");
    EXPECT_EQ(items(box), expected) << "moved to the top, not repeated";
    findhistory::remember(box, "FIND 5");
    EXPECT_EQ(box.itemText(0), "FIND 5") << "compared exactly";
    EXPECT_EQ(box.itemText(1), "find 5");
}

// An item holding the stored list's marker would cut the list short when it is read back.
TEST(FindHistory, ATextHoldingTheItemMarkerIsSearchedButNotKept)
{
    QComboBox box;
    box.setEditable(true);
    findhistory::remember(box, "kept");
    findhistory::remember(box, "a</s>b");
    EXPECT_EQ(items(box), QStringList{"kept"});
    EXPECT_EQ(box.currentText(), "a</s>b");
    EXPECT_EQ(box.maxVisibleItems(), 1);
}

class FindHistoryAcrossRuns : public FindFixture {};

TEST_F(FindHistoryAcrossRuns, BothListsAreBackAfterARestart)
{
    openPage("Page.ovq", {}, object("ovText", ovText::defaultProps("0", "cat dog"), {{"id", "T1"}}));
    for (const char* text : {"dog", "cat", "dog"})
        search(text, 4, 0);
    find->ReplaceTextCB->setCurrentText("bird");
    find->ReplaceButton->click();
    EXPECT_EQ(items(*find->FindString), (QStringList{"dog", "cat"}));
    EXPECT_EQ(items(*find->ReplaceTextCB), QStringList{"bird"});

    form->close();
    form.reset();
    startEditor();
    EXPECT_EQ(items(*find->FindString), (QStringList{"dog", "cat"}));
    EXPECT_EQ(items(*find->ReplaceTextCB), QStringList{"bird"});
    EXPECT_EQ(find->FindString->maxVisibleItems(), 2);
}

} // namespace
