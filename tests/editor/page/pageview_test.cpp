// What the page window shows: the drawing order of its objects (checked by the widget under a
// point), the text list on TextPanel, the window and styles menus, and screenshots of a
// multiple-choice page to look at.
#include "realpagetest.h"

#include "ovbutton.h"
#include "ovfield.h"
#include "ovpicture.h"
#include "ovshape.h"
#include "ovtext.h"
#include "pagestate.h"
#include "picturefiles.h"
#include "tagtext.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScrollArea>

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

    ovObject* picture(int layer, int left)
    {
        const std::string file = pictures.writeGif("red.gif", PictureFiles::filled(100, 100, Qt::red));
        std::string props = ovPicture::defaultProps("0");
        for (const auto& [tag, value] : {std::pair<const char*, std::string>{"PictureLayer", std::to_string(layer)},
                                         {"PictureLeft", std::to_string(left)}, {"PictureTop", "50"},
                                         {"PictureWidth", "100"}, {"PictureHeight", "100"}, {"picFilePathAbs", file}})
            props = setTag(props, tag, value);
        return stored(KindIndex::picture, props);
    }

    ovObject* shape(int layer, int left)
    {
        std::string props = ovShape::defaultProps();
        for (const auto& [tag, value] : {std::pair<const char*, std::string>{"ShapeLayer", std::to_string(layer)},
                                         {"ShapeLeft", std::to_string(left)}, {"ShapeTop", "50"},
                                         {"ShapeWidth", "100"}, {"ShapeHeight", "100"}})
            props = setTag(props, tag, value);
        return stored(KindIndex::shape, props);
    }

    ovObject* text(const std::string& name, const std::string& words, int layer = 1, int left = 10, int top = 10,
                   int width = 100)
    {
        std::string props = ovText::defaultProps("0", words);
        for (const auto& [tag, value] : {std::pair<const char*, std::string>{"TextLayer", std::to_string(layer)},
                                         {"textLeft", std::to_string(left)}, {"textTop", std::to_string(top)},
                                         {"textWidth", std::to_string(width)}, {"textHeight", "40"}})
            props = setTag(props, tag, value);
        return stored(KindIndex::text, props + "<textName>" + name + "</textName>");
    }

    // The left edge of the page's own control under the point (a frame lies a pixel outside its
    // object): which object lies on top there.
    int leftOfTopControlAt(QPoint point) const
    {
        QWidget* under = page->pageCanvas->childAt(point);
        while (under && under->parentWidget() != page->pageCanvas)
            under = under->parentWidget();
        return under ? under->x() : -1;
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
// is left out, and picking an entry brings its window to the front.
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
    for (const char* caption : {"Alpha", "", "R&D", "alpha2"})
        open(new TMDIChild(pageHost), caption);
    area.show();
    TMDIChild* beta = pageHost.pages[0];
    beta->fillWindowMenu();
    QStringList shown;
    for (const QAction* item : beta->WindowMIC->actions())
        shown << item->text() + (item->isChecked() ? "*" : "");
    EXPECT_EQ(shown, (QStringList{"Alpha", "alpha2", "beta*", "R&&D"}));

    beta->WindowMIC->actions()[3]->trigger();
    EXPECT_EQ(area.activeSubWindow(), frames[3]);
    beta->WindowMIC->actions()[0]->trigger();
    EXPECT_EQ(area.activeSubWindow(), frames[1]);
    area.closeAllSubWindows();
}

TEST_F(PageView, TheStylesMenuChecksTheMasterStyleAndChoosesOne)
{
    mainWindow.names = {"Plain", "Master", "Bold & Bright"};
    page->fillTestStylesMenu();
    QStringList shown;
    for (const QAction* item : page->TestStylesCW->actions())
        shown << item->text() + (item->isChecked() ? "*" : "");
    EXPECT_EQ(shown, (QStringList{"Plain", "Master*", "Bold && Bright"}));
    page->TestStylesCW->actions()[2]->trigger();
    EXPECT_EQ(pageHost.calls.back(), "selectMasterStyle Bold & Bright");
}

} // namespace
