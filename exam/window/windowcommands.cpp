// The exam window's menu and button commands: opening files, the server connection, the web
// items, the results views, pause, the spoken messages, the Finish button, the close question
// and the screen saver.
#include "tmainform.h"

#include "codepage.h"
#include "dialogcomponent.h"
#include "examkeys.h"
#include "launcher.h"
#include "paths.h"
#include "projectlinks.h"
#include "screensaver.h"
#include "tagtext.h"
#include "testwindowsize.h"
#include "tovcomms.h"
#include "tovtransmit.h"

#include <QAction>
#include <QCloseEvent>
#include <QTimer>

#include <cstdlib>
#include <optional>

namespace {

constexpr int firstWebText = 130; // the web items' texts are 131 to 134
constexpr int webItemCount = 4;
constexpr int finishQuestion = 23;
// The window keeps its size when it is within this many pixels of the idle size.
constexpr int idleSizeSlack = 10;

QAction* windowCommandsWebItem(const TMainForm& form, int n)
{
    return form.item(("ovWebJump" + std::to_string(n)).c_str());
}

} // namespace

// --- Files ---

void TMainForm::FileOpenItemClick()
{
    OpenDialog->filter = QStringLiteral("All Question Formats|*.ovb;*.ovr|Question Banks|*.ovb|Orvandel Results|*.ovr");
    OpenDialog->defaultExt = QStringLiteral("ovb");
    if (!OpenDialog->execute(this))
        return;
    const std::string path = codepage::fromQString(OpenDialog->fileName);
    const std::string extension = codepage::lowerCase(paths::extension(path));
    if (extension == ".ovb")
        openBank(path);
    else if (extension == ".ovr")
        viewResults(path);
}

// --- The server ---

void TMainForm::OpenServerWindow()
{
    if (leaveRun(LeavingFor::connecting) != LeaveStep::Outcome::leave)
        return;
    resetTest();
    if (!ovComms->sessionActive) {
        ovComms->showLogOn();
        return;
    }
    ovComms->LogOff(1);
    if (restoreIdleSize() && ovTransmit->isVisible())
        ovTransmit->PlaceAndShow();
}

bool TMainForm::restoreIdleSize()
{
    // The outer size, with the window's frame, is what the idle size gives.
    const QSize outer = frameGeometry().size();
    if (std::abs(outer.width() - idleWindowWidth) <= idleSizeSlack
        && std::abs(outer.height() - idleWindowHeight) <= idleSizeSlack)
        return false;
    placeCentred(idleWindowWidth, idleWindowHeight);
    repaint();
    return true;
}

void TMainForm::loggedOff(int mode)
{
    if (mode != 2)
        return;
    closingAfterLogOff = true;
    close();
}

// --- Help ---

void TMainForm::WebJump(int n)
{
    if (const std::optional<std::string> link = projectlinks::linkTo(projectAddress, state.text(firstWebText + n)))
        platform::launcher().openDocument(*link);
}

void TMainForm::enableWebJumps(bool on)
{
    for (int n = 1; n <= webItemCount; ++n)
        windowCommandsWebItem(*this, n)->setEnabled(on && projectlinks::linkTo(projectAddress, state.text(firstWebText + n)));
}

// --- Options ---

void TMainForm::ResultsToggle(QAction* sender)
{
    if (!detailedResultsView || !resultsSummaryView || !sender)
        return;
    goToPage(0);
    const bool summary = sender->objectName() == QLatin1String("ResultsSummary1");
    resultsSummaryView->setVisible(summary);
    detailedResultsView->setVisible(!summary);
    item("ResultsSummary1")->setChecked(summary);
    item("DetailedResults1")->setChecked(!summary);
}

void TMainForm::PausePlay()
{
    session.setPaused(!state.paused);
    for (const auto& video : pageObjects.videos)
        pageKinds->playOrPauseVideo(*video, !state.paused);
    if (state.paused) {
        player.stopMedia();
        ovAnimationTimer->stop();
    } else {
        player.playMedia();
        ovAnimationTimer->start();
    }
}

// --- Spoken messages ---

void TMainForm::AudioMessagesClick()
{
    const bool on = item("AudioMessages")->isChecked();
    spoken.switchedOn = on;
    if (!on)
        spoken.playSound("0");
    if (registry.openKey(examkeys::exam, true)) {
        registry.writeInteger("AudioMessages", on ? 1 : 0);
        registry.closeKey();
    }
}

void TMainForm::hintAudio(const QString& hint)
{
    // A hint's long part follows its short part after "|"; a hint without one is both.
    const std::string longPart = codepage::fromQString(hint.section(QLatin1Char('|'), -1));
    if (longPart.size() <= 1)
        return;
    for (std::size_t n = 1; n < state.hintTexts.size(); ++n) {
        if (state.hintTexts[n] == longPart) {
            spoken.lastAudioMessage = "Hint" + std::to_string(n);
            return;
        }
    }
}

// --- Finishing and closing ---

void TMainForm::FinishButtonClick()
{
    if (ovDlg->isBusy())
        return;
    audioMessage("x" + std::to_string(finishQuestion));
    // A time limit that passes while the question is open closes it (answered 0): the test finishes.
    openFinishQuestion = ovDlg->nextMessage();
    const int answer = ovDlg->showLanguageMessage(finishQuestion, TovDlg::modeYesNo, TovDlg::defaultNo);
    openFinishQuestion = 0;
    if (answer != TovDlg::mrNo)
        FinishTest();
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    bool canClose = true;
    FormCloseQuery(canClose);
    if (!canClose) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
}

void TMainForm::FormCloseQuery(bool& canClose)
{
    if (closingAfterLogOff || ended) {
        canClose = true;
        return;
    }
    const LeaveStep::Outcome outcome = leaveRun(LeavingFor::closing);
    canClose = outcome == LeaveStep::Outcome::leave;
    if (outcome == LeaveStep::Outcome::logOffThenLeave)
        ovComms->LogOff(2);
}

void TMainForm::suppressScreenSaver()
{
    const bool working = state.phase >= RunPhase::preTest && state.phase <= RunPhase::exam
        && !closed;
    if (working == screenSaverHeld)
        return;
    screenSaverHeld = working;
    platform::holdScreenSaver(working);
}
