// What the page window shows: the drawing order of its objects (checked by the widget under a
// point), feedback boxes with their members and the inspector's list of boxes, the text list on
// TextPanel, the window and styles menus, and screenshots of a multiple-choice page to look at.
#include "realpagetest.h"

#include "ovbutton.h"
#include "ovfeedback.h"
#include "ovfile.h"
#include "ovfield.h"
#include "ovpicture.h"
#include "ovshape.h"
#include "ovtext.h"
#include "ovvideo.h"
#include "pagestate.h"
#include "picturefiles.h"
#include "tagtext.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScrollArea>
#include <QTest>

#include <algorithm>
#include <cstdlib>

namespace {

class PageView : public RealPageTest {
protected:
    ovObject* stored(KindIndex kind, const std::string& props)
    {
        ovObject* object = page->createStoredObject(kind, props, false, "0");
        EXPECT_NE(object, nullptr);
        return object;
    }

    ovObject* picture(int layer, int left, const std::string& box = "0")
    {
        const std::string file = pictures.writeGif("red.gif", PictureFiles::filled(100, 100, Qt::red));
        std::string props = ovPicture::defaultProps(box);
        for (const auto& [tag, value] : {std::pair<const char*, std::string>{"PictureLayer", std::to_string(layer)},
                                         {"PictureLeft", std::to_string(left)}, {"PictureTop", "50"},
                                         {"PictureWidth", "100"}, {"PictureHeight", "100"}, {"picFilePathAbs", file}})
            props = setTag(props, tag, value);
        return stored(KindIndex::picture, props);
    }

    ovObject* shape(int layer, int left, const std::string& box = "0")
    {
        std::string props = setTag(ovShape::defaultProps(), "feedback", box);
        for (const auto& [tag, value] : {std::pair<const char*, std::string>{"ShapeLayer", std::to_string(layer)},
                                         {"ShapeLeft", std::to_string(left)}, {"ShapeTop", "50"},
                                         {"ShapeWidth", "100"}, {"ShapeHeight", "100"}})
            props = setTag(props, tag, value);
        return stored(KindIndex::shape, props);
    }

    ovObject* text(const std::string& name, const std::string& words, int layer = 1, int left = 10, int top = 10,
                   int width = 100, const std::string& box = "0")
    {
        std::string props = ovText::defaultProps(box, words);
        for (const auto& [tag, value] : {std::pair<const char*, std::string>{"TextLayer", std::to_string(layer)},
                                         {"textLeft", std::to_string(left)}, {"textTop", std::to_string(top)},
                                         {"textWidth", std::to_string(width)}, {"textHeight", "40"}})
            props = setTag(props, tag, value);
        return stored(KindIndex::text, props + "<textName>" + name + "</textName>");
    }

    ovFeedback* box(const std::string& id, const std::string& name)
    {
        std::string props = setTag(ovFeedback::defaultProps(), "id", id);
        return static_cast<ovFeedback*>(stored(KindIndex::feedback, setTag(props, "FeedbackName", name)));
    }

    // The left edge of the page's own control under the point (a frame lies a pixel outside its
    // object): which object lies on top there.
    int leftOfTopControlAt(QPoint point) const
    {
        return leftOfTopControlAt(page->pageCanvas, point);
    }
    static int leftOfTopControlAt(QWidget* parent, QPoint point)
    {
        QWidget* under = parent->childAt(point);
        while (under && under->parentWidget() != parent)
            under = under->parentWidget();
        return under ? under->x() : -1;
    }

    std::vector<std::string> objectsMenuEntries() const
    {
        emit page->ObjectsMI->aboutToShow();
        std::vector<std::string> entries;
        for (QAction* item : page->ObjectsMI->actions())
            if (!item->isSeparator())
                entries.push_back(item->iconText().toStdString());
        return entries;
    }

    // Saves the window's look where ORVANDEL_SCREENSHOTS points, to look at.
    void screenshot(const char* name) const
    {
        if (const char* folder = std::getenv("ORVANDEL_SCREENSHOTS"))
            page->grab().save(QString::fromLocal8Bit(folder) + "/" + name);
    }

    PictureFiles pictures;
};

// Stacking comes from the build order alone: layer 0 is built last, so it lies over layer 5, and
// within a layer a text is built after a picture. The wrong pass order put texts under pictures
// of their own layer.
TEST_F(PageView, LowerLayersLieOnTopAndTextsOverPicturesOfTheirLayer)
{
    shape(5, 100);
    picture(0, 40);
    picture(3, 300);
    text("Caption", "Over the picture", 3, 350, 60);
    page->refreshPageView();
    for (int state : {pagestate::editing, pagestate::preview}) {
        page->switchToState(state);
        EXPECT_NEAR(leftOfTopControlAt({120, 100}), 40, 2) << "the picture of layer 0 in state " << state;
        EXPECT_NEAR(leftOfTopControlAt({360, 70}), 350, 2) << "the text over its layer's picture in state " << state;
    }
}

// A box's members are built in its panel in the page's drawing order. Built kind by kind in the
// saved order (texts first), a picture of the text's own layer covered the text.
TEST_F(PageView, BoxMembersLieInTheBoxInTheLayerOrderOfThePage)
{
    ovFeedback* praise = box("FBpraise", "Praise");
    ovObject* member = text("Inside", "In the box", 2, 40, 20, 100, "FBpraise");
    picture(2, 20, "FBpraise");
    picture(4, 0, "FBpraise");
    page->refreshPageView();
    QWidget* panel = praise->boxPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_NEAR(leftOfTopControlAt(panel, {50, 30}), 40, 2) << "the text over the picture of its layer";
    EXPECT_NEAR(leftOfTopControlAt(panel, {10, 30}), 0, 2) << "the picture of layer 4 under the others";
    EXPECT_EQ(leftOfTopControlAt(page->pageCanvas, {50, 30}), -1) << "the members are not built on the page itself";
    ASSERT_NE(member, nullptr);
    EXPECT_TRUE(member->history.exists);
}

// Deleting a selected box takes its pictures, shapes, texts and videos along in one step, which
// one undo brings back; the Objects menu follows both ways.
TEST_F(PageView, ABoxIsDeletedWithAllItsMembersAndComesBackWithThem)
{
    ovFeedback* praise = box("FBpraise", "Praise");
    std::vector<ovObject*> members{picture(1, 0, "FBpraise"), shape(1, 10, "FBpraise"),
                                   text("Inside", "In the box", 1, 10, 10, 100, "FBpraise"),
                                   stored(KindIndex::video, setTag(ovVideo::defaultProps(), "feedback", "FBpraise"))};
    ovObject* outside = text("Outside", "On the page");
    page->refreshPageView();
    page->buildObjectsMenu();
    const std::vector<std::string> before = objectsMenuEntries();
    ASSERT_NE(std::ranges::find(before, "text 235: Inside"), before.end());

    page->selection().selectObject(*praise);
    const std::int32_t step = page->document().numbers.current();
    page->selection().DeleteObjects();
    EXPECT_EQ(page->document().numbers.current(), step + 1);
    for (ovObject* member : members)
        EXPECT_FALSE(member->history.exists) << member->kind().nameTag;
    EXPECT_TRUE(outside->history.exists);
    EXPECT_EQ(objectsMenuEntries(), std::vector<std::string>{"text 235: Outside"});

    page->UndoClick();
    for (ovObject* member : members)
        EXPECT_TRUE(member->history.exists) << member->kind().nameTag;
    EXPECT_EQ(objectsMenuEntries(), before);
}

// Selecting a member deselects its box, and selecting the box its members, by the author's click.
TEST_F(PageView, ClickingAMemberOrItsBoxDeselectsTheOther)
{
    ovFeedback* praise = box("FBpraise", "Praise");
    auto* member = dynamic_cast<ovText*>(text("Inside", "In the box", 1, 10, 10, 100, "FBpraise"));
    page->refreshPageView();
    ASSERT_NE(praise->boxPanel(), nullptr);
    QWidget* memberControl = praise->boxPanel()->childAt(20, 20);
    ASSERT_NE(memberControl, nullptr);

    praise->SetSelected(true);
    QTest::mouseClick(memberControl, Qt::LeftButton, {}, {5, 5});
    EXPECT_TRUE(member->selected);
    EXPECT_FALSE(praise->selected);

    QTest::mouseClick(praise->boxPanel(), Qt::LeftButton, {}, {200, 100});
    EXPECT_TRUE(praise->selected);
    EXPECT_FALSE(member->selected);
}

// The inspector's list of boxes: existing boxes only, in slot order, the selected one's row
// selected; freed slots and deleted boxes leave no gap.
TEST_F(PageView, TheFeedbackListRowsFollowTheExistingBoxes)
{
    const auto row = [this](int r) { return pageHost.feedbackRows[static_cast<std::size_t>(r - 1)]; };
    page->feedbackBoxes().fillFeedbackList();
    for (int r = 1; r <= 20; ++r)
        EXPECT_EQ(row(r), "||") << r;
    EXPECT_EQ(inspectorFake.calls.back(), "showTargetRow e -1") << "no box: the fixed first row";

    ovFeedback* hidden = box("FB0", "First");
    hidden->props = setTag(hidden->props, "FeedbackShow", "0");
    box("FB1", "Gone")->Delete();
    ovFeedback* third = box("FB2", "Third");
    page->selection().deselectAll();
    third->SetSelected(true);
    page->feedbackBoxes().fillFeedbackList();
    EXPECT_EQ(row(1), "FB0|First|text 30");
    EXPECT_EQ(row(2), "FB2|Third|text 29");
    EXPECT_EQ(row(3), "||");
    EXPECT_EQ(inspectorFake.calls.back(), "showTargetRow e 1");

    page->table(KindIndex::feedback)[0].reset();
    page->feedbackBoxes().fillFeedbackList();
    EXPECT_EQ(row(1), "FB2|Third|text 29");
    EXPECT_EQ(row(2), "||");
    EXPECT_EQ(inspectorFake.calls.back(), "showTargetRow e 0") << "a freed slot before it moves the row up";
}

// The page window lays the text list out with the same rule as the layout class: each choice with
// its button beside it, W = the panel's width - 24.
TEST_F(PageView, TheTextListPlacesChoicesWithTheirButtons)
{
    text("Choice 1", "Paris");
    auto* button = dynamic_cast<ovButton*>(stored(
        KindIndex::button, setTag(ovButton::defaultProps(), "ButtonName", "Button 1") + "<id>B1</id>"));
    ASSERT_NE(button, nullptr);
    auto* choice = dynamic_cast<ovText*>(page->table(KindIndex::text)[0].get());
    page->switchToState(pagestate::textList);
    ASSERT_TRUE(choice->listMemo && button->choiceGroup);
    const int width = page->textPanel->width() - 24;
    EXPECT_EQ(choice->listMemo->width(), width - 220);
    EXPECT_EQ(button->choiceGroup->geometry(), QRect(width - 200, 10, 200, choice->listMemo->geometry().bottom() + 1 - 10));
    EXPECT_EQ(button->choiceGroup->parentWidget(), page->TextPanel());
}

// A multiple-choice page in the text list and in the preview, for the eye.
TEST_F(PageView, AMultipleChoicePageInTheTextListAndThePreview)
{
    text("Title", "Which of these cities is the capital of France?", 1, 10, 10, 500);
    const char* cities[] = {"Paris", "Lyon", "Marseille", "Lille"};
    for (int n = 1; n <= 4; ++n) {
        text("Choice " + std::to_string(n), cities[n - 1], 1, 60, 40 + 50 * n);
        const std::string id = std::to_string(n);
        std::string props = setTag(ovButton::defaultProps(), "buttonLeft", "20");
        props = setTag(props, "buttonTop", std::to_string(40 + 50 * n));
        stored(KindIndex::button, props + "<id>B" + id + "</id><ButtonName>Button " + id + "</ButtonName>");
    }
    stored(KindIndex::field, setTag(ovField::defaultProps(), "FieldName", "Essay") + "<id>F1</id>");
    page->switchToState(pagestate::textList);
    EXPECT_GT(page->TextPanel()->minimumHeight(), 5 * 88) << "the list is as long as its entries";
    screenshot("textlist.png");
    page->switchToState(pagestate::preview);
    screenshot("preview.png");
}

// The window menu shows what the author typed, sorted without regard to case; an untitled window
// is left out, and picking an entry brings its window to the front. Two new pages share their
// caption: each had every such entry ticked, and both entries brought the first to the front.
// The picture's size stands in the background's text from the moment it is loaded, not from the
// first paint on. A page opened or made with a background picture read as changed once it was
// painted (on a real screen, after the window appeared): closing it asked to save what the author
// never changed.
TEST_F(PageView, APageWithABackgroundPictureIsUnchangedOnceItIsPainted)
{
    const std::string picture = pictures.writeGif("band.gif", PictureFiles::filled(120, 30, Qt::blue));
    const std::string path = pictures.path("Banded.ovq");
    ASSERT_TRUE(saveOvFile("<ovQuestion><qSettings><xSize>640</xSize><ySize>434</ySize></qSettings><ovBackground>"
                           "<bgFilePathAbs>" + picture + "</bgFilePathAbs><bgFilePathRel>band.gif</bgFilePathRel>"
                           "<bgPosition>1</bgPosition><bgHeight>0</bgHeight><bgWidth>0</bgWidth></ovBackground> </ovQuestion>",
                           path));
    ASSERT_TRUE(page->pageFile().loadPage(path, false));
    page->grab();
    EXPECT_EQ(getTag(page->document().background.props, "bgWidth"), "120");
    EXPECT_FALSE(page->modified()) << "the page as opened has nothing to save";
}

TEST_F(PageView, TheWindowMenuListsThePagesSortedAndBringsOneToTheFront)
{
    QMdiArea area;
    mainWindow.activePage = nullptr;
    std::vector<QMdiSubWindow*> frames;
    const auto open = [&](TMDIChild* window, const char* caption) {
        window->setWindowTitle(QString::fromUtf8(caption));
        frames.push_back(area.addSubWindow(window));
        pageHost.pages.push_back(window);
    };
    open(page.release(), "beta");
    for (const char* caption : {"Alpha", "", "R&D", "alpha2", "New page", "New page"})
        open(new TMDIChild(pageHost), caption);
    area.show();
    const auto shownIn = [](const TMDIChild& window) {
        QStringList shown;
        for (const QAction* item : window.WindowMIC->actions())
            shown << item->text() + (item->isChecked() ? "*" : "");
        return shown;
    };
    TMDIChild* beta = pageHost.pages[0];
    beta->windowMenus().fillWindowMenu();
    EXPECT_EQ(shownIn(*beta), (QStringList{"Alpha", "alpha2", "beta*", "New page", "New page", "R&&D"}));

    beta->WindowMIC->actions()[5]->trigger();
    EXPECT_EQ(area.activeSubWindow(), frames[3]);
    beta->WindowMIC->actions()[0]->trigger();
    EXPECT_EQ(area.activeSubWindow(), frames[1]);

    TMDIChild* secondNew = pageHost.pages[6];
    secondNew->windowMenus().fillWindowMenu();
    EXPECT_EQ(shownIn(*secondNew), (QStringList{"Alpha", "alpha2", "beta", "New page", "New page*", "R&&D"}));
    for (int entry : {3, 4}) {
        secondNew->WindowMIC->actions()[entry]->trigger();
        EXPECT_EQ(area.activeSubWindow(), frames[static_cast<std::size_t>(entry + 2)]) << entry;
    }
    // An entry whose window has closed since brings nothing to the front.
    QAction* closedEntry = secondNew->WindowMIC->actions()[3];
    secondNew->WindowMIC->actions()[0]->trigger();
    pageHost.pages.erase(pageHost.pages.begin() + 5);
    delete frames[5];
    closedEntry->trigger();
    EXPECT_EQ(area.activeSubWindow(), frames[1]);
    area.closeAllSubWindows();
}

TEST_F(PageView, TheStylesMenuChecksTheMasterStyleAndChoosesOne)
{
    mainWindow.names = {"Plain", "Master", "Bold & Bright"};
    page->windowMenus().fillTestStylesMenu();
    QStringList shown;
    for (const QAction* item : page->TestStylesCW->actions())
        shown << item->text() + (item->isChecked() ? "*" : "");
    EXPECT_EQ(shown, (QStringList{"Plain", "Master*", "Bold && Bright"}));
    page->TestStylesCW->actions()[2]->trigger();
    EXPECT_EQ(pageHost.calls.back(), "selectMasterStyle Bold & Bright");
}

} // namespace
