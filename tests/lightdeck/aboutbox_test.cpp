// The about box of the simple set editor: the splash while it starts and the Help menu's About
// window, with its own picture, its version and copyright lines and no progress bar.
#include "lightdeckfixture.h"

#include "aboutsplash.h"
#include "ovfile.h"
#include "recordinglauncher.h"
#include "taboutbox.h"

#include <QAction>
#include <QFrame>
#include <QStackedWidget>
#include <QTest>

namespace {

// Checks the about box that each main form carries in forms.AboutBox, by reading its labels,
// picture and page control and by clicking on it. Some tests only make the form; those that go
// through the Help menu start it and put their clicks into answerModal. That hook must be set
// before the menu item is triggered, because the checks after the trigger rely on the clicks
// having been made.
class LightdeckAboutBox : public LightdeckFixture {};

TEST_F(LightdeckAboutBox, TheVersionLineShowsTheFileVersionWithoutItsLastPart)
{
    std::unique_ptr<TMainForm> form = makeMainForm();
    TAboutBox& about = *form->forms.AboutBox;
    EXPECT_EQ(about.Version->text(), "Orvandel Lightdeck 1.0.0");
    const struct Case {
        const char* version;
        const char* shown;
    } cases[] = {{"3.0.18.0", "Orvandel Lightdeck 3.0.18"}, {"3.0.18.10", "Orvandel Lightdeck 3.0.18"}, {"7", "Orvandel Lightdeck 7"}};
    for (const Case& c : cases) {
        about.showVersion("Orvandel Lightdeck", c.version);
        EXPECT_EQ(about.Version->text(), c.shown) << c.version;
    }
    // The box is never shown in this test, so isVisible() would be false for every child;
    // isVisibleTo() tells whether the child itself is hidden.
    EXPECT_FALSE(about.Bar->isVisibleTo(&about));
    EXPECT_FALSE(about.PBevel->isVisibleTo(&about));
}

// The test build has no web address: nothing follows the copyright line and a click opens nothing.
TEST_F(LightdeckAboutBox, WithoutAnAddressTheCopyrightLineStandsAloneAndOpensNothing)
{
    ASSERT_TRUE(TAboutBox::makerWebAddress.empty());
    testenv::RecordingLauncher launcher;
    std::unique_ptr<TMainForm> form = startMainForm();
    TAboutBox& about = *form->forms.AboutBox;
    // Comparing the whole text, not its beginning, is what proves that no address follows the
    // line.
    EXPECT_EQ(about.Copyright->text().toStdString(), form->model.legalCopyright);
    answerModal = [&about](QDialog&) {
        QTest::mouseClick(about.Copyright, Qt::LeftButton);
        QTest::mouseClick(about.Version, Qt::LeftButton);
        about.close();
    };
    form->HelpAbout1->trigger();
    EXPECT_TRUE(launcher.opened.empty());
}

TEST_F(LightdeckAboutBox, TwoClicksOnTheModalBoxShowTheCreditsAndCloseItOnItsFirstPage)
{
    std::unique_ptr<TMainForm> form = startMainForm();
    TAboutBox& about = *form->forms.AboutBox;
    ASSERT_FALSE(about.isVisible());
    std::vector<int> pages;
    std::vector<bool> shown;
    // The vectors are captured by reference and filled while the box is up: page 1 and still
    // visible after the first click, page 0 and hidden after the second.
    answerModal = [&](QDialog&) {
        QTest::mouseClick(about.CoverShape1, Qt::LeftButton);
        pages.push_back(about.PageControl1->currentIndex());
        shown.push_back(about.isVisible());
        QTest::mouseClick(about.CoverShape2, Qt::LeftButton);
        pages.push_back(about.PageControl1->currentIndex());
        shown.push_back(about.isVisible());
    };
    form->HelpAbout1->trigger();
    EXPECT_EQ(pages, (std::vector<int>{1, 0}));
    EXPECT_EQ(shown, (std::vector<bool>{true, false}));
}

// The configuration's about settings are the editor's: "showaboutscreen" 0 does not shorten this box.
TEST_F(LightdeckAboutBox, TheBoxReadsNothingOfTheConfiguration)
{
    // The file has to be in place before the form starts, or a box that did read it would go
    // unnoticed.
    ASSERT_TRUE(saveOvFile("<customSettings><showaboutscreen>0</showaboutscreen><abouttext>Our school</abouttext>"
                           "</customSettings>",
                           programPath("Settings/Config.ovc")));
    std::unique_ptr<TMainForm> form = startMainForm();
    TAboutBox& about = *form->forms.AboutBox;
    EXPECT_NE(about.Copyright->text(), "Our school");
    about.show();
    QTest::mouseClick(about.CoverShape1, Qt::LeftButton);
    EXPECT_EQ(about.PageControl1->currentIndex(), 1);
}

TEST_F(LightdeckAboutBox, ThePictureIsTheProgramFoldersOrOneDrawnInItsPlace)
{
    const QImage drawn = drawnSplash().toImage();
    const QImage fromFile(QString::fromStdString(programPath("Logos/LightdeckSplash.jpg")));
    ASSERT_FALSE(fromFile.isNull()) << "the build draws the picture";
    // Both sides are brought to RGB32 because images of different formats can compare unequal even
    // when they show the same picture.
    EXPECT_EQ(makeMainForm()->forms.AboutBox->Splash->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
              fromFile.convertToFormat(QImage::Format_RGB32));

    // The first form was a temporary and is already gone; only a form made after the removal has
    // to do without the file.
    ASSERT_TRUE(QFile::remove(QString::fromStdString(programPath("Logos/LightdeckSplash.jpg"))));
    std::unique_ptr<TMainForm> form = makeMainForm();
    const QLabel& splash = *form->forms.AboutBox->Splash;
    EXPECT_EQ(splash.pixmap().toImage().convertToFormat(QImage::Format_RGB32), drawn.convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(splash.size(), drawn.size());
}

} // namespace
