// The exam window's side of the candidate's photographs: the language file's captions on the
// photograph window and the viewer, View Photographs enabled by what the viewer found and
// showing it without a modal loop, and the photographs gone when the program ends.
#include "tmainform.h"

#include "examfixture.h"
#include "filebytes.h"
#include "paths.h"
#include "tovpicdisplay.h"
#include "tovvideocap.h"
#include "tzcolorbtn.h"

#include <QAction>
#include <QMenu>
#include <QTimer>

namespace {

using PhotographWindows = examtest::ExamFixture;

TEST_F(PhotographWindows, TheLanguageFileCaptionsBothWindows)
{
    const auto form = start();
    EXPECT_EQ(form->ovVideoCap->windowTitle(), "Your Photograph");
    EXPECT_EQ(form->ovVideoCap->PhotoB->text(), "Take Photograph");
    EXPECT_EQ(form->ovVideoCap->CloseButton->text(), "Close");
    EXPECT_EQ(form->ovVideoCap->SettingsMI->title(), "&Settings");
    EXPECT_EQ(form->ovVideoCap->SizeMI->text(), "Video &Format...");
    EXPECT_EQ(form->ovVideoCap->DriversMI->title(), "&Cameras");
    EXPECT_EQ(form->ovPicDisplay->windowTitle(), "Photographs");
    EXPECT_EQ(form->messageText(TovVideoCap::failedAdvice).substr(0, 24), "No photograph was taken:");
}

TEST_F(PhotographWindows, ViewPhotographsFollowsWhatTheViewerFoundAndShowsItModeless)
{
    const auto form = start();
    QAction* view = form->item("VPicsMI");
    form->showPhotographs();
    EXPECT_FALSE(view->isEnabled());

    const std::string photograph = paths::join(form->state.secondPhotoFolder, "snap_0000.jpg");
    ASSERT_TRUE(filebytes::write(photograph, banktest::mediumBytes(10, 1)).ok);
    form->showPhotographs();
    EXPECT_TRUE(view->isEnabled());
    view->trigger();
    EXPECT_TRUE(form->ovPicDisplay->isVisible());
    EXPECT_FALSE(form->ovPicDisplay->isModal());
}

// The photographs hold the candidate's likeness: they do not outlive the program.
TEST_F(PhotographWindows, BothPhotographFoldersAreEmptyAfterTheProgramEnds)
{
    auto form = start();
    const std::string first = form->state.photoFolder;
    const std::string second = form->state.secondPhotoFolder;
    ASSERT_FALSE(first.empty());
    ASSERT_TRUE(filebytes::write(paths::join(first, "snap_0000.jpg"), "a").ok);
    ASSERT_TRUE(filebytes::write(paths::join(first, "snap_0001.jpg"), "b").ok);
    ASSERT_TRUE(filebytes::write(paths::join(second, "pic_0000.jpg"), "c").ok);
    form->ovVideoCap->startPhotoTimer(3);
    form->close();
    EXPECT_FALSE(form->ovVideoCap->PhotoTimer->isActive());
    EXPECT_TRUE(paths::listFolder(first, paths::Entries::Files).empty());
    EXPECT_TRUE(paths::listFolder(second, paths::Entries::Files).empty());
}

} // namespace
