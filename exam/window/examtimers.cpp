// The exam window's timers: the page's own finish, the time limits of the question and of the
// test, and the animation of the page's objects.
//
// Qt's timers tick inside a modal dialog's loop too (a message, the Finish question). A time
// limit still ends the test on time from there (the Finish question is closed first, so that the
// finished notice can show), but neither a finish nor a page change is entered while a finish runs
// (FinishTest and goToPage refuse to run twice at once): the limit stays at 0 and the next tick
// tries again.
#include "tmainform.h"

#include "pagefinish.h"

#include <QLabel>
#include <QLineEdit>
#include <QTimer>

namespace {

constexpr int fiveMinutesMessage = 130;

// "m:ss": whole minutes without leading zeros, then two digits of seconds.
QString countDownText(int seconds)
{
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

void TMainForm::ovTimerCall()
{
    if (finishingTest)
        return;
    const auto soundEnded = [this] { return player.checkMediaMode(3); };
    const auto videoEnded = [this] {
        bool anyEnded = false;
        for (const auto& video : pageObjects.videos)
            anyEnded = anyEnded || pageKinds->videoFinished(*video);
        return anyEnded;
    };
    const PageFinishStep step = session.pageFinishTick(soundEnded, videoEnded);
    if (step == PageFinishStep::waits)
        return;
    ovTimer->stop();
    if (step == PageFinishStep::turns)
        goToPage(state.currentPage + 1);
}

void TMainForm::UserTimerCall()
{
    int shown = -1;
    if (const ClockTick question = session.questionClockTick(); question.counting) {
        if (question.finishes)
            finishOnTime();
        else if (question.nextPage >= 0 && !finishingTest)
            goToPage(question.nextPage);
        shown = state.questionSecondsLeft;
    }
    if (const ClockTick test = session.testClockTick(); test.counting) {
        if (test.fiveMinutesLeft)
            showNotice(fiveMinutesMessage);
        if (test.finishes)
            finishOnTime();
        shown = state.testSecondsLeft;
    }
    if (shown >= 0)
        showCountDown(shown);
}

void TMainForm::finishOnTime()
{
    if (openFinishQuestion != 0)
        ovDlg->closeMessage(openFinishQuestion);
    else
        FinishTest();
}

void TMainForm::showCountDown(int seconds)
{
    const QString text = countDownText(seconds);
    if (auto* field = findChild<QLineEdit*>(QString::fromLatin1(pagefinish::countDownName)))
        field->setText(text);
    if (timerLabel)
        timerLabel->setText(text);
}

void TMainForm::ovAnimateCall()
{
    for (const auto& picture : pageObjects.pictures)
        picture->animationStep();
    for (const auto& shape : pageObjects.shapes)
        shape->animationStep();
    for (const auto& text : pageObjects.texts)
        text->animationStep();
}
