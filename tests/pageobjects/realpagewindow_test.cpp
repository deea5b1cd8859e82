// Page objects in the editor's page window: made by its creation command, edited, undone and
// written into its page text.
#include "fakemediabackend.h"
#include "keptpictures.h"
#include "ovdrag.h"
#include "pagestate.h"
#include "picturefiles.h"
#include "realpagetest.h"
#include "tagtext.h"

#include <QTest>

namespace {

using RealPageWindow = RealPageTest;

TEST_F(RealPageWindow, AShapeIsMadeChangedUndoneAndSaved)
{
    ovObject* shape = page->createNewObject(KindIndex::shape);
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->page, &page->page()) << "the object calls back its own window";
    EXPECT_EQ(page->selection().currentObject(), shape);
    page->page().changeSetting("ShapeLeft", "50");
    EXPECT_EQ(getTag(shape->props, "ShapeLeft"), "50");
    EXPECT_EQ(page->document().numbers.current(), 3);
    page->UndoClick();
    EXPECT_EQ(getTag(shape->props, "ShapeLeft"), "10");
    page->pageFile().buildPageText();
    EXPECT_NE(page->pageFile().pageText().find("<ovShape>" + shape->props + "</ovShape>\r\n"), std::string::npos);
    page->UndoClick();
    page->pageFile().buildPageText();
    EXPECT_EQ(page->pageFile().pageText().find("<ovShape>"), std::string::npos) << "not there before its creation";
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
    page->switchToState(pagestate::preview);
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

// An item freed with an abandoned branch of the history must leave the placement order, or the
// next placement would reset a freed object.
TEST_F(RealPageWindow, AFreedDragItemLeavesThePlacementOrder)
{
    auto* first = dynamic_cast<ovDrag*>(page->createNewObject(KindIndex::drag));
    auto* second = dynamic_cast<ovDrag*>(page->createNewObject(KindIndex::drag));
    for (ovDrag* item : {first, second}) {
        item->props = setTag(item->props, "targets", " 0,A,1,0,100,100,100;");
        item->props = setTag(item->props, "DragLeft", item == first ? "0" : "200");
    }
    page->setPageSetting("numSelections", "1");
    page->switchToState(pagestate::preview);
    ColourButton* button = second->itemButton();
    QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseMove(button, QPoint(5, 110) - button->pos());
    QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 110) - button->pos());
    ASSERT_EQ(second->placedTarget, 0);

    page->switchToState(pagestate::editing);
    page->UndoClick();
    ASSERT_NE(page->createNewObject(KindIndex::shape), nullptr) << "the new step frees the second item";
    page->switchToState(pagestate::preview);
    button = first->itemButton();
    QTest::mousePress(button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QTest::mouseMove(button, QPoint(5, 110) - button->pos());
    QTest::mouseRelease(button, Qt::LeftButton, Qt::NoModifier, QPoint(5, 110) - button->pos());
    EXPECT_EQ(first->placedTarget, 0);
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

    page->selection().selectObject(*box);
    const std::int32_t before = page->document().numbers.current();
    page->selection().DeleteObjects();
    EXPECT_FALSE(box->history.exists);
    EXPECT_FALSE(member->history.exists);
    EXPECT_TRUE(picture->history.exists);
    page->UndoClick();
    EXPECT_EQ(page->document().numbers.current(), before);
    EXPECT_TRUE(box->history.exists);
    EXPECT_TRUE(member->history.exists);
    ASSERT_NE(box->boxPanel(), nullptr);
    EXPECT_EQ(member->frame->parentWidget(), box->boxPanel());

    page->switchToState(3);
    EXPECT_EQ(box->boxPanel(), nullptr) << "the preview shows boxes only when the rules pick them";
    page->switchToState(2);
    page->selection().selectObject(*box);
    page->page().changeSetting("FeedbackShow", "0");
    page->selection().deselectAll();
    EXPECT_EQ(member->frame, nullptr);
    member->SetSelected(true);
    EXPECT_EQ(getTag(box->props, "FeedbackShow"), "1");
    EXPECT_TRUE(member->selected);
    EXPECT_EQ(page->selection().currentObject(), member);
}

// A page made in the real window and read back into another: the chosen picture keeps the size
// it took from its file, the box its member, the video the size its movie gave it; the second
// window is grabbed for a look (real-page-window.png).
TEST_F(RealPageWindow, PicturesBoxesAndVideosReadBackAsTheyWereMade)
{
    PictureFiles files;
    FakeMediaBackend media;
    page->document().filePath = files.path("pages/page.ovq");
    const std::string sea = files.writeJpeg("pages/pics/sea.jpg", PictureFiles::filled(120, 90, Qt::blue));

    auto* picture = static_cast<ovPicture*>(page->createNewObject(KindIndex::picture));
    page->page().changeSetting("picFilePathAbs", sea);
    ASSERT_NE(picture->mainImage(), nullptr);
    EXPECT_EQ(picture->frame->geometry(), QRect(10, 80, 120, 90)) << "the picture takes its file's size";
    page->createNewObject(KindIndex::feedback);
    auto* member = static_cast<ovPicture*>(page->createNewObject(KindIndex::picture));
    page->page().changeSetting("picFilePathAbs", sea);
    auto* video = static_cast<ovVideo*>(page->createNewObject(KindIndex::video));
    page->page().changeSetting("videoFilePathAbs", files.writeBytes("pages/film.avi", "RIFF\x10\0\0\0AVI LIST"));
    page->page().changeSetting("VideoLeft", "300");
    media.deliverFrameSize(160, 120);
    page->pageFile().buildPageText();

    TMDIChild reread(pageHost);
    mainWindow.activePage = &reread.page();
    reread.document().filePath = page->document().filePath;
    reread.resize(640, 480);
    reread.show();
    reread.pageFile().createObjectsFromText(page->pageFile().pageText(), true, false);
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
    keepPicture(reread.grab(), "real-page-window.png");
    mainWindow.activePage = nullptr;
    page.reset(); // its video goes before the media layer it plays on
}

} // namespace
