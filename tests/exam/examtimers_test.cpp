// The exam window's timers, ticked by hand: the page that finishes by itself (after some seconds,
// its question sound or its first video to end, never while paused), the time limits of the
// question and the test with their count-down display and five-minute warning, and a time limit
// that runs out while the Finish question is open. A fault here moves a candidate on too early,
// never, or ends a test twice. Set ORVANDEL_SCREENSHOTS to a folder to keep countdown.png.
#include "examfixture.h"

#include "fakemediabackend.h"
#include "fakepageobjects.h"
#include "picturefiles.h"
#include "sleeper.h"

#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QTimer>

#include <cstdlib>

namespace {

std::string timedPage(const std::string& settings, const std::string& blocks = "")
{
    return "<ovQuestion><qSettings><bgColour>clWhite</bgColour>" + settings + "</qSettings>" + settings
        + "<numSelections>1</numSelections>\r\n" + blocks + "</ovQuestion>";
}

const std::string videoBlock = "<ovVideo><id>V</id><videoFilePathAbs>film.avi</videoFilePathAbs></ovVideo>\r\n";
const std::string countDownField =
    "<ovField><id>F0</id><FieldName>ovCountDown</FieldName><FieldLeft>480</FieldLeft><FieldTop>20</FieldTop>"
    "<FieldWidth>80</FieldWidth></ovField>\r\n";
const std::string timedTextBlock =
    "<ovText><id>T1</id><TextLayer>6</TextLayer><feedback>0</feedback><textLeft>30</textLeft><textTop>30</textTop>"
    "<textWidth>400</textWidth><textHeight>30</textHeight><ovFontSize>14</ovFontSize><ovString>Which river flows "
    "through Basel?</ovString></ovText>\r\n";

class ExamTimers : public examtest::ExamFixture {
protected:
    void SetUp() override
    {
        ExamFixture::SetUp();
        platform::setSleeper([](int) {});
    }

    void TearDown() override
    {
        form.reset(); // its sound player goes before the backend
        platform::setSleeper({});
        ExamFixture::TearDown();
    }

    void open(const std::vector<std::string>& questions, const std::string& settings = "",
              std::vector<bankfile::Medium> media = {}, bool programKinds = false)
    {
        form.reset(); // one main window at a time
        form = openPages(questions, settings, {timedPage("")}, std::move(media),
                         programKinds ? nullptr : std::make_unique<examtest::FakeKinds>());
    }

    // The page shown after ticks of the page timer.
    int afterTicks(int ticks)
    {
        for (int k = 0; k < ticks; ++k)
            form->ovTimerCall();
        return form->state.currentPage;
    }

    examtest::FakeVideo& video(std::size_t slot)
    {
        return dynamic_cast<examtest::FakeVideo&>(form->pageObjects.videos[slot]);
    }

    FakeMediaBackend backend;
    std::unique_ptr<TMainForm> form;
};

// Each page finishes by itself as its qFinish says, and only once.
TEST_F(ExamTimers, APageMovesOnWhenItsFinishConditionIsMet)
{
    PictureFiles files;
    const std::string sound = files.writeBytes("question.wav", "RIFF....WAVEfmt ");
    open({timedPage("<qFinish>5</qFinish>"), timedPage(""),
          timedPage("<qFinish>-1</qFinish><questionAudioAbs>0</questionAudioAbs>"),
          timedPage("<qFinish>-1</qFinish><questionAudioAbs>question.wav</questionAudioAbs>"),
          timedPage("<qFinish>0</qFinish>", videoBlock + videoBlock), timedPage("")},
         "", {{sound, true}});

    form->goToPage(0);
    EXPECT_EQ(form->ovTimer->interval(), 5000);
    EXPECT_EQ(afterTicks(1), 1) << "five seconds after it was shown";
    EXPECT_EQ(afterTicks(3), 1) << "a page without qFinish waits for the candidate";
    EXPECT_FALSE(form->ovTimer->isActive());

    form->goToPage(2);
    EXPECT_EQ(afterTicks(4), 2) << "no question sound to wait for";

    form->goToPage(3);
    ASSERT_EQ(backend.commands.back(), "play");
    EXPECT_EQ(afterTicks(3), 3) << "the sound still plays";
    backend.finishPlaying();
    EXPECT_EQ(afterTicks(1), 4) << "the sound ended";

    ASSERT_EQ(form->pageObjects.videos.size(), 2u);
    EXPECT_EQ(afterTicks(2), 4) << "both videos still play";
    video(1).finished = true;
    EXPECT_EQ(afterTicks(1), 5) << "the first video to end is enough";
}

// Paused, after the test and while the test finishes, the page stays.
TEST_F(ExamTimers, APausedOrFinishedPageStays)
{
    open({timedPage("<qFinish>2</qFinish>", videoBlock), timedPage(""), timedPage("")});
    form->goToPage(0);
    form->PausePlay();
    EXPECT_FALSE(video(0).playing);
    EXPECT_FALSE(form->ovAnimationTimer->isActive());
    EXPECT_EQ(afterTicks(3), 0);
    form->PausePlay();
    EXPECT_TRUE(video(0).playing);
    EXPECT_TRUE(form->ovAnimationTimer->isActive());
    EXPECT_EQ(afterTicks(1), 1);

    form->goToPage(0);
    TestSessionProbe::state(form->session).phase = RunPhase::finished;
    EXPECT_EQ(afterTicks(2), 0);
}

// Pause stops the page sound and Play starts it again from its beginning.
TEST_F(ExamTimers, PlayRestartsThePageSoundFromItsStart)
{
    PictureFiles files;
    const std::string sound = files.writeBytes("question.wav", "RIFF....WAVEfmt ");
    open({timedPage("<questionAudioAbs>question.wav</questionAudioAbs>")}, "", {{sound, true}});
    form->goToPage(0);
    backend.commands.clear();
    form->PausePlay();
    EXPECT_EQ(backend.commands, std::vector<std::string>{"stop"});
    EXPECT_TRUE(form->state.paused);
    backend.commands.clear();
    form->PausePlay();
    EXPECT_FALSE(form->state.paused);
    ASSERT_FALSE(backend.commands.empty());
    EXPECT_EQ(backend.commands.back(), "play");
    EXPECT_NE(std::find(backend.commands.begin(), backend.commands.end(), "seek 0"), backend.commands.end())
        << "from the start, not from where it stopped";
}

// The display reads minutes without leading zeros and two digits of seconds; the test's count-down
// wins over the question's.
TEST_F(ExamTimers, TheCountDownShowsTheSecondsLeft)
{
    open({timedPage("", countDownField), timedPage("")}, "<timerDisplay>1</timerDisplay>", {}, true);
    form->buildControlPanel();
    form->goToPage(0);
    auto* field = form->findChild<QLineEdit*>("ovCountDown");
    ASSERT_NE(field, nullptr);
    ASSERT_NE(form->timerLabel, nullptr);
    const struct {
        int testBefore, questionBefore;
        const char* shown;
    } rows[] = {{66, -1, "1:05"}, {601, -1, "10:00"}, {10, -1, "0:09"}, {-1, 61, "1:00"}, {200, 30, "3:19"}};
    for (const auto& row : rows) {
        TestSessionProbe::state(form->session).testSecondsLeft = row.testBefore;
        TestSessionProbe::state(form->session).questionSecondsLeft = row.questionBefore;
        form->UserTimerCall();
        EXPECT_EQ(form->timerLabel->text().toStdString(), row.shown) << row.testBefore << " " << row.questionBefore;
        EXPECT_EQ(field->text().toStdString(), row.shown);
    }
}

// The warning comes at the tick that sees five minutes left.
TEST_F(ExamTimers, FiveMinutesBeforeTheEndTheCandidateIsWarned)
{
    open({timedPage("")}, "<timerDisplay>1</timerDisplay>");
    form->buildControlPanel();
    form->goToPage(0);
    form->ovDlg->hide();
    const std::string spokenBefore = form->lastAudioMessage();
    TestSessionProbe::state(form->session).testSecondsLeft = 301;
    form->UserTimerCall();
    EXPECT_EQ(form->timerLabel->text(), "5:00");
    EXPECT_FALSE(form->ovDlg->isVisible());
    EXPECT_EQ(form->lastAudioMessage(), spokenBefore);
    form->UserTimerCall();
    EXPECT_EQ(form->timerLabel->text(), "4:59");
    EXPECT_TRUE(form->ovDlg->isVisible()) << "a notice that does not wait";
    EXPECT_EQ(examtest::shownText(*form->ovDlg), form->state.text(130));
    EXPECT_EQ(form->lastAudioMessage(), "x130");
    EXPECT_EQ(form->state.phase, RunPhase::test);
}

// A question's time running out moves on, and on the last question finishes the test; the test's
// time running out finishes it.
TEST_F(ExamTimers, TimeRunningOutMovesOnOrFinishes)
{
    open({timedPage(""), timedPage("")}, "<TimeLimitPerQ>30</TimeLimitPerQ>");
    form->goToPage(0);
    TestSessionProbe::state(form->session).questionSecondsLeft = 1;
    form->UserTimerCall();
    EXPECT_EQ(form->state.currentPage, 0);
    form->UserTimerCall();
    EXPECT_EQ(form->state.currentPage, 1);
    EXPECT_EQ(form->state.questionSecondsLeft, 30) << "a fresh limit for the next question";
    TestSessionProbe::state(form->session).questionSecondsLeft = 0;
    form->UserTimerCall();
    EXPECT_EQ(form->state.phase, RunPhase::finished) << "no question after the last";
    EXPECT_EQ(form->state.finishCount, 1);
    EXPECT_FALSE(form->UserTimer->isActive());

    open({timedPage(""), timedPage("")});
    form->goToPage(0);
    TestSessionProbe::state(form->session).testSecondsLeft = 0;
    form->UserTimerCall();
    EXPECT_EQ(form->state.phase, RunPhase::finished);
    EXPECT_EQ(form->state.testSecondsLeft, -1);
}

// The tick arrives while the candidate is asked whether to finish: the question used to stay open
// over a finished test, and the finished notice never came. The question closes, the test
// finishes once, with the same marks as when its time runs out at any other moment, and the
// notice shows.
TEST_F(ExamTimers, TimeRunningOutDuringTheFinishQuestionClosesItAndFinishesOnce)
{
    open({timedPage(""), timedPage("")});
    form->goToPage(0);
    TestSessionProbe::state(form->session).testSecondsLeft = 0;
    form->UserTimerCall();
    const auto markedOnTime = form->state.attempt.questionTotals;
    ASSERT_EQ(form->state.phase, RunPhase::finished);

    open({timedPage(""), timedPage("")});
    form->goToPage(0);
    int asked = 0;
    bool closedByTheLimit = false;
    TovDlg::setModalHook([&](TovDlg& dialog) {
        if (examtest::shownText(dialog) != form->state.text(23)) {
            dialog.ModalCall(dialog.DlgOK);
            return;
        }
        ++asked;
        EXPECT_EQ(dialog.focusWidget(), dialog.DlgNo) << "No is the default";
        TestSessionProbe::state(form->session).testSecondsLeft = 0;
        form->UserTimerCall();
        closedByTheLimit = !dialog.isVisible();
    });
    form->FinishButtonClick();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(closedByTheLimit) << "the question closes when the time is up";
    EXPECT_EQ(form->state.phase, RunPhase::finished);
    EXPECT_EQ(form->state.finishCount, 1) << "finished once";
    EXPECT_EQ(form->state.attempt.questionTotals, markedOnTime) << "the marks of a test whose time ran out";
    EXPECT_TRUE(form->ovDlg->isVisible());
    EXPECT_EQ(examtest::shownText(*form->ovDlg), form->state.text(54)) << "the finished notice";
    form->ovDlg->HideWindow();

    // No keeps the test; Yes finishes it.
    open({timedPage(""), timedPage("")});
    form->goToPage(0);
    TovDlg::setModalHook([](TovDlg& dialog) { dialog.ModalCall(dialog.DlgNo); });
    form->FinishButtonClick();
    EXPECT_EQ(form->state.phase, RunPhase::test);
    TovDlg::setModalHook([](TovDlg& dialog) { dialog.ModalCall(dialog.DlgYes); });
    form->FinishButtonClick();
    EXPECT_EQ(form->state.phase, RunPhase::finished);
}

// A running timed test: the count-down in the panel and in the page's count-down field.
TEST_F(ExamTimers, ScreenshotOfATimedTest)
{
    open({timedPage("", timedTextBlock + countDownField), timedPage("")},
         "<timerDisplay>1</timerDisplay><TimeLimit>5</TimeLimit>", examtest::styleMedia(examtest::defaultStyle()), true);
    form->show();
    form->StartTestButtonC1->hide(); // the test did not start through its button
    form->buildControlPanel();
    form->goToPage(0);
    TestSessionProbe::state(form->session).testSecondsLeft = 126;
    form->UserTimerCall();
    EXPECT_EQ(form->timerLabel->text(), "2:05");
    EXPECT_TRUE(form->timerLabel->isVisible());
    if (const char* folder = std::getenv("ORVANDEL_SCREENSHOTS")) {
        QDir().mkpath(folder);
        form->layout()->activate();
        form->grab().save(QString::fromLocal8Bit(folder) + "/countdown.png");
    }
}

} // namespace
