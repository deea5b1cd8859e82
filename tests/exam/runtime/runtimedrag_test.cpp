// The drag item on the exam window: where a drop over the targets leaves it and what it saves,
// the slide, the page's limit on placed items and items in the way, marking with its tick or
// cross, the best and restored answers, the pictures of a picture item, and the refusal after the
// test. A wrong rule here stores or marks an answer the candidate did not give.
#include "colourbutton.h"
#include "dragmarking.h"
#include "imagewidget.h"
#include "picturefiles.h"
#include "runtimetest.h"
#include "tagtext.h"

#include <QTest>

namespace {

using Tags = std::vector<std::pair<std::string, std::string>>;

// A 40 × 20 text item at home (left, top) with the targets value given; tags set last.
std::string textItem(const std::string& id, QPoint home, const std::string& targets, const Tags& tags = {})
{
    std::string props = "<id>" + id + "</id><dragFilePathAbs>0</dragFilePathAbs><DragLeft>" +
                        std::to_string(home.x()) + "</DragLeft><DragTop>" + std::to_string(home.y()) +
                        "</DragTop><DragWidth>40</DragWidth><DragHeight>20</DragHeight><DragName>" + id +
                        "</DragName><DragMarkIfNotSelected>0</DragMarkIfNotSelected><targets>" + targets +
                        "</targets>";
    for (const auto& [tag, value] : tags)
        props = setTag(props, tag, value);
    return "<ovDrag>" + props + "</ovDrag>";
}

// Counts the paints of a control and where it stood at each.
class PaintRecorder : public QObject {
public:
    explicit PaintRecorder(QWidget* control) : control(control) { control->installEventFilter(this); }

    std::vector<marking::Point> places;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            places.push_back({control->x(), control->y()});
        return false;
    }

private:
    QWidget* control;
};

class RuntimeDrag : public RuntimeTest {
protected:
    runtime::ovDrag& item(std::size_t i) { return *host->dragItems.at(i); }

    // The candidate presses the item at (10, 10), drags it so that its corner comes to page point
    // to, and releases.
    static void dropAt(runtime::ovDrag& item, QPoint to)
    {
        QWidget* control = item.itemControl();
        ASSERT_TRUE(control);
        const QPoint grab(10, 10);
        QTest::mousePress(control, Qt::LeftButton, Qt::NoModifier, grab);
        QTest::mouseMove(control, to + grab - control->pos());
        QTest::mouseRelease(control, Qt::LeftButton, Qt::NoModifier, to + grab - control->pos());
    }

    std::string savedAnswer(std::size_t i) { return getTag(item(i).SaveToText(), "userAnswer"); }
};

// Each drop of the 40 × 20 item must come to rest centred on the target it overlaps (edges
// touching count, the lowest slot first) and save that slot; a drop off every target goes home.
TEST_F(RuntimeDrag, ADropRestsCentredOnTheTargetItOverlaps)
{
    struct Case {
        const char* what;
        std::string targets;
        QPoint dropAt;
        QPoint restsAt;
        int answer;
    };
    const Case cases[] = {
        {"partly over", " 0,A,1,100,100,100,40;", {180, 90}, {130, 110}, 0},
        {"edges touching", " 0,A,1,100,100,100,40;", {60, 140}, {130, 110}, 0},
        {"over two, the lower slot wins", " 0,A,1,300,100,100,40;1,B,1,100,100,100,40;2,C,1,150,100,100,40;",
         {140, 100}, {130, 110}, 1},
        {"off every target", " 0,A,1,100,100,100,40;", {400, 400}, {10, 500}, -1},
        {"a target whose left is its width and top its height", " 0,A,1,100,40,100,40;", {120, 50}, {130, 50}, 0},
        {"a target in row 150", " 150,Far,1,300,300,100,40;", {310, 310}, {330, 310}, 150},
        {"no semicolon after the last entry", " 4,A,1,100,100,100,40", {120, 100}, {130, 110}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host->buildPage("<numSelections>5</numSelections>" + textItem("D1", {10, 500}, c.targets));
        dropAt(item(0), c.dropAt);
        EXPECT_EQ(item(0).itemControl()->pos(), c.restsAt);
        EXPECT_EQ(item(0).placedTarget(), c.answer);
        EXPECT_EQ(savedAnswer(0), std::to_string(c.answer));
        const runtime::AnswerObject* first = host->dragOrder.order().front();
        EXPECT_EQ(first, c.answer < 0 ? nullptr : &item(0)) << "placed items are in the page's order";
    }
}

// With dragCanIntersect "0" an item may not come to rest over another; without the tag it may.
TEST_F(RuntimeDrag, AnItemThatMayNotOverlapAnotherGoesHome)
{
    const std::string targets = " 0,A,1,100,100,100,40;";
    for (const bool mayOverlap : {false, true}) {
        SCOPED_TRACE(mayOverlap ? "tag missing" : "dragCanIntersect 0");
        const Tags rule = mayOverlap ? Tags{} : Tags{{"dragCanIntersect", "0"}};
        host->buildPage(textItem("D1", {10, 500}, targets, {{"userAnswer", "0"}}) +
                        textItem("D2", {200, 500}, targets, rule));
        ASSERT_EQ(item(0).itemControl()->pos(), QPoint(130, 110));
        dropAt(item(1), {120, 100});
        EXPECT_EQ(item(1).itemControl()->pos(), mayOverlap ? QPoint(130, 110) : QPoint(200, 500));
        EXPECT_EQ(item(1).placedTarget(), mayOverlap ? 0 : -1);
    }
}

// The answers the page saved put every item back in place when the page is built again, and the
// page's limit of one placed item sends the older one home.
TEST_F(RuntimeDrag, SavedAnswersComeBackAndTheLimitSendsTheOldestHome)
{
    const std::string targets = " 0,A,1,100,100,100,40;1,B,1,300,100,100,40;";
    host->buildPage(textItem("D1", {10, 500}, targets) + textItem("D2", {200, 500}, targets));
    dropAt(item(0), {120, 100});
    dropAt(item(1), {320, 100});
    host->buildPage(host->savePage());
    EXPECT_EQ(item(0).itemControl()->pos(), QPoint(130, 110));
    EXPECT_EQ(item(1).itemControl()->pos(), QPoint(330, 110));
    EXPECT_EQ(item(1).placedTarget(), 1);

    host->buildPage("<numSelections>1</numSelections>" + textItem("D1", {10, 500}, targets) +
                    textItem("D2", {200, 500}, targets));
    dropAt(item(0), {120, 100});
    dropAt(item(1), {320, 100});
    EXPECT_EQ(item(0).itemControl()->pos(), QPoint(10, 500));
    EXPECT_EQ(item(0).placedTarget(), -1);
    EXPECT_EQ(getTag(item(0).properties(), "userAnswer"), "") << "a reset answer is removed";
    EXPECT_EQ(item(1).placedTarget(), 1);
}

// A stored answer that names no target (damaged, or the slot is empty) leaves the item at home.
TEST_F(RuntimeDrag, AStoredAnswerWithoutItsTargetLeavesTheItemHome)
{
    for (const char* answer : {"3", "200", "-5", "99999999999"}) {
        SCOPED_TRACE(answer);
        host->buildPage(textItem("D1", {10, 500}, " 0,A,1,100,100,100,40;", {{"userAnswer", answer}}));
        EXPECT_EQ(item(0).itemControl()->pos(), QPoint(10, 500));
        EXPECT_EQ(savedAnswer(0), "-1");
    }
}

// The slide passes every place of the library's path, repainting at each, and ends exactly at
// the target; nothing waits.
TEST_F(RuntimeDrag, TheSlideRepaintsAtEachStepOfThePath)
{
    host->buildPage(textItem("D1", {0, 0}, " "));
    // Only a window on the screen repaints.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host.get()));
    PaintRecorder paints(item(0).itemControl());
    item(0).SlideItemTo(100, 50);
    const std::vector<marking::Point> path = marking::slidePath({0, 0}, {100, 50});
    ASSERT_EQ(path.size(), 100u);
    EXPECT_EQ(paints.places, path);
    EXPECT_EQ(item(0).itemControl()->pos(), QPoint(100, 50));
    EXPECT_TRUE(sleeps.empty());
}

// The marks of an item come from its targets in use and the mark for no target; only a placed,
// marked item shows its tick or cross, at its right edge - 20 and its top.
TEST_F(RuntimeDrag, MarkingTakesThePlacedTargetsMark)
{
    struct Case {
        const char* what;
        std::string targets;
        int answer;
        std::string record; // empty: not marked
        bool tick;
    };
    const std::string targets = " 0,A,0,100,100,100,40;3,D,2,300,100,100,40;";
    const Case cases[] = {
        {"on slot 3", targets, 3,
         "<D1><max>200</max><min>0</min><total>200</total><rowMatched>4</rowMatched></D1>", true},
        {"on slot 0", targets, 0, "<D1><max>200</max><min>0</min><total>0</total><rowMatched>1</rowMatched></D1>",
         false},
        {"at home", targets, -1,
         "<D1><max>200</max><min>0</min><total>50</total><rowMatched>0</rowMatched></D1>", false},
        {"a target marked -9999", " 0,A,-9999,100,100,100,40;3,D,2,300,100,100,40;", 3, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host->buildPage(textItem("D1", {10, 500}, c.targets,
                                 {{"DragMarkIfNotSelected", "0.5"}, {"userAnswer", std::to_string(c.answer)}}));
        const marking::PageMarks marks = host->markPage();
        EXPECT_EQ(marks.results, c.record);
        const QLabel* mark = item(0).markPicture();
        if (c.record.empty() || c.answer < 0) {
            EXPECT_FALSE(mark && mark->isVisible());
            continue;
        }
        EXPECT_EQ(marks.score, c.answer == 3 ? 200 : 0);
        ASSERT_TRUE(mark);
        EXPECT_EQ(mark->pos(), item(0).bounds().topRight() + QPoint(1 - 20, 0));
        EXPECT_EQ(mark->pixmap().toImage().pixelColor(0, 0), c.tick ? QColor(Qt::green) : QColor(Qt::red));
        dropAt(item(0), {400, 400});
        EXPECT_FALSE(item(0).markPicture()) << "a new answer takes the mark away";
    }
}

// The best answer is shown on the best target where the item may lie, without touching the
// candidate's answer, which comes back afterwards.
TEST_F(RuntimeDrag, TheBestAnswerIsShownAndTheCandidatesComesBack)
{
    const std::string targets = " 0,A,0,100,100,100,40;1,B,2,300,100,100,40;2,C,2,500,100,100,40;";
    host->buildPage(
        "<numSelections>1</numSelections>" +
        textItem("D1", {10, 500}, targets, {{"dragCanIntersect", "0"}, {"userAnswer", "0"}}) +
        textItem("D2", {330, 110}, " "));
    item(0).ShowBestAnswer();
    EXPECT_EQ(item(0).itemControl()->pos(), QPoint(530, 110)) << "past target 1, where D2 lies";
    EXPECT_EQ(item(0).placedTarget(), 0);
    item(0).RestoreAnswer();
    EXPECT_EQ(item(0).itemControl()->pos(), QPoint(130, 110));
    EXPECT_EQ(savedAnswer(0), "0");
}

// After the test a press is refused with message 83 and the item stays.
TEST_F(RuntimeDrag, AfterTheTestAPressIsRefused)
{
    host->state = RunPhase::finished;
    host->buildPage(textItem("D1", {10, 500}, " 0,A,1,100,100,100,40;"));
    dropAt(item(0), {120, 100});
    EXPECT_EQ(item(0).itemControl()->pos(), QPoint(10, 500));
    EXPECT_EQ(host->spokenMessages, std::vector<std::string>{"x83"});
    EXPECT_EQ(host->languageMessages, std::vector<int>{83});
}

class RuntimeDragPictures : public RuntimeDrag {
protected:
    void SetUp() override
    {
        RuntimeDrag::SetUp();
        host->mediaFolder = files.root() + "/";
        files.writeGif("main.gif", PictureFiles::filled(40, 20, Qt::blue));
        files.writeGif("over.gif", PictureFiles::filled(40, 20, Qt::yellow));
        files.writeGif("down.gif", PictureFiles::filled(30, 30, Qt::magenta));
    }

    static std::string pictureItem(const std::string& main, const std::string& more = {})
    {
        return "<ovDrag><id>P1</id><dragFilePathAbs>" + main +
               "</dragFilePathAbs><dragOverFilePathAbs>over.gif</dragOverFilePathAbs><dragDownFilePathAbs>down.gif"
               "</dragDownFilePathAbs><DragLeft>10</DragLeft><DragTop>500</DragTop><DragWidth>5</DragWidth>"
               "<DragHeight>5</DragHeight><targets> 0,A,1,100,100,100,40;</targets>" +
               more + "</ovDrag>";
    }

    PictureFiles files;
};

// The three pictures move together, the down picture shows while pressed, and the stored size
// is the picture's own.
TEST_F(RuntimeDragPictures, APictureItemDragsItsPicturesTogether)
{
    host->buildPage(pictureItem("main.gif"));
    runtime::ovDrag& drag = item(0);
    ASSERT_TRUE(drag.picture() && drag.overPicture() && drag.downPicture());
    EXPECT_EQ(drag.bounds(), QRect(10, 500, 40, 20));
    EXPECT_EQ(getTag(drag.properties(), "DragWidth"), "40");
    EXPECT_EQ(getTag(drag.properties(), "DragHeight"), "20") << "the main picture's, not the down picture's";
    EXPECT_FALSE(drag.overPicture()->isVisible());
    EXPECT_FALSE(drag.downPicture()->isVisible());

    QTest::mousePress(drag.picture(), Qt::LeftButton, Qt::NoModifier, {10, 10});
    EXPECT_TRUE(drag.downPicture()->isVisible());
    QTest::mouseMove(drag.picture(), QPoint(120, 100) - drag.picture()->pos());
    EXPECT_EQ(drag.downPicture()->pos(), QPoint(110, 90));
    EXPECT_EQ(drag.overPicture()->pos(), QPoint(110, 90));
    QTest::mouseRelease(drag.picture(), Qt::LeftButton, Qt::NoModifier, QPoint(120, 100) - drag.picture()->pos());
    EXPECT_FALSE(drag.downPicture()->isVisible());
    EXPECT_EQ(drag.picture()->pos(), QPoint(130, 110));
    EXPECT_EQ(drag.downPicture()->pos(), QPoint(130, 110));
    EXPECT_EQ(drag.placedTarget(), 0);
}

// Without its main picture the item can be neither dragged nor marked.
TEST_F(RuntimeDragPictures, AnItemWithoutItsPictureIsNeitherDraggedNorMarked)
{
    host->buildPage(pictureItem("gone.gif", "<userAnswer>0</userAnswer>"));
    runtime::ovDrag& drag = item(0);
    EXPECT_FALSE(drag.itemControl());
    ASSERT_TRUE(drag.overPicture());
    QTest::mousePress(drag.overPicture(), Qt::LeftButton, Qt::NoModifier, {10, 10});
    QTest::mouseMove(drag.overPicture(), {100, 100});
    QTest::mouseRelease(drag.overPicture(), Qt::LeftButton, Qt::NoModifier, {100, 100});
    EXPECT_EQ(drag.overPicture()->pos(), QPoint(10, 500));
    EXPECT_TRUE(host->markPage().results.empty());
    EXPECT_EQ(savedAnswer(0), "0") << "the stored answer is kept";
}

// A picture item and a text item placed and marked, as the candidate sees them.
TEST_F(RuntimeDragPictures, PlacedAndMarkedItemsLookRight)
{
    host->buildPage(pictureItem("main.gif", "<userAnswer>0</userAnswer>") +
                    textItem("D2", {300, 500}, " 0,B,0,300,100,100,40;1,C,1,500,100,100,40;",
                             {{"DragName", "Fish & Chips"},
                              {"DragColour", "clYellow"},
                              {"DragWidth", "120"},
                              {"DragHeight", "30"},
                              {"userAnswer", "0"}}));
    host->markPage();
    const QImage page = host->paintedPage();
    if (const char* folder = std::getenv("ORVANDEL_SCREENSHOTS"))
        page.save(QString::fromLocal8Bit(folder) + "/runtimedrag.png");
    EXPECT_EQ(page.pixelColor(135, 125), QColor(Qt::blue));
    EXPECT_EQ(page.pixelColor(165, 112), QColor(Qt::green)) << "the tick of the picture item";
    EXPECT_EQ(page.pixelColor(300 + 50 - 60 + 120 - 20 + 3, 105 + 3), QColor(Qt::red)) << "the cross of the text item";
    ASSERT_TRUE(item(1).button());
    EXPECT_EQ(item(1).button()->shownCaption(), "Fish & Chips");
}

} // namespace
