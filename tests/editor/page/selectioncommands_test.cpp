// The selection on the real page window: the commands that need one, deleting as one undo step,
// grouping and ungrouping, and the close question after changes the history does not record.
#include "realpagetest.h"

#include "ovfeedback.h"
#include "ovshape.h"
#include "tagtext.h"

#include <QAction>
#include <QMenu>
#include <QTemporaryDir>

namespace {

// Drives the page's own commands on a handful of objects and checks three places where the result
// shows: the objects themselves, the document's step number and the document's modified mark.
// Shapes are addressed by their slot in the page's table, so a test builds them first, picks
// slots, triggers a command and then reads the same slots again. Picking adds to the selection, so
// a test that wants a different one clears it first.
class SelectionCommands : public RealPageTest {
protected:
    // The table keeps ownership, and the slot must have been filled. A deleted shape still answers
    // here, which lets the tests look at it after the command.
    ovObject* shape(int slot) { return page->table(KindIndex::shape)[static_cast<std::size_t>(slot)].get(); }

    // Shapes in slots 0 to n - 1, none selected.
    void makeShapes(int n)
    {
        for (int i = 0; i < n; ++i)
            page->createNewObject(KindIndex::shape);
        // A new object arrives selected, so without this a test would start with a selection it
        // did not choose.
        page->selection().deselectAll();
    }

    void select(std::initializer_list<int> chosen)
    {
        for (int slot : chosen)
            shape(slot)->SetSelected(true);
    }

    void group() { page->GroupMC->trigger(); }
    void ungroup() { page->UngroupMC->trigger(); }

    // Reads the object's own field. The id also stands in the groupID tag of its props, which the
    // tests compare separately.
    std::string groupOf(int slot) { return shape(slot)->groupID; }
};

TEST_F(SelectionCommands, SelectingEnablesTheCommandsAndDeletingDisablesThem)
{
    QAction* popCut = page->popUps().WinPop->addAction("Cut");
    // The handler name in this property ties the popup item to a command that needs a selection.
    // The second item gets no such property and must keep its state.
    popCut->setProperty(PagePopUps::handlerProperty, "CutClick");
    QAction* addToTest = page->popUps().WinPop->addAction("Add to test");
    page->selection().enableSelectionCommands(false); // as a press on the empty page does
    const std::vector<QAction*> commands = {page->Cut, page->Copy, page->Duplicate, page->GroupMC, page->UngroupMC, popCut};
    for (QAction* command : commands)
        EXPECT_FALSE(command->isEnabled()) << command->objectName().toStdString();

    page->createNewObject(KindIndex::shape);
    for (QAction* command : commands)
        EXPECT_TRUE(command->isEnabled()) << command->objectName().toStdString();

    page->Delete1->trigger();
    for (QAction* command : commands)
        EXPECT_FALSE(command->isEnabled()) << command->objectName().toStdString();
    EXPECT_TRUE(addToTest->isEnabled()) << "an item that needs no selection is left alone";
}

TEST_F(SelectionCommands, DeletingThreeIsOneStepAndUndoBringsThemBack)
{
    makeShapes(4);
    // Taken after the shapes are made, so that only deletions can move the number.
    const std::int32_t before = page->document().numbers.current();
    page->selection().DeleteObjects();
    EXPECT_EQ(page->document().numbers.current(), before) << "nothing selected: no row";

    // Slot 1 is left out as the control: it must survive the deletion of its neighbours.
    select({0, 2, 3});
    page->selection().DeleteObjects();
    EXPECT_EQ(page->document().numbers.current(), before + 1);
    // A step number is not a row index, so rowOf first finds the row that holds the step.
    EXPECT_EQ(page->document().rows.row(page->document().rows.rowOf(before + 1)).caption, "text 28");
    for (int slot : {0, 2, 3}) {
        // Deleting clears the exists flag and drops the frame but leaves the object in its slot,
        // ready for undo.
        EXPECT_FALSE(shape(slot)->history.exists) << slot;
        EXPECT_EQ(shape(slot)->frame, nullptr) << slot;
    }
    EXPECT_TRUE(shape(1)->history.exists);
    EXPECT_EQ(page->selection().currentObject(), nullptr);

    page->UndoClick();
    for (int slot : {0, 2, 3})
        EXPECT_TRUE(shape(slot)->history.exists) << slot;
}

TEST_F(SelectionCommands, DeletingAFeedbackBoxDeletesItsMembersInTheSameStep)
{
    auto* box = dynamic_cast<ovFeedback*>(page->createNewObject(KindIndex::feedback));
    ovObject* text = page->createNewObject(KindIndex::text);
    // The box is selected again so that the picture joins it as the text did. The assertions below
    // confirm both memberships before anything is deleted, since the rest of the test depends on
    // them.
    box->SetSelected(true);
    ovObject* picture = page->createNewObject(KindIndex::picture);
    ASSERT_EQ(getTag(text->props, "feedback"), getTag(box->props, "id"));
    ASSERT_EQ(getTag(picture->props, "feedback"), getTag(box->props, "id"));
    page->selection().deselectAll();
    // Only the box is selected, so the text and the picture can go only because they belong to it.
    box->SetSelected(true);
    const std::int32_t before = page->document().numbers.current();

    page->selection().DeleteObjects();
    EXPECT_EQ(page->document().numbers.current(), before + 1);
    EXPECT_FALSE(box->history.exists);
    EXPECT_FALSE(text->history.exists);
    EXPECT_FALSE(picture->history.exists);
    page->UndoClick();
    EXPECT_TRUE(text->history.exists);
    EXPECT_TRUE(picture->history.exists);
}

TEST_F(SelectionCommands, GroupingGivesTheSelectionANewGroupAndAddsNoRow)
{
    makeShapes(4);
    // Clears the mark left by making the shapes, so that the check after the empty grouping speaks
    // for that command alone.
    page->document().markSaved();
    const std::int32_t before = page->document().numbers.current();
    group();
    EXPECT_EQ(groupOf(0), "") << "nothing selected: nothing grouped";
    EXPECT_FALSE(page->document().modified()) << "and nothing to save";

    select({0});
    group();
    const std::string alone = groupOf(0);
    // The id is "gp" followed by eleven more characters, 13 in all.
    EXPECT_TRUE(alone.starts_with("gp") && alone.size() == 13) << alone;
    EXPECT_EQ(getTag(shape(0)->props, "groupID"), alone);
    EXPECT_TRUE(shape(0)->selected) << "the selection stays";

    page->selection().deselectAll();
    select({2, 3});
    group();
    const std::string pair = groupOf(2);
    page->selection().deselectAll();
    // Slot 0 comes from a group of its own, slot 2 from the pair with slot 3, and slot 1 from no
    // group. All three must end up with one new id, while slot 3 is left as the only holder of the
    // pair's id.
    select({0, 2, 1});
    group();
    const std::string joined = groupOf(0);
    EXPECT_NE(joined, alone);
    EXPECT_EQ(groupOf(1), joined);
    EXPECT_EQ(groupOf(2), joined);
    EXPECT_EQ(groupOf(3), pair) << "an unselected member keeps its old group";
    EXPECT_EQ(page->document().numbers.current(), before);
}

TEST_F(SelectionCommands, UngroupingOneMemberBreaksUpItsWholeGroup)
{
    makeShapes(3);
    select({0, 1});
    group();
    page->selection().deselectAll();
    // Slot 1 is not picked here, so the command has to find it through the group id it shares with
    // slot 0.
    select({0});
    ASSERT_NE(shape(1)->groupFrame, nullptr) << "selecting a member frames its group";
    ungroup();
    for (int slot : {0, 1}) {
        EXPECT_EQ(groupOf(slot), "") << slot;
        EXPECT_EQ(getTag(shape(slot)->props, "groupID"), "") << slot;
        EXPECT_FALSE(shape(slot)->selected) << slot;
    }
    EXPECT_EQ(page->selection().currentObject(), nullptr);
}

TEST_F(SelectionCommands, ClearingTheSelectionLeavesNoCurrentObjectAndNoFrame)
{
    makeShapes(2);
    select({0, 1});
    group();
    // Sets a current object explicitly, so that the null check after clearing has something to
    // prove.
    page->selection().setCurrentObject(shape(1));
    page->selection().deselectAll();
    EXPECT_EQ(page->selection().currentObject(), nullptr);
    for (int slot : {0, 1}) {
        EXPECT_FALSE(shape(slot)->selected);
        EXPECT_EQ(shape(slot)->groupFrame, nullptr);
    }
}

// Groups are saved with the page but make no history step: the close question still comes, or the
// groups would be lost.
TEST_F(SelectionCommands, AfterGroupingClosingAsksToSaveAndASaveEndsTheQuestion)
{
    QTemporaryDir folder;
    // A path in the temporary folder gives the saves below a target, and the folder is removed
    // when the test ends.
    page->document().filePath = (folder.path() + "/grouped.ovq").toStdString();
    makeShapes(2);
    // This save ends the changes from making the shapes, so the modified mark checked below can
    // come only from grouping.
    ASSERT_TRUE(page->pageFile().SaveQuestion());
    pageHost.messageAnswer = 7; // No: the window may close without saving

    select({0, 1});
    group();
    EXPECT_TRUE(page->document().modified());
    EXPECT_TRUE(page->FormCloseSaveChanges());
    // Exactly one message also shows that the first save asked nothing.
    EXPECT_EQ(pageHost.messages.size(), 1u) << "the close question";

    ASSERT_TRUE(page->pageFile().SaveQuestion());
    EXPECT_FALSE(page->document().modified());
    page->selection().deselectAll();
    select({0});
    ungroup();
    EXPECT_TRUE(page->document().modified()) << "ungrouping marks the page too";
    ASSERT_TRUE(page->pageFile().SaveQuestion());
    // The question from the first close is still recorded, so the list is emptied to let the last
    // check speak for the second close only.
    pageHost.messages.clear();
    EXPECT_TRUE(page->FormCloseSaveChanges());
    EXPECT_TRUE(pageHost.messages.empty());
}

} // namespace
