// The inspector's grids on the offscreen platform with the editor's page window: the answers
// grids' edits and choices reach the window's broadcasts and only the author's do, a row
// shown on request is selected and scrolled into view, the feedback list selects and shows boxes,
// and the animation grid edits a real text's steps through "anChange" commands.
#include "animationsteps.h"
#include "inspectorwindowfixture.h"
#include "tagtext.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QWheelEvent>

namespace {

// The host in place of a page window records what the inspector sends: calls holds the broadcasts
// and changedSettings the tag and value pairs. Tests clear these records after preparing, so that
// what remains comes from the action under test.
class InspectorGridsTest : public InspectorWindowTest {
protected:
    QTableWidget& grid(const char* name) const { return *window->controlAs<QTableWidget>(name); }

    // The broadcasts the host received since the last call.
    std::vector<std::string> takeBroadcasts()
    {
        std::vector<std::string> sent;
        for (const std::string& call : host->calls)
            if (call.starts_with("broadcast"))
                sent.push_back(call);
        // The whole record is emptied, including calls that are not broadcasts.
        host->calls.clear();
        return sent;
    }

    // Types text into a cell's editor and ends the edit with Enter, as the author does.
    void type(const char* gridName, int row, int column, const QString& text)
    {
        QTableWidget& table = grid(gridName);
        // Focusing the grid and choosing the cell may send broadcasts of their own, so a caller
        // interested in the edit looks at the last one.
        focus(gridName);
        table.setCurrentCell(row, column);
        table.edit(table.model()->index(row, column));
        auto* editor = qobject_cast<QLineEdit*>(table.indexWidget(table.model()->index(row, column)));
        ASSERT_NE(editor, nullptr) << gridName;
        editor->setText(text);
        QTest::keyClick(editor, Qt::Key_Return);
        QApplication::processEvents(); // the grid commits the cell after the key
    }

    void click(const char* gridName, int row, int column)
    {
        QTableWidget& table = grid(gridName);
        QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, table.visualRect(table.model()->index(row, column)).center());
    }

    // The values come in the order they were sent, so front is the first and back the latest.
    std::vector<std::string> sentValues(const std::string& tag) const
    {
        std::vector<std::string> values;
        for (const auto& change : host->changedSettings)
            if (change.tag == tag)
                values.push_back(change.value);
        return values;
    }
};

TEST_F(InspectorGridsTest, EditedCellsReachEveryObjectOfTheGridsKindWithTheDataRow)
{
    // The drag target needs a name beforehand, because an edit in its second column sends the name
    // along.
    window->setAnswersGridCell("d", 3, 0, "Left box");
    struct Case {
        const char* grid;
        int row;
        int column;
        const char* typed;
        const char* sent;
    };
    // The broadcast counts rows without the heading, so grid row 3 is sent as 2 and row 200 as
    // 199. A drag target edit adds the target's name before the typed text; when the name itself
    // is edited, the new name appears twice.
    const Case cases[] = {
        {"DragTargetGrid", 3, 1, "2", "broadcastDragTargetEdit 2 1 Left box|2"},
        {"DragTargetGrid", 3, 0, "Right box", "broadcastDragTargetEdit 2 0 Right box|Right box"},
        {"MenuTargetGrid", 1, 0, "Paris", "broadcastMenuTargetEdit 0 0 Paris"},
        {"FieldTargetGrid", 200, 1, "0.5", "broadcastFieldTargetEdit 199 1 0.5"},
    };
    for (const Case& c : cases) {
        takeBroadcasts();
        type(c.grid, c.row, c.column, QString::fromLatin1(c.typed));
        const std::vector<std::string> sent = takeBroadcasts();
        ASSERT_FALSE(sent.empty()) << c.sent;
        // The last broadcast is the edit itself. Those before it may come from focusing the grid
        // or choosing the cell.
        EXPECT_EQ(sent.back(), c.sent);
    }
}

TEST_F(InspectorGridsTest, ChoosingADragTargetCellMakesItsRowTheCurrentTarget)
{
    focus("DragTargetGrid");
    // Broadcasts caused by focusing the grid are thrown away, so the exact lists below hold just
    // the choices.
    takeBroadcasts();
    click("DragTargetGrid", 2, 1);
    EXPECT_EQ(takeBroadcasts(), std::vector<std::string>{"broadcastDragTargetSelect 1"});
    // The arrow key goes from row 2 to row 3, which is target 2, so the keyboard must report a
    // choice just as the mouse does.
    QTest::keyClick(&grid("DragTargetGrid"), Qt::Key_Down);
    EXPECT_EQ(takeBroadcasts(), std::vector<std::string>{"broadcastDragTargetSelect 2"});
}

// Cells the inspector fills must not come back as edits: a panel showing a drag item would
// otherwise rewrite its targets, and a target chosen on the page would be chosen again.
TEST_F(InspectorGridsTest, ShowingCellsOrRowsReportsNothing)
{
    focus("DragTargetGrid");
    takeBroadcasts();
    window->fillInspectorLists();
    // The targets are numbered 0 and 4, so rows between them stay without a target, and filling
    // such a list must be silent too.
    window->showDragSettings("<targets>0,Left box,1,10,10,50,50;4,Right box,0,60,10,50,50;</targets>");
    window->setAnswersGridCell("d", 2, 0, "renamed");
    window->setAnswersGridCell("m", 2, 1, "1");
    // This moves the grid's current cell, which would be reported as a chosen target if the author
    // did it.
    window->showTargetRow("d", 4);
    window->selectFirstAnswerRow("d");
    window->showTargetRow("f", 9);
    window->hideMenuTab();
    EXPECT_EQ(takeBroadcasts(), std::vector<std::string>{});
    EXPECT_TRUE(host->changedSettings.empty());
}

TEST_F(InspectorGridsTest, NothingReachesTheObjectsWithoutAnActivePageWindow)
{
    // The grids still take the edit and the click, but there is no page window to receive them.
    mainWindow.activePage = nullptr;
    type("FieldTargetGrid", 1, 0, "Paris");
    click("DragTargetGrid", 2, 0);
    EXPECT_EQ(takeBroadcasts(), std::vector<std::string>{});
}

TEST_F(InspectorGridsTest, AShownRowIsSelectedAndScrolledIntoView)
{
    struct Case {
        const char* why;
        const char* letter;
        int n;
        const char* grid;
        const char* tab;
        bool fromBottom;
        int row;
        int top;
    };
    // n counts from zero below the heading, so n 50 is row 51, and with four rows kept above it
    // row 47 is at the top. An n of -1 gives row 0, the heading itself.
    const Case cases[] = {
        {"far down: four rows above it stay in sight", "f", 50, "FieldTargetGrid", "FieldTab", false, 51, 47},
        {"in sight already: no scrolling", "d", 2, "DragTargetGrid", "DragTab", false, 3, 0},
        {"near the top: it becomes the top row", "m", 3, "MenuTargetGrid", "MenuTab", true, 4, 4},
        {"the feedback list's heading", "e", -1, "FeedbackList", "QuestionTab", true, 0, 0},
    };
    for (const Case& c : cases) {
        // Starting from the page tab makes showTargetRow bring the grid's own tab forward.
        window->showInspectorTab("q");
        QTableWidget& table = grid(c.grid);
        // The starting scroll position decides the outcome: row 3 is in sight from the top and
        // nothing moves, while row 4 has to be scrolled back to from the bottom.
        c.fromBottom ? table.scrollToBottom() : table.scrollToTop();
        window->showTargetRow(c.letter, c.n);
        EXPECT_EQ(currentTab(), c.tab) << c.why;
        EXPECT_EQ(table.currentRow(), c.row) << c.why;
        // Both cells are checked because the whole row has to be selected, not just the current
        // cell.
        for (int column = 0; column < 2; ++column)
            EXPECT_TRUE(table.selectionModel()->isSelected(table.model()->index(c.row, column))) << c.why;
        EXPECT_EQ(table.rowAt(0), c.top) << c.why;
    }
}

TEST_F(InspectorGridsTest, AClickOnAFeedbackBoxsMarkShowsOrHidesIt)
{
    ovFeedback* first = host->CreateNewFeedback();
    ovFeedback* second = host->CreateNewFeedback();
    ASSERT_TRUE(first && second);
    // The first box gets the mark for shown and the second the mark for hidden, so a click on the
    // mark must send "0" for the first and "1" for the second.
    window->setFeedbackListRow(1, first->id(), "Well done", "text 29");
    window->setFeedbackListRow(2, second->id(), "Try again", "text 30");
    focus("FeedbackList");
    // Making the boxes may have changed settings, and the counts below start from nothing.
    host->changedSettings.clear();

    click("FeedbackList", 1, 1);
    EXPECT_TRUE(first->selected);
    EXPECT_FALSE(second->selected);
    EXPECT_EQ(sentValues("FeedbackShow"), std::vector<std::string>{"0"});

    click("FeedbackList", 2, 0);
    EXPECT_TRUE(second->selected) << "a click on the name selects the box";
    EXPECT_EQ(sentValues("FeedbackShow").size(), 1u) << "and leaves its shown state";
    click("FeedbackList", 2, 1);
    EXPECT_EQ(sentValues("FeedbackShow"), (std::vector<std::string>{"0", "1"}));

    // The mark of a row without a box would reach the box selected before.
    click("FeedbackList", 4, 1);
    // The count stays at two and the second box stays selected, so the empty row had no effect.
    EXPECT_EQ(sentValues("FeedbackShow").size(), 2u);
    EXPECT_TRUE(second->selected);
}

// A text with three steps, selected on the host, fills the animation grid through the inspector.
class AnimationGridTest : public InspectorGridsTest {
protected:
    void SetUp() override
    {
        InspectorGridsTest::SetUp();
        // The lists are filled before a text is selected, so the action list has its entries when
        // the grid shows the steps.
        window->fillInspectorLists();
        text = makeText();
    }

    ovText* makeText(int stepCount = 3)
    {
        std::string props = ovText::defaultProps("0");
        // Step n gets action n, 50 * (n + 1) hundredths of a second and the left position 100 * (n
        // + 1). Step 1 thus has action 1, lasts 1 second and lies at 200, 40, so a position tells
        // which step the text went to.
        for (int n = 0; n < stepCount; ++n)
            props += "<" + animation::stepTag(n) + "><act>" + std::to_string(n) + "</act><csec>" +
                     std::to_string(50 * (n + 1)) + "</csec><aLeft>" + std::to_string(100 * (n + 1)) +
                     "</aLeft><aTop>40</aTop></" + animation::stepTag(n) + ">";
        ovText* made = host->CreateTextArea(props);
        host->refreshPageView();
        host->selection().setCurrentObject(made);
        // Selecting the text makes the inspector show its steps.
        made->SetSelected(true);
        window->showInspectorTab("a");
        // What was sent while preparing is dropped, so a test sees its own commands alone.
        host->changedSettings.clear();
        return made;
    }

    // Column 1 holds the action and column 2 the seconds. A row is the step number plus 2.
    void press(int row, int column = 1)
    {
        QTableWidget& steps = grid("AnimGrid");
        QTest::mouseClick(steps.viewport(), Qt::LeftButton, {}, steps.visualRect(steps.model()->index(row, column)).center());
    }

    // Qt counts a wheel notch as 120, and a negative delta turns down, towards later rows.
    // sendEvent delivers the turn before it returns, so the result can be checked at once.
    void turnWheel(int delta)
    {
        QWidget* viewport = grid("AnimGrid").viewport();
        const QPointF at(10, 30);
        QWheelEvent turn(at, viewport->mapToGlobal(at), {}, {0, delta}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &turn);
    }

    QPoint position() const
    {
        std::int32_t left = 0;
        std::int32_t top = 0;
        text->GetContentPosition(left, top);
        return {left, top};
    }

    QComboBox& actions() const { return *window->controlAs<QComboBox>("AnPopup"); }
    QComboBox& seconds() const { return *window->controlAs<QComboBox>("AnSeconds"); }

    ovText* text = nullptr;
};

TEST_F(AnimationGridTest, AClickOnTheEmptyRowMakesAStepThereAndShowsBothListsOverIt)
{
    ASSERT_EQ(grid("AnimGrid").rowCount(), 6) << "headings, start, three steps, the empty row";
    press(5);
    // The first moveto goes to step 3 before it exists. Then the step is made with 100 hundredths
    // and action 0, and the second moveto goes to the step now there.
    EXPECT_EQ(sentValues("anChange"),
              (std::vector<std::string>{"<moveto>3</moveto>", "<s>3</s><csec>100</csec><act>0</act>", "<moveto>3</moveto>"}));
    EXPECT_EQ(animation::stepCount(text->props), 4);
    EXPECT_TRUE(actions().isVisible());
    EXPECT_EQ(actions().currentIndex(), 0);
    EXPECT_TRUE(seconds().isVisible());
    EXPECT_EQ(seconds().currentText(), "1");

    // Each list lies over its cell of the row, as wide as its column.
    QTableWidget& steps = grid("AnimGrid");
    // The action list stands out from its cell by 2 pixels and the seconds list by 1. A widget's
    // position is relative to its parent, so the cell's corner is mapped from the viewport to the
    // list's parent first.
    for (const auto& [list, column, outset] : {std::tuple{&actions(), 1, 2}, {&seconds(), 2, 1}}) {
        const QRect cell = steps.visualRect(steps.model()->index(5, column));
        const QPoint cellTopLeft = steps.viewport()->mapTo(list->parentWidget(), cell.topLeft());
        EXPECT_EQ(list->pos(), cellTopLeft - QPoint(outset, outset)) << column;
        EXPECT_EQ(list->width(), steps.columnWidth(column)) << column;
    }
}

TEST_F(AnimationGridTest, AStepRowShowsItsActionAndSecondsAndTheirEditsChangeTheStep)
{
    // Row 3 is step 1, with action 1 and 100 hundredths, shown as 1 second.
    press(3);
    EXPECT_EQ(sentValues("anChange"), std::vector<std::string>{"<moveto>1</moveto>"});
    EXPECT_EQ(actions().currentText(), "text 521");
    EXPECT_EQ(seconds().currentText(), "1");
    host->changedSettings.clear();

    press(2);
    seconds().lineEdit()->selectAll();
    // The seconds are sent while they are typed, so several changes arrive. The first entry is the
    // moveto from the click, and the last belongs to the complete number.
    QTest::keyClicks(seconds().lineEdit(), "1.239");
    ASSERT_FALSE(sentValues("anChange").empty());
    EXPECT_EQ(sentValues("anChange").front(), "<moveto>0</moveto>");
    EXPECT_EQ(sentValues("anChange").back(), "<s>0</s><csec>123</csec>") << "hundredths cut, not rounded";
    EXPECT_EQ(getTagInt(animation::stepText(text->props, 0), "csec", 0), 123);
    // The cell keeps the text as typed although the step stores 123.
    EXPECT_EQ(grid("AnimGrid").item(2, 2)->text(), "1.239");

    host->changedSettings.clear();
    QTest::keyClick(&actions(), Qt::Key_Down);
    EXPECT_EQ(sentValues("anChange"), std::vector<std::string>{"<act>1</act><s>0</s>"});
    EXPECT_EQ(grid("AnimGrid").item(2, 1)->text(), "text 521");
}

TEST_F(AnimationGridTest, TheLastActionDeletesTheStep)
{
    press(4);
    host->changedSettings.clear();
    // The last entry sends action -1, which deletes step 2, the one in row 4. Steps 0 and 1
    // remain.
    QTest::keyClick(&actions(), Qt::Key_End);
    EXPECT_EQ(sentValues("anChange"), std::vector<std::string>{"<act>-1</act><s>2</s>"});
    EXPECT_EQ(animation::stepCount(text->props), 2);
    EXPECT_FALSE(actions().isVisible()) << "the grid was filled again";
}

TEST_F(AnimationGridTest, TheSeparatorDoesNothing)
{
    press(4);
    host->changedSettings.clear();
    // The separator is the entry before the last.
    actions().setCurrentIndex(actions().count() - 2);
    ASSERT_EQ(actions().currentText(), "-");
    // Setting the index from code does not emit activated, so the signal is sent by hand to stand
    // for the author's choice.
    emit actions().activated(actions().currentIndex());
    EXPECT_TRUE(sentValues("anChange").empty());
    EXPECT_EQ(animation::stepCount(text->props), 3);
}

TEST_F(AnimationGridTest, TheStartAndHeadingRowsOnlyMoveTheObject)
{
    press(3);
    const QPoint atStep1 = position();
    ASSERT_EQ(atStep1, QPoint(200, 40));
    host->changedSettings.clear();

    // The row minus 2 is sent here as well, so the headings send -2 and the start row -1.
    press(0);
    EXPECT_EQ(sentValues("anChange"), std::vector<std::string>{"<moveto>-2</moveto>"});
    EXPECT_EQ(position(), atStep1) << "no step -2: the text stays where it was";
    EXPECT_FALSE(actions().isVisible());
    EXPECT_FALSE(seconds().isVisible());

    press(1);
    // The record was not cleared in between, so the command of the first click is still in front.
    EXPECT_EQ(sentValues("anChange"), (std::vector<std::string>{"<moveto>-2</moveto>", "<moveto>-1</moveto>"}));
    EXPECT_EQ(position(), QPoint(10, 10)) << "the start position";
    EXPECT_FALSE(actions().isVisible());
    EXPECT_FALSE(seconds().isVisible());
}

TEST_F(AnimationGridTest, HiddenListsChangeNothing)
{
    press(3);
    // The click on the start row hides the lists that the click on step 1 had brought up.
    press(1);
    host->changedSettings.clear();
    // Both lists still emit their signals while hidden, and none of them may reach a step.
    actions().setCurrentIndex(5);
    emit actions().activated(5);
    seconds().setEditText("7");
    EXPECT_TRUE(sentValues("anChange").empty());
}

TEST_F(AnimationGridTest, AWheelTurnMovesToTheNextOrPreviousStepAndHidesTheLists)
{
    press(3);
    host->changedSettings.clear();
    // The turn down goes from row 3 to row 4, which is step 2. The two turns up then pass step 1
    // and end at step 0, at 100, 40.
    turnWheel(-120);
    EXPECT_FALSE(actions().isVisible());
    EXPECT_FALSE(seconds().isVisible());
    EXPECT_EQ(grid("AnimGrid").currentRow(), 4);
    turnWheel(120);
    turnWheel(120);
    EXPECT_EQ(sentValues("anChange"),
              (std::vector<std::string>{"<moveto>2</moveto>", "<moveto>1</moveto>", "<moveto>0</moveto>"}));
    EXPECT_EQ(grid("AnimGrid").currentRow(), 2);
    EXPECT_EQ(position(), QPoint(100, 40));
}

TEST_F(AnimationGridTest, ShownListsFollowTheirCellsWhenTheGridScrolls)
{
    // The first text is deselected so that the grid shows just the steps of the new one. Sixty
    // steps make the list long enough to scroll.
    text->SetSelected(false);
    text = makeText(60);
    QTableWidget& steps = grid("AnimGrid");
    press(6);
    const QPoint before = actions().pos();
    const int topBefore = steps.visualRect(steps.model()->index(6, 1)).top();
    // Three units keep row 6 in sight below the top, and the assertion below makes sure that the
    // row really moved.
    steps.verticalScrollBar()->setValue(steps.verticalScrollBar()->value() + 3);
    const QRect cell = steps.visualRect(steps.model()->index(6, 1));
    ASSERT_LT(cell.top(), topBefore) << "the row scrolled up";
    EXPECT_EQ(actions().pos(), steps.viewport()->mapTo(actions().parentWidget(), cell.topLeft()) - QPoint(2, 2));
    EXPECT_LT(actions().y(), before.y());
    // The seconds list stands out by 1 pixel and the action list by 2, so its top lies one pixel
    // lower.
    EXPECT_EQ(seconds().y(), actions().y() + 1);
}

// The actions keep their numbers when an empty text moves the entries up.
TEST_F(AnimationGridTest, ActionsKeepTheirNumbersWhenAnEarlierTextIsEmpty)
{
    // Action n has text 520 + n, so the empty text belongs to action 5. The entries behind it move
    // up by one: entry 5 is now action 6 and entry 19 is action 20, while entry 4 is still action
    // 4.
    mainWindow.otherTexts[525] = "";
    window->fillInspectorLists();
    ASSERT_EQ(actions().itemText(19), "text 540");
    struct Case {
        int entry;
        const char* act;
    };
    const Case cases[] = {{19, "20"}, {20, "21"}, {21, "22"}, {4, "4"}, {5, "6"}, {23, "-1"}};
    for (const Case& c : cases) {
        press(2);
        host->changedSettings.clear();
        actions().setCurrentIndex(c.entry);
        emit actions().activated(c.entry);
        EXPECT_EQ(sentValues("anChange"), std::vector<std::string>{std::string("<act>") + c.act + "</act><s>0</s>"})
            << "entry " << c.entry;
        // Deleting comes last because it removes the very step that the other cases change.
        if (std::string(c.act) == "-1")
            break;
    }
}

} // namespace
