// Finishing a test in the exam window: the results lines around the marking, the results views,
// the photographs, the automatic save of a CD run, the PDF report and the server's result; and
// exam mode, the locked state that finishing undoes.
#include "tmainform.h"

#include "datestamp.h"
#include "finishinglines.h"
#include "paths.h"
#include "pdfreport.h"
#include "randomsource.h"
#include "resultsview.h"
#include "tagtext.h"
#include "tovcomms.h"
#include "tovdlg.h"
#include "tovtransmit.h"
#include "tovvideocap.h"
#include "tzcolorbtn.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QScrollBar>
#include <QTextEdit>
#include <QTimer>

#include <filesystem>

namespace {

enum Text {
    markingText = 15,
    preparingText = 53,
    finishedNotice = 54,
    reviewNotice = 55,
    notSavedText = 180,
};

// Tries at a results name that no file has yet; the time stamp alone makes a clash unlikely.
constexpr int nameTries = 100;

} // namespace

void TMainForm::FinishTest()
{
    const bool running = state.phase == RunPhase::test || state.phase == RunPhase::exam;
    if (finishingTest || !running)
        return;
    finishingTest = true;
    ovTransmit->UpdateProgress(0, std::int64_t{state.lastQuestion} + 1);
    ovTransmit->SetCaptionFromTable(markingText);
    ovTransmit->PlaceAndShow();
    enablePanelButtons(false);
    ovVideoCap->finishPhotoTimer();
    stopTestControls();
    unlockMenus();
    savePage();
    clearPage();
    QPalette white = Client->palette();
    white.setColor(QPalette::Window, Qt::white);
    Client->setPalette(white);
    if (unfinishedMenu && unfinishedMenu->count() > 0) {
        unfinishedMenu->setItemText(0, QString());
        unfinishedMenu->setEnabled(false);
        unfinishedMenu->setCurrentIndex(0);
    }
    clearRollovers();
    session.beginFinish(dateStamp(), displayDate(), preTestPageTexts());
    ovTransmit->SetCaptionFromTable(preparingText);
    if (markTest(getTagInt(state.settingsText, "showResultsSummary", 0) == 1)) {
        finishingTest = false;
        return;
    }
    showFinishedResults();
    finishingTest = false;
}

void TMainForm::stopTestControls()
{
    for (TzColorBtn* button : {FinishButton, CheatButton, MarkButton})
        button->setEnabled(false);
    UserTimer->stop();
    session.stopClocks();
    questionSlider->setEnabled(false);
    setAutoPlay(false);
}

void TMainForm::setAutoPlay(bool on)
{
    session.setAutoPlay(on);
    AutoPlay->setChecked(on);
    item("AutoPlay2")->setChecked(on);
}

void TMainForm::unlockMenus()
{
    item("FileOpenItem")->setEnabled(!ovComms->sessionActive);
    item("FileExitItem")->setEnabled(true);
    item("ConnectMI")->setEnabled(true);
    Reopen->menuAction()->setVisible(!ovComms->sessionActive);
    Reopen->setEnabled(!ovComms->sessionActive);
    ContentsMI->setEnabled(true);
    setMinimiseIcon(true);
    enableWebJumps(true);
}

void TMainForm::enterExamMode()
{
    session.enterExam();
    for (const char* name : {"FileOpenItem", "FileExitItem", "ConnectMI"})
        item(name)->setEnabled(false);
    Reopen->setEnabled(false);
    ContentsMI->setEnabled(false);
    MarkButton->hide();
    CheatButton->hide();
    showBackCover();
    setMinimiseIcon(false);
    enableWebJumps(false);
}

std::vector<std::string> TMainForm::preTestPageTexts()
{
    std::vector<std::string> pages;
    for (int page = 0; page <= state.lastPreTestPage && static_cast<std::size_t>(page) < examcapacity::preTestPages; ++page)
        pages.push_back(session.bank().getQuestionString(page, ExamBankReader::preTestPage).text);
    return pages;
}

QTextEdit* TMainForm::resultsViewMade(QWidget*& view, bool shownWhenMade)
{
    if (!view) {
        auto* made = new QTextEdit(Client);
        made->setReadOnly(true);
        made->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        made->setGeometry(0, 0, Client->width(), ControlPanel->y());
        made->setVisible(shownWhenMade);
        view = made;
    }
    return qobject_cast<QTextEdit*>(view);
}

void TMainForm::renderResultsView(QWidget*& view, bool shownWhenMade)
{
    QTextEdit* edit = resultsViewMade(view, shownWhenMade);
    renderResultsRtf(edit, state.resultsLines);
    if (edit)
        edit->moveCursor(QTextCursor::Start);
}

void TMainForm::showFinishedResults()
{
    renderResultsView(resultsSummaryView, false);
    session.finishTest();
    renderResultsView(detailedResultsView, false);

    questionSlider->setValue(0);
    hideBackCover();
    showPhotographs();
    questionSlider->setEnabled(false);
    arrangeResultsViews();
    const bool reviewing = getTagInt(state.settingsText, "allowFinishedQuestionViewing", 0) != 0;
    saveCdResults();
    // The strip and the finished notice float on top: the report's save dialog comes after the
    // strip is gone and before the notice, so that nothing lies over it.
    ovTransmit->HideStrip();
    if (getTagInt(state.settingsText, "createPDF", 0) == 1)
        offerResultsReport(*this);
    if (state.resultsView == 0 && !reviewing)
        showNotice(finishedNotice);
    placeSlider();
    if (ovComms->sessionActive && state.serverBank)
        ovComms->SaveResult("finished", session.attempt());
    session.setServerBank(false);
    if (reviewing) {
        session.leavePage();
        for (TzColorBtn* button : {FinishButton, CheatButton, MarkButton})
            button->setEnabled(false);
        if (state.resultsView == 0)
            showPageAfterFinish(0);
        enableGoBack(true);
        showNotice(reviewNotice);
    }
}

void TMainForm::arrangeResultsViews()
{
    const int view = state.resultsView;
    const bool both = view == 3 || view == 4;
    if (view == 0 || view == 2) {
        delete resultsSummaryView;
        resultsSummaryView = nullptr;
    }
    if (view == 0 || view == 1) {
        delete detailedResultsView;
        detailedResultsView = nullptr;
    }
    if (view != 0) {
        for (const char* name : {"ResultsSummary1", "DetailedResults1"})
            item(name)->setEnabled(both);
        if (both) {
            for (const char* name : {"ResultsSummary1", "DetailedResults1"})
                item(name)->setCheckable(true);
            item("ResultsSummary1")->setChecked(view == 3);
            item("DetailedResults1")->setChecked(view == 4);
        }
        if (resultsSummaryView)
            resultsSummaryView->setVisible(view == 1 || view == 3);
        if (detailedResultsView)
            detailedResultsView->setVisible(view == 2 || view == 4);
    } else {
        for (const char* name : {"ResultsSummary1", "DetailedResults1"})
            item(name)->setEnabled(false);
    }
}

void TMainForm::saveCdResults()
{
    // Every finished test of a CD run is saved, each under a name of its own: Save Results is
    // not offered there, so a result not saved here would be lost.
    if (state.cdResultsFolder.empty())
        return;
    std::string path;
    bool taken = true;
    for (int attempt = 0; attempt < nameTries && taken; ++attempt) {
        path = paths::join(state.cdResultsFolder,
                           finishing::automaticResultsName(platform::clock().localNow(), platform::randomSource().below(9999)));
        std::error_code error;
        taken = std::filesystem::exists(path, error) || error;
    }
    filebytes::WriteResult written{false, "every name tried is taken"};
    if (!taken)
        written = writeResults(path);
    if (!written.ok)
        reportResultsNotSaved(path, written.error);
}

void TMainForm::reportResultsNotSaved(const std::string& path, const std::string& reason)
{
    ovDlg->showMessageBox(state.text(notSavedText) + "\r\n" + path + "\r\n" + reason, TovDlg::modeOk, TovDlg::defaultYes);
}

void TMainForm::showPageAfterFinish(int n)
{
    // The page change that asked to finish stops once the finish returns, so the page is shown
    // from inside it; goToPage would drop the request as a nested page change.
    if (changingPage)
        changePage(n);
    else
        goToPage(n);
}
