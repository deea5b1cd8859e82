// The inspector inside the editor program: the main window makes and installs it, the page
// objects bring their tabs forward, the last page window closing greys the page tab, and the
// language file captions every tab.
#include "editorfixture.h"

#include "componenttext.h"
#include "languagefile.h"
#include "ovfile.h"
#include "ovshape.h"
#include "pagecontrol.h"
#include "questiontabsheet.h"
#include "shapetabsheet.h"
#include "tagtext.h"
#include "texttabsheet.h"
#include "tinspector.h"
#include "tmainform.h"
#include "tmdichild.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

namespace {

class InspectorInEditorTest : public EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        form = std::make_unique<TMainForm>();
        form->show();
        inspector = form->inspectorWindow;
    }

    void TearDown() override
    {
        form.reset();
        EditorFixture::TearDown();
    }

    QString currentTab() const { return inspector->Pages->page(inspector->Pages->currentIndex())->objectName(); }

    bool tabShown(QWidget* sheet) const { return inspector->Pages->isTabVisible(inspector->Pages->indexOf(sheet)); }

    void activate(TMDIChild* page)
    {
        form->resource.ClientArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(page->parentWidget()));
        QApplication::processEvents();
    }

    std::string shownText(const char* edit) const
    {
        return inspector->controlAs<QLineEdit>(edit)->text().toStdString();
    }

    std::unique_ptr<TMainForm> form;
    TInspector* inspector = nullptr;
};

TEST_F(InspectorInEditorTest, TheMainWindowInstallsTheInspector)
{
    EXPECT_EQ(&::inspector(), static_cast<Inspector*>(inspector));
    EXPECT_EQ(form->forms.Inspector, inspector);
    EXPECT_TRUE(inspector->isVisible());
    EXPECT_EQ(inspector->Pages->tabText(inspector->Pages->indexOf(inspector->QuestionTab)), "Page");
    // The page sizes of the program folder's size file reach the page windows.
    EXPECT_EQ(form->pageSizeEntry(0)->width, -1);
    EXPECT_GT(inspector->controlAs<QComboBox>("windowSize")->count(), 10);
}

TEST_F(InspectorInEditorTest, SelectingAShapeWithTheMouseBringsTheShapeTabForward)
{
    TMDIChild* page = form->pageWindows().activePage();
    ASSERT_NE(page, nullptr);
    page->CreateNewShape();
    page->deselectAll();
    inspector->showInspectorTab("q");
    auto* shape = static_cast<ovShape*>(page->table(KindIndex::shape)[0].get());
    QWidget* frame = shape->frame.data();
    ASSERT_NE(frame, nullptr);
    QTest::mouseClick(frame, Qt::LeftButton, {}, frame->rect().center());
    EXPECT_EQ(currentTab(), "ShapeTab");
    EXPECT_TRUE(inspector->Pages->isTabVisible(inspector->Pages->currentIndex()));
}

TEST_F(InspectorInEditorTest, ClosingTheLastPageWindowGreysThePageTab)
{
    TMDIChild* page = form->pageWindows().activePage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(inspector->pageWindow, page) << "the page settings shown make it the inspector's page";
    page->CreateNewShape();
    page->parentWidget()->close();
    QApplication::processEvents();
    ASSERT_EQ(form->pageWindows().count(), 0);
    EXPECT_FALSE(inspector->QuestionTab->isEnabled());
    EXPECT_EQ(currentTab(), "QuestionTab");
    EXPECT_FALSE(inspector->Pages->isTabVisible(inspector->Pages->indexOf(inspector->control("ShapeLeft")->parentWidget())));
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
    EXPECT_EQ(inspector->pageWindow, second);
    EXPECT_FALSE(tabShown(inspector->ShapeTab));
    second->CreateNewTextArea();
    ovObject* text = second->table(KindIndex::text)[0].get();
    ASSERT_TRUE(tabShown(inspector->TextTab));

    activate(first);
    EXPECT_EQ(inspector->pageWindow, first);
    EXPECT_FALSE(tabShown(inspector->TextTab));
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
    page->deselectAll();
    ovObject* shape = page->table(KindIndex::shape)[0].get();
    ovObject* text = page->table(KindIndex::text)[0].get();
    shape->SetSelected(true);
    text->SetSelected(true);
    EXPECT_TRUE(tabShown(inspector->ShapeTab));
    EXPECT_TRUE(tabShown(inspector->TextTab));
    EXPECT_EQ(currentTab(), "TextTab");
    for (const char* tag : {"ShapeLeft", "ShapeTop", "ShapeWidth", "ShapeHeight"})
        EXPECT_EQ(shownText(tag), getTag(shape->props, tag)) << tag;
    for (const char* tag : {"textLeft", "textTop", "textWidth", "textHeight"})
        EXPECT_EQ(shownText(tag), getTag(text->props, tag)) << tag;
    EXPECT_FALSE(shownText("ShapeWidth").empty());
    EXPECT_EQ(inspector->controlAs<QComboBox>("ShapeLayer")->currentIndex(), getTagInt(shape->props, "ShapeLayer", 5));
    EXPECT_EQ(inspector->controlAs<QComboBox>("TextLayer")->currentIndex(), getTagInt(text->props, "TextLayer", 1));
}

// Every inspector line of the language file reaches an inspector component, not one of the main
// window's of the same name, which the language loader searches first.
TEST_F(InspectorInEditorTest, TheLanguageFileNamesOnlyInspectorComponents)
{
    int inspectorLines = 0;
    const languagefile::EditorSection section = languagefile::readEditorSection(
        languagefile::section(ovOpen(programPath("Languages/English (UK).txt")), "editor"));
    for (const languagefile::ComponentLine& line : section.components) {
        if (!componenttext::findComponent(inspector, line.component) || line.property == "FormCaption")
            continue;
        ++inspectorLines;
        EXPECT_EQ(componenttext::findInWindows({form.get(), inspector}, line.component),
                  componenttext::findComponent(inspector, line.component))
            << line.component;
    }
    EXPECT_GT(inspectorLines, 200);
}

} // namespace
