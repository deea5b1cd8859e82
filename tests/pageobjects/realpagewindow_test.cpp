// Page objects in the editor's real page window rather than the test host: made by its creation
// command, edited, undone and written into its page text.
#include "fakepageeditorhost.h"
#include "pageobjectstest.h"
#include "tagtext.h"
#include "tmdichild.h"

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

} // namespace
