// Opening a question bank: the guard of the test that is open, the window cleared for the bank
// the session opens, what the bank's settings show, the photograph before the test and the bank
// password.
#include "tmainform.h"

#include "codepage.h"
#include "paths.h"
#include "programfolder.h"
#include "tagtext.h"
#include "testwindowsize.h"
#include "textoperations.h"
#include "tovcomms.h"
#include "tovvideocap.h"
#include "tpassword.h"
#include "tzcolorbtn.h"

#include <QAction>
#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>


namespace {

constexpr int missingBank = 71;
constexpr int passwordCaption = 100;

} // namespace

// False comes back just from the two steps before resetTest(): the file is not found, or
// leaveRun() does not end in leave. After that the old test is gone, so the result is true even if
// the bank does not open or its password is cancelled.
bool TMainForm::openBank(std::string path, BankFrom from)
{
    session.requestBank("");
    freeServerPage();
    // A path that names no file as it stands is tried once more under the program folder, so a
    // bare file name finds a bank beside the program.
    if (!paths::isExistingFile(path)) {
        path = paths::join(platform::programFolder(), path);
        if (!paths::isExistingFile(path)) {
            showNotice(missingBank);
            return false;
        }
    }
    if (leaveRun(LeavingFor::anotherBank) != LeaveStep::Outcome::leave)
        return false;
    // The test left goes whole, whichever road opens the bank, and only once the candidate agreed.
    resetTest();
    session.setServerBank(from == BankFrom::server);
    showStartScreen(false);
    forgetOpenBank();

    // A bank from the server was granted to the logged-on candidate: it asks no password.
    const BankOpened opened = session.open(path, ovComms->sessionActive);
    showOpening(opened);
    if (!opened.opened)
        return true;
    const IndexedText& settings = state.settingsText;
    AutoPlay->setChecked(true);
    AutoPlay->setEnabled(true);
    setMinimiseIcon(true);
    if (getTagInt(settings, "questionPreview", 0) == 0 && !state.standaloneProgram)
        addRecentFile(path);
    const std::string testName = getTag(settings, "TestName");
    if (state.standaloneProgram) {
        if (!testName.empty() && testName != "0") {
            setWindowTitle(codepage::toQString(testName));
            QGuiApplication::setApplicationDisplayName(codepage::toQString(testName));
        }
        const std::string contents = getTag(settings, "contentMenu");
        // The menu is filled while its action is still hidden; the next bank of the course finds
        // it visible and does not add the items twice.
        if (!contents.empty() && !ContentsMI->menuAction()->isVisible()) {
            ContentsMI->menuAction()->setVisible(true);
            buildContentsMenu(ContentsMI, contents);
        }
    }
    if (getTagInt(settings, "takephoto", 0) >= 1)
        photographCandidate();

    const std::string& password = opened.password;
    if (password.empty() || Password->remembers(password)) {
        startPreTest();
        return true;
    }
    // A TestName of "0" counts as no name: for "course/algebra.dat" the caption then uses the file
    // name with its extension emptied.
    const std::string named = testName.empty() || testName == "0" ? paths::changeExtension(paths::fileName(path), "") : testName;
    Password->setWindowTitle(codepage::toQString(state.text(passwordCaption) + ": " + named));
    if (Password->ShowModal(password) == QDialog::Accepted)
        startPreTest();
    else
        passwordCancelled();
    return true;
}

void TMainForm::showStartScreen(bool shown)
{
    Owl->setVisible(shown);
    Web->setVisible(shown);
    for (TzColorBtn* button : {OpenBankButton, ConnectToServerButton, StartTestButton}) {
        button->setEnabled(shown);
        button->setVisible(shown);
    }
    StartTestButtonC1->hide();
}

// Runs before session.open(), so if the new bank fails to open, the window has already dropped the
// page, panel and commands of the old one.
void TMainForm::forgetOpenBank()
{
    for (const char* name : {"ResultsSummary1", "DetailedResults1"})
        item(name)->setEnabled(false);
    ovVideoCap->stopPhotoTimer();
    for (QWidget* control : std::initializer_list<QWidget*>{CheatButton, MarkButton, FinishButton, questionSlider})
        control->setEnabled(false);
    clearPage();
    clearControlPanel();
}

// Runs for a failed opening too, before openBank() looks at the result. The messages come first,
// in their order, then the notice, where 0 stands for none.
void TMainForm::showOpening(const BankOpened& opened)
{
    for (const std::string& message : opened.messages)
        showPlainMessage(message);
    if (opened.notice != 0)
        showNotice(opened.notice);
}

void TMainForm::setMinimiseIcon(bool on)
{
    // Leaving early when the flag already matches spares the window the hide and show that a
    // change costs.
    if (windowFlags().testFlag(Qt::WindowMinimizeButtonHint) == on)
        return;
    // Changing a window's flags hides it.
    const bool shown = isVisible();
    setWindowFlag(Qt::WindowMinimizeButtonHint, on);
    if (shown)
        show();
}

void TMainForm::photographCandidate()
{
    if (state.photoFolder.empty())
        return;
    // The folders are cleared before the camera gets its target; the other way round, new
    // photographs could go with the old.
    clearPhotoFolders(workFolders);
    // "snap" is appended without a separator, so photoFolder has to bring its own: "photos/" gives
    // "photos/snap".
    ovVideoCap->OpenCamera(state.photoFolder + "snap");
    ovVideoCap->ShowModal();
}

void TMainForm::passwordCancelled()
{
    session.cancelOpening();
    sizeWindow(idleWindowWidth, idleWindowHeight);
    Owl->show();
    Web->show();
    if (state.standaloneProgram)
        endProgram();
}
