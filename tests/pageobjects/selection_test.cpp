// Selecting on the page: the rubber band, groups and their frames, and the grab offset of a drag.
// A band that depends on its direction, or that catches a feedback box's members, selects the
// wrong objects.
#include "keptpictures.h"
#include "pageobjectstest.h"
#include "tagtext.h"

#include <QImage>
#include <QTest>

#include <set>

namespace {

std::string placed(int left, int top, int width, int height, const std::string& feedback = "0")
{
    return "<ShapeLayer>5</ShapeLayer><ShapeLeft>" + std::to_string(left) + "</ShapeLeft><ShapeTop>" + std::to_string(top) +
           "</ShapeTop><ShapeWidth>" + std::to_string(width) + "</ShapeWidth><ShapeHeight>" + std::to_string(height) +
           "</ShapeHeight><ShapeColor>clYellow</ShapeColor><ShapeStyle>0</ShapeStyle><ShapeTransparent>0</ShapeTransparent>"
           "<feedback>" + feedback + "</feedback>";
}

class Selection : public PageObjectsTest {
protected:
    // Items: 0 inside the band, 1 touching its right edge, 2 spanning it vertically, 3 outside,
    // 4 inside but a member of a feedback box, 5 touching the band's bottom-left corner.
    void placeItems()
    {
        host->placeShape(placed(120, 120, 40, 30));
        host->placeShape(placed(300, 150, 50, 20));
        host->placeShape(placed(200, 20, 30, 400));
        host->placeShape(placed(400, 300, 50, 50));
        host->placeShape(placed(150, 200, 20, 20, "FBabc"));
        host->placeShape(placed(60, 250, 40, 40));
    }

    std::set<int> selectedItems() const
    {
        std::set<int> result;
        for (int i = 0; i < 100; ++i) {
            if (host->shapes[i] && host->shapes[i]->selected)
                result.insert(i);
        }
        return result;
    }

    void drawBand(QPoint from, QPoint to)
    {
        QTest::mousePress(host->page().pageArea(), Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(host->page().pageArea(), (from + to) / 2);
        QTest::mouseRelease(host->page().pageArea(), Qt::LeftButton, Qt::NoModifier, to);
    }
};

TEST_F(Selection, ABandSelectsTheSameObjectsInEitherDirection)
{
    placeItems();
    const QPoint topLeft(100, 100);
    const QPoint bottomRight(300, 250);
    const std::set<int> expected{0, 1, 2, 5};

    drawBand(topLeft, bottomRight);
    EXPECT_EQ(selectedItems(), expected);
    EXPECT_TRUE(host->selectionCommandsEnabled);

    drawBand(bottomRight, topLeft);
    EXPECT_EQ(selectedItems(), expected) << "started right of and below its end";

    drawBand(QPoint(300, 100), QPoint(100, 250));
    EXPECT_EQ(selectedItems(), expected) << "started top right";
    drawBand(QPoint(100, 250), QPoint(300, 100));
    EXPECT_EQ(selectedItems(), expected) << "started bottom left";
}

TEST_F(Selection, PressingTheEmptyPageDeselectsEverything)
{
    placeItems();
    drawBand(QPoint(100, 100), QPoint(300, 250));
    QTest::mouseClick(host->page().pageArea(), Qt::LeftButton, Qt::NoModifier, QPoint(600, 20));
    EXPECT_TRUE(selectedItems().empty());
    EXPECT_FALSE(host->selectionCommandsEnabled);
}

TEST_F(Selection, OnlyInTheEditingState)
{
    placeItems();
    host->setState(3);
    host->forEachObject([](ovObject& item) { item.selectIfInRect(0, 0, 640, 480); });
    EXPECT_TRUE(selectedItems().empty());
}

TEST_F(Selection, GroupingGivesTheSelectionOneNameAndShowsItsFrames)
{
    placeItems();
    host->shapes[0]->SetSelected(true);
    host->shapes[1]->SetSelected(true);
    host->groupSelection(true);
    const std::string group = host->shapes[0]->groupID;
    EXPECT_FALSE(group.empty());
    EXPECT_EQ(getTag(host->shapes[1]->props, "groupID"), group);
    EXPECT_EQ(host->shapes[2]->groupID, "") << "unselected objects stay out";
    EXPECT_EQ(host->undoSteps().size(), 0u) << "grouping makes no undo step";
    EXPECT_TRUE(sleeps.empty()) << "the grouping highlight runs without pauses";

    host->selection().deselectAll();
    host->shapes[0]->SetSelected(true); // selecting a member shows the group
    ASSERT_NE(host->shapes[0]->groupFrame, nullptr);
    ASSERT_NE(host->shapes[1]->groupFrame, nullptr);
    EXPECT_EQ(host->shapes[2]->groupFrame, nullptr);
    const ShapeWidget& frame = *host->shapes[1]->groupFrame;
    EXPECT_EQ(frame.geometry(), QRect(298, 148, 54, 24)) << "2 pixels outside the frame";
    EXPECT_EQ(frame.penColour(), QColor(255, 0, 255)) << "magenta around an unselected member";
    host->selection().showGroupFrames(group);
    EXPECT_EQ(host->shapes[0]->groupFrame->penColour(), QColor(255, 0, 0)) << "red around a selected one";
    EXPECT_EQ(frame.brushStyle(), ShapeWidget::BrushStyle::Clear);
    EXPECT_EQ(frame.penWidth(), 2);

    // Ungrouping reaches the unselected member too, because it shows a group frame.
    host->groupSelection(false);
    EXPECT_EQ(host->shapes[0]->groupID, "");
    EXPECT_EQ(host->shapes[1]->groupID, "");
    EXPECT_EQ(getTag(host->shapes[1]->props, "groupID"), "");
    EXPECT_EQ(host->shapes[1]->groupFrame, nullptr) << "deselected after an ungroup";
}

TEST_F(Selection, GroupFramesOnlyForMembersWithFrames)
{
    placeItems();
    host->shapes[3]->groupID = "g";
    host->shapes[3]->showGroupFrame("other");
    EXPECT_EQ(host->shapes[3]->groupFrame, nullptr);
    host->setState(3); // no frames in the preview
    host->shapes[3]->showGroupFrame("g");
    EXPECT_EQ(host->shapes[3]->groupFrame, nullptr);
}

TEST_F(Selection, TheGrabOffsetOfADrag)
{
    placeItems();
    host->shapes[0]->SetSelected(true);
    host->shapes[3]->groupID = "g";
    host->shapes[1]->groupID = "g";
    host->selection().setXYoffsetPriorToDrag(130, 140, "g");
    EXPECT_EQ(host->shapes[0]->grabX, 10) << "selected";
    EXPECT_EQ(host->shapes[0]->grabY, 20);
    EXPECT_EQ(host->shapes[3]->grabX, -270) << "an unselected member of the dragged group";
    EXPECT_EQ(host->shapes[3]->grabY, -160);
    EXPECT_EQ(host->shapes[2]->grabX, 0) << "neither selected nor in the group";
}

// A look at the selection and group frames as the author sees them.
TEST_F(Selection, ScreenshotOfSelectionAndGroupFrames)
{
    placeItems();
    host->shapes[0]->SetSelected(true);
    host->shapes[1]->SetSelected(true);
    host->groupSelection(true);
    host->selection().deselectAll();
    host->shapes[0]->SetSelected(true);
    host->shapes[2]->SetSelected(true);
    host->selection().showGroupFrames(host->shapes[0]->groupID); // as a click on a member does after selecting it
    const QImage shot = host->page().pageArea()->grab().toImage();
    keepPicture(shot, "pageobjects-selection.png");
    keepPicture(shot.copy(100, 100, 280, 80).scaled(1120, 320), "pageobjects-selection-zoom.png");

    // The selected frame is red, the group frame of the unselected member magenta, and an
    // unselected object shows no frame at all.
    EXPECT_EQ(shot.pixelColor(200, 150), QColor(255, 0, 0)) << "left edge of the selected item 2";
    EXPECT_EQ(shot.pixelColor(325, 149), QColor(255, 0, 255)) << "top of item 1's group frame";
    EXPECT_EQ(shot.pixelColor(140, 119), QColor(255, 0, 0)) << "item 0's group frame: red, it is selected";
    EXPECT_EQ(shot.pixelColor(140, 120), QColor(255, 0, 0)) << "item 0's own frame";
    EXPECT_EQ(shot.pixelColor(401, 301), QColor(255, 255, 0)) << "item 3: no frame over its fill";
}

} // namespace
