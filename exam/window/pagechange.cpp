// Moving from page to page: the refusals, saving the page left, building the page shown; the
// queued requests the action timer carries out.
#include "tmainform.h"

#include "colourtext.h"
#include "highlight.h"
#include "ovpicture.h"
#include "panelslider.h"
#include "paths.h"
#include "picturefile.h"
#include "tagtext.h"
#include "textoperations.h"
#include "tovcomms.h"
#include "tovdlg.h"
#include "tzcolorbtn.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <cstdint>
#include <utility>

namespace {

constexpr const char* startTestPicture = "StartTest0.gif";

} // namespace

void TMainForm::goToPage(int n)
{
    // A page change asked for while one runs (from a dialog it shows) is dropped.
    if (changingPage)
        return;
    // NextAction tests this flag too, so queued requests wait until the change is over.
    changingPage = true;
    ovComms->restartTimeOut();
    session.setPaused(false);
    ovAnimationTimer->stop();
    changePage(n);
    changingPage = false;
}

// The session decides whether and where to move, and the window carries it out. The order matters:
// the page left is saved, the session switches to the new page, the old objects are destroyed and
// only then are the new ones built.
void TMainForm::changePage(int n)
{
    const PageMove move = session.moveTo(n);
    switch (move.outcome) {
    case MoveOutcome::none:
    case MoveOutcome::backRefused:
    case MoveOutcome::viewingRefused:
        return;
    case MoveOutcome::resultsPage:
        showResultsPage();
        return;
    case MoveOutcome::pastLastPage:
        showResultsViews(false);
        return;
    case MoveOutcome::finishAsked:
        showResultsViews(false);
        FinishButtonClick();
        return;
    case MoveOutcome::show:
        break;
    }
    showResultsViews(false);
    // Saving reads the current page text and the live objects, so it must come before
    // session.showPage and clearPage.
    if (move.preTestPage)
        savePreTestPage();
    else if (move.keepsPageLeft)
        savePage();
    // Both orders hold pointers to answer objects that clearPage is about to destroy; left in
    // place, they would dangle.
    pageObjects.buttonOrder.clear();
    pageObjects.dragOrder.clear();
    session.showPage(move, session.pageToShow(move));
    placeSlider();
    const bool finished = session.phase() >= RunPhase::finished;
    // The first entry shows the current page counted from 1: move.page 4 appears as "5".
    if (unfinishedMenu && state.phase > RunPhase::preTest && unfinishedMenu->count() > 0) {
        unfinishedMenu->setItemText(0, QString::number(move.page + 1));
        unfinishedMenu->setCurrentIndex(0);
        if (finished)
            unfinishedMenu->setEnabled(false);
    }

    clearPage();
    // Must follow clearPage, which empties both images, and session.showPage, which supplies the
    // text whose tags are read.
    loadMarkImages();
    QPalette colour = Client->palette();
    const std::int32_t bgColour = colourOf(getTag(getTag(state.currentPageText, "qSettings"), "bgColour"), "clWhite");
    const std::int32_t rgb = colourToRgb(bgColour);
    // Red is in the lowest byte: 0xFF8000 gives red 0x00, green 0x80 and blue 0xFF.
    colour.setColor(QPalette::Window, QColor(rgb & 0xff, (rgb >> 8) & 0xff, (rgb >> 16) & 0xff));
    Client->setPalette(colour);
    buildPage(state.currentPageText);
    Client->update();
    if (state.autoPlay)
        playQuestionAudio();
    // The timer depends on whether the page has videos, so it is set only after buildPage has
    // filled that list.
    if (state.phase <= RunPhase::exam)
        armFinishTimer();
    // goToPage stopped this timer; it starts again once the new objects are in place.
    ovAnimationTimer->start();
    // The controls just built would otherwise lie in front of a start button that is already
    // showing.
    for (QWidget* button : {static_cast<QWidget*>(StartTestButton), static_cast<QWidget*>(StartTestButtonC1)}) {
        if (button->isVisible())
            button->raise();
    }
    if (move.insertsBestAnswers)
        insertBestAnswers();
    if (move.offersStartTest)
        offerStartTest();
}

void TMainForm::showResultsPage()
{
    clearPage();
    // Has to follow clearPage, which hides both results views.
    showResultsViews(true);
    placeSlider();
    if (unfinishedMenu) {
        unfinishedMenu->setItemText(0, QString());
        unfinishedMenu->setEnabled(false);
        unfinishedMenu->setCurrentIndex(0);
    }
}

void TMainForm::showResultsViews(bool shown)
{
    // Stays null when nothing is to be shown. No existing view equals it, so both are hidden.
    QWidget* only = nullptr;
    if (shown) {
        // A resultsView of 1 forces the summary and 2 the detailed view; with other values the
        // tick on the menu item decides.
        const bool summary = state.resultsView == 1
            || (state.resultsView != 2 && item("ResultsSummary1")->isChecked());
        only = summary ? resultsSummaryView : detailedResultsView;
    }
    for (QWidget* view : {resultsSummaryView, detailedResultsView}) {
        if (view)
            view->setVisible(view == only);
    }
}

void TMainForm::armFinishTimer()
{
    // An action other than stop or start leaves the timer as it was.
    const PageFinishTimer timer = session.pageFinishTimer(!pageObjects.videos.empty());
    if (timer.action == PageFinishTimer::Action::stop)
        ovTimer->stop();
    else if (timer.action == PageFinishTimer::Action::start)
        ovTimer->start(timer.intervalMs);
}

void TMainForm::offerStartTest()
{
    // A page that brings its own start picture needs no button from the window.
    for (const auto& picture : pageObjects.pictures) {
        if (runtime::isStartTestName(getTag(picture->properties(), "PictureName")))
            return;
    }
    QWidget* offered = StartTestButton;
    const std::string path = mediumFile(startTestPicture);
    QImage picture;
    if (!path.empty() && loadPictureFile(picture, path).status == PictureFileLoad::Status::Loaded) {
        StartTestButtonC1->setPixmap(QPixmap::fromImage(picture));
        // Centred across Client and level with the plain button: a width of 800 and a picture of
        // 200 give 400 - 100 = 300 for the left edge.
        StartTestButtonC1->setGeometry(Client->width() / 2 - picture.width() / 2, StartTestButton->y(),
                                       picture.width(), picture.height());
        offered = StartTestButtonC1;
    }
    highlightControl(offered, Client, true);
    offered->setEnabled(true);
    offered->show();
    offered->raise();
}

std::string TMainForm::mediumFile(const std::string& name)
{
    // An empty result stands for both an unresolved name and a file that does not exist, so
    // callers need only one test.
    const std::string path = resolveMediaName(name);
    return !path.empty() && paths::isExistingFile(path) ? path : std::string();
}

void TMainForm::clearPage()
{
    // Cleared before the lists are emptied, so that a save arriving from here on does not store a
    // page without its answers.
    session.setPageShown(false);
    showResultsViews(false);
    player.stopMedia();
    if (pageObjects.background) {
        pageObjects.background->DestroyControls();
        pageObjects.background.reset();
    }
    pageObjects.fields.clear();
    pageObjects.menus.clear();
    pageObjects.texts.clear();
    // A video shown in a feedback box goes before the box's panel.
    pageObjects.videos.clear();
    pageObjects.pictures.clear();
    pageObjects.feedbackBoxes.clear();
    pageObjects.shapes.clear();
    pageObjects.buttons.clear();
    pageObjects.dragItems.clear();
    tickImage = {};
    crossImage = {};
    Client->update();
}

void TMainForm::placeSlider()
{
    QWidget* slider = sliderImage();
    if (!slider)
        return;
    panel.sliderLeft = panelslider::leftOn(panel.track(), state.currentPage, session.lastPosition());
    // Only the horizontal place follows the page; the slider keeps its height on the panel.
    slider->move(panel.sliderLeft, slider->y());
    slider->raise();
}

// --- The action queue ---

void TMainForm::NextAction()
{
    // Qt's timers tick inside a modal dialog's loop too: a request waits until no dialog of the
    // program is open.
    if (changingPage || ovDlg->isBusy() || QApplication::activeModalWidget())
        return;
    // Taken only after the test above, so a request that has to wait stays in the queue for a
    // later tick.
    const std::string action = session.takeAction();
    if (state.startTestRequested)
        startTest();
    if (!state.pendingBankPath.empty()) {
        openBank(state.pendingBankPath);
        return;
    }
    if (action == "1")
        goToPage(state.currentPage - 1);
    else if (action == "2")
        goToPage(state.currentPage + 1);
    else if (action.starts_with("Course") || action.starts_with("ServerMenu"))
        serverMenuAction(action);
    else if (action.starts_with("Start")) {
        ovComms->restartTimeOut();
        // The five letters of "Start" are cut off: "StartUnit3" asks for the content "Unit3".
        ovComms->StartContent(action.substr(5));
    }
}

void TMainForm::serverMenuAction(const std::string& action)
{
    ovComms->restartTimeOut();
    // The run must be left before the server page replaces it; with any other outcome the test and
    // its page stay, and the action is not carried out.
    if (leaveRun(LeavingFor::serverPage) != LeaveStep::Outcome::leave)
        return;
    enableGoBack(false);
    session.enterServerAction(action);
    showServerPage(action);
    resetTest();
}

