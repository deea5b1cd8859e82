// Opening a results file to show it again: the results views, the candidate's photographs and,
// when the bank is at hand and the test allows it, the questions with the answers, marked.
//
// A results file is outside input: a missing or broken element gives a message or an empty view,
// photograph names are made here, and question numbers outside the bank are dropped.
#include "tmainform.h"

#include "bankpages.h"
#include "codepage.h"
#include "ovfile.h"
#include "paths.h"
#include "resultsview.h"
#include "rtfreader.h"
#include "tagtext.h"
#include "tovcomms.h"
#include "tovtransmit.h"
#include "tzcolorbtn.h"

#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QScrollBar>
#include <QTextEdit>

#include <algorithm>

namespace {

enum Text {
    missingResults = 57,
    newerVersion = 64,
    nothingToShow = 68,
    missingBank = 70,
    readingResults = 125,
};

// Texts of 5 characters or fewer hold no report.
constexpr std::size_t shortestReport = 6;

} // namespace

bool TMainForm::viewResults(const std::string& path)
{
    if (!paths::isExistingFile(path)) {
        showNotice(missingResults);
        return false;
    }
    setAutoPlay(false);
    if (leaveRun(LeavingFor::resultsFile) != LeaveStep::Outcome::leave)
        return false;
    // The results' bank is a file of the candidate's.
    session.setServerBank(false);
    // A test left for the results must not run out of time behind them.
    stopTestControls();
    showStartScreen(false);
    forgetOpenBank();
    session.forgetBank("");
    AutoPlay->setEnabled(true);
    setMinimiseIcon(true);
    session.enterResultsShown();
    // The views of the results left go with them.
    for (QWidget** view : {&detailedResultsView, &resultsSummaryView}) {
        delete *view;
        *view = nullptr;
    }
    ovTransmit->UpdateProgress(0, 1);
    ovTransmit->SetCaptionFromTable(readingResults);
    ovTransmit->PlaceAndShow();

    const std::string text = ovOpen(path);
    if (resultsfile::isNewerVersion(text)) {
        ovTransmit->HideStrip();
        showNotice(newerVersion);
        return true;
    }
    const resultsfile::Content content = resultsfile::read(text);
    session.useResultsSettings(content.settingsText);
    addRecentFile(path);
    const bool reviewing = getTagInt(state.settingsText, "allowFinishedQuestionViewing", 0) != 0;
    if (state.resultsView == 0 && !reviewing) {
        ovTransmit->HideStrip();
        showNotice(nothingToShow);
        return true;
    }
    if (state.resultsView > 0 && state.resultsSavingAvailable)
        showResultsRtf(content.detailedRtf, content.summaryRtf);
    restorePhotographs(content.photographs);
    arrangeResultsViews();
    enableResultsCommands();
    if (reviewing)
        viewResultsQuestions(path, content);
    ovTransmit->HideStrip();
    return true;
}

void TMainForm::showResultsRtf(const std::string& detailed, const std::string& summary)
{
    const std::pair<const std::string*, QWidget**> views[] = {{&detailed, &detailedResultsView},
                                                              {&summary, &resultsSummaryView}};
    for (const auto& [text, view] : views) {
        if (text->size() < shortestReport)
            continue;
        QTextEdit* edit = resultsViewMade(*view, true);
        showRichText(edit, rtf::read(*text, codepage::current()));
        if (edit)
            edit->moveCursor(QTextCursor::Start);
    }
}

void TMainForm::restorePhotographs(const std::vector<std::string>& photographs)
{
    clearPhotoFolders(workFolders);
    if (!state.photoFolder.empty())
        for (std::size_t k = 0; k < photographs.size(); ++k)
            filebytes::write(state.photoFolder + resultsfile::photographName(k), photographs[k], filebytes::Access::OwnerOnly);
    showPhotographs();
}

void TMainForm::enableResultsCommands()
{
    if (ovComms->sessionActive)
        return;
    const TestSession::ResultsKeeping keeping = session.resultsKeeping();
    item("SaveResults1")->setEnabled(keeping.saving);
    item("PrintSetup1")->setEnabled(keeping.printing);
    item("Print1")->setEnabled(keeping.printing);
}

void TMainForm::viewResultsQuestions(const std::string& resultsPath, const resultsfile::Content& content)
{
    std::string bank = content.bankPathAbs;
    if (!paths::isExistingFile(bank))
        bank = content.bankPathRel.empty() ? std::string() : paths::join(paths::folderOf(resultsPath), content.bankPathRel);
    const bool found = !bank.empty() && paths::isExistingFile(bank);
    // The questions are counted by the bank they are shown from; the test keeps the settings it
    // was taken with.
    std::string bankSettings = state.settingsText.str();
    if (found) {
        const std::string resultsSettings = state.settingsText.str();
        const BankOpened read = session.readBank(bank);
        showOpening(read);
        if (read.notice != 0)
            return;
        bankSettings = state.settingsText.str();
        session.useResultsSettings(resultsSettings);
        if (!read.opened)
            return;
        session.extractMedia();
    } else {
        showMessage(missingBank);
    }
    const int lastInBank =
        std::min(getTagInt(bankSettings, "numQinBank", -1) - 1, static_cast<int>(examcapacity::questions) - 1);
    if (lastInBank < 0)
        return;
    session.presentResultsQuestions(content, lastInBank);
    const std::string firstPage = state.questionDecoded[0]
        ? state.questionTexts[0]
        : bankfile::readPage(state.questionFileSection, 0, bankfile::PageKind::Question).text;
    if (!fitWindowToTest(firstPage))
        return;
    // The views, made at the window's former size, fill it again.
    for (QWidget* view : {detailedResultsView, resultsSummaryView})
        if (view)
            view->setGeometry(0, 0, Client->width(), ControlPanel->y());
    ovTransmit->PlaceAndHide();
    buildControlPanel();
    enablePanelButtons(false);
    const int sliderMaximum = state.resultsView > 0 ? state.lastQuestion + 1 : std::max(1, state.lastQuestion);
    placeTestControls(sliderMaximum);
    enableResultsCommands();
    questionSlider->setEnabled(found);
    placeSlider();
    if (found && state.resultsView == 0)
        goToPage(0);
}
