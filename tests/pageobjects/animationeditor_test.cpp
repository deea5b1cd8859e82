// Animation in the editor and the preview: the grid the author edits the steps in, the commands
// it sends, the markers and dots on the page, and playback on the page's timer.
#include "animationsteps.h"
#include "pageobjectstest.h"
#include "tagtext.h"

#include <QTest>

namespace {

// These tests store animation steps as numbered tags in a shape's property text and drive them
// through a fake host and inspector. Selecting a shape fills the inspector's step grid and draws
// markers on the page, and the tests then send commands, click markers or call the preview's tick
// by hand. They read the outcome from the shape's properties, the grid's cells, the undo list and
// the widgets' positions. Most positions follow from this shape's home, left 10 and top 100.
const std::string home = "<ShapeLayer>5</ShapeLayer><ShapeLeft>10</ShapeLeft><ShapeTop>100</ShapeTop><ShapeWidth>40</ShapeWidth>"
                         "<ShapeHeight>30</ShapeHeight><ShapeColor>clYellow</ShapeColor><feedback>0</feedback>";

// Builds the tag for the step with zero-based index n, so moveStep(1, ...) gives ovA1. The time is
// in hundredths of a second: 150 appears in the grid as 1.5.
std::string moveStep(int n, int act, int csec, int left, int top)
{
    const std::string tag = "ovA" + std::to_string(n);
    return "<" + tag + "><act>" + std::to_string(act) + "</act><csec>" + std::to_string(csec) + "</csec><aLeft>" +
           std::to_string(left) + "</aLeft><aTop>" + std::to_string(top) + "</aTop></" + tag + ">";
}

// Commands count steps from 0, while the grid numbers them from 1 below a header row and a home
// row. The step with index i is therefore on row i + 2, and the grid has three rows more than
// there are steps.
class AnimationEditor : public PageObjectsTest {
protected:
    // Makes the placed shape the host's current object as well as marking it selected. A shape
    // that is only placed, like the second one in the deselection test, does not take over the
    // grid.
    ovShape& select(const std::string& props)
    {
        ovShape* item = host->placeShape(props);
        host->selection().setCurrentObject(item);
        item->SetSelected(true);
        return *item;
    }

    // The value names its step in the s tag, which may come before or after the others. An s equal
    // to the step count adds a step, an existing one changes only the tags given, and an act of -1
    // deletes. A moveto tag shows a step without editing it.
    void command(const std::string& value) { host->changeSetting("anChange", value); }
};

TEST_F(AnimationEditor, SelectingListsTheStepsInTheGrid)
{
    ovShape& item = select(home + moveStep(0, 0, 100, 200, 100) + moveStep(1, 14, 150, 0, 0) +
                            moveStep(2, 22, 100, 0, 0) + moveStep(3, 40, 5, 0, 0));
    EXPECT_TRUE(inspectorFake.animationTabVisible);
    EXPECT_TRUE(inspectorFake.called("hideAnimationEditors"));
    EXPECT_EQ(inspectorFake.animGridRows, 7) << "headers, home, four steps, one empty row";
    EXPECT_EQ(inspectorFake.animCell(1, 0), "text 509");
    EXPECT_EQ(inspectorFake.animCell(2, 0), "text 510");
    EXPECT_EQ(inspectorFake.animCell(1, 1), "text 433");
    // Number, action and seconds for each step. Acts 22 and 40 share one text, and 5 hundredths
    // must come out as 0.05.
    const std::vector<std::vector<std::string>> rows = {
        {"1", "text 520", "1"}, {"2", "text 534", "1.5"}, {"3", "text 542", "1"}, {"4", "text 542", "0.05"}};
    for (int i = 0; i < 4; ++i) {
        for (int column = 0; column < 3; ++column)
            EXPECT_EQ(inspectorFake.animCell(column, i + 2), rows[i][column]) << "row " << i + 2 << " column " << column;
    }
    EXPECT_EQ(inspectorFake.animGridSelectedRow, 2) << "the selection goes on the row after the old count";
    EXPECT_EQ(item.stepCount, 4);

    item.SetSelected(false);
    EXPECT_FALSE(inspectorFake.animationTabVisible);
    EXPECT_EQ(inspectorFake.animGridRows, 202);
    EXPECT_EQ(inspectorFake.animCell(0, 2), "1") << "column 0 is not emptied";
    EXPECT_EQ(inspectorFake.animCell(1, 2), "");
    EXPECT_TRUE(item.stepMarkers.empty());
    EXPECT_EQ(item.homeMarker, nullptr);
}

// The grid lists the selected object's steps: another object deselected (as every object is when
// a page is built) must leave them, not empty all 202 rows again.
TEST_F(AnimationEditor, DeselectingAnObjectNotSelectedLeavesTheSelectedOnesSteps)
{
    select(home + moveStep(0, 0, 100, 200, 100) + moveStep(1, 14, 150, 0, 0));
    ovShape* other = host->placeShape(home);
    const int rows = inspectorFake.animGridRows;
    // A copy, so the later comparison is with the cells as they were before the other shape was
    // deselected.
    const auto cells = inspectorFake.animGridCells;
    // Proves that step 1 is listed on row 3, since two empty grids would also compare equal.
    ASSERT_EQ(inspectorFake.animCell(1, 3), "text 534");
    other->SetSelected(false);
    EXPECT_EQ(inspectorFake.animGridRows, rows);
    EXPECT_EQ(inspectorFake.animGridCells, cells);
}

TEST_F(AnimationEditor, AddingAStepTakesTheCurrentPositionAndMakesAnUndoStep)
{
    ovShape& item = select(home);
    // The shape has no steps yet, so index 0 adds one. The command gives no position, and the step
    // gets the shape's own left 10 and top 100.
    command("<s>0</s><csec>100</csec><act>0</act>");
    EXPECT_EQ(animation::stepText(item.props, 0), "<aTop>100</aTop> <aLeft>10</aLeft> <csec>100</csec> <act>0</act> ");
    ASSERT_EQ(host->undoSteps().size(), 1u);
    EXPECT_EQ(host->undoSteps()[0].second, "text 519");
    EXPECT_EQ(inspectorFake.animGridRows, 4);
    EXPECT_EQ(inspectorFake.animCell(1, 2), "text 520");

    command("<act>5</act><s>0</s>");
    EXPECT_EQ(getTagInt(animation::stepText(item.props, 0), "act", -1), 5);
    EXPECT_EQ(host->undoSteps().size(), 2u) << "changing a step is undoable too";
    command("<s>0</s><csec>50</csec>");
    EXPECT_EQ(getTag(animation::stepText(item.props, 0), "csec"), "50");

    // The first undo takes back the time of 50 and the second the act of 5, which leaves the added
    // step with act 0. The shape is looked up in the host again instead of through the reference
    // taken before the undo.
    host->undo();
    host->undo();
    EXPECT_EQ(getTagInt(animation::stepText(host->shapes[0]->props, 0), "act", -1), 0);
}

// The deletion is an undo step of its own: without one, the next undo took it back together with
// the edit before it.
TEST_F(AnimationEditor, DeletingStepTwoOfFiveRenumbersInAnUndoStepOfItsOwn)
{
    std::string props = home;
    // Each step gets its own left, 100 to 104, so that the steps can be told apart after
    // renumbering.
    for (int i = 0; i < 5; ++i)
        props += moveStep(i, 0, 100, 100 + i, 50);
    ovShape& item = select(props);
    command("<act>7</act><s>0</s>");
    // Index 2 is the third step, with left 102. The steps with 103 and 104 move down to indexes 2
    // and 3.
    command("<act>-1</act><s>2</s>");
    EXPECT_EQ(animation::stepCount(item.props), 4);
    EXPECT_EQ(getTag(animation::stepText(item.props, 2), "aLeft"), "103");
    EXPECT_EQ(getTag(animation::stepText(item.props, 3), "aLeft"), "104");
    ASSERT_EQ(host->undoSteps().size(), 2u);
    EXPECT_EQ(host->undoSteps()[1].second, "text 519");
    EXPECT_EQ(inspectorFake.animGridRows, 7) << "the list is built again";
    EXPECT_EQ(inspectorFake.animCell(0, 5), "4");
    EXPECT_EQ(item.stepMarkers.size(), 4u);

    // Only indexes 0 to 3 are left after the first deletion, so 4 names no step.
    command("<act>-1</act><s>4</s>");
    EXPECT_EQ(host->undoSteps().size(), 2u) << "a missing step: no change, no step";

    host->undo();
    EXPECT_EQ(animation::stepCount(host->shapes[0]->props), 5);
    EXPECT_EQ(getTagInt(animation::stepText(host->shapes[0]->props, 0), "act", -1), 7) << "the edit before stays";
}

TEST_F(AnimationEditor, MarkersAndDotsFollowThePreferences)
{
    const std::string props = home + moveStep(0, 0, 100, 210, 100) + moveStep(1, 15, 100, 0, 0);
    ovShape& item = select(props);
    ASSERT_NE(item.homeMarker, nullptr);
    // Markers are 10 pixels square and centred on the position they stand for: home at 10, 100
    // gives a corner at 5, 95.
    EXPECT_EQ(item.homeMarker->geometry(), QRect(5, 95, 10, 10));
    EXPECT_EQ(item.homeMarker->penColour(), QColor(0, 0, 255));
    ASSERT_EQ(item.stepMarkers.size(), 2u);
    EXPECT_EQ(item.stepMarkers[0]->geometry(), QRect(205, 95, 10, 10));
    EXPECT_EQ(item.stepMarkers[1]->geometry(), QRect(205, 95, 10, 10)) << "a wait sits on the step before";
    EXPECT_EQ(item.stepMarkers[0]->brushColour(), QColor(255, 0, 0));
    // The path is 200 pixels long and the first dot is centred 4 pixels from home, at 14. At that
    // spacing 49 dots end at 206, one short of the step's own place at 210.
    EXPECT_EQ(item.pathDots.size(), 49u);
    EXPECT_EQ(item.pathDots[0]->geometry(), QRect(12, 98, 4, 4));
    EXPECT_EQ(item.pathDots[0]->brushColour(), QColor(0, 128, 0));

    // The old markers are cleared before each redraw, and the path is drawn from the home position
    // passed in. A changed preference is tested by drawing again.
    item.clearAnimationMarkers(false);
    mainWindow.prefAnPathDots = false;
    item.drawAnimationPath(10, 100);
    EXPECT_EQ(item.stepMarkers.size(), 2u);
    EXPECT_TRUE(item.pathDots.empty());

    item.clearAnimationMarkers(false);
    mainWindow.prefAnEndPoints = false;
    item.drawAnimationPath(10, 100);
    EXPECT_TRUE(item.stepMarkers.empty());
    EXPECT_EQ(item.homeMarker, nullptr);
}

TEST_F(AnimationEditor, ClickingAMarkerShowsItsStep)
{
    ovShape& item = select(home + moveStep(0, 0, 100, 210, 150) + moveStep(1, 0, 100, 300, 50));
    ASSERT_EQ(item.stepMarkers.size(), 2u);
    // The click lands in the middle of the 10 pixel marker. Both the frame and the content move to
    // the step's position, and the grid selects row 3 for index 1.
    QTest::mouseClick(item.stepMarkers[1], Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(item.shownStep, 1);
    EXPECT_EQ(item.frame->geometry().topLeft(), QPoint(300, 50));
    EXPECT_EQ(item.shapeControl()->geometry().topLeft(), QPoint(300, 50));
    EXPECT_EQ(inspectorFake.animGridSelectedRow, 3);
    EXPECT_TRUE(inspectorFake.animGridWholeRows);
    EXPECT_EQ(inspectorFake.calls.back(), "showInspectorTab a");

    QTest::mouseClick(item.homeMarker, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    // A shown step of -1 stands for home, which is grid row 1.
    EXPECT_EQ(item.shownStep, -1);
    EXPECT_EQ(item.frame->geometry().topLeft(), QPoint(10, 100));
    EXPECT_EQ(inspectorFake.animGridSelectedRow, 1);
}

TEST_F(AnimationEditor, MoveToCommandsShowSteps)
{
    ovShape& item = select(home + moveStep(0, 0, 100, 210, 150) + moveStep(1, 20, 100, 0, 0));
    // Step 1 hides the shape and its stored position is 0, 0, so going there would put the frame
    // in the page's corner.
    command("<moveto>1</moveto>");
    EXPECT_EQ(item.shownStep, 0) << "a hide step shows the step before it";
    EXPECT_EQ(item.frame->geometry().topLeft(), QPoint(210, 150));
    command("<moveto>5</moveto>");
    EXPECT_EQ(item.shownStep, 0) << "a missing step changes nothing";
    command("<moveto>-1</moveto>");
    EXPECT_EQ(item.frame->geometry().topLeft(), QPoint(10, 100));
    // Moving between steps only changes what is shown, so it leaves nothing to undo.
    EXPECT_TRUE(host->undoSteps().empty());
}

TEST_F(AnimationEditor, PreviewPlaysOnThePageTimer)
{
    ovShape& item = select(home + moveStep(0, 0, 10, 60, 100) + moveStep(1, 22, 100, 0, 0));
    host->preview().ovAnimateCall();
    EXPECT_EQ(item.shapeControl()->x(), 10) << "nothing plays in the editing state";
    host->setState(3);
    EXPECT_EQ(item.frame, nullptr);
    std::vector<int> lefts;
    // Calling the tick directly keeps the test independent of real time. The first tick still
    // reads the starting left of 10, and five more at 10 pixels each reach 60.
    for (int tick = 0; tick < 7; ++tick) {
        host->preview().ovAnimateCall();
        lefts.push_back(item.shapeControl()->x());
    }
    // Step 0 (ticks 0-5) moves 50 pixels; the go-to then starts step 0 from where the content is.
    EXPECT_EQ(lefts, (std::vector<int>{10, 20, 30, 40, 50, 60, 60}));

    // A new state starts again from the home position.
    host->setState(2);
    host->setState(3);
    EXPECT_EQ(item.shownStep, -1);
    EXPECT_EQ(item.shapeControl()->x(), 10);

    item.noteHidden = true;
    host->preview().ovAnimateCall();
    EXPECT_EQ(item.shownStep, -1) << "a hidden note takes no ticks";
}

} // namespace
