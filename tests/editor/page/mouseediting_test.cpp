// Selecting and dragging with the mouse on the real page window: the dead zone, the grid, Alt
// copies, the Shift axis, groups, locked objects and the selection band.
#include "realpagetest.h"

#include "keptpictures.h"
#include "tagtext.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

namespace {

// Builds shapes on the page window and drives them with synthetic mouse events, then compares
// three things: the position stored in an object's props, the position its frame shows, and the
// document's current number, which goes up by one for a stored drag. Object drags are sent
// straight to the object's frame, while bands are pressed on the bare canvas. Shapes must be made
// before they are selected, because making one clears the selection.
class MouseEditing : public RealPageTest {
protected:
    // A shape at (left, top), 40 x 30, in the group given, not selected.
    ovObject* shapeAt(int left, int top, const std::string& group = {})
    {
        ovObject* made = page->createNewObject(KindIndex::shape);
        made->props = setTag(setTag(setTag(setTag(made->props, "ShapeLeft", std::to_string(left)), "ShapeTop",
                                           std::to_string(top)),
                                    "ShapeWidth", "40"),
                             "ShapeHeight", "30");
        // The group is held twice, in the member and in a tag of the props, so both are set to
        // agree. The refresh at the end comes after all the props are written, since drags start
        // from the frame's geometry.
        made->groupID = group;
        made->props = setTag(made->props, "groupID", group);
        page->selection().deselectAll();
        page->refreshPageView();
        return made;
    }

    static QPoint leftTop(const ovObject* object)
    {
        // A missing tag reads as -999, which no row here expects, so it cannot pass for a real
        // position such as 0.
        return {getTagInt(object->props, "ShapeLeft", -999), getTagInt(object->props, "ShapeTop", -999)};
    }
    static QPoint shownAt(const ovObject* object) { return object->frame->pos(); }

    // Mouse events on an object's frame, at page points.
    void send(ovObject* object, QEvent::Type type, QPoint pagePoint, Qt::KeyboardModifiers keys)
    {
        QWidget* frame = object->frame;
        // The frame moves under the pointer during a drag, so the local point is worked out anew
        // for each event. Page point (120, 115) is local (20, 15) while the frame stands at (100,
        // 100), and (10, 15) once it stands at (110, 100).
        const QPoint local = pagePoint - frame->pos();
        // Qt's convention: a release no longer counts its own button among those held, and a move
        // names no button of its own but reports the left one as held.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, local, frame->mapToGlobal(local), button, held, keys);
        QApplication::sendEvent(frame, &event);
    }
    // A drag on object from its centre through the page points, released at the last one.
    void drag(ovObject* object, std::initializer_list<QPoint> offsets, Qt::KeyboardModifiers keys = Qt::NoModifier)
    {
        // The start is read once, before the press. Offsets count from it and do not add up: {10,
        // 0} then {40, 20} ends 40 right and 20 down.
        const QPoint start = object->frame->geometry().center();
        send(object, QEvent::MouseButtonPress, start, keys);
        QPoint last = start;
        for (QPoint offset : offsets) {
            last = start + offset;
            send(object, QEvent::MouseMove, last, keys);
        }
        send(object, QEvent::MouseButtonRelease, last, keys);
    }

    // A band on the bare page from one page point to another.
    void band(QPoint from, QPoint to, Qt::KeyboardModifiers keys = Qt::NoModifier)
    {
        QTest::mousePress(page->pageCanvas, Qt::LeftButton, keys, from);
        QTest::mouseMove(page->pageCanvas, to);
        QTest::mouseRelease(page->pageCanvas, Qt::LeftButton, keys, to);
    }

    std::vector<ovObject*> selectedShapes()
    {
        std::vector<ovObject*> chosen;
        // A slot may be empty, and a deleted object can stay in its slot with exists false, so
        // both are passed over. The result is in table order, whatever order the objects were
        // selected in.
        for (auto& object : page->table(KindIndex::shape))
            if (object && object->history.exists && object->selected)
                chosen.push_back(object.get());
        return chosen;
    }

    int shapeCount()
    {
        int count = 0;
        for (auto& object : page->table(KindIndex::shape))
            count += object && object->history.exists ? 1 : 0;
        return count;
    }
};

// The dead zone is a square: 4 pixels either way is still a click, 5 starts the drag.
TEST_F(MouseEditing, ADragBeginsFivePixelsFromThePress)
{
    struct Row {
        QPoint moved;
        // {4, 4} is about 5.7 pixels away in a straight line and still a click, which tells the
        // square from a circle. Once one axis reaches 5 the whole offset counts: {-5, 3} lands on
        // (95, 103), with nothing taken off for the dead zone.
        bool drags;
    } rows[] = {{{4, 0}, false}, {{0, -4}, false}, {{4, 4}, false}, {{5, 0}, true}, {{0, -5}, true}, {{-5, 3}, true}};
    for (const Row& row : rows) {
        ovObject* shape = shapeAt(100, 100);
        // Read after the shape is made, so that only the drag can change the number.
        const std::int32_t before = page->document().numbers.current();
        drag(shape, {row.moved});
        EXPECT_EQ(leftTop(shape), row.drags ? QPoint(100, 100) + row.moved : QPoint(100, 100)) << row.moved.x() << "," << row.moved.y();
        EXPECT_EQ(page->document().numbers.current(), before + (row.drags ? 1 : 0))
            << row.moved.x() << "," << row.moved.y();
    }
}

// Snapping divides toward zero: a computed Left of -10 lands on 0, not on -30.
TEST_F(MouseEditing, SnappingTruncatesTowardZero)
{
    mainWindow.snapToGrid = true; // the page's steps are 30
    struct Row {
        // With steps of 30, 59 goes to 30, so it is not rounded to the nearest line, and -31 goes
        // to -30, where rounding down would give -60.
        int computedLeft, landsAt;
    } rows[] = {{59, 30}, {-10, 0}, {61, 60}, {-31, -30}};
    for (const Row& row : rows) {
        ovObject* shape = shapeAt(100, 90);
        // The offset is chosen to make the wanted Left: for 59 it is 59 - 100 = -41. The top of 90
        // is already a multiple of 30, so snapping leaves it alone.
        drag(shape, {{row.computedLeft - 100, 0}});
        EXPECT_EQ(leftTop(shape).x(), row.landsAt) << row.computedLeft;
        EXPECT_EQ(leftTop(shape).y(), 90);
    }
}

TEST_F(MouseEditing, AltDragLeavesCopiesWithNewIdsAndNoGroupWhereTheObjectsStood)
{
    ovObject* first = shapeAt(50, 50, "gpPair");
    ovObject* second = shapeAt(150, 50, "gpPair");
    first->SetSelected(true);
    second->SetSelected(true);
    const std::string ids[] = {getTag(first->props, "id"), getTag(second->props, "id")};

    // Two moves, so that copying again on the second one would show as more than four shapes. The
    // last offset alone decides where the originals end: 50 + 40 = 90 and 50 + 20 = 70.
    drag(first, {{10, 0}, {40, 20}}, Qt::AltModifier);

    EXPECT_EQ(shapeCount(), 4);
    EXPECT_EQ(leftTop(first), QPoint(90, 70));
    EXPECT_EQ(leftTop(second), QPoint(190, 70));
    std::vector<QPoint> copiesAt;
    for (auto& object : page->table(KindIndex::shape)) {
        // The dragged originals keep their identity, so every other shape in the table is a copy.
        if (!object || object.get() == first || object.get() == second)
            continue;
        copiesAt.push_back(leftTop(object.get()));
        const std::string id = getTag(object->props, "id");
        EXPECT_TRUE(id != ids[0] && id != ids[1] && id.starts_with("S")) << id;
        EXPECT_EQ(object->groupID, "");
        EXPECT_EQ(getTag(object->props, "groupID"), "");
        EXPECT_FALSE(object->selected);
    }
    EXPECT_EQ(copiesAt, (std::vector<QPoint>{{50, 50}, {150, 50}}));
}

TEST_F(MouseEditing, ShiftFixesTheAxisOnceWhenTheDragBegins)
{
    ovObject* shape = shapeAt(100, 100);
    // Out of the dead zone both ways at once: the drag keeps horizontal, even when it turns down.
    drag(shape, {{10, 10}, {30, 60}}, Qt::ShiftModifier);
    EXPECT_EQ(leftTop(shape), QPoint(130, 100));

    ovObject* other = shapeAt(300, 100);
    // The first move is purely vertical and settles the axis. Of {40, 30} only the 30 is then
    // used, although the sideways part is larger.
    drag(other, {{0, 8}, {40, 30}}, Qt::ShiftModifier);
    EXPECT_EQ(leftTop(other), QPoint(300, 130)) << "began vertically: stays vertical";
}

TEST_F(MouseEditing, DraggingOneMemberMovesTheWholeGroupInOneStep)
{
    // Nothing is selected beforehand: the press on one member is enough to bring the other along.
    ovObject* pressed = shapeAt(20, 20, "gpThree");
    ovObject* member = shapeAt(100, 20, "gpThree");
    ovObject* outsider = shapeAt(200, 20);
    const std::int32_t before = page->document().numbers.current();

    drag(pressed, {{30, 40}});

    EXPECT_EQ(leftTop(pressed), QPoint(50, 60));
    EXPECT_EQ(leftTop(member), QPoint(130, 60));
    EXPECT_EQ(leftTop(outsider), QPoint(200, 20));
    EXPECT_EQ(page->document().numbers.current(), before + 1);
    // One undo must bring both members back, as their moves share one step.
    page->UndoClick();
    EXPECT_EQ(leftTop(pressed), QPoint(20, 20));
    EXPECT_EQ(leftTop(member), QPoint(100, 20));
}

TEST_F(MouseEditing, ALockedObjectInTheSelectionIsDeselectedAndStays)
{
    ovObject* moved = shapeAt(20, 20);
    ovObject* locked = shapeAt(100, 20);
    locked->props = setTag(locked->props, "ShapeLockPosition", "1");
    // As with the group, the lock is set both in the props and in the member.
    locked->lockPosition = 1;
    moved->SetSelected(true);
    locked->SetSelected(true);

    drag(moved, {{20, 20}});

    EXPECT_EQ(leftTop(moved), QPoint(40, 40));
    EXPECT_FALSE(locked->selected);
    EXPECT_EQ(leftTop(locked), QPoint(100, 20));
    // The shown position is checked beside the stored one, since a frame could be dragged along
    // without anything being stored.
    EXPECT_EQ(shownAt(locked), QPoint(100, 20));
}

TEST_F(MouseEditing, ABandSelectsTheSameObjectsInEitherDirection)
{
    ovObject* inside = shapeAt(50, 50);
    // This shape starts at (180, 120) and the band ends at (190, 130), so only a small part is
    // covered: touching is enough, and the shape need not be enclosed.
    ovObject* touching = shapeAt(180, 120); // its corner lies in the band
    shapeAt(300, 300);
    const QPoint corners[] = {{40, 40}, {190, 130}};

    band(corners[0], corners[1]);
    EXPECT_EQ(selectedShapes(), (std::vector<ovObject*>{inside, touching}));
    EXPECT_TRUE(page->Cut->isEnabled());

    band({400, 10}, {410, 20}); // a plain press on the bare page clears the selection
    EXPECT_TRUE(selectedShapes().empty());
    EXPECT_FALSE(page->Cut->isEnabled());

    // The selection was emptied just before, so what is found now comes from this band and not
    // from the first.
    band(corners[1], corners[0]);
    EXPECT_EQ(selectedShapes(), (std::vector<ovObject*>{inside, touching}));
}

TEST_F(MouseEditing, TheBandIsDrawnRedAndDottedFromThePointerWhenDraggedUpAndLeft)
{
    QTest::mousePress(page->pageCanvas, Qt::LeftButton, Qt::NoModifier, {200, 150});
    QTest::mouseMove(page->pageCanvas, {120, 100});
    const ShapeWidget* shown = page->selection().selectionBand().shown();
    ASSERT_NE(shown, nullptr);
    // A QRect made of two points includes both, so this one is 81 by 51 pixels. Its top left is
    // where the pointer is, not where the press was.
    EXPECT_EQ(shown->geometry(), QRect(QPoint(120, 100), QPoint(200, 150)));
    EXPECT_EQ(shown->penColour(), QColor(Qt::red));
    EXPECT_EQ(shown->penStyle(), ShapeWidget::PenStyle::Dot);
    QTest::mouseRelease(page->pageCanvas, Qt::LeftButton, Qt::NoModifier, {120, 100});
    EXPECT_EQ(page->selection().selectionBand().shown(), nullptr);
}

// A group member selected by the band, not by a click, used to keep a magenta frame.
TEST_F(MouseEditing, GroupFramesAreRedForSelectedMembersAndMagentaForTheOthers)
{
    ovObject* banded = shapeAt(50, 50, "gpFramed");
    ovObject* other = shapeAt(200, 50, "gpFramed");
    // The band reaches only the first shape. The other member gets a group frame without being
    // selected, which gives the two colours to compare.
    band({40, 40}, {60, 60});
    ASSERT_TRUE(banded->selected);
    ASSERT_NE(banded->groupFrame, nullptr);
    ASSERT_NE(other->groupFrame, nullptr);
    EXPECT_EQ(banded->groupFrame->penColour(), QColor(Qt::red));
    EXPECT_EQ(other->groupFrame->penColour(), QColor(255, 0, 255));
    // The group frame stands two pixels outside the object's own frame on every side.
    EXPECT_EQ(banded->groupFrame->geometry(), banded->frame->geometry().adjusted(-2, -2, 2, 2));
}

TEST_F(MouseEditing, ShiftPressOnTheBarePageKeepsTheSelectionAndTheBandAddsToIt)
{
    ovObject* kept = shapeAt(50, 50);
    ovObject* added = shapeAt(200, 50);
    kept->SetSelected(true);
    // The kept shape lies well left of the band, so it can be in the result only because Shift
    // spared it at the press.
    band({190, 40}, {250, 90}, Qt::ShiftModifier);
    EXPECT_EQ(selectedShapes(), (std::vector<ovObject*>{kept, added}));
}

TEST_F(MouseEditing, AReleaseOverThePageDropsNoPasteboardText)
{
    mainWindow.pasteboard = "<t>carried list</t>";
    // A release with no press before it is enough to empty the pasteboard.
    QTest::mouseRelease(page->pageCanvas, Qt::LeftButton, Qt::NoModifier, {300, 300});
    EXPECT_EQ(mainWindow.pasteboard, "");
}

// Looked at by eye: the grid behind the objects, a group with its red (selected) and magenta
// frames, a row spaced with even gaps, and a band being drawn.
TEST_F(MouseEditing, ScreenshotOfAPageBeingEdited)
{
    page->document().settings = setTag(page->document().settings, "gridColour", "clSilver");
    page->drawGrid();
    std::vector<ovObject*> row;
    // The lefts are uneven on purpose: with shapes 40 wide the gaps are 50, 0 and 120 until the
    // row is spaced.
    for (int left : {40, 130, 170, 330})
        row.push_back(shapeAt(left, 300));
    // Selected in a loop of their own, because each shapeAt call deselects everything.
    for (ovObject* object : row)
        object->SetSelected(true);
    page->selection().alignObjects(9);
    page->selection().deselectAll();
    ovObject* pressed = shapeAt(60, 60, "gpShown");
    shapeAt(160, 90, "gpShown");
    pressed->SetSelected(true);
    // Shift keeps the pressed member selected, and so its frame red, while the band is drawn.
    QTest::mousePress(page->pageCanvas, Qt::LeftButton, Qt::ShiftModifier, {400, 60});
    QTest::mouseMove(page->pageCanvas, {560, 200});
    // The picture is taken before the release, which removes the band.
    EXPECT_TRUE(keepPicture(page->grab(), "editor-page-editing.png"));
    QTest::mouseRelease(page->pageCanvas, Qt::LeftButton, Qt::ShiftModifier, {560, 200});
}

} // namespace
