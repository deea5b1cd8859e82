// The main window's tool bars and tool windows follow the active page: the marking buttons in the
// preview, the creation buttons in editing, the text list's fonts in the text and rules states;
// the inspector's tabs and the history, find and spelling windows follow along.
#include "tmainform.h"

#include "capturecalls.h"
#include "exportchoicecalls.h"
#include "formcalls.h"
#include "onscreen.h"
#include "pagestate.h"
#include "showontop.h"
#include "thistory.h"
#include "tinspector.h"
#include "tmdichild.h"
#include "tovfind.h"
#include "tovpref.h"
#include "tovdlg.h"
#include "ttemplatedialog.h"

#include <QAction>
#include <QApplication>
#include <QPalette>
#include <QTableWidget>

// Switches bars, buttons, inspector tabs, history and find tools to the given page state. Nothing
// changes until the three bars are built and a page is active, so an early call has no effect.
void TMainForm::showToolbarsForState(int state)
{
    if (!resource.PMark || !resource.Create || !resource.TextEd || !pages || !pages->activePage())
        return;
    // Undoes the disabling done in pageWindowClosed when the last page went.
    resource.Create1->setEnabled(true);
    resource.PMark->setVisible(state == pagestate::preview);
    resource.Create->setVisible(state == pagestate::editing);
    resource.TextEd->setVisible(state == pagestate::textList || state == pagestate::feedback);
    for (QToolButton* button : resource.creationButtons)
        button->setEnabled(state == pagestate::editing);
    for (QToolButton* button : resource.markingButtons)
        button->setEnabled(state == pagestate::preview);
    if (inspectorWindow)
        inspectorCalls().showTabsForState(state);
    const bool previewing = state == pagestate::preview;
    if (history) {
        history->HistoryGrid->setEnabled(!previewing);
        QPalette colours = history->HistoryGrid->palette();
        // Setting a role without a colour group covers the enabled, disabled and inactive groups
        // alike. The grey must therefore be put in for the preview and black put back afterwards,
        // or the grid would look the same in both.
        colours.setColor(QPalette::Text, previewing ? QApplication::palette().color(QPalette::Disabled, QPalette::Text)
                                                    : QColor(Qt::black));
        history->HistoryGrid->setPalette(colours);
    }
    enableFindTools(!previewing);
}

// Covers both the windows and the commands that open them. Windows not built yet come back as null
// and are skipped.
void TMainForm::enableFindTools(bool enabled)
{
    for (QWidget* tool : forms.named({"ovFind", "ovSpell"}))
        if (tool)
            tool->setEnabled(enabled);
    for (const char* command : {"FindCallMI", "FindNextMI", "FindReplaceMI", "SpellAct"})
        if (QAction* action = resource.action(command))
            action->setEnabled(enabled);
}

// The right edge for a window standing left of Properties: a frame starting at 1500 gives 1499.
// Without Properties it is the right edge of the free screen area.
int TMainForm::besideProperties() const
{
    return inspectorWindow ? frameOnScreen(*inspectorWindow).left() - 1 : availableArea(*this).right();
}

// The order counts: Properties is placed first and the test list next, because the history takes
// its place from the frame the test list then has, or from Properties when there is none.
void TMainForm::placeToolColumn()
{
    if (inspectorWindow)
        inspectorWindow->positionInspector();
    if (testList)
        testList->positionTestInspector();
    // The undo history beside the test list window, which stands beside Properties.
    if (history)
        history->positionHistory(forms.Test ? frameOnScreen(*forms.Test).left() - 1 : besideProperties());
}

// Shows the bar for the active page, places the tool windows and ends by raising those on view.
// Without a page the state counts as feedback, so the text bar is chosen. The message dialog is
// hidden, as it is shown on demand.
void TMainForm::showAllTools()
{
    const TMDIChild* page = pages ? pages->activePage() : nullptr;
    const int state = page ? page->pageState() : pagestate::feedback;
    QToolBar* shown = state == pagestate::preview ? resource.PMark
        : state == pagestate::editing             ? resource.Create
                                                  : resource.TextEd;
    shown->setVisible(true);
    if (inspectorWindow)
        showOnTop(*inspectorWindow);
    placeToolColumn();
    if (auto* find = qobject_cast<TovFind*>(forms.ovFind))
        find->positionFind();
    if (auto* preferences = qobject_cast<TovPref*>(forms.ovPref))
        preferences->positionPref();
    if (templateDialog)
        templateDialog->positionTDialog();
    if (exportChoice)
        exportChoice->centreExportChoice();
    if (outputOptions)
        outputOptions->positionOutputOptions();
    if (capture)
        capture->positionCapture();
    if (ovDlg)
        ovDlg->hide();
    showInspectors();
}

// Greys both button groups and empties the inspector. It needs an active page; with none it
// returns at once and leaves the tools as they are.
void TMainForm::disableObjectTools()
{
    if (!pages || !pages->activePage())
        return;
    for (QToolButton* button : resource.creationButtons)
        button->setEnabled(false);
    for (QToolButton* button : resource.markingButtons)
        button->setEnabled(false);
    if (!inspectorWindow)
        return;
    TInspector& shown = *inspectorWindow;
    shown.clearPageSettings();
    shown.hideFieldTab();
    shown.hideTextTab();
    shown.hidePictureTab();
    shown.hideShapeTab();
    shown.clearFeedbackTab();
    shown.hideVideoTab();
    shown.hideButtonTab();
    shown.hideDragTab();
    shown.hideMenuTab();
}

void TMainForm::showHistoryWindow()
{
    if (history)
        showOnTop(*history);
}

// A name that yields no window is ignored.
void TMainForm::toolWindowOnTop(std::string_view name)
{
    if (QWidget* tool = forms.form(name))
        showOnTop(*tool);
}
