// The help command (F1): the page of the window in front, opened in the browser. F1 reaches the
// main window before any other window sees it, so it works over the tool windows and over a
// modal message too.
#include "tmainform.h"

#include "applicationhooks.h"
#include "helppages.h"
#include "helptopics.h"
#include "messageboxes.h"
#include "mdipages.h"
#include "tmdichild.h"
#include "tovdlg.h"
#include "tzcolorbtn.h"

#include <QApplication>
#include <QKeyEvent>

void TMainForm::installShortCutHook()
{
    shortCutHook =
        std::make_unique<ApplicationKeyHook>([this](const QKeyEvent& key) { return ApplicationShortCut(key); });
}

bool TMainForm::ApplicationShortCut(const QKeyEvent& key)
{
    if (key.key() != Qt::Key_F1)
        return false;
    if (ovDlg->isVisible()) {
        if (ovDlg->helpTopic < 1)
            return false;
        // The topic is taken first: closing the message clears it.
        const std::string topic = helpTopicOfActiveWindow();
        if (ovDlg->isBusy())
            ovDlg->ModalCall(ovDlg->DlgOK);
        else
            ovDlg->HideWindow();
        showHelpTopic(topic);
        return true;
    }
    HelpExecute();
    return true;
}

void TMainForm::HelpExecute()
{
    showHelpTopic(helpTopicOfActiveWindow());
}

std::string TMainForm::helpTopicOfActiveWindow()
{
    // A modal message is in front of every other window, whatever the platform says is active.
    const QWidget* active = ovDlg->isBusy() ? ovDlg : QApplication::activeWindow();
    helptopics::ActiveWindow window;
    window.name = active ? active->objectName().toStdString() : "MainForm";
    // The page windows stand inside the main window: the active one is the window in front.
    TMDIChild* page = pages ? pages->activePage() : nullptr;
    if (page && (!active || active == this)) {
        window.name = page->objectName().toStdString();
        window.pageTopic = page->helpTopicForSelection();
    }
    window.testListTab = testList ? testList->activeTabIndex() : -1;
    window.inspectorTab = inspectorWindow ? inspectorCalls().activeTabIndex() : 0;
    window.messageNumber = ovDlg->helpTopic;
    return helptopics::topicFor(window);
}

void TMainForm::showHelpTopic(const std::string& topic)
{
    if (!helppages::open(topic))
        messageBoxes().showMessageBox(messageText(75), MessageBoxes::modeOk, 1);
}
