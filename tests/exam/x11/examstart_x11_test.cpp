// The exam program as a candidate meets it, on a real X server: started on a bank with a
// password, it shows the password prompt; the typed password (real key presses through xdotool)
// opens the first pre-test page; the arrow key turns to the second, whose start button starts
// the test on its first question. A course program's Contents menu, chosen from the keyboard. Screenshots of each step are kept for a person to look at
// (set ORVANDEL_SCREENSHOTS to a folder). Runs under xvfb-run.
#include "bankfixture.h"
#include "languagefile.h"
#include "ovfile.h"
#include "standaloneprogram.h"
#include "testenvironment.h"
#include "examuser.h"
#include "x11desktop.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

using x11test::changedFrom;
using x11test::keep;
using x11test::settledScreen;
using x11test::windowNamed;
using x11test::windowsOf;
using x11test::xdotool;

using x11test::questionPage;

// Each case has a window manager of its own, as a candidate's desktop has: without one, where keys
// go depends on what the cases before left of the display's focus.
class ExamStartOnX11 : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), "xcb");
        ASSERT_TRUE(windowManager.isRunning()) << "openbox manages the screen";
    }

    x11test::WindowManager windowManager;
    x11test::ExamUser user;
    banktest::Folder documents;
};

TEST_F(ExamStartOnX11, PasswordThenPreTestPagesThenTheFirstQuestion)
{
    bankfile::BankContent content;
    content.jobText = "<TestName>Rivers</TestName><version>1</version><BankPassword> Abc </BankPassword>"
                      "<numQinBank>5</numQinBank><numPinBank>2</numPinBank>";
    std::vector<std::string> questions;
    for (int k = 0; k < 5; ++k)
        questions.push_back(questionPage("Question " + std::to_string(k + 1) + ": which river?"));
    content.questionList = banktest::encodedList(questions);
    content.preTestList = banktest::encodedList({questionPage("Welcome to the test"), questionPage("Read each question carefully")});
    content.media.push_back({documents.write("logo.png", banktest::mediumBytes(60, 1)), false});
    const std::string bank = documents.path("rivers.ovb");
    ASSERT_TRUE(bankfile::writeBank(bank, content).ok);

    QProcess& exam = user.start({"openShellCall", QString::fromStdString(bank)});
    ASSERT_TRUE(exam.waitForStarted(30000));
    const QString prompt = windowNamed("Password: Rivers");
    ASSERT_FALSE(prompt.isEmpty()) << "the password prompt is shown";
    const QImage beforePassword = settledScreen();
    keep(beforePassword, "exam-start-password.png");

    xdotool({"windowactivate", "--sync", prompt});
    xdotool({"type", "aBC"});
    xdotool({"key", "Return"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return xdotool({"search", "--onlyvisible", "--name", "Password: Rivers"}).isEmpty(); },
                                30000))
        << "the right password closes the prompt";
    changedFrom(beforePassword);
    const QImage firstPreTest = settledScreen();
    keep(firstPreTest, "exam-start-pretest.png");

    const QString mainWindow = windowNamed("Orvandel Exam");
    ASSERT_FALSE(mainWindow.isEmpty());
    xdotool({"windowactivate", "--sync", mainWindow});
    xdotool({"key", "Right"});
    changedFrom(firstPreTest);
    const QImage secondPreTest = settledScreen(); // the start button's highlight has ended
    keep(secondPreTest, "exam-start-pretest2.png");

    // The start button stands centred, 100 pixels above the middle of the page area below the
    // menu bar.
    const x11test::Geometry window = x11test::geometryOf(mainWindow);
    const int x = window.x + window.width / 2;
    const int y = window.y + 24 + (window.height - 24) / 2 - 100 + 14;
    xdotool({"mousemove", "--sync", QString::number(x), QString::number(y), "click", "1"});
    changedFrom(secondPreTest);
    const QImage firstQuestion = settledScreen();
    keep(firstQuestion, "exam-start-question.png");
    EXPECT_NE(firstQuestion, secondPreTest);
    EXPECT_EQ(exam.state(), QProcess::Running);
}

// A course run as a standalone test program, its real process on a real X server: the Contents
// menu, opened from the keyboard, opens a bank of the course beside the program, which starts its
// test with the cover behind the window; the contents page item then reopens the program's own
// bank, which opening the other bank kept in the media folder.
TEST_F(ExamStartOnX11, ACourseProgramOpensItsBanksFromItsContentsMenu)
{
    const auto writeCourseBank = [&](const std::string& path, const std::string& title, const std::string& settings) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        bankfile::BankContent content;
        content.jobText = "<TestName>" + title + "</TestName><version>1</version><numQinBank>2</numQinBank>" + settings;
        content.questionList = banktest::encodedList({questionPage(title + ": first question"), questionPage(title + ": second")});
        content.media.push_back({documents.write(title + ".png", banktest::mediumBytes(60, 1)), false});
        ASSERT_TRUE(bankfile::writeBank(path, content).ok);
    };
    const std::string course = documents.path("course");
    writeCourseBank(course + "/Part-A/Unit 1.ovb", "Unit one", "<numPinBank>0</numPinBank><showBackgroundCover>1</showBackgroundCover>");
    const std::string menu =
        "<mItem><nme>ovslashPartovdashAovslash</nme><dsplynme>Part-A</dsplynme><folder>1</folder></mItem>"
        "<mItem><nme>ovslashPartovdashAovslashUnitovspace1ovdotovb</nme><dsplynme>Unit 1</dsplynme></mItem>"
        "<mItem>end</mItem>";
    const std::string contents = documents.path("contents.ovb");
    writeCourseBank(contents, "Course contents",
                    "<numPinBank>1</numPinBank><isContentList>1</isContentList><contentMenu>" + menu + "</contentMenu>");
    const std::string language =
        languagefile::section(ovOpen(testenv::programFolder() + "Languages/English (UK).txt"), "exam");
    const std::string program = course + "/Course";
    ASSERT_TRUE(standaloneprogram::write(testenv::programFolder() + "OVX", language, contents, program).ok);

    QProcess& exam = user.start({}, QString::fromStdString(program));
    ASSERT_TRUE(exam.waitForStarted(30000));
    const QString contentsWindow = windowNamed("Course contents");
    ASSERT_FALSE(contentsWindow.isEmpty()) << "the course opens its contents";
    // The Contents menu opened by a click on its title in the menu bar, then the keys; each menu
    // is a window of the program's own, waited for before the keys go to it.
    const auto openContentsMenu = [&](const QString& window) {
        const QStringList shown = windowsOf(exam.processId());
        const x11test::Geometry place = x11test::geometryOf(window);
        xdotool({"mousemove", "--sync", QString::number(place.x + 66), QString::number(place.y + 8), "click", "1"});
        return !x11test::newWindowOf(exam.processId(), shown, 30000).isEmpty();
    };
    ASSERT_TRUE(openContentsMenu(contentsWindow)) << "the Contents menu opens";
    const QStringList withTheMenu = windowsOf(exam.processId());
    xdotool({"key", "Down", "Down", "Right"});
    ASSERT_FALSE(x11test::newWindowOf(exam.processId(), withTheMenu, 30000).isEmpty()) << "Part-A's menu opens";
    keep(settledScreen(), "exam-course-menu.png");
    xdotool({"key", "Return"});
    const QString unitWindow = windowNamed("Unit one");
    ASSERT_FALSE(unitWindow.isEmpty()) << "Part-A > Unit 1 opens its bank";
    keep(settledScreen(), "exam-course-cover.png");

    ASSERT_TRUE(openContentsMenu(unitWindow)) << "the Contents menu opens over the unit";
    xdotool({"key", "Down", "Return"});
    EXPECT_FALSE(windowNamed("Course contents").isEmpty()) << "the contents page reopens the course's own bank";
    EXPECT_EQ(exam.state(), QProcess::Running);
}

} // namespace
