// Two real exam programs (the test build, under the sanitizers) on a real X server with a window
// manager: the first holds a test with an answer typed and results to keep; a second start hands
// it another bank, and the first asks whether to leave its test. The question is answered only
// after 15 seconds, longer than a listener is waited for: the second start still learns the
// answer. No keeps the test and the second start says it was not taken (exit code 3); Yes opens
// the new bank and the second start ends with 0. Both times the first program then closes without
// a fault. Screenshots: handover-*.png in ORVANDEL_SCREENSHOTS, where it names a folder.
#include "bankfixture.h"
#include "filebytes.h"
#include "examuser.h"
#include "x11desktop.h"

#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using x11test::keep;
using x11test::screen;
using x11test::windowNamed;
using x11test::xdotool;

struct Answer {
    const char* key;      // typed into the question
    bool taken;           // the new bank opens
    int secondExitCode;   // of the second start
};

class HandOverOnX11 : public testing::TestWithParam<Answer> {
protected:
    // A test whose results may be saved, so that leaving it is asked about; its medium's bytes
    // tell which bank a program opened.
    std::string writeBank(const std::string& name, const std::string& title, unsigned seed)
    {
        bankfile::BankContent content;
        content.jobText = "<TestName>" + title + "</TestName><version>1</version><allowSaving>1</allowSaving>"
                          "<numQinBank>2</numQinBank><numPinBank>0</numPinBank>";
        // The field has the focus when the page is shown.
        content.questionList = banktest::encodedList({x11test::questionPage(title + ": which planet is the largest?", x11test::jupiterField),
                                                      x11test::questionPage(title + ": second question", x11test::jupiterField)});
        content.media.push_back({documents.write(name + ".png", banktest::mediumBytes(80, seed)), false});
        const std::string path = documents.path(name);
        EXPECT_TRUE(bankfile::writeBank(path, content).ok);
        return path;
    }

    bool holdsMediumOf(unsigned seed)
    {
        const std::string file = user.mediaFolder() + "R0.png";
        return QTest::qWaitFor([&] { return filebytes::read(file) == banktest::mediumBytes(80, seed); }, 30000);
    }

    // The question the first program asks; "" when none came.
    QString questionWindow(const QString& mainWindow) { return x11test::otherWindowOf(first->processId(), mainWindow, 60000); }

    // Answers a question of the first program by the first letter of its button.
    void answer(const QString& window, const char* key)
    {
        xdotool({"windowactivate", "--sync", window});
        xdotool({"type", key});
    }

    x11test::ExamUser user;
    banktest::Folder documents;
    QProcess* first = nullptr;
};

TEST_P(HandOverOnX11, TheQuestionAnsweredLateDecidesWhetherTheBankIsTaken)
{
    x11test::WindowManager windowManager;
    ASSERT_TRUE(windowManager.isRunning()) << "openbox manages the screen";
    const std::string held = writeBank("planets.ovb", "Planets", 1);
    const std::string handed = writeBank("rivers.ovb", "Rivers", 2);
    const std::string row = GetParam().taken ? "yes" : "no";

    first = &user.start({"openShellCall", QString::fromStdString(held)});
    const QString mainWindow = windowNamed("Orvandel Exam");
    ASSERT_FALSE(mainWindow.isEmpty()) << first->readAllStandardError().toStdString();
    ASSERT_TRUE(holdsMediumOf(1)) << "the first program runs the Planets test";
    xdotool({"windowactivate", "--sync", mainWindow});
    xdotool({"type", "Mars"});
    QTest::qWait(1500); // the splash closes
    keep(screen(), ("handover-" + row + "-before.png").c_str());

    QProcess& second = user.start({"openShellCall", QString::fromStdString(handed)});
    const QString question = questionWindow(mainWindow);
    ASSERT_FALSE(question.isEmpty()) << "the first program asks whether to leave its test";
    QTest::qWait(500);
    keep(screen(), ("handover-" + row + "-question.png").c_str());
    QTest::qWait(15000);
    EXPECT_EQ(second.state(), QProcess::Running) << "the second start waits for the answer";

    answer(question, GetParam().key);
    ASSERT_TRUE(second.waitForFinished(60000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), GetParam().secondExitCode);
    const std::string said = second.readAllStandardError().toStdString();
    if (GetParam().taken)
        EXPECT_EQ(said.find("did not take"), std::string::npos) << said;
    else
        EXPECT_NE(said.find("did not take \"" + handed + "\""), std::string::npos) << said;
    EXPECT_TRUE(holdsMediumOf(GetParam().taken ? 2 : 1));
    QTest::qWait(500);
    keep(screen(), ("handover-" + row + "-after.png").c_str());
    ASSERT_EQ(first->state(), QProcess::Running);

    // Closing asks whether to stop the test that runs (the kept one, or the new one).
    xdotool({"windowactivate", "--sync", mainWindow});
    xdotool({"key", "alt+F4"});
    const QString stopQuestion = questionWindow(mainWindow);
    ASSERT_FALSE(stopQuestion.isEmpty());
    answer(stopQuestion, "y");
    ASSERT_TRUE(first->waitForFinished(60000));
    const std::string firstSaid = first->readAllStandardError().toStdString();
    EXPECT_EQ(first->exitStatus(), QProcess::NormalExit) << firstSaid;
    EXPECT_EQ(first->exitCode(), 0) << firstSaid;
    EXPECT_EQ(firstSaid.find("ERROR: AddressSanitizer"), std::string::npos) << firstSaid;
    EXPECT_EQ(firstSaid.find("runtime error"), std::string::npos) << firstSaid;
}

INSTANTIATE_TEST_SUITE_P(NoAndYes, HandOverOnX11,
                         testing::Values(Answer{"n", false, 3}, Answer{"y", true, 0}),
                         [](const testing::TestParamInfo<Answer>& row) {
                             return std::string(row.param.taken ? "YesOpensTheNewBank" : "NoKeepsTheTest");
                         });

} // namespace
