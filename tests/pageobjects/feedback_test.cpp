// The feedback box: its look (own or from a style's box chosen by name), its members built inside
// it and deleted with it in one undo step, showing and hiding it in the editor, moving and
// resizing it by its panel, and its sound in the preview. A fault here loses a box's objects or
// shows the candidate the wrong feedback.
#include "fakemediabackend.h"
#include "pageobjectstest.h"
#include "picturefiles.h"
#include "tagtext.h"

#include <QTest>

namespace {

// Each test works on a page saved under pages/ in a temporary file tree and records sound commands
// in a fake backend. Objects are made from property text; a member belongs to a box because its
// "feedback" tag holds the box's id.
class FeedbackTest : public PageObjectsTest {
protected:
    void SetUp() override
    {
        // The base class has to run first, because the host used on the next line comes from it.
        // The page needs a file path for the test that saves a sound relative to it.
        PageObjectsTest::SetUp();
        host->document().filePath = files.path("pages/page.ovq");
    }

    void TearDown() override
    {
        // The media is closed while the fake backend still exists: it is a member of this class,
        // and members of a derived class are destroyed before those of its base.
        mainWindow.soundPlayer().closeMedia();
        PageObjectsTest::TearDown();
    }

    static std::string boxText(const std::string& id, const std::string& name = "Box")
    {
        return ovFeedback::defaultProps() + "<id>" + id + "</id><FeedbackName>" + name + "</FeedbackName>";
    }
    static std::string memberPicture(const std::string& box)
    {
        return ovPicture::defaultProps(box) + "<id>Pmember</id><PictureName>member</PictureName>";
    }
    // The default text of a shape takes no box, unlike that of a picture, so the box's id is
    // written into the tag here.
    static std::string memberShape(const std::string& box)
    {
        return setTag(ovShape::defaultProps(), "feedback", box) + "<id>Smember</id><ShapeName>member</ShapeName>";
    }

    // The page follows the test style Blue, whose page text is styleText.
    void useStyle(const std::string& styleText)
    {
        // The style text goes to the main window's list and to the page alike, so a lookup by name
        // and the page's own copy agree.
        mainWindow.names = {"Blue"};
        mainWindow.texts = {styleText};
        host->setPageStyle("Blue", styleText);
    }

    // The panel is built by the refresh, not by reading the text. Tests with members create all
    // objects first and refresh once afterwards.
    ovFeedback* loadBox(const std::string& text)
    {
        ovFeedback* box = host->CreateFeedback(text);
        host->refreshPageView();
        return box;
    }

    static void click(QWidget* widget, QPoint at, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::mousePress(widget, Qt::LeftButton, modifiers, at);
        QTest::mouseRelease(widget, Qt::LeftButton, modifiers, at);
    }

    // Reads the stored property and not the widget, so a test can check both what is saved and
    // what is seen.
    static std::string tag(const ovObject* object, const char* name) { return getTag(object->props, name); }

    PictureFiles files;
    FakeMediaBackend media;
};

TEST_F(FeedbackTest, ANewBoxIsAPaleYellowRaisedPanelAndThePageHoldsTwentyAtMost)
{
    ovFeedback* box = host->CreateNewFeedback();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(host->undoSteps().back().second, "text 12");
    EXPECT_EQ(tag(box, "FeedbackName"), "text 129 1");
    ASSERT_NE(box->boxPanel(), nullptr);
    EXPECT_EQ(box->boxPanel()->geometry(), QRect(10, 100, 250, 120));
    EXPECT_EQ(box->boxPanel()->colour(), QColor(255, 248, 220));
    EXPECT_EQ(box->boxPanel()->border(), PanelWidget::Border::Raised);
    EXPECT_EQ(box->frame->geometry(), QRect(9, 99, 252, 122)) << "the frame is a ring 1 pixel outside";
    EXPECT_TRUE(box->selected);
    EXPECT_TRUE(inspectorFake.called("showInspectorTab y"));

    // Counting starts at 1 because the box above already holds a slot: 19 more calls fill the 20
    // places, and the last one, at index 19, gets the number 20.
    for (std::size_t i = 1; i < host->table(KindIndex::feedback).size(); ++i)
        ASSERT_NE(host->CreateNewFeedback(), nullptr) << i;
    EXPECT_EQ(tag(host->feedbacks[19], "FeedbackName"), "text 129 20");
    EXPECT_EQ(host->CreateNewFeedback(), nullptr) << "a full table makes no box";
}

// The Part's own example: the box and both of its objects go in one step and come back in one.
TEST_F(FeedbackTest, DeletingABoxWithTwoMembersAndUndoingBringsBackAllThree)
{
    ovFeedback* box = host->CreateFeedback(boxText("FBone"));
    ovPicture* picture = host->CreatePicture(memberPicture("FBone"));
    ovShape* shape = host->CreateShape(memberShape("FBone"));
    // This shape names no box, so it has to survive the deletion and be the only thing left in the
    // saved text.
    ovShape* onPage = host->CreateShape(ovShape::defaultProps() + "<id>Spage</id><ShapeName>page</ShapeName>");
    host->refreshPageView();
    ASSERT_NE(box->boxPanel(), nullptr);
    EXPECT_EQ(picture->frame->parentWidget(), box->boxPanel()) << "members are built inside the box";
    EXPECT_EQ(shape->shapeControl()->parentWidget(), box->boxPanel());

    click(box->boxPanel(), QPoint(50, 50));
    ASSERT_TRUE(box->selected);
    // Only the box is selected; its members have to go because they belong to it, and within the
    // same step.
    const std::size_t rows = host->undoSteps().size();
    host->selection().DeleteObjects();
    EXPECT_EQ(host->undoSteps().size(), rows + 1) << "one undo step";
    // Deleting clears the exists flag and removes the controls, but the objects stay allocated.
    // That is why these pointers can still be read here and why undo can bring the same objects
    // back.
    for (const ovObject* object : std::initializer_list<const ovObject*>{box, picture, shape})
        EXPECT_FALSE(object->history.exists);
    EXPECT_TRUE(onPage->history.exists);
    EXPECT_EQ(box->boxPanel(), nullptr);
    EXPECT_EQ(picture->frame, nullptr);
    EXPECT_EQ(shape->shapeControl(), nullptr);
    EXPECT_EQ(host->savedObjects(), onPage->SaveToText());

    host->undo();
    for (const ovObject* object : std::initializer_list<const ovObject*>{box, picture, shape})
        EXPECT_TRUE(object->history.exists);
    // Undo builds new controls, so the panel has to be asked for again instead of being kept from
    // before the deletion.
    ASSERT_NE(box->boxPanel(), nullptr);
    EXPECT_EQ(picture->frame->parentWidget(), box->boxPanel());
    EXPECT_EQ(shape->shapeControl()->parentWidget(), box->boxPanel());

    // Redo has to take the members along as the first deletion did, or they would be left without
    // a box.
    host->redo();
    EXPECT_FALSE(box->history.exists);
    EXPECT_FALSE(picture->history.exists);
    EXPECT_FALSE(shape->history.exists);
}

// A member deleted on its own before the box keeps its own step: undoing the box's deletion
// does not bring it back.
TEST_F(FeedbackTest, AMemberDeletedBeforeItsBoxStaysDeletedWhenTheBoxComesBack)
{
    ovFeedback* box = host->CreateFeedback(boxText("FBone"));
    ovPicture* picture = host->CreatePicture(memberPicture("FBone"));
    host->refreshPageView();
    // The first step holds the picture alone and the second the box alone. The first undo
    // therefore returns only the box, and the second one the picture.
    click(picture->frame, QPoint(5, 5));
    host->selection().DeleteObjects();
    ASSERT_FALSE(picture->history.exists);
    click(box->boxPanel(), QPoint(50, 50));
    host->selection().DeleteObjects();
    host->undo();
    EXPECT_TRUE(box->history.exists);
    EXPECT_FALSE(picture->history.exists);
    host->undo();
    EXPECT_TRUE(picture->history.exists);
}

TEST_F(FeedbackTest, AHiddenBoxHasNoControlsAndShowingItIsNoUndoStep)
{
    // With FeedbackShow at 0 the refresh builds neither the panel nor the controls of the members,
    // which would have no parent to sit in.
    ovFeedback* box = loadBox(setTag(boxText("FBone"), "FeedbackShow", "0"));
    ovPicture* member = host->CreatePicture(memberPicture("FBone"));
    host->refreshPageView();
    EXPECT_EQ(box->boxPanel(), nullptr);
    EXPECT_EQ(member->frame, nullptr);
    // There is no panel to read a position from, so the call must leave the stored values and the
    // undo list alone.
    box->StoreGeometry("x");
    EXPECT_TRUE(host->undoSteps().empty()) << "a hidden box stores no geometry";

    // Selecting a member of the hidden box, as from the Objects menu, shows the box.
    member->SetSelected(true);
    EXPECT_EQ(tag(box, "FeedbackShow"), "1");
    ASSERT_NE(box->boxPanel(), nullptr);
    EXPECT_TRUE(member->selected);
    ASSERT_NE(member->frame, nullptr);
    EXPECT_EQ(member->frame->parentWidget(), box->boxPanel());
    EXPECT_EQ(host->selection().currentObject(), member);
    EXPECT_TRUE(host->undoSteps().empty());

    // Hiding goes through the same setting call as an edit that can be undone, yet it must add no
    // step, because showing a box is a matter of view in the editor.
    box->SetSelected(true);
    host->changeSetting("FeedbackShow", "0");
    EXPECT_EQ(box->boxPanel(), nullptr);
    EXPECT_EQ(member->frame, nullptr);
    EXPECT_TRUE(host->undoSteps().empty());
}

TEST_F(FeedbackTest, ANewObjectInASelectedBoxBelongsToIt)
{
    ovFeedback* box = loadBox(boxText("FBone"));
    click(box->boxPanel(), QPoint(50, 50));
    // Nothing names the box in this call; the new picture takes it from the current selection.
    ovPicture* picture = host->CreateNewPicture();
    EXPECT_EQ(tag(picture, "feedback"), "FBone");
    EXPECT_EQ(tag(picture, "PictureName"), "text 129 text 195 1");
    EXPECT_EQ(picture->frame->parentWidget(), box->boxPanel());
}

// The style page's boxes are looked at in order: the first whose name occurs in the box's own
// name gives the sub-style, then its colour and border; a missing sub-style falls back to the box
// named "Correct", then to the first.
TEST_F(FeedbackTest, TheLookComesFromTheStyleBoxChosenByName)
{
    // "Wrong" stands first in the style text, so falling back to "Correct" gives another look than
    // falling back to the first box. The rows also show that FeedbackStyle 1 draws a lowered
    // border and 2 a single line.
    const std::string wrong =
        "<ovFeedback><FeedbackName>Wrong</FeedbackName><FeedbackColor>clRed</FeedbackColor><FeedbackStyle>1</FeedbackStyle></ovFeedback>";
    const std::string correct =
        "<ovFeedback><FeedbackName>Correct</FeedbackName><FeedbackColor>clLime</FeedbackColor><FeedbackStyle>2</FeedbackStyle></ovFeedback>";
    struct Row {
        const char* name;
        std::string styleText;
        std::string subStyle; // stored before the build
        std::string chosen;
        QColor colour;
        PanelWidget::Border border;
    };
    // "Hint" contains neither style name, so it takes "Correct". A stored sub-style that the page
    // lacks keeps its name, "Missing", and only the look is borrowed: from "Correct" if there is
    // one, otherwise from "Wrong", the first.
    const Row rows[] = {
        {"Correct answer 1", wrong + correct, "", "Correct", QColor(0, 255, 0), PanelWidget::Border::Single},
        {"Wrong answer", wrong + correct, "", "Wrong", QColor(255, 0, 0), PanelWidget::Border::Lowered},
        {"Hint", wrong + correct, "", "Correct", QColor(0, 255, 0), PanelWidget::Border::Single},
        {"Hint", wrong + correct, "Missing", "Missing", QColor(0, 255, 0), PanelWidget::Border::Single},
        {"Hint", wrong, "Missing", "Missing", QColor(255, 0, 0), PanelWidget::Border::Lowered},
    };
    for (const Row& row : rows) {
        // Every row reuses the id FBone and brings its own style, so each starts with a fresh
        // host.
        newHost();
        useStyle(row.styleText);
        std::string text = boxText("FBone", row.name);
        if (!row.subStyle.empty())
            text = setTag(text, "FeedbackSubStyle", row.subStyle);
        ovFeedback* box = loadBox(text);
        EXPECT_EQ(tag(box, "FeedbackSubStyle"), row.chosen) << row.name;
        EXPECT_EQ(box->boxPanel()->colour(), row.colour) << row.name;
        EXPECT_EQ(box->boxPanel()->border(), row.border) << row.name;
    }

    newHost();
    useStyle(wrong + correct);
    // The name would match the style's lime box; FBStyle 1 has to win over that match.
    ovFeedback* own = loadBox(setTag(boxText("FBown", "Correct"), "FBStyle", "1"));
    EXPECT_EQ(own->boxPanel()->colour(), QColor(255, 248, 220)) << "a box with a look of its own keeps it";
}

TEST_F(FeedbackTest, ChoosingAColourLeavesTheStyleInTheSameStep)
{
    useStyle("<ovFeedback><FeedbackName>Correct</FeedbackName><FeedbackColor>clLime</FeedbackColor></ovFeedback>");
    ovFeedback* box = loadBox(boxText("FBone"));
    click(box->boxPanel(), QPoint(50, 50));
    const std::size_t rows = host->undoSteps().size();
    // One call changes two tags, the colour and FBStyle. If they were separate steps, a single
    // undo would restore the colour but leave the box cut off from its style.
    host->changeSetting("FeedbackColor", "clAqua");
    EXPECT_EQ(host->undoSteps().size(), rows + 1);
    EXPECT_EQ(host->undoSteps().back().second, "text 133");
    EXPECT_EQ(tag(box, "FBStyle"), "1");
    EXPECT_EQ(box->boxPanel()->colour(), QColor(0, 255, 255));
    EXPECT_TRUE(inspectorFake.called("fillFeedbackSubStyles"));
    host->undo();
    EXPECT_EQ(tag(box, "FBStyle"), "0");
    // The lime comes from the style again, not from a colour stored in the box.
    EXPECT_EQ(box->boxPanel()->colour(), QColor(0, 255, 0));
}

// Positions on the panel are the box's own: a move by the mouse, a key and a resize against the
// grid store exactly what the author sees.
TEST_F(FeedbackTest, TheBoxMovesAndResizesByItsPanel)
{
    ovFeedback* box = loadBox(boxText("FBone"));
    PanelWidget* panel = box->boxPanel();
    // The points are relative to the panel. Dragging from (50, 50) to (80, 70) shifts it by (30,
    // 20), from (10, 100) to (40, 120). The panel has then followed the mouse, so the release is
    // at (50, 50) again.
    QTest::mousePress(panel, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    QTest::mouseMove(panel, QPoint(80, 70));
    QTest::mouseRelease(panel, Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    EXPECT_EQ(panel->pos(), QPoint(40, 120));
    EXPECT_EQ(box->frame->pos(), QPoint(39, 119));
    EXPECT_EQ(tag(box, "FeedbackLeft"), "40");
    EXPECT_EQ(tag(box, "FeedbackTop"), "120");
    EXPECT_EQ(host->undoSteps().back().second, "text 142");

    // The two calls together must count as one key press: the box goes from 40 to 41, not to 42.
    host->keys().arrowMoveBroadcast("arrowRight");
    host->changeSetting("arrowRight", "");
    EXPECT_EQ(tag(box, "FeedbackLeft"), "41");

    mainWindow.snapToGrid = true;
    // On a panel of 250 × 120 this point lies in the right and the bottom zone, since 245 + 10 >
    // 250 and 115 + 7 > 120, so both sizes follow the mouse. The grid then brings them down to 90
    // and 60, both multiples of 30.
    QTest::mousePress(panel, Qt::LeftButton, Qt::NoModifier, QPoint(245, 115));
    QTest::mouseMove(panel, QPoint(100, 65));
    QTest::mouseRelease(panel, Qt::LeftButton, Qt::NoModifier, QPoint(100, 65));
    EXPECT_EQ(panel->size(), QSize(90, 60));
    EXPECT_EQ(box->frame->size(), QSize(92, 62));
    EXPECT_EQ(tag(box, "FeedbackWidth"), "90");
    EXPECT_EQ(tag(box, "FeedbackHeight"), "60");
    EXPECT_EQ(host->undoSteps().back().second, "text 141");

    // Again a corner drag, now on 90 × 60. The width would become too small and stays at 90, while
    // the height still follows and snaps to 180: each direction is decided on its own.
    QTest::mousePress(panel, Qt::LeftButton, Qt::NoModifier, QPoint(85, 55));
    QTest::mouseMove(panel, QPoint(15, 200));
    QTest::mouseRelease(panel, Qt::LeftButton, Qt::NoModifier, QPoint(15, 200));
    EXPECT_EQ(panel->size(), QSize(90, 180)) << "20 pixels or less leaves that direction";
}

TEST_F(FeedbackTest, TheSoundPlaysWhenTheBoxIsShownInThePreviewAndIsSavedRelativeToThePage)
{
    const std::string sound = files.writeBytes("sounds/ding.wav", "RIFF....WAVEfmt ");
    ovFeedback* box = loadBox(setTag(boxText("FBone"), "FeedbackAudioAbs", sound));
    EXPECT_TRUE(media.commands.empty()) << "no sound in the editing state";
    // Entering the preview builds the page without its boxes, so the box is built by hand below,
    // as a rule would show it. The frame belongs to editing and is left out there.
    host->setState(3);
    EXPECT_EQ(box->boxPanel(), nullptr) << "the rules decide which box the preview shows";
    box->BuildControls(3);
    ASSERT_NE(box->boxPanel(), nullptr);
    EXPECT_EQ(box->frame, nullptr);
    // The whole list is compared, so a second start or a missing rewind before "play" would fail
    // too.
    EXPECT_EQ(media.commands, (std::vector<std::string>{"open " + sound, "seek 0", "play"}));
    // Only the absolute path was set; the relative one is worked out on saving. The page lies in
    // pages/ and the sound in sounds/, hence one step up.
    EXPECT_NE(box->SaveToText().find("<FeedbackAudioRel>../sounds/ding.wav</FeedbackAudioRel>"), std::string::npos);
}

TEST_F(FeedbackTest, ScoresOfOldPagesAreStoredWithTwoDecimalsAtMost)
{
    ovFeedback* box = loadBox(boxText("FBone"));
    click(box->boxPanel(), QPoint(50, 50));
    // The value is rewritten as a number, so the zero at the end of 1.50 is dropped before it is
    // stored.
    host->changeSetting("FeedbackScoreMin", "1.50");
    EXPECT_EQ(tag(box, "FeedbackScoreMin"), "1.5");
    EXPECT_EQ(host->undoSteps().back().second, "Feedback undefined");
}

} // namespace
