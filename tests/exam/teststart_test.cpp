// Opening a bank up to its first page and starting its test, in one process offscreen: the
// bank password, the guard of the test that is open, the window's size for the test, the
// photograph before the test, the questions chosen, the time limits and a resumed attempt.
#include "examfixture.h"
#include "examrunprobe.h"

#include "datestamp.h"
#include "fakecamera.h"
#include "fixedclock.h"
#include "fixedrandom.h"
#include "sleeper.h"
#include "tagtext.h"
#include "tovcomms.h"
#include "tovvideocap.h"
#include "tpassword.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <functional>

namespace {

using examtest::ExamFixture;

// A page that names itself, so the test can tell which one is shown.
std::string namedPage(const std::string& name, const std::string& settings = {})
{
    return "<ovQuestion>" + settings + "<ovText><id>T" + name + "</id> <ovString>" + name
        + "</ovString> </ovText>\r\n<exeBase>/opt/orvandel/buttons/</exeBase></ovQuestion>";
}

class TestStart : public ExamFixture {
protected:
    void SetUp() override
    {
        ExamFixture::SetUp();
        registerBankType();
        clock.time = {2026, 3, 5, 14, 30, 7, 0};
        platform::setClock(&clock);
        // The start button's highlight waits between its steps.
        platform::setSleeper([](int) {});
        // A photograph window is closed by the candidate at once.
        TovVideoCap::setModalHook([](TovVideoCap& shown) { shown.close(); });
    }

    void TearDown() override
    {
        TPassword::setModalHook({});
        TovVideoCap::setModalHook({});
        platform::setClock(nullptr);
        platform::setSleeper({});
        ExamFixture::TearDown();
    }

    // A bank of named pages; settings beside the counts, firstPage in the first question page.
    std::string bank(const std::string& name, int questionCount = 5, int preTestCount = 2, const std::string& settings = {},
                     const std::string& firstPage = {})
    {
        std::vector<std::string> questions, preTests;
        for (int k = 0; k < questionCount; ++k)
            questions.push_back(namedPage("Question " + std::to_string(k), k == 0 ? firstPage : ""));
        for (int k = 0; k < preTestCount; ++k)
            preTests.push_back(namedPage("Welcome " + std::to_string(k)));
        bankfile::BankContent content;
        // The shape's own settings come first, so that they win over the counts.
        content.jobText = settings + "<version>1</version><numQinBank>" + std::to_string(questionCount)
            + "</numQinBank><numPinBank>" + std::to_string(preTestCount) + "</numPinBank>";
        content.questionList = banktest::encodedList(questions);
        content.preTestList = banktest::encodedList(preTests);
        content.media.push_back({documents.write(name + ".png", banktest::mediumBytes(40, 3)), false});
        const std::string path = documents.path(name + ".ovb");
        EXPECT_TRUE(bankfile::writeBank(path, content).ok);
        return path;
    }

    std::unique_ptr<TMainForm> startWindow()
    {
        auto form = start();
        form->ActionTimer->stop();
        return form;
    }

    // The words of the page shown ("" when none is).
    static std::string shownPage(const TMainForm& form)
    {
        return form.state.currentPage < 0 ? std::string() : getTag(form.state.currentPageText, "ovString");
    }

    // Every prompt answered with these typed passwords, one per click, then Cancel.
    std::vector<std::string> prompts;
    void typePasswords(std::vector<std::string> typed)
    {
        TPassword::setModalHook([this, typed](TPassword& prompt) {
            prompts.push_back(prompt.windowTitle().toStdString());
            for (const std::string& password : typed) {
                prompt.BankPassword->setText(QString::fromStdString(password));
                prompt.PasswordEnterButtonClick();
                if (!prompt.isVisible())
                    return;
                if (prompt.PauseTimer->isActive()) {
                    prompt.PauseTimer->stop();
                    prompt.PauseTimerTimer();
                }
            }
            prompt.PasswordCancelButtonClick();
        });
    }

    FixedClock clock;
    // No test reaches a real camera (or the sound system behind the media devices).
    FakeCamera camera;
};

// A bank without a password, or one handed over by the server, opens at once on its first
// pre-test page; blanks and quotes around nothing are no password.
TEST_F(TestStart, BanksWithoutAPasswordOpenWithoutThePrompt)
{
    typePasswords({});
    const struct {
        const char* what;
        const char* password;
        bool session;
    } rows[] = {
        {"zero", "0", false},
        {"empty", "", false},
        {"blanks and quotes", "  \"\"  \" ", false},
        {"from the server", "secret", true},
    };
    auto form = startWindow();
    for (const auto& row : rows) {
        form->ovComms->sessionActive = row.session;
        form->openBank(bank("open", 5, 2, "<BankPassword>" + std::string(row.password) + "</BankPassword>"));
        EXPECT_EQ(form->state.phase, RunPhase::preTest) << row.what;
        EXPECT_EQ(form->state.currentPage, 0) << row.what;
        EXPECT_EQ(shownPage(*form), "Welcome 0") << row.what;
    }
    EXPECT_TRUE(prompts.empty());
}

// The typed password counts without case, outer and doubled blanks and quotes; a wrong one
// holds the prompt for the pause, then says so and lets the candidate try again. Once given,
// another bank with that password in other letters opens without asking.
TEST_F(TestStart, PasswordIsAskedCheckedAndRemembered)
{
    auto form = startWindow();
    const std::string first = bank("first", 5, 2, "<TestName>Rivers</TestName><BankPassword>Abc</BankPassword>");

    TPassword::setModalHook([this](TPassword& prompt) {
        prompts.push_back(prompt.windowTitle().toStdString());
        EXPECT_EQ(prompt.BankPassword->echoMode(), QLineEdit::Password);
        prompt.BankPassword->setText(QStringLiteral("abd"));
        prompt.PasswordEnterButtonClick();
        EXPECT_TRUE(prompt.PauseTimer->isActive()) << "a wrong password waits first";
        EXPECT_EQ(prompt.PauseTimer->interval(), 1200);
        EXPECT_FALSE(prompt.PasswordEnterButton->isEnabled());
        EXPECT_TRUE(modalMessages.empty()) << "the message comes after the pause";
        prompt.PauseTimer->stop();
        prompt.PauseTimerTimer();
        EXPECT_EQ(modalMessages, std::vector<std::string>{MainForm->state.text(99)});
        EXPECT_EQ(MainForm->lastAudioMessage(), "x99");
        EXPECT_TRUE(prompt.isVisible()) << "the prompt stays for another try";
        prompt.BankPassword->setText(QStringLiteral("  aBc \"  "));
        prompt.PasswordEnterButtonClick();
    });
    form->openBank(first);
    EXPECT_EQ(prompts, std::vector<std::string>{form->state.text(100) + ": Rivers"});
    EXPECT_EQ(form->state.phase, RunPhase::preTest);
    EXPECT_EQ(shownPage(*form), "Welcome 0");

    form->openBank(bank("second", 5, 2, "<BankPassword>  ABC</BankPassword>"));
    EXPECT_EQ(prompts.size(), 1u) << "the same password is not asked again";
    EXPECT_EQ(shownPage(*form), "Welcome 0");

    // Without a test name the prompt names the bank file.
    typePasswords({});
    form->openBank(bank("third", 5, 2, "<TestName>0</TestName><BankPassword>other</BankPassword>"));
    EXPECT_EQ(prompts.back(), form->state.text(100) + ": third");
}

// Cancel leaves the idle start screen at its size without the bank; a standalone test
// program ends.
TEST_F(TestStart, CancelledPasswordLeavesTheIdleScreen)
{
    typePasswords({});
    auto form = startWindow();
    const QSize idle = form->Client->size();
    const std::string path = bank("locked", 5, 2, "<BankPassword>x</BankPassword><xSize>700</xSize>");
    form->openBank(path);
    EXPECT_EQ(form->state.phase, RunPhase::idle);
    EXPECT_EQ(form->state.settingsText.str(), "");
    EXPECT_EQ(form->state.currentPage, -1);
    EXPECT_EQ(form->Client->size(), idle);
    EXPECT_TRUE(form->Owl->isVisible());
    EXPECT_FALSE(form->OpenBankButton->isVisible());
    EXPECT_FALSE(form->programEnded());

    TestSessionProbe::state(form->session).standaloneProgram = true;
    form->openBank(path);
    EXPECT_TRUE(form->programEnded());
}

// Leaving a test whose results may be saved or printed asks first, by the state it is in; No
// keeps it. A running exam refuses; a contents list asks nothing.
TEST_F(TestStart, OpenTestIsGuarded)
{
    typePasswords({});
    bool answerYes = false;
    TovDlg::setModalHook([&](TovDlg& dialog) {
        modalMessages.push_back(examtest::shownText(dialog));
        dialog.ModalCall(answerYes ? dialog.DlgYes : dialog.DlgNo);
    });
    const std::string other = bank("other");
    const struct {
        RunPhase examState;
        const char* keep;
        int asked; // 0: nothing asked
    } rows[] = {
        {RunPhase::preTest, "<allowSaving>1</allowSaving>", 73}, {RunPhase::test, "<allowPrinting>1</allowPrinting>", 74},
        {RunPhase::finished, "<allowSaving>1</allowSaving>", 75}, {RunPhase::resultsShown, "<allowSaving>1</allowSaving>", 0},
        {RunPhase::test, "", 0},
    };
    for (const auto& row : rows) {
        auto form = startWindow();
        const std::string open = bank("open", 5, 2, row.keep);
        form->openBank(open);
        TestSessionProbe::state(form->session).phase = row.examState;
        modalMessages.clear();
        answerYes = false;
        form->openBank(other);
        if (row.asked == 0) {
            EXPECT_TRUE(modalMessages.empty()) << static_cast<int>(row.examState) << row.keep;
            EXPECT_EQ(form->state.bankPath, other);
            continue;
        }
        EXPECT_EQ(modalMessages, std::vector<std::string>{form->state.text(row.asked)});
        EXPECT_EQ(form->lastAudioMessage(), "x" + std::to_string(row.asked));
        EXPECT_EQ(form->state.bankPath, open) << "No keeps the open test";
        EXPECT_EQ(form->state.phase, row.examState);
        EXPECT_EQ(shownPage(*form), "Welcome 0");
        answerYes = true;
        form->openBank(other);
        EXPECT_EQ(form->state.bankPath, other);
    }

    auto form = startWindow();
    form->openBank(bank("exam", 5, 2, "<allowSaving>1</allowSaving>"));
    TestSessionProbe::state(form->session).phase = RunPhase::exam;
    form->openBank(other);
    EXPECT_EQ(form->lastAudioMessage(), "x72");
    EXPECT_EQ(examtest::shownText(*form->ovDlg), form->state.text(72));
    EXPECT_NE(form->state.bankPath, other);

    modalMessages.clear();
    TestSessionProbe::state(form->session).isContentList = true;
    form->openBank(other);
    EXPECT_TRUE(modalMessages.empty());
    EXPECT_EQ(form->state.bankPath, other);
}

// The offscreen desktop is 800 by 600: a test of 1024 by 768 does not start, and the window stays.
TEST_F(TestStart, WindowTakesTheTestsSizeWhenTheDesktopHoldsIt)
{
    auto form = startWindow();
    const QSize idle = form->size();
    form->openBank(bank("large", 5, 2, "", "<windowSize>2</windowSize>"));
    EXPECT_EQ(modalMessages, std::vector<std::string>{form->state.text(103)});
    EXPECT_EQ(form->size(), idle);
    EXPECT_EQ(form->state.currentPage, -1) << "no page shown";

    form->openBank(bank("sized", 5, 2, "", "<xSize>700</xSize><ySize>400</ySize>"));
    EXPECT_EQ(form->Client->width(), 692);
    EXPECT_EQ(form->state.phase, RunPhase::preTest);
    EXPECT_EQ(form->ControlPanel->y() + form->ControlPanel->height(), form->Client->height());
}

// From the pre-test pages to the first question: the start stamps, the chosen order and the
// controls of a running test.
TEST_F(TestStart, StartTestChoosesTheQuestionsAndShowsTheFirst)
{
    testenv::FixedRandom last([](std::uint32_t bound) { return bound - 1; });
    auto form = startWindow();
    form->openBank(bank("five", 5, 2, "<NumberOfQuestions>3</NumberOfQuestions><PresentInRandomOrder>1</PresentInRandomOrder>"
                                       "<allowPrinting>1</allowPrinting><TimeLimit>20</TimeLimit><takephoto>3</takephoto>"));
    EXPECT_EQ(form->state.lastPreTestPage, 1);
    EXPECT_EQ(form->questionSlider->maximum(), 1);
    EXPECT_TRUE(form->item("Print1")->isEnabled());
    EXPECT_FALSE(form->item("SaveResults1")->isEnabled());
    form->goToPage(1);
    EXPECT_EQ(shownPage(*form), "Welcome 1");
    EXPECT_TRUE(form->StartTestButton->isVisible()) << "the last pre-test page offers the start";

    form->StartTestButton->click();
    EXPECT_EQ(form->state.phase, RunPhase::test);
    EXPECT_FALSE(form->StartTestButton->isVisible());
    EXPECT_EQ(getTag(form->state.settingsText, "testStartDate"), "20260305143007");
    EXPECT_EQ(getTag(form->state.settingsText, "testStartDisplayDate"), "2:30 pm, Thursday 5 March, 2026");
    EXPECT_EQ(form->state.lastQuestion, 2);
    EXPECT_EQ((std::vector<int>(form->state.questionOrder.begin(), form->state.questionOrder.begin() + 4)),
              (std::vector<int>{4, 3, 2, 3})) << "position 3 keeps its own number";
    EXPECT_EQ(form->state.currentPage, 0);
    EXPECT_EQ(shownPage(*form), "Question 4");
    EXPECT_EQ(form->questionSlider->maximum(), 2);
    EXPECT_TRUE(form->panel.panelButtonsEnabled);
    EXPECT_EQ(form->state.testSecondsLeft, 1200);
    EXPECT_TRUE(form->UserTimer->isActive());
    EXPECT_TRUE(form->ovVideoCap->PhotoTimer->isActive());
    EXPECT_EQ(form->ovVideoCap->PhotoTimer->interval(), 120000);
    EXPECT_TRUE(form->state.unansweredPages[2]);

    // The start button's picture starts the test too.
    form->openBank(bank("pictured", 5, 1));
    form->StartTestButtonC1->show();
    QTest::mouseClick(form->StartTestButtonC1, Qt::LeftButton);
    EXPECT_EQ(form->state.phase, RunPhase::test);
    EXPECT_FALSE(form->StartTestButtonC1->isVisible());
}

// Without pre-test pages the test starts at once; a survey hides Mark and Cheat; exam mode
// locks the window; a bank without question pages gives message 77 and stays idle.
TEST_F(TestStart, BankKinds)
{
    auto form = startWindow();
    form->openBank(bank("direct", 4, 0, "<isSurvey>1</isSurvey>"));
    EXPECT_EQ(form->state.phase, RunPhase::test);
    EXPECT_EQ(shownPage(*form), "Question 0");
    EXPECT_FALSE(form->UserTimer->isActive()) << "no time limit";
    EXPECT_FALSE(form->ovVideoCap->PhotoTimer->isActive());

    form.reset();
    form = startWindow();
    form->openBank(bank("exam", 4, 0, "<isExam>1</isExam>"));
    EXPECT_EQ(form->state.phase, RunPhase::exam);

    form.reset();
    form = startWindow();
    modalMessages.clear();
    form->openBank(bank("empty", 0, 1));
    EXPECT_EQ(modalMessages, std::vector<std::string>{form->state.text(77)});
    EXPECT_EQ(form->state.phase, RunPhase::idle);
    EXPECT_FALSE(form->questionSlider->isEnabled());
}

// takephoto 1: one photograph before the password prompt, no timer; a cancelled prompt keeps it.
TEST_F(TestStart, PhotographBeforeTheTest)
{
    camera.frame = QImage(320, 240, QImage::Format_RGB32);
    camera.frame.fill(Qt::darkCyan);
    std::vector<std::string> order;
    TovVideoCap::setModalHook([&order](TovVideoCap& shown) {
        order.push_back("photograph");
        shown.PhotoB->click();
        shown.close();
    });
    TPassword::setModalHook([&order](TPassword& prompt) {
        order.push_back("password");
        prompt.PasswordCancelButtonClick();
    });
    auto form = startWindow();
    filebytes::write(form->state.photoFolder + "old.jpg", "stale");
    form->openBank(bank("photo", 3, 0, "<takephoto>1</takephoto><BankPassword>p</BankPassword>"));
    EXPECT_EQ(order, (std::vector<std::string>{"photograph", "password"}));
    EXPECT_FALSE(std::filesystem::exists(form->state.photoFolder + "old.jpg")) << "earlier photographs go";
    EXPECT_TRUE(std::filesystem::exists(form->state.photoFolder + "snap_0000.jpg"));
    EXPECT_FALSE(form->ovVideoCap->PhotoTimer->isActive());
}

// A resumed server attempt: the time used comes off the limit, down to nothing left (the test
// then ends at the next tick), and the first page is the one it was on, within the test.
TEST_F(TestStart, ResumedAttemptStartsWhereItWas)
{
    const struct {
        const char* liveRecord;
        int secondsLeft;
        int page;
    } rows[] = {
        {"<qo5>300</qo5><questionPos>2</questionPos>", 900, 2},
        {"<qo5>1500</qo5><questionPos>99999</questionPos>", 0, 4},
        {"<qo5>-1</qo5><questionPos>-3</questionPos>", 1200, 0},
    };
    for (const auto& row : rows) {
        auto form = startWindow();
        form->ovComms->sessionActive = true;
        ExamRunProbe::server(form->run).liveRecord = row.liveRecord;
        form->openBank(bank("resumed", 5, 0, "<TimeLimit>20</TimeLimit>"));
        EXPECT_EQ(form->state.testSecondsLeft, row.secondsLeft) << row.liveRecord;
        EXPECT_TRUE(form->UserTimer->isActive()) << row.liveRecord;
        EXPECT_EQ(form->state.attempt.testTimeGiven, 1200);
        EXPECT_EQ(form->state.attempt.questionTimeGiven, -1);
        EXPECT_EQ(form->state.currentPage, row.page) << row.liveRecord;
    }
}

// Settings and server records are outside input: whatever their numbers, the bank opens or is
// refused with a message, and no position or question number leaves the bank.
TEST_F(TestStart, MutatedSettingsNeverLeaveTheBank)
{
    std::string forty;
    for (int k = 0; k < 40; ++k)
        forty += "<ovCategory>C" + std::to_string(k) + " (2)</ovCategory>";
    const struct {
        const char* what;
        std::string settings;
        int lastInBank;
    } rows[] = {
        {"five-digit quota", "<ovCategories><ovCategory>A (99999)</ovCategory></ovCategories><NumberOfQuestions>2</NumberOfQuestions>", 4},
        {"negative counts", "<NumberOfQuestions>-7</NumberOfQuestions><numPinBank>-3</numPinBank>", 4},
        {"32-bit counts", "<NumberOfQuestions>2147483647</NumberOfQuestions><numQinBank>2147483647</numQinBank>"
                                 "<numPinBank>2147483647</numPinBank><TimeLimit>2147483647</TimeLimit>", 999},
        {"40 categories", "<ovCategories>" + forty + "</ovCategories><NumberOfQuestions>3</NumberOfQuestions>", 4},
        {"references without ends", "<questionFiles><ovQuestionRef><Categories><cat>A</cat>"
                                           "<NumberOfQuestions>2</NumberOfQuestions>", 4},
        {"more questions claimed than held", "<NumberOfQuestions>4</NumberOfQuestions><numQinBank>9</numQinBank>", 8},
    };
    testenv::FixedRandom random([](std::uint32_t bound) { return bound * 7 / 8; });
    for (const auto& row : rows) {
        auto form = startWindow();
        form->ovComms->sessionActive = true;
        ExamRunProbe::server(form->run).liveRecord = "<questionPos>2147483647</questionPos><qo5>-2147483648</qo5><qo6>2147483647</qo6>";
        form->openBank(bank("mutated", 5, 1, row.settings));
        if (form->state.phase == RunPhase::preTest)
            form->startTest();
        ASSERT_EQ(form->state.phase, RunPhase::test) << row.what;
        EXPECT_LE(form->state.lastQuestion, row.lastInBank) << row.what;
        EXPECT_LE(form->state.currentPage, form->state.lastQuestion) << row.what;
        for (int k = 0; k <= form->state.lastQuestion; ++k) {
            EXPECT_GE(form->state.questionOrder[static_cast<std::size_t>(k)], 0) << row.what;
            EXPECT_LE(form->state.questionOrder[static_cast<std::size_t>(k)], row.lastInBank) << row.what;
        }
    }
}

} // namespace
