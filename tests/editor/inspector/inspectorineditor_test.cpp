// The inspector inside the editor program: the main window makes and installs it, the page
// objects bring their tabs forward and fill them from their own settings, a button's type chosen
// in the inspector switches the tab's page through the page window (and back with undo), the last
// page window closing greys the page tab, and the language file captions every tab. Set
// ORVANDEL_SCREENSHOTS to a folder to keep a picture of each object tab.
#include "inspectorineditorfixture.h"

#include "buttontabsheet.h"
#include "componenttext.h"
#include "fakemediabackend.h"
#include "languagefile.h"
#include "ovbutton.h"
#include "ovdrag.h"
#include "ovfield.h"
#include "ovfile.h"
#include "ovmenu.h"
#include "ovpicture.h"
#include "ovshape.h"
#include "ovvideo.h"
#include "pagecontrol.h"
#include "questiontabsheet.h"
#include "shapetabsheet.h"
#include "tagtext.h"
#include "texttabsheet.h"
#include "tinspector.h"
#include "tmainform.h"
#include "tmdichild.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>

#include <cstdlib>

namespace {

TEST_F(InspectorInEditorTest, TheMainWindowInstallsTheInspector)
{
    // The fixture has a member of the same name, so the leading colons are needed to reach the
    // global function. The cast makes both sides pointers to the interface before they are
    // compared.
    EXPECT_EQ(&::inspector(), static_cast<Inspector*>(inspector));
    EXPECT_EQ(form->forms.Inspector, inspector);
    EXPECT_TRUE(inspector->isVisible());
    EXPECT_EQ(inspector->Pages->tabText(inspector->Pages->indexOf(inspector->QuestionTab)), "Page");
    // The page sizes of the program folder's size file reach the page windows.
    EXPECT_EQ(form->pageSizeEntry(0)->width, -1);
    // More than ten entries show that the list was filled with the page sizes.
    EXPECT_GT(inspector->controlAs<QComboBox>("windowSize")->count(), 10);
}

TEST_F(InspectorInEditorTest, SelectingAShapeWithTheMouseBringsTheShapeTabForward)
{
    TMDIChild* page = form->pageWindows().activePage();
    ASSERT_NE(page, nullptr);
    page->CreateNewShape();
    // Making a shape brings its tab forward already. Deselecting it and going back to the page tab
    // leaves the mouse click as the one cause of the change checked below.
    page->selection().deselectAll();
    inspector->showInspectorTab("q");
    auto* shape = static_cast<ovShape*>(page->table(KindIndex::shape)[0].get());
    QWidget* frame = shape->frame.data();
    // The frame is the widget that stands for the shape on the page, and it must exist before it
    // can be clicked.
    ASSERT_NE(frame, nullptr);
    QTest::mouseClick(frame, Qt::LeftButton, {}, frame->rect().center());
    EXPECT_EQ(currentTab(), "ShapeTab");
    EXPECT_TRUE(inspector->Pages->isTabVisible(inspector->Pages->currentIndex()));
}

TEST_F(InspectorInEditorTest, ClosingTheLastPageWindowGreysThePageTab)
{
    TMDIChild* page = form->pageWindows().activePage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(inspector->pageWindow, &page->page()) << "the page settings shown make it the inspector's page";
    // The shape opens an object tab, so the test also covers that such a tab disappears together
    // with the last page window.
    page->CreateNewShape();
    page->parentWidget()->close();
    // The close is given its events before the page windows are counted.
    QApplication::processEvents();
    ASSERT_EQ(form->pageWindows().count(), 0);
    EXPECT_FALSE(inspector->QuestionTab->isEnabled());
    EXPECT_EQ(currentTab(), "QuestionTab");
    // The shape tab is found as the parent of one of its controls.
    EXPECT_FALSE(inspector->Pages->isTabVisible(inspector->Pages->indexOf(inspector->control("ShapeLeft")->parentWidget())));
    // The page is gone with its window, so the inspector must not keep pointing to it.
    EXPECT_EQ(inspector->pageWindow, nullptr);
}

TEST_F(InspectorInEditorTest, AnotherPageWindowClosesTheObjectTabsAndDeselectsItsObjects)
{
    TMDIChild* first = form->pageWindows().activePage();
    ASSERT_NE(first, nullptr);
    first->CreateNewShape();
    ovObject* shape = first->table(KindIndex::shape)[0].get();
    ASSERT_TRUE(shape->selected);
    ASSERT_TRUE(tabShown(inspector->ShapeTab));

    // The same page's settings again (an applied setting does this) keep the selection and its tab.
    first->showPageSettingsInInspector();
    EXPECT_TRUE(shape->selected);
    EXPECT_TRUE(tabShown(inspector->ShapeTab));
    EXPECT_EQ(currentTab(), "ShapeTab");

    form->openPageFile("New page 2", false);
    TMDIChild* second = form->pageWindows().activePage();
    ASSERT_NE(second, first);
    EXPECT_EQ(inspector->pageWindow, &second->page());
    // The shape's tab closes although the shape belongs to the window left behind.
    EXPECT_FALSE(tabShown(inspector->ShapeTab));
    second->CreateNewTextArea();
    ovObject* text = second->table(KindIndex::text)[0].get();
    ASSERT_TRUE(tabShown(inspector->TextTab));

    activate(first);
    EXPECT_EQ(inspector->pageWindow, &first->page());
    EXPECT_FALSE(tabShown(inspector->TextTab));
    // Coming back to the first window deselects the shape there, while the text in the second
    // window stays selected. The page tab is therefore in front in the end.
    EXPECT_FALSE(shape->selected) << "the page window made active deselects its objects";
    EXPECT_TRUE(text->selected) << "the page window left keeps its own";
    EXPECT_EQ(currentTab(), "QuestionTab");
}

TEST_F(InspectorInEditorTest, SelectingAShapeAndThenATextFillsBothTabs)
{
    TMDIChild* page = form->pageWindows().activePage();
    ASSERT_NE(page, nullptr);
    page->CreateNewShape();
    page->CreateNewTextArea();
    page->selection().deselectAll();
    ovObject* shape = page->table(KindIndex::shape)[0].get();
    ovObject* text = page->table(KindIndex::text)[0].get();
    // SetSelected is called on the objects themselves, and the second call does not deselect the
    // first object. Both tabs are open then, with the one of the later selection in front.
    shape->SetSelected(true);
    text->SetSelected(true);
    EXPECT_TRUE(tabShown(inspector->ShapeTab));
    EXPECT_TRUE(tabShown(inspector->TextTab));
    EXPECT_EQ(currentTab(), "TextTab");
    for (const char* tag : {"ShapeLeft", "ShapeTop", "ShapeWidth", "ShapeHeight"})
        EXPECT_EQ(shownText(tag), getTag(shape->props, tag)) << tag;
    for (const char* tag : {"textLeft", "textTop", "textWidth", "textHeight"})
        EXPECT_EQ(shownText(tag), getTag(text->props, tag)) << tag;
    // Two empty strings would also be equal, so one value is checked to be there at all.
    EXPECT_FALSE(shownText("ShapeWidth").empty());
    // The last argument is the value taken when the settings have no such tag.
    EXPECT_EQ(inspector->controlAs<QComboBox>("ShapeLayer")->currentIndex(), getTagInt(shape->props, "ShapeLayer", 5));
    EXPECT_EQ(inspector->controlAs<QComboBox>("TextLayer")->currentIndex(), getTagInt(text->props, "TextLayer", 1));
}

// A page window with objects made from stored settings, each selected alone.
class ObjectTabsInEditorTest : public InspectorInEditorTest {
protected:
    void SetUp() override
    {
        InspectorInEditorTest::SetUp();
        page = form->pageWindows().activePage();
        ASSERT_NE(page, nullptr);
    }

    // An object made from its kind's defaults with the given values, then selected alone.
    ovObject& select(KindIndex kind, std::string props, const std::vector<std::pair<std::string, std::string>>& values)
    {
        for (const auto& [tag, value] : values)
            props = setTag(props, tag, value);
        ovObject* object = page->createStoredObject(kind, props, false, "0");
        EXPECT_NE(object, nullptr);
        // The view is refreshed before the object is selected, so the object is on the page by
        // then.
        page->refreshPageView();
        page->selection().deselectAll();
        page->selection().selectObject(*object);
        return *object;
    }

    QString text(const char* name) const
    {
        QWidget* control = inspector->control(name);
        if (auto* edit = qobject_cast<QLineEdit*>(control))
            return edit->text();
        if (auto* label = qobject_cast<QLabel*>(control))
            return label->text();
        // What is neither an edit box nor a label must be a combo box, so name has to be a control
        // of one of these three kinds.
        return qobject_cast<QComboBox*>(control)->currentText();
    }
    QString cell(const char* grid, int row, int column) const
    {
        const QTableWidgetItem* item = inspector->controlAs<QTableWidget>(grid)->item(row, column);
        // A table cell that was never filled has no item. It reads as empty, just like a cell with
        // an empty text.
        return item ? item->text() : QString();
    }
    std::string buttonPage() const
    {
        // The name of the page shown tells which button type the tab is set up for.
        return inspector->ButtonTab->ButtonOptions->currentWidget()->objectName().toStdString();
    }

    TMDIChild* page = nullptr;
};

TEST_F(ObjectTabsInEditorTest, EachSelectedObjectFillsItsTabFromItsOwnSettings)
{
    const std::string picture = programPath("Samples/media/planet.jpg");
    const std::string sound = programPath("Samples/media/chime.wav");

    // The settings hold full paths, while the tab shows the file names alone.
    select(KindIndex::picture, ovPicture::defaultProps("0"),
           {{"PictureName", "Planet"}, {"picFilePathAbs", picture}, {"picAudioAbs", sound}, {"PictureLayer", "6"},
            {"picturebg", "2"}, {"picturebgColour", "clNavy"}, {"PictureLink", "http://example.org"}});
    EXPECT_EQ(currentTab(), "PictureTab");
    EXPECT_EQ(text("PictureName"), "Planet");
    EXPECT_EQ(text("PictureFileName"), "planet.jpg");
    EXPECT_EQ(text("PictureSoundFile"), "chime.wav");
    EXPECT_EQ(inspector->controlAs<QComboBox>("PictureLayer")->currentIndex(), 6);
    keepScreenshot("picture");

    select(KindIndex::video, ovVideo::defaultProps(), {{"videoShowControls", "0"}, {"videoAutoStart", "1"}});
    EXPECT_EQ(currentTab(), "VideoTab");
    // Without the controls the box is greyed and partly checked, even though videoAutoStart itself
    // is 1.
    EXPECT_EQ(inspector->controlAs<QCheckBox>("videoAutoStart")->checkState(), Qt::PartiallyChecked);
    EXPECT_FALSE(inspector->control("videoAutoStart")->isEnabled());
    keepScreenshot("video");

    ovObject& field = select(KindIndex::field, ovField::defaultProps(),
                             {{"FieldName", "Capital"},
                              {"fAnswers", "<fa0>Paris</fa0><ft0>1</ft0><fa1>paris</fa1><ft1>0.50</ft1>"},
                              {"FieldResultsText", "The capital of France"}});
    EXPECT_EQ(currentTab(), "FieldTab");
    EXPECT_EQ(text("FieldLeft").toStdString(), getTag(field.props, "FieldLeft"));
    EXPECT_EQ(cell("FieldTargetGrid", 1, 0), "Paris");
    // The second answer is stored with 0.50 and shown as 0.5. Answer 0 stands in row 1, so answer
    // 1 is found in row 2.
    EXPECT_EQ(cell("FieldTargetGrid", 2, 1), "0.5");
    keepScreenshot("field");

    // Menu items are numbered from 0 as well, so Green, item 1, is in row 2.
    select(KindIndex::menu, ovMenu::defaultProps(),
           {{"MenuName", "Colour"}, {"mItems", "<mi0>Red</mi0><mt0>1</mt0><mi1>Green</mi1><mt1>0</mt1>"},
            {"MenuStyle", "1"}});
    EXPECT_EQ(currentTab(), "MenuTab");
    EXPECT_EQ(cell("MenuTargetGrid", 2, 0), "Green");
    EXPECT_FALSE(inspector->control("MenuFontName")->isHidden());
    keepScreenshot("menu");

    ovObject& button = select(KindIndex::button, ovButton::defaultProps(),
                              {{"ButtonName", "True or false"}, {"buttonType", "1"}, {"ButtonSound2", sound}});
    EXPECT_EQ(currentTab(), "ButtonTab");
    // Type 1 brings up the TrueFalse page of the tab.
    EXPECT_EQ(buttonPage(), "TrueFalse");
    EXPECT_EQ(text("ButtonSound2"), "chime.wav");
    EXPECT_EQ(text("buttonTop").toStdString(), getTag(button.props, "buttonTop"));
    keepScreenshot("button");

    // Targets end with a semicolon and their values are parted by commas. The list begins with a
    // space, which must not spoil the first target, and the empty third value of the second one is
    // shown as 0.
    select(KindIndex::drag, ovDrag::defaultProps(),
           {{"DragName", "Card"}, {"targets", " 0,Left box,1,20,300,100,100;1,Right box,,200,300,100,100;"}});
    EXPECT_EQ(currentTab(), "DragTab");
    EXPECT_EQ(cell("DragTargetGrid", 1, 0), "Left box");
    EXPECT_EQ(cell("DragTargetGrid", 2, 1), "0");
    keepScreenshot("drag");
}

TEST_F(ObjectTabsInEditorTest, ChangingAButtonsTypeSwitchesItsPageAndUndoSwitchesItBack)
{
    ovObject& button = select(KindIndex::button, ovButton::defaultProps(), {{"buttonType", "0"}});
    ASSERT_EQ(buttonPage(), "Select");
    auto* type = inspector->controlAs<QComboBox>("buttonType");
    // Setting the index alone does not count as the author's choice. The activated signal sent
    // after it is what makes the inspector change the button.
    type->setCurrentIndex(1);
    emit type->activated(1);
    EXPECT_EQ(getTag(button.props, "buttonType"), "1");
    EXPECT_EQ(buttonPage(), "TrueFalse");
    EXPECT_EQ(currentTab(), "ButtonTab");

    // Undo works on the page window, so the old type has to find its way back to the inspector:
    // the tab's page and the type list must both follow the button.
    page->UndoClick();
    EXPECT_EQ(getTag(button.props, "buttonType"), "0");
    EXPECT_EQ(buttonPage(), "Select");
    EXPECT_EQ(type->currentIndex(), 0);
}

// Every inspector line of the language file reaches an inspector component, not one of the main
// window's of the same name, which the language loader searches first.
TEST_F(InspectorInEditorTest, TheLanguageFileNamesOnlyInspectorComponents)
{
    // The lines compared are counted, because a loop that skipped everything would pass without
    // checking anything.
    int inspectorLines = 0;
    const languagefile::EditorSection section = languagefile::readEditorSection(
        languagefile::section(ovOpen(programPath("Languages/English (UK).txt")), "editor"));
    for (const languagefile::ComponentLine& line : section.components) {
        // Lines whose component the inspector does not have are passed over, and so are the
        // FormCaption lines.
        if (!componenttext::findComponent(inspector, line.component) || line.property == "FormCaption")
            continue;
        ++inspectorLines;
        // The main window is searched first, as the loader does. If it had a component of the same
        // name, that one would be found and would differ from the inspector's.
        EXPECT_EQ(componenttext::findInWindows({form.get(), inspector}, line.component),
                  componenttext::findComponent(inspector, line.component))
            << line.component;
    }
    EXPECT_GT(inspectorLines, 200);
}

} // namespace
