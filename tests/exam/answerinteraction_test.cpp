// The exam window between the candidate and the page's answers, on the program's own page
// objects: the page's limit on chosen buttons and placed drag items, drag items in each other's
// way, the Enter and arrow keys, the Cheat button held and released, and Reset. A slip here
// resets an answer the candidate kept, or shows the best answers for good.
#include "tmainform.h"

#include "examfixture.h"
#include "ovbutton.h"
#include "ovdrag.h"
#include "ovfeedback.h"
#include "ovfield.h"
#include "ovmenu.h"
#include "picturefiles.h"
#include "sleeper.h"
#include "tagtext.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <functional>

namespace {

// The default of 0 leaves the number of chosen buttons and placed items unlimited. A test that
// needs a limit passes it here, because one numSelections value serves both kinds on a page.
std::string page(const std::string& blocks, int numSelections = 0)
{
    return "<ovQuestion><qSettings><bgColour>clWhite</bgColour></qSettings><numSelections>"
        + std::to_string(numSelections) + "</numSelections>\r\n" + blocks + "</ovQuestion>";
}

// A 24 × 24 select button at (40, top) earning mark when chosen.
std::string selectButton(int n, int top, int mark = 1)
{
    // The block names s1.gif to s3.gif and gives no size. The 24 × 24 comes from the pictures
    // SetUp writes under those same names, so a change of name or size has to be made in both
    // places. A mark of 0 makes the button a wrong choice.
    return "<ovButton><id>B" + std::to_string(n) + "</id><ButtonLayer>3</ButtonLayer><buttonType>0</buttonType>"
        "<buttonLeft>40</buttonLeft><buttonTop>" + std::to_string(top) + "</buttonTop><s1>s1.gif</s1><s2>s2.gif</s2>"
        "<s3>s3.gif</s3><buttonMarkIfSelected>" + std::to_string(mark) + "</buttonMarkIfSelected>"
        "<buttonMarkIfNotSelected>0</buttonMarkIfNotSelected></ovButton>\r\n";
}

std::string field(int n, int top, const std::string& tags)
{
    return "<ovField><id>F" + std::to_string(n) + "</id><FieldLeft>300</FieldLeft><FieldTop>" + std::to_string(top)
        + "</FieldTop><FieldWidth>200</FieldWidth>" + tags + "</ovField>\r\n";
}

// FieldEditType 0 builds a one-line box, reached through edit(), and 4 builds a memo, reached
// through memo(). Bern is also the text the box shows while the best answers are displayed.
const std::string oneLineField = field(1, 40, "<FieldEditType>0</FieldEditType><fAnswers><ft0>1</ft0> <fa0>Bern</fa0> </fAnswers>");
const std::string memoField = field(2, 90, "<FieldEditType>4</FieldEditType><FieldHeight>60</FieldHeight>"
                                           "<fAnswers><ft0>1</ft0> <fa0>river</fa0> </fAnswers>");
// Each mt holds the mark of the mi with the same number, so Blue with mark 1 is the best answer.
// The numbers are also the list's indexes: Red is 0 and Blue is 1.
const std::string menuBlock = "<ovMenu><id>M1</id><MenuLeft>300</MenuLeft><MenuTop>180</MenuTop><MenuWidth>120</MenuWidth>"
                              "<mItems><mt0>0</mt0> <mi0>Red</mi0> <mt1>1</mt1> <mi1>Blue</mi1> </mItems></ovMenu>\r\n";

// A 40 × 20 text item at home (left, top) with one target at (300, 300); placed on it when
// target is 0.
std::string dragItem(int n, int left, int top, int target = -1)
{
    // A target reads number, name, mark, left, top, width, height. The one here is number 0, named
    // A, earns 1 and covers 100 × 40 pixels from (300, 300). The default userAnswer of -1 matches
    // no target, so the item starts at home.
    return "<ovDrag><id>D" + std::to_string(n) + "</id><dragFilePathAbs>0</dragFilePathAbs><DragLeft>"
        + std::to_string(left) + "</DragLeft><DragTop>" + std::to_string(top) + "</DragTop><DragWidth>40</DragWidth>"
        "<DragHeight>20</DragHeight><DragName>D" + std::to_string(n) + "</DragName><DragMarkIfNotSelected>0"
        "</DragMarkIfNotSelected><targets> 0,A,1,300,300,100,40;</targets><userAnswer>" + std::to_string(target)
        + "</userAnswer></ovDrag>\r\n";
}

const std::string feedbackBox = "<ovFeedback><id>FB1</id><FeedbackName>Well done</FeedbackName><FeedbackLeft>20"
                                "</FeedbackLeft><FeedbackTop>300</FeedbackTop><FeedbackWidth>200</FeedbackWidth>"
                                "<FeedbackHeight>60</FeedbackHeight><FeedbackCriteria>5</FeedbackCriteria></ovFeedback>\r\n";

class AnswerInteraction : public examtest::ExamFixture {
protected:
    void SetUp() override
    {
        // The base fixture is set up first and torn down last, so the window and pictures made
        // here exist only while it is in place. The sleeper that does nothing keeps pauses taken
        // through the platform from slowing the tests.
        ExamFixture::SetUp();
        platform::setSleeper([](int) {});
        // The names must match those in selectButton. The colours differ per picture, for example
        // (40, 90, 160) for s1 and (120, 90, 80) for s3, so the states can be told apart by eye.
        for (int k = 1; k <= 3; ++k)
            buttonPictures.push_back(
                {pictures.writeGif("s" + std::to_string(k) + ".gif",
                                   PictureFiles::filled(24, 24, QColor(40 * k, 90, 200 - 40 * k))),
                 true});
    }

    void TearDown() override
    {
        // The window goes before the sleeper and the base fixture are put back, so nothing it does
        // while closing runs after they have changed.
        form.reset();
        platform::setSleeper({});
        ExamFixture::TearDown();
    }

    void show(const std::vector<std::string>& questions)
    {
        // The new window is built before the assignment destroys the old one. Any reference or
        // control pointer taken from the earlier window dangles after this line, so tests fetch
        // them again after each show.
        form = openPages(questions, "", {page("")}, buttonPictures);
        form->show();
        form->goToPage(0);
    }

    // The index counts objects of one kind in the order of their blocks, from 0, so button(0) is
    // the block with id B1. The cast to a reference throws when the object is of another type,
    // which fails the test at once instead of reading a wrong object.
    runtime::ovButton& button(std::size_t i) { return dynamic_cast<runtime::ovButton&>(form->pageObjects.buttons[i]); }
    runtime::ovField& answerField(std::size_t i) { return dynamic_cast<runtime::ovField&>(form->pageObjects.fields[i]); }
    runtime::ovDrag& drag(std::size_t i) { return dynamic_cast<runtime::ovDrag&>(form->pageObjects.dragItems[i]); }

    // Calls the button's own handlers instead of sending mouse events, so the result does not
    // depend on what lies under the pointer or on whether the window is active.
    void press(std::size_t i)
    {
        button(i).SelectMouseDown();
        button(i).SelectMouseUp();
    }

    PictureFiles pictures;
    std::vector<bankfile::Medium> buttonPictures;
    std::unique_ptr<TMainForm> form;
};

// The buttons pressed in order under the page's limit, and which stay chosen.
TEST_F(AnswerInteraction, TheLimitOnChosenButtons)
{
    struct Case {
        const char* what;
        int limit;
        std::vector<std::size_t> presses;
        std::vector<int> states;
        int front; // the button first in the order; -1 for an empty order
    };
    // The order keeps the newest choice in front. Under limit 2, presses 0, 1, 2 push out button 0
    // and leave 2 in front. With 0, 1, 1, 2 the second press on 1 takes it out again, so 2 finds a
    // free place and 0 stays chosen.
    const Case cases[] = {
        {"limit 1 is a radio group", 1, {0, 1}, {0, 1, 0}, 1},
        {"limit 2 un-chooses the oldest of three", 2, {0, 1, 2}, {0, 1, 1}, 2},
        {"a button chosen again is un-chosen and frees its place", 2, {0, 1, 1, 2}, {1, 0, 1}, 2},
        {"limit 0 records nothing", 0, {0, 1, 2}, {1, 1, 1}, -1},
        {"a negative limit is no limit", -3, {0, 1, 2}, {1, 1, 1}, -1},
    };
    for (const Case& c : cases) {
        // A fresh window for each case starts with an empty order, so no choice of the previous
        // row counts against this row's limit.
        show({page(selectButton(1, 40) + selectButton(2, 80) + selectButton(3, 120), c.limit)});
        for (std::size_t i : c.presses)
            press(i);
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_EQ(button(i).state(), c.states[i]) << c.what << ", button " << i + 1;
        // Slot 0 can be read even when nothing is recorded; it then holds null, which is what the
        // rows with front -1 expect.
        runtime::AnswerObject* front = form->pageObjects.buttonOrder.order()[0];
        EXPECT_EQ(front, c.front < 0 ? nullptr : &button(static_cast<std::size_t>(c.front))) << c.what;
    }
}

// Items 0 and 1 lie on the target when the page is built, under a limit of 2.
TEST_F(AnswerInteraction, APlacedItemPlacedAgainGoesToTheFrontAndResetsNoOther)
{
    // The placed items enter the order as the page is built, item 0 and then item 1, so item 1 is
    // in front before anything is registered by hand.
    show({page(dragItem(0, 20, 20, 0) + dragItem(1, 20, 60, 0) + dragItem(2, 20, 100), 2)});
    ASSERT_TRUE(drag(0).holdsAnswer());
    ASSERT_TRUE(drag(1).holdsAnswer());
    // A reference to the live order, not a copy, so the checks below see each later registration.
    const auto& order = form->pageObjects.dragOrder.order();
    EXPECT_EQ(order[0], &drag(1));

    // The order turns from 1, 0 into 0, 1. Were item 0 counted a second time, there would be three
    // entries under a limit of 2 and item 1 would be sent home.
    form->registerDragSelection(drag(0));
    EXPECT_EQ(order[0], &drag(0));
    EXPECT_EQ(order[1], &drag(1));
    EXPECT_TRUE(drag(1).holdsAnswer()) << "placing again is no new item";

    // A third item exceeds the limit of 2, so the last in the order gives way. That is item 1 only
    // because item 0 was moved to the front above; otherwise item 0 would have gone.
    form->registerDragSelection(drag(2));
    EXPECT_FALSE(drag(1).holdsAnswer()) << "item 1 is now the oldest";
    EXPECT_EQ(drag(1).bounds().topLeft(), QPoint(20, 60)) << "and goes home";
    EXPECT_TRUE(drag(0).holdsAnswer());
}

// Item 1's 40 × 20 control lies at (100, 100)-(140, 120); item 0 asks about rectangles.
TEST_F(AnswerInteraction, ARectangleMeetsAnotherItemEvenAtAnEdge)
{
    show({page(dragItem(0, 20, 20) + dragItem(1, 100, 100))});
    // The rows below are worked out from this rectangle, so the test stops here if the item lies
    // elsewhere. QRect's own right() is 139 and bottom() 119, while the rows count 140 and 120 as
    // touching.
    ASSERT_EQ(drag(1).bounds(), QRect(100, 100, 40, 20));
    struct Case {
        const char* what;
        int x1, y1, x2, y2;
        bool meets;
    };
    // The corners may come in either order on each axis, as when a rectangle is given from its far
    // corner. Sharing an edge counts as meeting: x from 60 to 100 meets the item, x from 60 to 99
    // does not.
    const Case cases[] = {
        {"overlapping", 90, 90, 110, 110, true},
        {"corners the other way round", 110, 110, 90, 90, true},
        {"x corners swapped only", 110, 90, 90, 110, true},
        {"touching the left edge", 60, 100, 100, 120, true},
        {"touching the right edge", 140, 100, 180, 120, true},
        {"touching the bottom edge, corners reversed", 180, 140, 100, 120, true},
        {"one pixel left of it", 60, 100, 99, 120, false},
        {"one pixel below it", 100, 121, 140, 160, false},
        {"around it", 0, 0, 400, 400, true},
        {"inside it", 110, 105, 120, 110, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(form->dragIntersectsOther(drag(0), c.x1, c.y1, c.x2, c.y2), c.meets) << c.what;
    // The rectangle overlaps item 1 itself, and item 0 is far off at (20, 20)-(60, 40), so only a
    // check that forgot to skip the asking item could return true.
    EXPECT_FALSE(form->dragIntersectsOther(drag(1), 90, 90, 110, 110)) << "an item never meets itself";
}

TEST_F(AnswerInteraction, EnterMovesTheFocusExceptInAMemo)
{
    show({page(oneLineField + memoField + menuBlock)});
    QLineEdit* edit = answerField(0).edit();
    QPlainTextEdit* memo = answerField(1).memo();
    ASSERT_TRUE(edit && memo);
    // The first field has the focus as soon as the page is shown. The form's focusWidget() is
    // asked rather than the application's, since it answers even when the window is not the active
    // one.
    ASSERT_EQ(form->focusWidget(), edit);

    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(form->focusWidget(), memo) << "Enter moves on in tab order";
    QTest::keyClicks(memo, "a");
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClicks(memo, "b");
    EXPECT_EQ(memo->toPlainText(), "a\nb") << "a memo takes its line break";
    EXPECT_EQ(form->focusWidget(), memo);

    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Enter);
    EXPECT_EQ(form->focusWidget(), memo) << "the keypad's Enter too";
}

TEST_F(AnswerInteraction, TheArrowsQueueOnePageMovePerTick)
{
    // Three pages are needed: with only two, a double move would stop at the last page and look
    // the same as a single one.
    show({page(oneLineField), page(oneLineField), page(oneLineField)});
    QLineEdit* edit = answerField(0).edit();
    QTest::keyClicks(edit, "Bern");
    QTest::keyClick(edit, Qt::Key_Left);
    EXPECT_EQ(edit->cursorPosition(), 3) << "the key still reaches the box";
    // The move is queued even on the first page. The Right presses that follow replace it, since
    // the next tick goes forward to page 1.
    EXPECT_EQ(form->state.pendingAction, "1");

    QTest::keyClick(edit, Qt::Key_Right);
    QTest::keyClick(edit, Qt::Key_Right);
    form->NextAction();
    EXPECT_EQ(form->state.currentPage, 1) << "two presses before a tick move one page";
    // The first tick used up the pending move, so this one finds nothing to do. A second queued
    // press would show here as page 2.
    form->NextAction();
    EXPECT_EQ(form->state.currentPage, 1);

    // The field is looked up again because edit belongs to the page that was left.
    QTest::keyClick(answerField(0).edit(), Qt::Key_Left);
    form->NextAction();
    EXPECT_EQ(form->state.currentPage, 0);
}

// Two buttons under a limit of 1, a field, a menu and an item, each with its best answer
// elsewhere than the candidate's.
TEST_F(AnswerInteraction, HoldingCheatShowsTheBestAnswersAndReleasingPutsTheCandidatesBack)
{
    show({page(selectButton(1, 40, 0) + selectButton(2, 80, 1) + oneLineField + menuBlock + dragItem(0, 20, 200, 0), 1)});
    press(0);
    answerField(0).edit()->setText("Paris");
    auto& menu = dynamic_cast<runtime::ovMenu&>(form->pageObjects.menus[0]);
    menu.list()->setCurrentIndex(0);
    // Mouse events sent to a disabled or hidden button have no effect, so the test makes the
    // button usable itself.
    form->CheatButton->setEnabled(true);
    form->CheatButton->show();
    // Picture 3 is the one visible while a button is chosen. The pointers are used before and
    // after each release, so they rely on the page keeping its controls when the answers are put
    // back.
    ImageWidget* chosen0 = button(0).picture(3);
    ImageWidget* chosen1 = button(1).picture(3);
    ASSERT_TRUE(chosen0 && chosen1);

    // The same checks serve two ways of ending a peek; the caller starts the peek and passes in
    // the release. The checks after it cover both what the page shows and the orders, as the limit
    // works from the orders.
    const auto bestShownThenPutBack = [&](const std::function<void()>& release) {
        EXPECT_TRUE(chosen1->isVisible());
        EXPECT_FALSE(chosen0->isVisible());
        EXPECT_EQ(answerField(0).edit()->text(), "Bern");
        EXPECT_EQ(menu.list()->currentText(), "Blue");
        EXPECT_TRUE(form->pageObjects.dragOrder.order()[0] == nullptr) << "the drag order is emptied";
        release();
        EXPECT_TRUE(chosen0->isVisible());
        EXPECT_FALSE(chosen1->isVisible());
        EXPECT_EQ(answerField(0).edit()->text(), "Paris");
        EXPECT_EQ(menu.list()->currentText(), "Red");
        EXPECT_EQ(form->pageObjects.dragOrder.order()[0], &drag(0)) << "the placed item is in the order again";
        EXPECT_EQ(button(0).state(), 1);
        EXPECT_EQ(form->pageObjects.buttonOrder.order()[0], &button(0));
    };
    QTest::mousePress(form->CheatButton, Qt::LeftButton);
    bestShownThenPutBack([this] { QTest::mouseRelease(form->CheatButton, Qt::LeftButton); });
    // The Help button's release shares the Cheat button's.
    form->HelpButton->setEnabled(true);
    form->HelpButton->show();
    // The peek is started directly, because a press on the Cheat button would need its own release
    // and the Help button's release is the one under test.
    form->showBestAnswers();
    bestShownThenPutBack([this] { QTest::mouseClick(form->HelpButton, Qt::LeftButton); });
    // Button 0 can only give way if it was put back into the order as well as redrawn. Were the
    // order left empty, the limit of 1 would now allow two chosen buttons.
    press(1);
    EXPECT_EQ(button(0).state(), 0) << "the limit still holds after the cheat";
}

TEST_F(AnswerInteraction, ResetClearsTheAnswersAndHidesTheFeedbackBoxes)
{
    show({page(selectButton(1, 40) + oneLineField + menuBlock + dragItem(0, 20, 200, 0) + feedbackBox)});
    press(0);
    answerField(0).edit()->setText("Paris");
    auto& menu = dynamic_cast<runtime::ovMenu&>(form->pageObjects.menus[0]);
    menu.list()->setCurrentIndex(1);
    auto& box = dynamic_cast<runtime::ovFeedback&>(form->pageObjects.feedbackBoxes[0]);
    // The box's panel is built by hand so that there is one for Reset to take away.
    box.BuildControls();
    ASSERT_TRUE(box.panel());

    form->ResetButtonClick();
    EXPECT_EQ(button(0).state(), 0);
    EXPECT_EQ(answerField(0).edit()->text(), "");
    // An index of -1 is an empty choice in the combo box. Index 0 would mean that Red was chosen.
    EXPECT_EQ(menu.list()->currentIndex(), -1);
    EXPECT_FALSE(drag(0).holdsAnswer());
    EXPECT_EQ(drag(0).bounds().topLeft(), QPoint(20, 200));
    EXPECT_FALSE(box.panel());
    EXPECT_TRUE(form->pageObjects.buttonOrder.order()[0] == nullptr);
    EXPECT_TRUE(form->pageObjects.dragOrder.order()[0] == nullptr);
}

// Each row answers page 1 of 2 one way, or not at all, and leaves it: the list of unanswered
// questions then names page 1 or not.
TEST_F(AnswerInteraction, EveryAnswerKindCountsForTheUnansweredList)
{
    struct Case {
        const char* what;
        // A function rather than a value, since the controls it acts on exist only once the row's
        // own window and page are built.
        std::function<void()> answer;
        bool unanswered;
    };
    const Case cases[] = {
        {"nothing", [] {}, true},
        {"a button chosen", [this] { press(0); }, false},
        {"a menu item chosen",
         [this] { dynamic_cast<runtime::ovMenu&>(form->pageObjects.menus[0]).list()->setCurrentIndex(0); }, false},
        {"a field of blanks", [this] { answerField(0).edit()->setText("  \t "); }, true},
        {"a field typed in", [this] { answerField(0).edit()->setText(" Bern"); }, false},
        {"an item dropped on its target",
         [this] {
             // The pointer grips the item 5 pixels in from its corner and carries that corner to
             // (310, 310), inside the target. Positions are relative to the control, so from its
             // home at (20, 200) the move goes to (295, 115).
             QWidget* control = drag(0).itemControl();
             QTest::mousePress(control, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
             QTest::mouseMove(control, QPoint(5, 5) + QPoint(310, 310) - control->pos());
             // The position is worked out again because the control may have followed the pointer.
             // Once it stands at (310, 310), the same point is (5, 5) in its own coordinates.
             QTest::mouseRelease(control, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5) + QPoint(310, 310) - control->pos());
         },
         false},
    };
    const std::string answers = page(selectButton(1, 40) + oneLineField + menuBlock + dragItem(0, 20, 200));
    for (const Case& c : cases) {
        form = openPages({answers, page(oneLineField)}, "<unfinishedMenu>1</unfinishedMenu>", {page("")}, buttonPictures);
        form->show();
        form->buildControlPanel();
        // Starts with no page marked as unanswered, so an entry found later can only come from
        // leaving the page in this row.
        TestSessionProbe::state(form->session).unansweredPages.fill(false);
        form->goToPage(0);
        c.answer();
        form->goToPage(1);
        // The list names pages from 1, so page index 0 is "1". findText compares whole texts by
        // default and gives -1 when there is no such entry.
        EXPECT_EQ(form->unfinishedMenu->findText("1") >= 0, c.unanswered) << c.what;
    }
}

TEST_F(AnswerInteraction, TheMouseOverThePageHidesTheRollovers)
{
    show({page(selectButton(1, 40))});
    // The handler shows picture 2, the rollover. The pointer then goes to (400, 300) on the page,
    // well clear of the button, whose right edge is near 64.
    button(0).SelectMouseMove();
    ImageWidget* over = button(0).picture(2);
    ASSERT_TRUE(over && over->isVisible());
    QTest::mouseMove(form->Client, QPoint(400, 300));
    EXPECT_FALSE(over->isVisible());
}

} // namespace

// The candidate's own wrong answer on a page of one answer kind; the bulb of the control panel
// (the default style's Cheat picture) held and released by a pointer that comes onto it, so that
// its mouse-over picture lies over it as on a desktop; then Mark. The page shows the candidate's
// answer again, Mark crosses it, and the page keeps it when left: a peek never becomes the answer.
class PeekAtTheBestAnswers : public AnswerInteraction {
protected:
    void showWithPanel(const std::string& blocks, int limit = 0)
    {
        // The panel's pictures come from the style, and the button, tick and cross pictures from
        // the program's own folder, so the pages here do not use the pictures SetUp wrote.
        std::vector<bankfile::Medium> media = examtest::styleMedia(examtest::defaultStyle());
        for (const char* name : {"s1.gif", "s2.gif", "s3.gif", "tf1.gif", "tf2.gif", "tf3.gif", "tf4.gif", "tf5.gif",
                                 "tf6.gif", "tf7.gif", "tick.gif", "cross.gif"})
            media.push_back({testenv::programFolder() + "buttons/" + name, true});
        const std::string marks = "<tickFileAbs>tick.gif</tickFileAbs><crossFileAbs>cross.gif</crossFileAbs>";
        // The second page exists only to be moved to: leaving page 0 is what writes the
        // candidate's answer into its text.
        form = openPages({page(marks + blocks, limit), page(oneLineField)}, "", {page("")}, media);
        form->show();
        form->enablePanelButtons(true);
        form->goToPage(0);
    }

    // The pointer of the window, as the candidate's: each event goes to what lies under it.
    QPoint inWindow(QWidget* widget) const { return widget->mapTo(form.get(), widget->rect().center()); }
    ImageWidget* panelImage(const char* name) const
    {
        return form->ControlPanel->findChild<ImageWidget*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
    }

    void holdTheBulb(const std::function<void()>& whileHeld)
    {
        QWindow* window = form->windowHandle();
        const QPoint bulb = inWindow(panelImage("Cheat0"));
        // The pointer is first put on the page, away from the bulb, so that the next move enters
        // the bulb even if an earlier row left the pointer there.
        QTest::mouseMove(window, inWindow(form->Client) - QPoint(0, 100));
        QTest::mouseMove(window, bulb);
        // A failed ASSERT returns from this helper only, so whileHeld is then not run and the
        // caller carries on with its next check.
        ASSERT_TRUE(panelImage("Cheat1")->isVisible()) << "the mouse-over picture lies over the bulb";
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, bulb);
        whileHeld();
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, bulb);
    }

    void clickMark()
    {
        QWindow* window = form->windowHandle();
        const QPoint mark = inWindow(panelImage("Mark0"));
        QTest::mouseMove(window, mark);
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, mark);
    }

    // Reads the saved text of page 0, not its controls, so it gives the current answer only after
    // the page has been left.
    std::string storedAnswer(const char* kind)
    {
        return getTag(getTag(form->state.questionTexts[0], kind), "userAnswer");
    }
};

TEST_F(PeekAtTheBestAnswers, TheMarksAndThePageAreTheCandidates)
{
    const std::string menu = "<ovMenu><id>M1</id><MenuLeft>300</MenuLeft><MenuTop>180</MenuTop><MenuWidth>120</MenuWidth>"
                             "<mItems><mt0>0</mt0> <mi0>Rocky planet</mi0> <mt1>1</mt1> <mi1>Gas giant</mi1> </mItems>"
                             "<userAnswer>0</userAnswer></ovMenu>\r\n";
    // A userAnswer of 2 stands for false, which earns 0 here while true earns 1, so the peek has
    // to turn false into true.
    std::string trueFalse = "<ovButton><id>B1</id><buttonType>1</buttonType><buttonLeft>40</buttonLeft><buttonTop>40"
                            "</buttonTop><buttonMarkIfSelected>1</buttonMarkIfSelected><buttonMarkIfTrueSelected>1</buttonMarkIfTrueSelected><buttonMarkIfFalseSelected>0"
                            "</buttonMarkIfFalseSelected><buttonMarkIfNoTFSelection>0</buttonMarkIfNoTFSelection>"
                            "<userAnswer>2</userAnswer>";
    for (int k = 1; k <= 7; ++k)
        trueFalse += "<tf" + std::to_string(k) + ">tf" + std::to_string(k) + ".gif</tf" + std::to_string(k) + ">";
    trueFalse += "</ovButton>\r\n";
    // Placed on A (mark 0); B (mark 1) is the best place.
    const std::string item = "<ovDrag><id>D1</id><dragFilePathAbs>0</dragFilePathAbs><DragLeft>20</DragLeft><DragTop>200"
                             "</DragTop><DragWidth>40</DragWidth><DragHeight>20</DragHeight><DragName>Moon</DragName>"
                             "<DragMarkIfNotSelected>0</DragMarkIfNotSelected><targets> 0,A,0,300,300,100,40;1,B,1,420,300,100,40;"
                             "</targets><userAnswer>0</userAnswer></ovDrag>\r\n";
    const std::string jupiter = field(1, 40, "<FieldEditType>0</FieldEditType><fAnswers><ft0>2</ft0> <fa0>Jupiter</fa0> </fAnswers>");
    struct Row {
        const char* kind;
        std::string blocks;
        int limit;
        std::function<std::string()> shown; // the answer the page shows
        std::string wrong, best;
        std::function<QLabel*()> mark;
        const char* block;    // the saved block
        std::string stored;   // its userAnswer
    };
    const auto fieldText = [this] { return answerField(0).edit()->text().toStdString(); };
    const auto menuText = [this] {
        return dynamic_cast<runtime::ovMenu&>(form->pageObjects.menus[0]).list()->currentText().toStdString();
    };
    // Both names are joined, so two chosen buttons give "firstsecond" and none gives an empty
    // text. Neither equals an expected answer, where a test of one button alone could miss the
    // other.
    const auto chosenButton = [this] {
        return std::string(button(0).picture(3)->isVisible() ? "first" : "") + (button(1).picture(3)->isVisible() ? "second" : "");
    };
    const auto trueFalseShown = [this] {
        return std::string(button(0).picture(4)->isVisible() ? "true" : "") + (button(0).picture(5)->isVisible() ? "false" : "");
    };
    // An item is centred on its target, so its left edge tells where it lies: 300 + (100 - 40) / 2
    // = 330 on A and 420 + 30 = 450 on B.
    const auto placedAt = [this] { return std::to_string(drag(0).bounds().left()); };
    const Row rows[] = {
        {"field", jupiter, 0, fieldText, "Mars", "Jupiter", [this] { return answerField(0).tickImage(); },
         "ovField", "Mars"},
        {"menu", menu, 0, menuText, "Rocky planet", "Gas giant",
         [this] { return dynamic_cast<runtime::ovMenu&>(form->pageObjects.menus[0]).markPicture(); },
         "ovMenu", "0"},
        {"select buttons", selectButton(1, 40, 0).insert(selectButton(1, 40, 0).find("</ovButton>"), "<userAnswer>1</userAnswer>")
                               + selectButton(2, 80, 1),
         1, chosenButton, "first", "second", [this] { return button(0).markPicture(); }, "ovButton", "1"},
        {"true/false button", trueFalse, 0, trueFalseShown, "false", "true",
         [this] { return button(0).markPicture(); }, "ovButton", "2"},
        {"drag item", item, 0, placedAt, "330", "450", [this] { return drag(0).markPicture(); }, "ovDrag",
         "0"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.kind);
        showWithPanel(row.blocks, row.limit);
        // The field's block holds no userAnswer, so its wrong answer is typed. This also covers an
        // answer that is only in the control when the peek begins; the other rows are built with
        // theirs.
        if (std::string(row.kind) == "field")
            QTest::keyClicks(answerField(0).edit(), "Mars");
        ASSERT_EQ(row.shown(), row.wrong);
        holdTheBulb([&] { EXPECT_EQ(row.shown(), row.best) << "the best answer while the bulb is held"; });
        EXPECT_EQ(row.shown(), row.wrong) << "the candidate's answer again";
        clickMark();
        // Looked up only now because the mark belongs to the page after Mark was clicked, and used
        // before goToPage leaves that page.
        const QLabel* mark = row.mark();
        ASSERT_TRUE(mark) << "Mark marks the page";
        // The images are compared pixel by pixel with the cross. A tick here would mean that Mark
        // had judged the best answer instead of the candidate's.
        EXPECT_EQ(mark->pixmap().toImage(), form->crossPicture().toImage()) << "the candidate's wrong answer is marked";
        EXPECT_EQ(row.shown(), row.wrong);
        form->goToPage(1);
        EXPECT_EQ(storedAnswer(row.block), row.stored) << "the page keeps the candidate's answer";
    }
}

// The Help button's release shares the bulb's: without a peek it puts back nothing, so the answers
// given since the page was built stay.
TEST_F(PeekAtTheBestAnswers, ReleasingHelpWithoutAPeekChangesNoAnswer)
{
    showWithPanel(oneLineField + menuBlock);
    // Both answers are given after the page was built, so its text does not hold them yet. Putting
    // answers back from that text without a peek would lose them.
    QTest::keyClicks(answerField(0).edit(), "Paris");
    auto& menu = dynamic_cast<runtime::ovMenu&>(form->pageObjects.menus[0]);
    menu.list()->setCurrentIndex(1);
    form->CheatButtonMouseUp();
    EXPECT_EQ(answerField(0).edit()->text(), "Paris");
    EXPECT_EQ(menu.list()->currentText(), "Blue");
}
