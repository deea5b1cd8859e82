// The pickers inside the editor program, on its real page window: a new picture and a new video
// take the files chosen in their dialogs, and the Text tab's formatting, font size and colour reach
// every selected text and no other. Set ORVANDEL_SCREENSHOTS to a folder to keep a picture of a
// colour list opened with named and user colours.
#include "answeredfiledialogs.h"
#include "inspectorineditorfixture.h"
#include "ovfile.h"
#include "ovpicture.h"
#include "ovtext.h"
#include "ovvideo.h"
#include "pagekinds.h"
#include "picturefiles.h"
#include "steppedclock.h"
#include "tagtext.h"
#include "usercolours.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <filesystem>

namespace {

class PickersInEditorTest : public InspectorInEditorTest {
protected:
    TMDIChild& page() const { return *form->pageWindows().activePage(); }

    // Chooses the entry of the list as the author does with the keyboard.
    void choose(QComboBox& list, int index)
    {
        list.setCurrentIndex(index - 1);
        QTest::keyClick(&list, Qt::Key_Down);
        ASSERT_EQ(list.currentIndex(), index) << list.objectName().toStdString();
    }

    AnsweredFileDialogs dialogs;
    PictureFiles files;
};

// A double press on a new picture opens the picture dialog; the picture takes the chosen file at
// the file's own size and is stretched from then on.
TEST_F(PickersInEditorTest, ANewPictureTakesTheChosenFile)
{
    SteppedClock clock;
    const std::string file = files.writeJpeg("pictures/star.jpg", PictureFiles::filled(64, 48, Qt::red));
    dialogs.answers = {{file}};
    auto* picture = static_cast<ovPicture*>(page().createNewObject(KindIndex::picture));
    ASSERT_NE(picture, nullptr);
    QWidget* frame = picture->frame;
    for (int press = 0; press < 2; ++press) {
        QTest::mousePress(frame, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
        QTest::mouseRelease(frame, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
        clock.elapsed += 100;
    }
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].title, "Import Picture...");
    EXPECT_EQ(getTag(picture->props, "picFilePathAbs"), file);
    EXPECT_EQ(getTag(picture->props, "picPosition"), "2");
    EXPECT_EQ(getTag(picture->props, "PictureWidth"), "64");
    EXPECT_EQ(getTag(picture->props, "PictureHeight"), "48");
    EXPECT_EQ(form->lastPictureFolder(), files.path("pictures/"));
}

TEST_F(PickersInEditorTest, ANewVideoPlaysTheChosenFile)
{
    const std::string file = files.writeBytes("clips/film.avi", PictureFiles::mjpegMovie(32, 24, 2));
    dialogs.answers = {{file}};
    auto* video = static_cast<ovVideo*>(page().createNewObject(KindIndex::video));
    ASSERT_NE(video, nullptr);
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].title, "Import Video...");
    EXPECT_EQ(getTag(video->props, "videoFilePathAbs"), file);
    EXPECT_NE(std::find(media.commands.begin(), media.commands.end(), "open video " + file), media.commands.end());
    EXPECT_EQ(form->lastVideoFolder(), files.path("clips/"));
}

// Bold, a font size and a colour chosen on the Text tab reach both selected texts; the text that
// is not selected keeps its look.
TEST_F(PickersInEditorTest, TextFormattingReachesEverySelectedText)
{
    auto* first = static_cast<ovText*>(page().createNewObject(KindIndex::text));
    auto* second = static_cast<ovText*>(page().createNewObject(KindIndex::text));
    ASSERT_NE(second, nullptr);
    page().SelectAllClick();
    ovObject* other = page().createStoredObject(KindIndex::text, ovText::defaultProps(""), false, "");
    ASSERT_NE(other, nullptr);
    ASSERT_TRUE(first->selected && second->selected && !other->selected);

    inspector->controlAs<QToolButton>("BoldButton")->click();
    auto* size = inspector->controlAs<QComboBox>("FontSize");
    choose(*size, size->findText("18"));
    auto* colour = inspector->controlAs<ColourList>("TextColour");
    choose(*colour, colour->findData(0x800000));
    for (ovObject* text : {static_cast<ovObject*>(first), static_cast<ovObject*>(second)}) {
        EXPECT_EQ(getTag(text->props, "ovBold"), "1");
        EXPECT_EQ(getTag(text->props, "ovFontSize"), "18");
        EXPECT_EQ(getTag(text->props, "ovFontColour"), "clNavy");
    }
    EXPECT_EQ(getTag(other->props, "ovBold"), "0");
    EXPECT_EQ(getTag(other->props, "ovFontSize"), "10");
    EXPECT_EQ(currentTab(), "TextTab");
}

// The colour lists offer the author's colours first, in name order, then the named ones; the
// test list window's blank page colour offers the same.
TEST_F(PickersInEditorTest, ColourListsOfferUserColoursBeforeTheNamedOnes)
{
    const std::string file = usercolours::userFile();
    ASSERT_TRUE(saveOvFile("<col><cn>Zinc</cn><c>$00A0A0A0</c></col><col><cn>Amber</cn><c>$0000BFFF</c></col>", file));
    inspector->userColourCount = -1;
    auto* list = inspector->controlAs<ColourList>("bgColour");
    list->ResetColor();
    std::filesystem::remove(file);
    ASSERT_EQ(list->itemText(0), "Amber");
    EXPECT_EQ(list->itemText(1), "Zinc");
    EXPECT_EQ(list->itemText(2), "Black");
    inspector->showInspectorTab("q");
    list->setEnabled(true);
    list->setCurrentIndex(0); // the pop-up opens at the top, with the user colours in sight
    list->showPopup();
    QApplication::processEvents();
    if (const char* folder = std::getenv("ORVANDEL_SCREENSHOTS"))
        list->view()->window()->grab().save(QString::fromLocal8Bit(folder) + "/inspector-colour-list.png");
    list->hidePopup();
}

} // namespace
