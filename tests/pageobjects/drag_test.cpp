// The drag item: a new item's defaults, the preview where the candidate drags it onto targets
// (resting place, slide home, the page's limit, overlaps, marking, best and restored answers), the
// picture made of a text item, and the targets edited in the editor (the grids, the rectangles with
// the mouse, dropped and copied lists, deleting, undo). A wrong rule here stores or marks an
// answer the candidate did not give, or loses the author's targets.
#include "dragdrop.h"
#include "picturefiles.h"
#include "shapetest.h"
#include "steppedclock.h"

#include "choicelist.h"
#include "filebytes.h"
#include "keptpictures.h"
#include "reporter.h"
#include "pagestate.h"

#include <QImage>

#include <algorithm>
#include <QTest>

namespace {

class DragTest : public ShapeTest {
protected:
    void TearDown() override
    {
        platform::setReporter({});
        ShapeTest::TearDown();
    }

    // A stored text item at (left, top) of 100 × 30 with the targets value given, its own look.
    static std::string dragText(const std::string& name, QPoint home, const std::string& targets)
    {
        std::string text = ovDrag::defaultProps() + "<id>D" + name + "</id><DragName>" + name + "</DragName>";
        text = setTag(text, "DragLeft", std::to_string(home.x()));
        text = setTag(text, "DragTop", std::to_string(home.y()));
        text = setTag(text, "targets", targets);
        return setTag(text, "DragStyle", "1");
    }

    ovDrag* loadDrag(const std::string& text)
    {
        ovDrag* item = host->CreateDrag(text);
        host->refreshPageView();
        return item;
    }

    ovDrag* selectedDrag(const std::string& text)
    {
        ovDrag* item = loadDrag(text);
        item->SetSelected(true);
        host->selection().setCurrentObject(item);
        return item;
    }

    // The candidate presses the item at (10, 10), drags it so that its corner comes to page point
    // to, and releases.
    static void dropAt(const ovDrag* item, QPoint to)
    {
        dragControlTo(item->itemImage() ? static_cast<QWidget*>(item->itemImage()) : item->itemButton(), to);
    }

    static std::string tag(const ovObject* object, const char* name) { return getTag(object->props, name); }

    static QColor penOf(const ovDrag* item, int slot) { return item->targetShape(slot)->penColour(); }

    // The ovDrag element of the saved page for the item.
    std::string savedElement(const ovDrag* item)
    {
        std::string page = host->savedText();
        for (std::string element = cutTag(page, "ovDrag"); !element.empty(); element = cutTag(page, "ovDrag")) {
            if (getTag(element, "id") == tag(item, "id"))
                return element;
        }
        return {};
    }

    static constexpr const char* twoTargets = " 0,Paris,1,200,200,100,100;1,Rome,0,400,200,100,100;";
};

// A new item must be the white 100 × 30 button the author expects at 450, 350, and its stored
// text is what other programs read.
TEST_F(DragTest, ANewItemIsAWhiteButtonNamedAfterItsSlot)
{
    ovDrag* item = host->CreateNewDrag();
    ASSERT_NE(item, nullptr);
    const std::string id = tag(item, "id");
    EXPECT_EQ(id.size(), 12u);
    EXPECT_EQ(id[0], 'D');
    EXPECT_EQ(item->props, ovDrag::defaultProps() + "<id>" + id + "</id><DragName>text 110 1</DragName>");
    EXPECT_EQ(item->layer, 6);
    ASSERT_NE(item->itemButton(), nullptr);
    EXPECT_EQ(item->itemButton()->geometry(), QRect(450, 350, 100, 30));
    EXPECT_EQ(item->itemButton()->faceColour(), QColor(Qt::white));
    EXPECT_EQ(item->itemButton()->captionColour(), QColor(Qt::black));
    EXPECT_EQ(item->itemButton()->font().pointSize(), 12);
    EXPECT_EQ(item->itemButton()->shownCaption(), "text 110 1");
    EXPECT_TRUE(item->selected);
    EXPECT_EQ(item->frame->geometry(), QRect(450, 350, 100, 30));
    EXPECT_EQ(host->undoSteps().back().second, "text 15");

    item->ApplyInspectorEdit("DragName", "Fish & Chips");
    EXPECT_EQ(item->itemButton()->shownCaption(), "Fish & Chips") << "the ampersand shows as itself";
    item->ApplyInspectorEdit("DragFontColour", "clRed");
    EXPECT_EQ(tag(item, "DragStyle"), "1") << "a look edit gives the item its own look";
    EXPECT_EQ(item->itemButton()->captionColour(), QColor(Qt::red));
}

// The candidate's drop must settle the item centred on the target it overlaps and save that
// target as the answer; the page then marks it with a tick.
TEST_F(DragTest, ADragOntoATargetSettlesThereAndSavesTheAnswer)
{
    ovDrag* item = loadDrag(dragText("Capital", {20, 20}, twoTargets));
    host->setState(pagestate::preview);
    ASSERT_NE(item->itemButton(), nullptr);
    EXPECT_EQ(item->frame, nullptr);

    dropAt(item, {180, 250});
    EXPECT_EQ(item->placedTarget, 0);
    EXPECT_EQ(item->itemButton()->pos(), QPoint(200, 235));
    EXPECT_NE(savedElement(item).find("<userAnswer>0</userAnswer>"), std::string::npos);

    host->preview().MarkAnswer();
    EXPECT_EQ(host->preview().marks().score, 100);
    EXPECT_EQ(host->preview().marks().maxScore, 100);
    EXPECT_EQ(host->preview().marks().minScore, 0);
    EXPECT_EQ(host->preview().marks().results, "<DCapital><max>100</max><min>0</min><total>100</total><rowMatched>1</rowMatched></DCapital>");
    EXPECT_EQ(host->preview().marks().report, "text 123: Capital\r\ntext 125 Paris\r\ntext 107 1.00\r\n\r\n");
    ASSERT_NE(item->markImage(), nullptr);
    EXPECT_EQ(item->markImage()->pixmap().toImage(), host->preview().tickImage().toImage()) << "a tick";
    EXPECT_EQ(item->markImage()->pos(), QPoint(200 + 100 - 20, 235));

    QWidget* page = host->page().pageArea();
    keepPicture(page->grab(), "drags-preview.png");

    dropAt(item, {400, 205});
    EXPECT_EQ(item->placedTarget, 1);
    EXPECT_EQ(item->markImage(), nullptr) << "a press takes the tick away";
    host->preview().MarkAnswer();
    EXPECT_EQ(host->preview().marks().score, 0);
    EXPECT_EQ(item->markImage()->pixmap().toImage(), host->preview().crossImage().toImage()) << "a cross";

    dropAt(item, {20, 150});
    EXPECT_EQ(item->placedTarget, -1);
    EXPECT_EQ(item->itemButton()->pos(), QPoint(20, 20)) << "no target: it slides home";
    EXPECT_NE(savedElement(item).find("<userAnswer>-1</userAnswer>"), std::string::npos);
    host->preview().MarkAnswer();
    EXPECT_EQ(host->preview().marks().maxScore, 100);
    EXPECT_EQ(item->markImage(), nullptr) << "off the targets: neither tick nor cross";
}

// The page's numSelections keeps only the newest placed items, and an item may not come to rest
// on another unless it is allowed to.
TEST_F(DragTest, ThePageLimitAndOverlapsSendItemsHome)
{
    host->setPageSetting("numSelections", "2");
    const std::string targets = " 0,A,1,0,200,100,100;1,B,1,200,200,100,100;2,C,1,400,200,100,100;";
    ovDrag* first = loadDrag(dragText("first", {10, 10}, targets));
    ovDrag* second = loadDrag(dragText("second", {150, 10}, targets));
    ovDrag* third = loadDrag(dragText("third", {300, 10}, targets));
    host->setState(pagestate::preview);
    dropAt(first, {0, 210});
    dropAt(second, {200, 210});
    dropAt(third, {400, 210});
    EXPECT_EQ(first->placedTarget, -1) << "the third of two places sends the first home";
    EXPECT_EQ(first->itemButton()->pos(), QPoint(10, 10));
    EXPECT_EQ(second->placedTarget, 1);
    EXPECT_EQ(third->placedTarget, 2);

    dropAt(first, {200, 230});
    EXPECT_EQ(first->placedTarget, -1) << "target B is covered by another item";
    EXPECT_EQ(first->itemButton()->pos(), QPoint(10, 10));

    first->props = setTag(first->props, "dragCanIntersect", "1");
    dropAt(first, {200, 230});
    EXPECT_EQ(first->placedTarget, 1);
    EXPECT_EQ(first->itemButton()->pos(), QPoint(200, 235)) << "allowed to overlap";
    EXPECT_EQ(second->placedTarget, -1) << "the limit still holds: the oldest goes home";
    EXPECT_EQ(third->placedTarget, 2);
}

// Showing the answers must move the item to its best target without changing the answer, so that
// restoring puts it back where the candidate left it. Every item goes home first, so another item
// the candidate placed does not keep the best target from it.
TEST_F(DragTest, BestAnswerAndRestoreLeaveTheGivenAnswerIntact)
{
    const std::string targets = " 0,Two,2,0,200,100,100;1,Five,5,200,200,100,100;2,AlsoFive,5,400,200,100,100;";
    ovDrag* item = loadDrag(dragText("item", {10, 10}, targets));
    ovDrag* blocker = loadDrag(dragText("blocker", {200, 400}, " 0,X,0,200,200,100,100;"));
    host->setState(pagestate::preview);
    dropAt(item, {0, 210});
    ASSERT_EQ(item->placedTarget, 0);

    dropAt(blocker, {200, 235});
    host->preview().ShowAnswers();
    EXPECT_EQ(item->itemButton()->pos(), QPoint(200, 235)) << "the blocker went home first";
    EXPECT_EQ(item->placedTarget, 0);

    host->preview().RestoreUserAnswers();
    EXPECT_EQ(item->itemButton()->pos(), QPoint(0, 235));

    host->preview().ResetQuestion();
    EXPECT_EQ(item->placedTarget, -1);
    EXPECT_EQ(item->placedMark, 0);
    EXPECT_EQ(item->itemButton()->pos(), QPoint(10, 10));
}

// The picture of a text item is written beside the page as a GIF the picture module and Qt read;
// a name from the page cannot lead the file elsewhere or overwrite another file.
TEST_F(DragTest, MakeItemImageWritesASafelyNamedGif)
{
    PictureFiles files;
    const std::string kept = files.writeBytes("pages/q1_evilParis_.gif", "keep");
    ovDrag* item = selectedDrag(dragText("x", {50, 50}, " "));
    item->props = setTag(item->props, "DragName", "../evil/Par:is");
    item->props = setTag(item->props, "DragColour", "clBlue");
    host->refreshPageView();
    host->document().filePath = "";
    item->MakeItemImage();
    EXPECT_EQ(item->itemImage(), nullptr) << "an unsaved page gets no picture";

    host->document().filePath = files.path("pages/q1.ovq");
    item->MakeItemImage();
    const std::string written = files.path("pages/q1_evilParis_2_.gif");
    EXPECT_EQ(tag(item, "dragFilePathAbs"), written);
    EXPECT_EQ(filebytes::read(kept), std::optional<std::string>("keep")) << "another file is never overwritten";
    const auto bytes = filebytes::read(written);
    ASSERT_TRUE(bytes);
    const picture::Decoded decoded = picture::decode(*bytes);
    ASSERT_EQ(decoded.status, picture::Status::Ok);
    EXPECT_EQ(decoded.image.width, 100);
    EXPECT_EQ(decoded.image.height, 30);
    const QImage read(QString::fromStdString(written));
    ASSERT_FALSE(read.isNull());
    EXPECT_EQ(read.pixelColor(3, 15), QColor(Qt::blue));
    EXPECT_EQ(item->itemButton(), nullptr);
    ASSERT_NE(item->itemImage(), nullptr) << "the item is a picture item now";
    EXPECT_EQ(item->itemImage()->size(), QSize(100, 30));
    EXPECT_EQ(host->undoSteps().back().second, "text 115");

    std::vector<std::string> reports;
    platform::setReporter([&](std::string_view line) { reports.emplace_back(line); });
    ovDrag* other = selectedDrag(dragText("y", {50, 150}, " "));
    host->document().filePath = files.path("missing/q2.ovq");
    other->MakeItemImage();
    EXPECT_EQ(reports.size(), 1u) << "a failed write is reported";
    EXPECT_EQ(tag(other, "dragFilePathAbs"), "0") << "and names no picture";
}

// A picture item whose file is gone stands out in the editor; its size comes from its pictures.
TEST_F(DragTest, AMissingPictureShowsARedFrame)
{
    std::string text = dragText("pic", {30, 40}, " ");
    text = setTag(removeTag(removeTag(text, "DragWidth"), "DragHeight"), "dragFilePathAbs", "/nowhere/gone.gif");
    ovDrag* item = loadDrag(text);
    EXPECT_EQ(item->itemImage(), nullptr);
    EXPECT_EQ(item->itemButton(), nullptr);
    EXPECT_EQ(item->frame->geometry(), QRect(30, 40, 200, 200));
    EXPECT_EQ(frameOf(item)->brushStyle(), ShapeWidget::BrushStyle::Solid);
}

// Selecting an empty row of the inspector's grid makes a target at once; the names and marks typed
// there are cleaned so that the stored value stays readable.
TEST_F(DragTest, TheInspectorGridMakesAndNamesTargets)
{
    ovDrag* item = selectedDrag(dragText("item", {10, 10}, " "));
    const std::size_t rows = host->undoSteps().size();
    item->SelectTarget(4);
    EXPECT_EQ(tag(item, "targets"), " 4,text 111 5,0,200,200,100,100;");
    EXPECT_EQ(captionsSince(rows), (std::vector<std::string>{"text 118"}));
    ASSERT_NE(item->targetShape(4), nullptr);
    EXPECT_EQ(penOf(item, 4), QColor(Qt::red));
    EXPECT_EQ(item->currentTarget, 4);

    item->SetTargetCell(4, 0, "Paris, France", "Paris, France");
    item->SetTargetCell(4, 1, "2.5", "Paris, France");
    item->SetSelected(false);
    EXPECT_EQ(tag(item, "targets"), " 4,Paris France,2.50,200,200,100,100;");

    host->setState(pagestate::textList);
    ASSERT_NE(item->listGrid(), nullptr);
    EXPECT_EQ(item->listGrid()->item(4, 0)->text(), "Paris France");
    EXPECT_EQ(item->listGrid()->item(4, 1)->text(), "2.5");
}

// Names typed into empty rows of the text list used to be lost (a slot without a rectangle holds
// no target); separators typed there must not corrupt the value.
TEST_F(DragTest, TheTextListKeepsANameTypedIntoAnEmptyRow)
{
    ovDrag* item = loadDrag(dragText("item", {10, 10}, " 0,Paris,1,200,200,100,100;"));
    host->setState(pagestate::textList);
    ASSERT_NE(item->listGrid(), nullptr);
    item->listGrid()->item(6, 0)->setText("Ly;on,");
    item->listGrid()->item(0, 1)->setText("3");
    EXPECT_EQ(item->listGrid()->item(6, 0)->text(), "Lyon");
    item->ListGridExit();
    EXPECT_EQ(tag(item, "targets"), " 0,Paris,3.00,200,200,100,100;6,Lyon,0,200,200,100,100;");

    mainWindow.pasteboard = "a\t1\nb\n\n";
    item->ListMouseUp(item->listGrid());
    EXPECT_EQ(tag(item, "targets"), " 0,a,1,200,200,100,100;1,b,0,200,200,100,100;6,Lyon,0,200,200,100,100;");
    EXPECT_EQ(item->listGrid()->item(1, 0)->text(), "b");
    EXPECT_EQ(mainWindow.pasteboard, "");
}

// The rectangles move and resize with the mouse: Shift adds to the moving group, Alt moves all,
// and one release stores every change as one undo step that undo takes back.
TEST_F(DragTest, TargetRectanglesMoveAndResizeWithTheMouse)
{
    mainWindow.showDragTargets = true;
    ovDrag* other = loadDrag(dragText("other", {500, 10}, " 0,Far,0,500,300,50,50;"));
    ovDrag* item = selectedDrag(dragText("item", {10, 10}, " 0,A,1,50,100,100,100;1,B,0,200,100,100,100;2,C,0,350,100,100,100;"));
    ASSERT_NE(other->targetShape(0), nullptr) << "an unselected item shows its targets while the preference is on";
    EXPECT_EQ(penOf(other, 0), QColor(128, 128, 128)) << "clGray";
    keepPicture(host->page().pageArea()->grab(), "drags-targets.png");

    QTest::mouseClick(item->targetShape(0), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    const std::string before = tag(item, "targets");
    EXPECT_EQ(before, " 0,A,1,50,100,100,100;1,B,0,200,100,100,100;2,C,0,350,100,100,100;") << "a click moves nothing";
    EXPECT_EQ(inspectorFake.calls.back(), "showTargetRow d 0");
    const std::size_t rows = host->undoSteps().size();

    ShapeWidget* pressed = item->targetShape(1);
    QTest::mousePress(pressed, Qt::LeftButton, Qt::ShiftModifier, QPoint(10, 10));
    EXPECT_EQ(penOf(item, 0), QColor(Qt::red));
    EXPECT_EQ(penOf(item, 2), QColor(Qt::blue));
    QTest::mouseMove(pressed, QPoint(40, 30));
    QTest::mouseRelease(pressed, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(tag(item, "targets"), " 0,A,1,80,120,100,100;1,B,0,230,120,100,100;2,C,0,350,100,100,100;");
    EXPECT_EQ(captionsSince(rows), (std::vector<std::string>{"text 118"}));

    ShapeWidget* corner = item->targetShape(2);
    QTest::mousePress(corner, Qt::LeftButton, Qt::NoModifier, QPoint(95, 95));
    EXPECT_EQ(penOf(item, 0), QColor(Qt::blue)) << "a press without Shift chooses only the pressed one";
    QTest::mouseMove(corner, QPoint(150, 3));
    QTest::mouseRelease(corner, Qt::LeftButton, Qt::NoModifier, QPoint(150, 3));
    EXPECT_EQ(tag(item, "targets"), " 0,A,1,80,120,100,100;1,B,0,230,120,100,100;2,C,0,350,100,150,100;")
        << "the height stays: a rectangle is never made lower than 6 pixels";

    ShapeWidget* any = item->targetShape(0);
    QTest::mousePress(any, Qt::LeftButton, Qt::AltModifier, QPoint(10, 10));
    QTest::mouseMove(any, QPoint(10, 60));
    QTest::mouseRelease(any, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(tag(item, "targets"), " 0,A,1,80,170,100,100;1,B,0,230,170,100,100;2,C,0,350,150,150,100;")
        << "with Alt every rectangle moves";

    host->undo();
    EXPECT_EQ(tag(item, "targets"), " 0,A,1,80,120,100,100;1,B,0,230,120,100,100;2,C,0,350,100,150,100;");
    item->SetSelected(true);
    ASSERT_NE(item->targetShape(2), nullptr);
    EXPECT_EQ(item->targetShape(2)->geometry(), QRect(350, 100, 150, 100)) << "the rectangles follow the undo";
}

// Delete removes the target being edited first and the item only when no target is chosen; a
// right press carries the targets, and the pop-up copies them onto another item in one step.
TEST_F(DragTest, DeletingAndCopyingTargets)
{
    ovDrag* fish = loadDrag(dragText("Fish", {300, 10}, " 0,Old,1,0,0,10,10;"));
    ovDrag* item = selectedDrag(dragText("item", {10, 10}, twoTargets));
    QTest::mouseClick(item->targetShape(1), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    host->selection().DeleteObjects();
    EXPECT_EQ(tag(item, "targets"), " 0,Paris,1,200,200,100,100;");
    EXPECT_TRUE(item->history.exists);
    EXPECT_EQ(item->currentTarget, -1);

    QTest::mousePress(item->frame, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseRelease(item->frame, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(host->popUps().carriedTargets(), " 0,Paris,1,200,200,100,100;");
    const std::size_t rows = host->undoSteps().size();
    host->chooseTargetsEntry("Fish");
    EXPECT_EQ(tag(fish, "targets"), " 0,Paris,1,200,200,100,100;");
    EXPECT_EQ(captionsSince(rows), (std::vector<std::string>{"text 118"}));
    EXPECT_EQ(host->popUps().carriedTargets(), "");

    host->selection().DeleteObjects();
    EXPECT_FALSE(fish->history.exists) << "with no target chosen the item goes";
    host->undo();
    EXPECT_TRUE(fish->history.exists);
    EXPECT_EQ(tag(fish, "targets"), " 0,Paris,1,200,200,100,100;");
}

// A picture item takes the size of its pictures, shows its over picture under the pointer and its
// down picture while pressed, and drags like a button; choosing "0" as its file makes it a text
// item again.
TEST_F(DragTest, APictureItemShowsItsPicturesAndTakesTheirSize)
{
    PictureFiles files;
    host->document().filePath = files.path("pages/q.ovq");
    const std::string normal = files.writeGif("pages/item.gif", PictureFiles::filled(40, 20, Qt::blue));
    const std::string over = files.writeGif("pages/over.gif", PictureFiles::filled(50, 25, Qt::green));
    const std::string down = files.writeGif("pages/down.gif", PictureFiles::filled(60, 30, Qt::red));
    std::string text = dragText("pic", {10, 10}, " 0,A,1,200,200,100,100;");
    text = setTag(text, "dragFilePathAbs", normal);
    text = setTag(text, "dragOverFilePathAbs", over);
    text = setTag(text, "dragDownFilePathAbs", down);
    ovDrag* item = loadDrag(text);
    ASSERT_NE(item->itemImage(), nullptr);
    EXPECT_EQ(item->itemButton(), nullptr);
    EXPECT_EQ(item->itemImage()->geometry(), QRect(10, 10, 40, 20));
    EXPECT_EQ(tag(item, "DragWidth"), "60") << "the size of the last picture found";
    EXPECT_EQ(tag(item, "DragHeight"), "30");
    EXPECT_FALSE(item->overImage()->isVisible());
    EXPECT_EQ(frameOf(item)->brushStyle(), ShapeWidget::BrushStyle::Clear);

    host->setState(pagestate::preview);
    ImageWidget* image = item->itemImage();
    QTest::mouseMove(image, QPoint(5, 5));
    EXPECT_TRUE(item->overImage()->isVisible());
    QTest::mousePress(image, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_TRUE(item->downImage()->isVisible());
    QTest::mouseMove(image, QPoint(205, 215) - image->pos());
    QTest::mouseRelease(image, Qt::LeftButton, Qt::NoModifier, QPoint(205, 215) - image->pos());
    EXPECT_FALSE(item->downImage()->isVisible());
    EXPECT_EQ(item->placedTarget, 0);
    EXPECT_EQ(image->pos(), QPoint(230, 240)) << "a 40 × 20 picture centred on the target";
    EXPECT_EQ(item->overImage()->pos(), image->pos());

    host->setState(pagestate::editing);
    item->SetSelected(true);
    item->ApplyInspectorEdit("dragFilePathAbs", "0");
    EXPECT_EQ(tag(item, "dragFilePathRel"), "0");
    EXPECT_EQ(item->itemImage(), nullptr);
    ASSERT_NE(item->itemButton(), nullptr) << "a text item again";
    EXPECT_EQ(item->itemButton()->size(), QSize(60, 30));
    item->ApplyInspectorEdit("dragFilePathAbs", normal);
    EXPECT_EQ(tag(item, "dragFilePathRel"), "item.gif");
    ASSERT_NE(item->itemImage(), nullptr);
    const auto& calls = inspectorFake.calls;
    EXPECT_NE(std::find(calls.begin(), calls.end(), "setControlText DragFileName item.gif"), calls.end());
}

// Excluded items still report their lines but add nothing; an untouched item scores 0 however its
// not-selected mark reads; the outcome list names every slot.
TEST_F(DragTest, ExclusionAndUntouchedItemsInTheMarking)
{
    ovDrag* excluded = loadDrag(dragText("out", {10, 10}, " 0,A,-9999,200,200,100,100;"));
    ovDrag* untouched = loadDrag(dragText("idle", {10, 100}, " 0,A,1,400,200,100,100;"));
    untouched->props = setTag(untouched->props, "DragMarkIfNotSelected", "0.5");
    host->setState(pagestate::preview);
    dropAt(excluded, {200, 210});
    ASSERT_EQ(excluded->placedTarget, 0);
    host->preview().MarkAnswer();
    EXPECT_EQ(host->preview().marks().report, "text 123: out\r\ntext 125 A\r\n\r\n"
                                  "text 123: idle\r\ntext 124\r\ntext 107 0.00\r\n\r\n");
    EXPECT_EQ(host->preview().marks().results, "<Didle><max>100</max><min>50</min><total>0</total><rowMatched>0</rowMatched></Didle>");
    EXPECT_EQ(excluded->markImage(), nullptr) << "no tick or cross for an excluded item";

    dropAt(untouched, {10, 400});
    host->preview().MarkAnswer();
    EXPECT_EQ(host->preview().marks().score, 50) << "dropped beside the targets: the not-selected mark";

    const std::vector<std::string> entries = marking::choiceListEntries(untouched->ChoiceList());
    ASSERT_EQ(entries.size(), 201u);
    EXPECT_EQ(entries[0], "text 482");
    EXPECT_EQ(entries[1], "A");
    EXPECT_EQ(entries[200], "");
}

// Target edits not yet stored are an edit like any other: undo takes them back first, as a step
// of their own, and redo brings them again. Undo wrote the half-edited copy over the targets it
// brought back; then it dropped the edits, which nothing could bring back.
TEST_F(DragTest, UndoTakesBackTargetEditsNotYetStoredAsAStepOfTheirOwn)
{
    ovDrag* item = selectedDrag(dragText("item", {10, 10}, " 0,A,1,200,200,100,100;"));
    item->ApplyInspectorEdit("DragLeft", "40");
    item->SetTargetCell(0, 0, "", "Changed");
    host->undo();
    EXPECT_EQ(tag(item, "DragLeft"), "40") << "the step before stays";
    EXPECT_EQ(tag(item, "targets"), " 0,A,1,200,200,100,100;");
    EXPECT_EQ(item->targets.names[0], "A");
    host->redo();
    EXPECT_EQ(item->targets.names[0], "Changed") << "the edit comes back";
    host->undo();
    host->undo();
    EXPECT_EQ(tag(item, "DragLeft"), "10");
    EXPECT_EQ(item->targets.names[0], "A");
}

// A double press on a text item's frame points the author at the name box instead of dragging.
TEST_F(DragTest, ADoublePressFlashesTheNameBox)
{
    SteppedClock clock;
    ovDrag* item = selectedDrag(dragText("item", {10, 10}, " "));
    QTest::mousePress(item->frame, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseRelease(item->frame, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    clock.elapsed += 100;
    sleeps.clear();
    QTest::mousePress(item->frame, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseRelease(item->frame, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(mainWindow.messages, (std::vector<int>{443}));
    EXPECT_EQ(sleeps, (std::vector<int>(6, 40)));
    EXPECT_EQ(inspectorFake.calls.back(), "setControlColour DragName 16777215") << "its usual colour again";
}

// Only while the preference is on do unselected items show their targets, grey.
TEST_F(DragTest, UnselectedItemsShowTheirTargetsOnlyByPreference)
{
    ovDrag* item = loadDrag(dragText("item", {10, 10}, " 0,A,1,200,200,100,100;"));
    EXPECT_EQ(item->targetShape(0), nullptr);
    item->SetSelected(true);
    ASSERT_NE(item->targetShape(0), nullptr);
    EXPECT_EQ(penOf(item, 0), QColor(Qt::blue));
    item->SetSelected(false);
    EXPECT_EQ(item->targetShape(0), nullptr);
    mainWindow.showDragTargets = true;
    host->refreshPageView();
    ASSERT_NE(item->targetShape(0), nullptr);
    host->setState(pagestate::preview);
    EXPECT_EQ(item->targetShape(0), nullptr) << "the candidate never sees the targets";
}

// A list carried from the pasteboard window and released on the item becomes its targets.
TEST_F(DragTest, AListDroppedOnTheItemBecomesItsTargets)
{
    ovDrag* item = loadDrag(dragText("item", {10, 10}, " 0,Old,1,0,0,10,10;3,Kept,0,1,1,5,5;"));
    mainWindow.pasteboard = "Rome, Italy\t2\n\tSpain";
    item->ControlMouseUp(Qt::LeftButton, Qt::NoModifier, 5, 5);
    EXPECT_TRUE(item->selected);
    EXPECT_EQ(tag(item, "targets"), " 0,Rome Italy,2,200,200,100,100;1,Spain,0,200,200,100,100;3,Kept,0,1,1,5,5;");
    EXPECT_EQ(host->undoSteps().back().second, "text 118");
}

} // namespace
