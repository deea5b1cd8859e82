// The exam program's About box, Help window and cover window. A fault here leaves a Help page
// talking after the candidate turned to the test, shows the desktop through an exam, or hides
// the exam window behind the cover.
#include "examfixture.h"

#include "fakemediabackend.h"
#include "filebytes.h"
#include "taboutbox.h"
#include "tbackcoverwindow.h"
#include "testenvironment.h"
#include "thelp.h"
#include "tovpicdisplay.h"

#include <QAction>
#include <QApplication>
#include <QScreen>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace {

class HelpWindows : public examtest::ExamFixture {
protected:
    std::string writeSound(const std::string& name)
    {
        QDir().mkpath(program.path() + "/ExSounds");
        const std::string path = programPath("ExSounds/" + name);
        EXPECT_TRUE(filebytes::write(path, std::string("RIFF\x24\0\0\0WAVEfmt ", 16)).ok);
        return path;
    }

    void screenshot(QWidget& window, const char* name)
    {
        if (const char* folder = std::getenv("ORVANDEL_SCREENSHOTS")) {
            QDir().mkpath(folder);
            window.grab().save(QString::fromLocal8Bit(folder) + "/" + name);
        }
    }
};

// The box goes through its two pages on clicks and closes on the last one, with or without the
// splash picture.
TEST_F(HelpWindows, TheAboutBoxCyclesItsPagesAndCloses)
{
    for (const bool withSplash : {true, false}) {
        if (withSplash) {
            QDir().mkpath(program.path() + "/Logos");
            ASSERT_TRUE(QFile::copy(QString::fromStdString(testenv::programFolder()) + "Logos/ExamSplash.jpg",
                                    program.path() + "/Logos/ExamSplash.jpg"));
        } else {
            QFile::remove(program.path() + "/Logos/ExamSplash.jpg");
        }
        std::unique_ptr<TMainForm> form = start();
        TAboutBox& about = *form->aboutBox;
        EXPECT_EQ(about.Splash->pixmap().isNull(), !withSplash);
        about.show();
        EXPECT_FALSE(about.Version->text().isEmpty());
        if (withSplash)
            screenshot(about, "aboutbox.png");
        QTest::mouseClick(about.CoverShape1, Qt::LeftButton);
        EXPECT_EQ(about.PageControl1->currentIndex(), 1);
        EXPECT_TRUE(about.isVisible());
        QTest::mouseClick(about.CoverShape2, Qt::LeftButton);
        EXPECT_EQ(about.PageControl1->currentIndex(), 0);
        EXPECT_FALSE(about.isVisible()) << "closed on the last page";
    }
}

// Each page says its message as it comes up; leaving the window stops it at once, and hiding it
// makes "0" the message for Tell Me. F1, the Help item and the Help button all show it.
TEST_F(HelpWindows, TheHelpWindowSpeaksItsPagesAndStopsWhenLeft)
{
    FakeMediaBackend backend;
    std::vector<std::string> sounds;
    for (int page = 0; page < 5; ++page)
        sounds.push_back(writeSound("xh" + std::to_string(page) + ".wav"));
    std::unique_ptr<TMainForm> form = start();
    THelp& help = *form->Help;
    EXPECT_EQ(help.windowTitle(), "How to Take a Test");
    EXPECT_EQ(help.HelpPages->tabText(0), "Introduction");
    EXPECT_EQ(help.HelpPages->count(), 5);
    for (QLabel* label : {help.HowToTakeATestHeading, help.HelpIntro, help.HelpReset, help.HelpCheat, help.HelpMark,
                          help.HelpFinish})
        EXPECT_FALSE(label->text().isEmpty() || label->text() == label->objectName()) << label->objectName().toStdString();
    EXPECT_TRUE(help.windowFlags() & Qt::WindowStaysOnTopHint);

    form->item("AudioMessages")->trigger();
    backend.commands.clear();
    QTest::keyClick(form.get(), Qt::Key_F1);
    ASSERT_TRUE(help.isVisible());
    EXPECT_LE((help.geometry().center() - form->geometry().center()).manhattanLength(), 2) << "centred on the window";
    for (int page = 1; page < 5; ++page)
        help.HelpPages->setCurrentIndex(page);
    std::vector<std::string> opened;
    for (const std::string& command : backend.commands)
        if (command.starts_with("open "))
            opened.push_back(command.substr(5));
    EXPECT_EQ(opened, sounds);
    screenshot(help, "helpwindow.png");

    QApplication::setActiveWindow(&help);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&help));
    backend.commands.clear();
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    EXPECT_EQ(backend.commands, std::vector<std::string>{"stop"}) << "leaving the window stops its page";

    help.hide();
    EXPECT_EQ(form->lastAudioMessage(), "0");

    // F1 from another window of the program, the Help item and the Help button.
    form->ovPicDisplay->show();
    QTest::keyClick(form->ovPicDisplay, Qt::Key_F1);
    EXPECT_TRUE(help.isVisible());
    form->ovPicDisplay->hide();
    for (const auto& show : std::vector<std::function<void()>>{[&] { form->item("Help2")->trigger(); },
                                                                [&] {
                                                                    form->HelpButton->setEnabled(true);
                                                                    form->HelpButton->click();
                                                                }}) {
        help.hide();
        show();
        EXPECT_TRUE(help.isVisible());
    }
    form.reset(); // its sound player goes before the backend
}

// The cover fills the screen behind the exam window, and activating or clicking it brings the
// exam window back to the front.
TEST_F(HelpWindows, TheCoverWindowKeepsTheExamWindowInFront)
{
    std::unique_ptr<TMainForm> form = start();
    form->showBackCover();
    TBackCoverWindow& cover = *form->BackCoverWindow;
    ASSERT_TRUE(cover.isVisible());
    EXPECT_TRUE(cover.windowState() & Qt::WindowMaximized);
    EXPECT_TRUE(cover.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_FALSE(cover.parentWidget()) << "an owned window would be kept above its owner";
    EXPECT_EQ(cover.palette().color(QPalette::Window), Qt::white);

    QApplication::setActiveWindow(&cover);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == form.get(); }))
        << "activating the cover brings the exam window forward";
    // Another window active, the click alone brings the exam window forward.
    form->ovPicDisplay->show();
    QApplication::setActiveWindow(form->ovPicDisplay);
    ASSERT_TRUE(QTest::qWaitForWindowActive(form->ovPicDisplay));
    QTest::mouseClick(&cover, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == form.get(); }))
        << "a click on the cover brings the exam window forward";
    form->ovPicDisplay->hide();
    if (std::getenv("ORVANDEL_SCREENSHOTS")) {
        QPixmap screen = cover.screen()->grabWindow(0);
        if (const char* folder = std::getenv("ORVANDEL_SCREENSHOTS"))
            screen.save(QString::fromLocal8Bit(folder) + "/coverwindow.png");
    }

    form->hideBackCover();
    EXPECT_FALSE(cover.isVisible());
}

} // namespace
