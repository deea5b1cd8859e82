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

// Pictures, feedback boxes and videos plug into the real window: a new picture is the red
// placeholder; a box is built with its objects inside and goes and comes back with them in one
// step; the preview leaves boxes to the rules; a member of a hidden box selected shows the box.
TEST_F(RealPageWindow, PicturesBoxesAndVideosLiveInTheRealWindow)
{
    auto* picture = static_cast<ovPicture*>(page->createNewObject(KindIndex::picture));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(qobject_cast<ShapeWidget*>(picture->frame.data())->brushStyle(), ShapeWidget::BrushStyle::Solid);
    auto* video = static_cast<ovVideo*>(page->createNewObject(KindIndex::video));
    ASSERT_NE(video, nullptr);
    EXPECT_TRUE(inspectorFake.called("LoadVideoClick"));

    auto* box = static_cast<ovFeedback*>(page->createNewObject(KindIndex::feedback));
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->boxPanel(), nullptr);
    auto* member = static_cast<ovPicture*>(page->createNewObject(KindIndex::picture));
    ASSERT_EQ(getTag(member->props, "feedback"), getTag(box->props, "id")) << "made in the selected box";
    EXPECT_EQ(member->frame->parentWidget(), box->boxPanel());

    page->selectObject(*box);
    const std::int32_t before = page->numbers.current();
    page->DeleteObjects();
    EXPECT_FALSE(box->exists);
    EXPECT_FALSE(member->exists);
    EXPECT_TRUE(picture->exists);
    page->UndoClick();
    EXPECT_EQ(page->numbers.current(), before);
    EXPECT_TRUE(box->exists);
    EXPECT_TRUE(member->exists);
    ASSERT_NE(box->boxPanel(), nullptr);
    EXPECT_EQ(member->frame->parentWidget(), box->boxPanel());

    page->StateChange(3);
    EXPECT_EQ(box->boxPanel(), nullptr) << "the preview shows boxes only when the rules pick them";
    page->StateChange(2);
    page->selectObject(*box);
    page->changeSetting("FeedbackShow", "0");
    page->deselectAll();
    EXPECT_EQ(member->frame, nullptr);
    member->SetSelected(true);
    EXPECT_EQ(getTag(box->props, "FeedbackShow"), "1");
    EXPECT_TRUE(member->selected);
    EXPECT_EQ(page->currentObject(), member);
}

} // namespace
