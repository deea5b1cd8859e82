// Page objects in the editor's real page window rather than the test host: made by its creation
// command, edited, undone and written into its page text.
#include "fakemediabackend.h"
#include "fakepageeditorhost.h"
#include "pageobjectstest.h"
#include "picturefiles.h"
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
    // With the ten slots used the command makes nothing, and no chooser could put a file into
    // whichever video happens to be selected.
    for (int made = 1; made < 10; ++made)
        ASSERT_NE(page->createNewObject(KindIndex::video), nullptr);
    inspectorFake.calls.clear();
    EXPECT_EQ(page->createNewObject(KindIndex::video), nullptr);
    EXPECT_FALSE(inspectorFake.called("LoadVideoClick"));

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

// A page made in the real window and read back into another: the chosen picture keeps the size
// it took from its file, the box its member, the video the size its movie gave it; the second
// window is grabbed for a look (/tmp/real-page-window.png).
TEST_F(RealPageWindow, PicturesBoxesAndVideosReadBackAsTheyWereMade)
{
    PictureFiles files;
    FakeMediaBackend media;
    page->filePath = files.path("pages/page.ovq");
    const std::string sea = files.writeJpeg("pages/pics/sea.jpg", PictureFiles::filled(120, 90, Qt::blue));

    auto* picture = static_cast<ovPicture*>(page->createNewObject(KindIndex::picture));
    page->changeSetting("picFilePathAbs", sea);
    ASSERT_NE(picture->mainImage(), nullptr);
    EXPECT_EQ(picture->frame->geometry(), QRect(10, 80, 120, 90)) << "the picture takes its file's size";
    page->createNewObject(KindIndex::feedback);
    auto* member = static_cast<ovPicture*>(page->createNewObject(KindIndex::picture));
    page->changeSetting("picFilePathAbs", sea);
    auto* video = static_cast<ovVideo*>(page->createNewObject(KindIndex::video));
    page->changeSetting("videoFilePathAbs", files.writeBytes("pages/film.avi", "RIFF\x10\0\0\0AVI LIST"));
    page->changeSetting("VideoLeft", "300");
    media.deliverFrameSize(160, 120);
    page->buildPageText();

    TMDIChild reread(pageHost);
    mainWindow.activePage = &reread;
    reread.filePath = page->filePath;
    reread.resize(640, 480);
    reread.show();
    reread.createObjectsFromText(page->pageText, true, false);
    auto* picture2 = static_cast<ovPicture*>(reread.table(KindIndex::picture)[0].get());
    auto* member2 = static_cast<ovPicture*>(reread.table(KindIndex::picture)[1].get());
    auto* box2 = static_cast<ovFeedback*>(reread.table(KindIndex::feedback)[0].get());
    auto* video2 = static_cast<ovVideo*>(reread.table(KindIndex::video)[0].get());
    ASSERT_TRUE(picture2 && member2 && box2 && video2);
    EXPECT_EQ(picture2->props, picture->props);
    ASSERT_NE(picture2->mainImage(), nullptr);
    EXPECT_EQ(picture2->mainImage()->geometry(), QRect(10, 80, 120, 90));
    ASSERT_NE(box2->boxPanel(), nullptr);
    ASSERT_NE(member2->mainImage(), nullptr);
    EXPECT_EQ(member2->mainImage()->parentWidget(), box2->boxPanel()) << "the member is built inside its box";
    EXPECT_EQ(getTag(member->props, "feedback"), getTag(box2->props, "id"));
    EXPECT_EQ(getTag(video->props, "VideoWidth"), "162");
    ASSERT_NE(video2->videoPanel(), nullptr);
    EXPECT_EQ(video2->videoPanel()->geometry().topLeft(), QPoint(300, 10));
    EXPECT_EQ(video2->videoPanel()->width(), 162) << "the stored size holds until the movie tells its own";
    reread.grab().save("/tmp/real-page-window.png");
    mainWindow.activePage = nullptr;
    page.reset(); // its video goes before the media layer it plays on
}

} // namespace
