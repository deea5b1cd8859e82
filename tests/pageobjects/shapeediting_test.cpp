// Moving and resizing a shape with the mouse and the keys: where it lands on the grid, which undo
// steps it makes and with which captions, what undo brings back, and what a locked shape refuses.
// These are the base's editing families, so a fault here reaches every kind that edits like the
// shape.
#include "shapetest.h"

#include "animationsteps.h"

#include <QApplication>
#include <QKeyEvent>

#include <algorithm>

namespace {

using Captions = std::vector<std::string>;

// Delivers the key event synchronously: sendEvent returns once the target has handled it, so a
// test can check the result on the next line. It doesn't take ownership, which is why the event
// can live on the stack. autoRepeat marks the events a held key produces, as opposed to the first
// press and the final release.
void sendKey(QWidget* target, QEvent::Type type, int key, bool autoRepeat)
{
    QKeyEvent event(type, key, Qt::NoModifier, QString(), autoRepeat);
    QApplication::sendEvent(target, &event);
}

// Starts each test with the grid on and one freshly created shape at (10, 100), 100 by 100 pixels
// and selected. Tests that need other conditions switch the grid off or clear the selection
// themselves.
class ShapeEditing : public ShapeTest {
protected:
    void SetUp() override
    {
        ShapeTest::SetUp();
        mainWindow.snapToGrid = true;
        shape = host->CreateNewShape();
        // Counted after the shape is created, so captionsSince(rowsBefore) leaves out the
        // creation's own undo step and lists just what the test caused.
        rowsBefore = host->undoSteps().size();
    }

    ovShape* shape = nullptr;
    std::size_t rowsBefore = 0;
};

// The press is given in frame coordinates, the moves in page coordinates. The intermediate point
// must not make a step of its own, so the captions are compared as a whole list.
TEST_F(ShapeEditing, AMouseDragSnapsTheCornerLessTheGrabOffsetAndMakesOneMoveStep)
{
    // The new shape lies at (10, 100); pressed 50 pixels into it, the grab offset is (50, 50).
    drag(shape, {50, 50}, {{70, 160}, {137, 211}});

    // (137 - 50, 211 - 50) = (87, 161), snapped down to the 30-pixel grid.
    EXPECT_EQ(frameOf(shape)->pos(), QPoint(60, 150));
    EXPECT_EQ(shape->shapeControl()->pos(), QPoint(60, 150)) << "the content follows the frame";
    EXPECT_EQ(tagInt(shape, "ShapeLeft"), 60);
    EXPECT_EQ(tagInt(shape, "ShapeTop"), 150);
    EXPECT_EQ(captionsSince(rowsBefore), Captions{"text 211"}) << "one step for the whole drag";
    EXPECT_TRUE(inspectorFake.called("setControlText ShapeLeft 60"));

    // Undo has to return the stored position as it was, not a snapped one: 10 and 100 lie off the
    // 30-pixel grid and would become 0 and 90 if they were snapped again.
    host->undo();
    EXPECT_EQ(tagInt(shape, "ShapeLeft"), 10);
    EXPECT_EQ(tagInt(shape, "ShapeTop"), 100);
    EXPECT_EQ(shape->shapeControl()->pos(), QPoint(10, 100));
    host->redo();
    EXPECT_EQ(shape->shapeControl()->pos(), QPoint(60, 150));
}

TEST_F(ShapeEditing, ADragBackToWhereItStartedStoresNothing)
{
    // With the grid on, the end point would not be the start: (60 - 50, 150 - 50) = (10, 100)
    // would snap to (0, 90), which is a real move and would be stored.
    mainWindow.snapToGrid = false;
    // The first point takes the shape away to (150, 250), so the test shows that the end position
    // decides whether a step is made, not whether the shape moved in between.
    drag(shape, {50, 50}, {{200, 300}, {60, 150}});
    EXPECT_EQ(tagInt(shape, "ShapeLeft"), 10);
    EXPECT_TRUE(captionsSince(rowsBefore).empty());
}

TEST_F(ShapeEditing, DraggingTheRightEdgeSnapsTheWidthAndIgnoresTwentyOrLess)
{
    // Pressed in the right zone (x + 10 > 100), then moved to x = 95 within the frame.
    drag(shape, {95, 50}, {{10 + 95, 150}});
    // 95 pixels from the frame's left edge snaps down to 90. The pointer's y of 150 is 50 pixels
    // into the frame, clear of the bottom zone, so the height is not involved.
    EXPECT_EQ(frameOf(shape)->width(), 90);
    EXPECT_EQ(tagInt(shape, "ShapeWidth"), 90);
    EXPECT_EQ(shape->shapeControl()->width(), 90) << "the content takes the frame's size on release";

    // The frame is 90 wide by now, so x = 85 is still in the right zone (85 + 10 > 90). The
    // pointer ends 15 pixels from the left edge, which is refused, and the single caption below
    // shows that the refused resize adds no step.
    drag(shape, {85, 50}, {{10 + 15, 150}});
    EXPECT_EQ(tagInt(shape, "ShapeWidth"), 90) << "a width of 20 or less is not taken";
    EXPECT_EQ(captionsSince(rowsBefore), Captions{"text 212"});
}

TEST_F(ShapeEditing, TheBottomCornerResizesBothWaysAndAMoveThenAResizeAreTwoSteps)
{
    // Lands on (110 - 50, 200 - 50) = (60, 150), which is already on the grid.
    drag(shape, {50, 50}, {{110, 200}});
    // The target is computed from the frame's position after the first drag, because the move has
    // shifted it. The pointer ends at (130, 70) inside the frame, which snaps to a size of 120 by
    // 60.
    drag(shape, {95, 97}, {{frameOf(shape)->x() + 130, frameOf(shape)->y() + 70}});

    EXPECT_EQ(frameOf(shape)->size(), QSize(120, 60));
    EXPECT_EQ(captionsSince(rowsBefore), (Captions{"text 211", "text 212"}));
    // Steps are undone newest first: the resize goes back while the move stays, and the second
    // undo then takes back the move.
    host->undo();
    EXPECT_EQ(tagInt(shape, "ShapeWidth"), 100);
    EXPECT_EQ(tagInt(shape, "ShapeLeft"), 60) << "the move is still there";
    host->undo();
    EXPECT_EQ(tagInt(shape, "ShapeLeft"), 10);
}

TEST_F(ShapeEditing, ALockedShapeRefusesToMoveOrResizeAndIsDeselected)
{
    // The setting reaches the shape because creating it left it selected.
    host->changeSetting("ShapeLockPosition", "1");
    EXPECT_EQ(shape->lockPosition, 1);
    // Counted after locking, so that a step made by the setting itself is not mistaken for one
    // made by the refused drags.
    const std::size_t rowsLocked = host->undoSteps().size();

    // The first press is in the middle and would move the shape, the second is in the right zone
    // and would resize it. Clearing the sleeps in each round ties the six 40 ms pauses to a single
    // drag.
    for (QPoint press : {QPoint(50, 50), QPoint(95, 50)}) {
        sleeps.clear();
        drag(shape, press, {{200, 300}});
        EXPECT_EQ(frameOf(shape)->geometry(), QRect(10, 100, 100, 100)) << "pressed at " << press.x();
        EXPECT_FALSE(shape->selected);
        EXPECT_EQ(std::count(sleeps.begin(), sleeps.end(), 40), 6) << "the blue rectangle blinked";
    }
    EXPECT_EQ(host->undoSteps().size(), rowsLocked) << "nothing stored";
}

TEST_F(ShapeEditing, AnArrowKeyHeldTenTimesMakesOneStepOnRelease)
{
    // One real press and nine repeats move the shape ten times by one pixel, from 10 to 0. The
    // release events between them carry the repeat flag and must not store anything, or one held
    // key would fill the undo list.
    sendKey(host.get(), QEvent::KeyPress, Qt::Key_Left, false);
    for (int i = 1; i < 10; ++i) {
        sendKey(host.get(), QEvent::KeyRelease, Qt::Key_Left, true);
        sendKey(host.get(), QEvent::KeyPress, Qt::Key_Left, true);
    }
    EXPECT_EQ(frameOf(shape)->x(), 0) << "moved while held";
    EXPECT_EQ(tagInt(shape, "ShapeLeft"), 10) << "stored only on release";
    // This release has no repeat flag, so it is the one that stores the position and makes the
    // step.
    sendKey(host.get(), QEvent::KeyRelease, Qt::Key_Left, false);

    EXPECT_EQ(tagInt(shape, "ShapeLeft"), 0);
    EXPECT_EQ(shape->shapeControl()->x(), 0);
    EXPECT_EQ(captionsSince(rowsBefore), Captions{"text 211"});
    host->undo();
    EXPECT_EQ(tagInt(shape, "ShapeLeft"), 10);
}

TEST_F(ShapeEditing, ArrowKeysMoveOnlyTheSelectionAndItsGroup)
{
    ovShape* other = loadShape(ovShape::defaultProps());
    ovShape* grouped = loadShape(ovShape::defaultProps());
    // Emptying the selection first makes sure that the group gets exactly shape and grouped. The
    // second deselectAll leaves grouped unselected, so it can move only through its group name.
    host->selection().deselectAll();
    shape->SetSelected(true);
    grouped->SetSelected(true);
    host->groupSelection(true);
    host->selection().deselectAll();
    shape->SetSelected(true);

    host->keys().arrowMoveBroadcast("arrowDown");
    // One pixel per call although the grid is on: arrow keys are not snapped.
    EXPECT_EQ(frameOf(shape)->y(), 101);
    EXPECT_EQ(frameOf(grouped)->y(), 101) << "a member of the selection's group";
    EXPECT_EQ(frameOf(other)->y(), 100) << "an ungrouped shape that is not selected";

    // A page that passes the selection's empty group as it stands must not move every ungrouped
    // shape with it.
    other->NudgeWithArrows("arrowDown", "");
    // other is unselected and has an empty group name itself, so comparing the names alone would
    // count as a match and move it.
    other->DragMoveBy(300, 300, 1, 1, "");
    EXPECT_EQ(frameOf(other)->pos(), QPoint(10, 100));
}

TEST_F(ShapeEditing, ALockedShapeRefusesTheArrowKeys)
{
    host->changeSetting("ShapeLockPosition", "1");
    const std::size_t rowsLocked = host->undoSteps().size();
    // Selected again after locking, so that the keys do address this shape and the refusal comes
    // from the lock.
    shape->SetSelected(true);
    sendKey(host.get(), QEvent::KeyPress, Qt::Key_Right, false);
    sendKey(host.get(), QEvent::KeyRelease, Qt::Key_Right, false);
    EXPECT_EQ(frameOf(shape)->x(), 10);
    EXPECT_FALSE(shape->selected);
    EXPECT_EQ(host->undoSteps().size(), rowsLocked);
}

TEST_F(ShapeEditing, AGroupMovesTogetherAndUndoesTogether)
{
    ovShape* partner = loadShape(setTag(ovShape::defaultProps(), "ShapeLeft", "200"));
    shape->SetSelected(true);
    partner->SetSelected(true);
    host->groupSelection(true);
    host->selection().deselectAll();

    drag(shape, {50, 50}, {{120, 180}});
    EXPECT_EQ(tagInt(shape, "ShapeLeft"), 60);
    // The pointer moves the shape by 60 and snapping leaves it 50 from its start. The partner's
    // 200 becomes 260 or 250 by these amounts, and both snap down to 240.
    EXPECT_EQ(tagInt(partner, "ShapeLeft"), 240) << "moved by the same amount, then snapped";
    EXPECT_EQ(captionsSince(rowsBefore), (Captions{"text 76", "text 76"})) << "a grouped move's caption";

    // The grouped move is listed as two rows, one for each member, yet a single undo has to take
    // back both. Otherwise the group would be left half moved.
    host->undo();
    EXPECT_EQ(tagInt(shape, "ShapeLeft"), 10);
    EXPECT_EQ(tagInt(partner, "ShapeLeft"), 200);
}

TEST_F(ShapeEditing, MovingWhileAStepIsShownChangesThatStepNotTheHome)
{
    host->selection().deselectAll();
    ovShape* animated = loadShape(ovShape::defaultProps() +
                                  "<ovA0><act>0</act><csec>100</csec><aLeft>100</aLeft><aTop>100</aTop></ovA0>"
                                  "<ovA1><act>0</act><csec>100</csec><aLeft>200</aLeft><aTop>100</aTop></ovA1>"
                                  "<ovA2><act>0</act><csec>100</csec><aLeft>300</aLeft><aTop>200</aTop></ovA2>");
    animated->SetSelected(true);
    animated->ShowAnimationStep(2);
    ASSERT_EQ(frameOf(animated)->pos(), QPoint(300, 200));

    // (341 - 10, 281 - 10) = (331, 271) snaps to (330, 270). The position goes into the step being
    // shown, number 2.
    drag(animated, {10, 10}, {{341, 281}});
    const std::string step = animation::stepText(animated->props, 2);
    // The default of -1 makes a missing tag fail the check instead of passing for a position.
    EXPECT_EQ(getTagInt(step, "aLeft", -1), 330);
    EXPECT_EQ(getTagInt(step, "aTop", -1), 270);
    EXPECT_EQ(tagInt(animated, "ShapeLeft"), 10) << "the home position stays";
    EXPECT_EQ(captionsSince(rowsBefore).back(), "text 519");
}

TEST_F(ShapeEditing, HoveringShowsTheZoneCursorAndTheRolloverUntilThePageEndsIt)
{
    // A selected shape's frame is drawn solid as well, so the selection must be empty for the pen
    // style to prove that the rollover is shown.
    host->selection().deselectAll();
    mainWindow.showEditRollovers = true;
    ShapeWidget* frame = frameOf(shape);
    // The points cover the zones in turn: the corner, the bottom edge, the right edge and the
    // middle. The edge zones are the outer 10 pixels of the 100-pixel frame.
    shape->ControlMouseMove(Qt::NoModifier, 95, 97);
    EXPECT_EQ(frame->cursor().shape(), Qt::SizeFDiagCursor);
    EXPECT_EQ(frame->penStyle(), ShapeWidget::PenStyle::Solid);
    shape->ControlMouseMove(Qt::NoModifier, 50, 97);
    EXPECT_EQ(frame->cursor().shape(), Qt::SizeVerCursor);
    shape->ControlMouseMove(Qt::NoModifier, 95, 50);
    EXPECT_EQ(frame->cursor().shape(), Qt::SizeHorCursor);
    shape->ControlMouseMove(Qt::NoModifier, 50, 50);
    EXPECT_EQ(frame->cursor().shape(), Qt::PointingHandCursor);

    shape->EndHover();
    EXPECT_EQ(frame->penStyle(), ShapeWidget::PenStyle::Clear);
}

TEST_F(ShapeEditing, ShiftPressTogglesTheSelectionAndAPlainPressSelectsOnlyThisShape)
{
    // shape is still selected from its creation, so the first Shift press has a selection to add
    // to.
    ovShape* other = loadShape(ovShape::defaultProps());
    ShapeWidget* frame = frameOf(other);
    QTest::mousePress(frame, Qt::LeftButton, Qt::ShiftModifier, {50, 50});
    QTest::mouseRelease(frame, Qt::LeftButton, Qt::ShiftModifier, {50, 50});
    EXPECT_TRUE(shape->selected);
    EXPECT_TRUE(other->selected) << "added with Shift";
    QTest::mousePress(frame, Qt::LeftButton, Qt::ShiftModifier, {50, 50});
    QTest::mouseRelease(frame, Qt::LeftButton, Qt::ShiftModifier, {50, 50});
    EXPECT_FALSE(other->selected) << "taken out with Shift";

    // At this point only shape is selected. The plain press must therefore drop it and select
    // other, and the press and release at one point make no move.
    QTest::mousePress(frame, Qt::LeftButton, Qt::NoModifier, {50, 50});
    QTest::mouseRelease(frame, Qt::LeftButton, Qt::NoModifier, {50, 50});
    EXPECT_FALSE(shape->selected);
    EXPECT_TRUE(other->selected);
    EXPECT_EQ(host->selection().currentObject(), other);
    EXPECT_EQ(frame->penColour(), QColor(255, 0, 0));
}

} // namespace
