// Page objects in the editor's real page window rather than the test host: made by its creation
// command, edited, undone and written into its page text.
#include "fakepageeditorhost.h"
#include "ovdrag.h"
#include "pageobjectstest.h"
#include "pagestate.h"
#include "tagtext.h"
#include "tmdichild.h"

#include <QTest>

namespace {

class RealPageWindow : public PageObjectsTest {
protected:
    void SetUp() override
    {
        PageObjectsTest::SetUp();
        page = std::make_unique<TMDIChild>(pageHost);
        mainWindow.activePage = page.get();
        page->show();
    }

    void TearDown() override
    {
        page.reset();
        PageObjectsTest::TearDown();
    }

    FakePageEditorHost pageHost;
    std::unique_ptr<TMDIChild> page;
};

TEST_F(RealPageWindow, AShapeIsMadeChangedUndoneAndSaved)
{
    ovObject* shape = page->createNewObject(KindIndex::shape);
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->page, page.get()) << "the object calls back its own window";
    EXPECT_EQ(page->currentObject(), shape);
    page->changeSetting("ShapeLeft", "50");
    EXPECT_EQ(getTag(shape->props, "ShapeLeft"), "50");
    EXPECT_EQ(page->numbers.current(), 3);
    page->UndoClick();
    EXPECT_EQ(getTag(shape->props, "ShapeLeft"), "10");
    page->buildPageText();
    EXPECT_NE(page->pageText.find("<ovShape>" + shape->props + "</ovShape>\r\n"), std::string::npos);
    page->UndoClick();
    page->buildPageText();
    EXPECT_EQ(page->pageText.find("<ovShape>"), std::string::npos) << "not there before its creation";
}

// The real window keeps the page's placement order of drag items and refuses overlaps: without it
// every item could lie on a target at once, or on top of another.
TEST_F(RealPageWindow, DragItemsKeepThePageLimitAndDoNotOverlap)
{
    auto* first = dynamic_cast<ovDrag*>(page->createNewObject(KindIndex::drag));
    auto* second = dynamic_cast<ovDrag*>(page->createNewObject(KindIndex::drag));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(getTag(second->props, "DragName"), "text 110 2");
    const std::string targets = " 0,A,1,0,100,100,100;1,B,1,200,100,100,100;";
    for (ovDrag* item : {first, second}) {
        item->props = setTag(item->props, "targets", targets);
        item->props = setTag(item->props, "DragLeft", item == first ? "0" : "200");
        item->props = setTag(item->props, "DragTop", "300");
    }
    page->setPageSetting("numSelections", "1");
    page->StateChange(pagestate::preview);
    ASSERT_NE(first->itemButton(), nullptr);

    const auto dropAt = [](ovDrag* item, QPoint to) {
        ColourButton* button = item->itemButton();
        QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QTest::mouseMove(button, to + QPoint(5, 5) - button->pos());
        QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, to + QPoint(5, 5) - button->pos());
    };
    dropAt(first, {0, 110});
    EXPECT_EQ(first->placedTarget, 0);
    dropAt(second, {10, 130});
    EXPECT_EQ(second->placedTarget, -1) << "target A is covered by the first item";
    EXPECT_EQ(second->itemButton()->pos(), QPoint(200, 300));
    dropAt(second, {200, 110});
    EXPECT_EQ(second->placedTarget, 1);
    EXPECT_EQ(first->placedTarget, -1) << "one placed item at a time: the first goes home";
    EXPECT_EQ(first->itemButton()->pos(), QPoint(0, 300));
}

} // namespace
