// The control panel's image buttons under a real pointer, on a real X server with a window
// manager: the pointer comes onto Forward, Back, Mark and Finish from elsewhere (so each shows its
// mouse-over picture as the pointer arrives) and clicks once; every click acts, 20 of 20. A page
// taller than the page area leaves the panel in front and usable. Finish on a test that asks for a
// PDF report brings its save dialog with nothing over it.
// Screenshots: panel-*.png and report-*.png in ORVANDEL_SCREENSHOTS, where it names a folder.
#include "bankfixture.h"
#include "ovfile.h"
#include "stylemedia.h"
#include "examuser.h"
#include "testenvironment.h"
#include "x11desktop.h"

#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

namespace {

using x11test::keep;
using x11test::screen;
using x11test::windowNamed;
using x11test::xdotool;

// The default control style's pictures are 24 pixels square; on a panel 632 wide without a Help
// button they stand (left edges): Back 1; from the right Finish 608, Cheat 583, Mark 558, Forward
// 533; their centres 13 pixels above the window's bottom edge.
constexpr int backLeft = 1, finishLeft = 608, markLeft = 558, forwardLeft = 533;
constexpr int pictureHalf = 12, centreAboveBottom = 13;
constexpr int clientHeight = 434;

// A question of the tests, with the field whose answer is Jupiter and the Clear style's tick and
// cross.
std::string questionPage(const std::string& question)
{
    return x11test::questionPage(question, x11test::jupiterField,
                                 "<tickFileAbs>tick.gif</tickFileAbs><crossFileAbs>cross.gif</crossFileAbs>");
}

class PanelOnX11 : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(windowManager.isRunning()) << "openbox manages the screen"; }

    // Starts the exam program on a test of these pages with the default control style, no Help
    // button, the Clear style's tick and cross and the settings given; the main window, or "" when
    // it did not come.
    QString startTest(const std::vector<std::string>& pages, const std::string& settings = "")
    {
        bankfile::BankContent content;
        content.jobText = "<TestName>Clicks</TestName><version>1</version><numQinBank>" + std::to_string(pages.size())
                          + "</numQinBank><numPinBank>0</numPinBank><helpButton>0</helpButton>" + settings;
        content.questionList = banktest::encodedList(pages);
        content.media = examtest::styleMedia(examtest::defaultStyle());
        for (const char* mark : {"tick.gif", "cross.gif"})
            content.media.push_back({testenv::programFolder() + "Styles/Clear/" + mark, true});
        const std::string bank = documents.path("clicks.ovb");
        EXPECT_TRUE(bankfile::writeBank(bank, content).ok);
        exam = &user.start({"openShellCall", QString::fromStdString(bank)});
        return shownWithoutItsSplash();
    }

    // The exam program's main window once its splash has closed and what it shows is painted;
    // "" when it did not come.
    QString shownWithoutItsSplash()
    {
        const QString window = windowNamed("Orvandel Exam");
        if (!window.isEmpty()) {
            EXPECT_TRUE(x11test::aloneOnScreen(exam->processId(), window)) << "the splash closes";
            x11test::settledScreen();
            place = x11test::geometryOf(window);
        }
        return window;
    }

    // A point of the page area on the screen.
    QPoint onPage(int x, int y) const { return {place.x + x, place.y + place.height - clientHeight + y}; }
    QPoint panelButton(int left) const { return {place.x + left + pictureHalf, place.y + place.height - centreAboveBottom}; }

    // The pointer comes from the page onto the button and clicks once. The X server hands the
    // program the moves and the click in this order, however quickly they follow each other.
    static void clickFromElsewhere(QPoint elsewhere, QPoint button)
    {
        xdotool({"mousemove", "--sync", QString::number(elsewhere.x()), QString::number(elsewhere.y())});
        xdotool({"mousemove", "--sync", QString::number(button.x()), QString::number(button.y()), "click", "1"});
    }

    // Whether the part of the screen comes to show the picture, or to show something else than
    // it, within a few seconds.
    static bool shows(const QRect& part, const QImage& picture)
    {
        return QTest::qWaitFor([&] { return screen().copy(part) == picture; }, 10000);
    }
    static bool leaves(const QRect& part, const QImage& picture)
    {
        return QTest::qWaitFor([&] { return screen().copy(part) != picture; }, 10000);
    }

    // A question of the exam program; "" when none came.
    QString otherWindow(const QString& mainWindow, int waitMs)
    {
        return x11test::otherWindowOf(exam->processId(), mainWindow, waitMs);
    }

    x11test::WindowManager windowManager;
    x11test::ExamUser user;
    banktest::Folder documents;
    QProcess* exam = nullptr;
    x11test::Geometry place;
};

TEST_F(PanelOnX11, EveryClickOnForwardBackMarkAndFinishActsAtOnce)
{
    const QString mainWindow = startTest({questionPage("First question: which planet is the largest?"),
                                          questionPage("Second question: which planet is the smallest?"),
                                          questionPage("Third question")});
    ASSERT_FALSE(mainWindow.isEmpty()) << exam->readAllStandardError().toStdString();
    const QPoint elsewhere = onPage(400, 250);
    // The question's words, and the tick or cross of the field (beside its right edge, above it).
    const QRect question(onPage(40, 40), QSize(400, 30));
    const QRect markPlace(onPage(244, 96), QSize(50, 50));
    int acted = 0;
    std::string missed;
    const auto count = [&](bool act, const char* button, int round) {
        acted += act ? 1 : 0;
        if (!act)
            missed += std::string(" ") + button + std::to_string(round + 1);
    };
    // What the first page shows, and the second once Forward has shown it.
    const QImage shown = screen();
    const QImage firstWords = shown.copy(question), noMark = shown.copy(markPlace);
    QImage secondWords;
    for (int round = 0; round < 5; ++round) {
        clickFromElsewhere(elsewhere, panelButton(forwardLeft));
        if (secondWords.isNull()) {
            count(leaves(question, firstWords), "Forward", round);
            secondWords = x11test::settledScreen().copy(question);
        } else {
            count(shows(question, secondWords), "Forward", round);
        }
        clickFromElsewhere(elsewhere, panelButton(backLeft));
        count(shows(question, firstWords), "Back", round);
        // A wrong answer typed takes away the last mark; Mark shows the cross again.
        xdotool({"mousemove", "--sync", QString::number(onPage(100, 132).x()), QString::number(onPage(100, 132).y()), "click", "1"});
        xdotool({"type", "x"});
        const bool unmarked = shows(markPlace, noMark);
        clickFromElsewhere(elsewhere, panelButton(markLeft));
        count(unmarked && leaves(markPlace, noMark), "Mark", round);
        if (round == 0)
            keep(x11test::settledScreen(), "panel-marked.png");
        clickFromElsewhere(elsewhere, panelButton(finishLeft));
        const QString finishQuestion = otherWindow(mainWindow, 10000);
        count(!finishQuestion.isEmpty(), "Finish", round);
        if (!finishQuestion.isEmpty()) {
            if (round == 0)
                keep(x11test::settledScreen(), "panel-finish-question.png");
            xdotool({"windowactivate", "--sync", finishQuestion});
            xdotool({"type", "n"});
            EXPECT_TRUE(QTest::qWaitFor([&] { return otherWindow(mainWindow, 0).isEmpty(); }, 10000));
        }
    }
    EXPECT_EQ(acted, 20) << "clicks that acted at once; missed:" << missed;
    EXPECT_EQ(exam->state(), QProcess::Running);
}

} // namespace

// A page whose frame, a shape over the whole page, reaches 16 pixels into the control panel's strip
// (as the editor's "Blank page with frame" once did): the page is cut at the panel, and Forward,
// Back and Finish act on it; then the shipped template's page, which fits.
TEST_F(PanelOnX11, APageTallerThanItsAreaLeavesThePanelInFront)
{
    std::vector<std::string> pages;
    const std::string frame = "<ovShape><id>S1</id><ShapeLayer>9</ShapeLayer><ShapeLeft>10</ShapeLeft><ShapeTop>10</ShapeTop>"
                              "<ShapeWidth>620</ShapeWidth><ShapeHeight>414</ShapeHeight><ShapeShape>1</ShapeShape>"
                              "<ShapePenWidth>2</ShapePenWidth><ShapePenColour>clNavy</ShapePenColour><ShapeColor>clSkyBlue"
                              "</ShapeColor><ShapeStyle>0</ShapeStyle><feedback>0</feedback></ovShape>\r\n";
    for (const char* words : {"First page in the frame", "Second page in the frame"})
        pages.push_back(x11test::questionPage(words, frame));
    pages.push_back(ovOpen(testenv::programFolder() + "Templates/Blank page with frame.ovq"));
    const QString mainWindow = startTest(pages);
    ASSERT_FALSE(mainWindow.isEmpty()) << exam->readAllStandardError().toStdString();
    keep(screen(), "panel-frame-page.png");
    const QPoint elsewhere = onPage(300, 200);
    const QRect words(onPage(40, 40), QSize(400, 30));
    const QImage firstWords = screen().copy(words);
    clickFromElsewhere(elsewhere, panelButton(forwardLeft));
    EXPECT_TRUE(leaves(words, firstWords)) << "Forward";
    const QImage secondWords = x11test::settledScreen().copy(words);
    clickFromElsewhere(elsewhere, panelButton(backLeft));
    EXPECT_TRUE(shows(words, firstWords)) << "Back";
    clickFromElsewhere(elsewhere, panelButton(forwardLeft));
    EXPECT_TRUE(shows(words, secondWords)) << "Forward again";
    clickFromElsewhere(elsewhere, panelButton(forwardLeft));
    EXPECT_TRUE(leaves(words, secondWords)) << "Forward to the template's page";
    keep(x11test::settledScreen(), "panel-frame-template.png");
    clickFromElsewhere(elsewhere, panelButton(finishLeft));
    EXPECT_FALSE(otherWindow(mainWindow, 5000).isEmpty()) << "Finish asks";
}

// Finish on a test that asks for a PDF report (and shows no results, so the finished notice comes
// too): the report's save dialog comes with no window over its frame, proposing the test's name
// with the time of the finish. (The "Preparing the results..." strip once lay over its title bar.)
TEST_F(PanelOnX11, TheReportsSaveDialogComesWithNothingOverIt)
{
    const QString mainWindow = startTest({questionPage("Which planet is the largest?")}, "<createPDF>1</createPDF>");
    ASSERT_FALSE(mainWindow.isEmpty()) << exam->readAllStandardError().toStdString();
    clickFromElsewhere(onPage(300, 200), panelButton(finishLeft));
    const QString finishQuestion = otherWindow(mainWindow, 10000);
    ASSERT_FALSE(finishQuestion.isEmpty()) << "Finish asks";
    xdotool({"windowactivate", "--sync", finishQuestion});
    xdotool({"type", "y"});
    const QString dialog = windowNamed("Save the Results Report", 30000);
    ASSERT_FALSE(dialog.isEmpty()) << "the report's save dialog";
    QStringList over;
    const bool clear = QTest::qWaitFor([&] { return (over = x11test::windowsOver(dialog)).isEmpty(); }, 5000);
    keep(screen(), "report-save-dialog.png");
    EXPECT_TRUE(clear) << "windows over the dialog's frame: " << over.join(", ").toStdString();
    xdotool({"windowactivate", "--sync", dialog});
    xdotool({"key", "Escape"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return xdotool({"search", "--onlyvisible", "--name", "Save the Results Report"}).isEmpty(); },
                                10000))
        << "Escape cancels the report";
    EXPECT_EQ(exam->state(), QProcess::Running);
}

// The sample test as the run script makes it (the engine builds its list, in the Clear style, into
// a bank) in the exam program: the question on the style's band reads, its darkest pixels standing
// out from the lightest around them at least 4.5 times. Screenshots: sample-*.png.
TEST_F(PanelOnX11, TheSampleTestsQuestionReadsOnItsBand)
{
    const std::string lists = documents.path("lists");
    std::filesystem::copy(testenv::programFolder() + "Samples", lists, std::filesystem::copy_options::recursive);
    std::filesystem::create_directories(documents.path("out"));
    QProcess engine;
    QProcessEnvironment environment = user.environment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    engine.setProcessEnvironment(environment);
    engine.setProcessChannelMode(QProcess::MergedChannels);
    engine.start(QString::fromStdString(testenv::programFolder() + "../tools/runengine"),
                 {"--list", QString::fromStdString(lists + "/Sample test.ovl"), "--output", QString::fromStdString(documents.path("out"))});
    ASSERT_TRUE(engine.waitForFinished(300000));
    const std::string bank = documents.path("out") + "/Sample test.ovb";
    ASSERT_TRUE(std::filesystem::exists(bank)) << engine.readAll().toStdString();

    exam = &user.start({"openShellCall", QString::fromStdString(bank)});
    const QString mainWindow = shownWithoutItsSplash(); // and the start button's highlight has ended
    ASSERT_FALSE(mainWindow.isEmpty()) << exam->readAllStandardError().toStdString();
    const QImage welcome = screen();
    keep(welcome, "sample-welcome.png");
    // The welcome page's Start Test button, centred 100 pixels above the page area's middle.
    const QPoint start = onPage(316, 434 / 2 - 100 + 14);
    xdotool({"mousemove", "--sync", QString::number(start.x()), QString::number(start.y()), "click", "1"});
    const QRect pageArea(onPage(0, 0), QSize(632, 400));
    ASSERT_TRUE(leaves(pageArea, welcome.copy(pageArea)));
    const QImage question = x11test::settledScreen();
    keep(question, "sample-question.png");

    // "Which planet is the largest in our solar system?" at (30, 40) on the band.
    const QImage words = question.copy(QRect(onPage(30, 38), QSize(300, 22)));
    const auto linear = [](double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    double darkest = 1, lightest = 0;
    for (int y = 0; y < words.height(); ++y)
        for (int x = 0; x < words.width(); ++x) {
            const QColor pixel = words.pixelColor(x, y);
            const double luminance =
                0.2126 * linear(pixel.redF()) + 0.7152 * linear(pixel.greenF()) + 0.0722 * linear(pixel.blueF());
            darkest = std::min(darkest, luminance);
            lightest = std::max(lightest, luminance);
        }
    EXPECT_GE((lightest + 0.05) / (darkest + 0.05), 4.5);
}
