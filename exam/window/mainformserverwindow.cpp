#include "mainformserverwindow.h"

#include "codepage.h"
#include "tmainform.h"
#include "tzcolorbtn.h"

#include <QAction>
#include <QMenu>

#include <algorithm>

RunPhase MainFormServerWindow::phase() const
{
    return form.session.phase();
}

void MainFormServerWindow::resultsKept()
{
    form.session.enterResultsShown();
}

std::string MainFormServerWindow::settingsText() const
{
    return form.state.settingsText.str();
}

std::string MainFormServerWindow::questionText(int index, bool preTest)
{
    return form.session.bank()
        .getQuestionString(index, preTest ? ExamBankReader::preTestPage : ExamBankReader::questionPage, true)
        .text;
}

ServerClientWindow::TestProgress MainFormServerWindow::testProgress() const
{
    const ExamState& state = form.state;
    TestProgress progress;
    const int presented = std::clamp(state.lastQuestion + 1, 0, static_cast<int>(state.questionOrder.size()));
    progress.presented.assign(state.questionOrder.begin(), state.questionOrder.begin() + presented);
    progress.lastPreTestPage = state.lastPreTestPage;
    progress.currentPage = state.currentPage;
    for (std::size_t n = 0; n < state.questionCategories.size(); ++n)
        progress.questionCategories.emplace_back(state.questionCategories[n]);
    progress.testSecondsLeft = state.testSecondsLeft;
    progress.questionSecondsLeft = state.questionSecondsLeft;
    return progress;
}

// The page counts as decoded from now on, so the rebuilt text is what the page shows.
void MainFormServerWindow::storePageText(int number, bool preTest, const std::string& text)
{
    form.session.keepServerPage(number, preTest, text);
}

const std::vector<std::string>& MainFormServerWindow::contentRecords() const
{
    return form.contentRecords;
}

void MainFormServerWindow::resetTest()
{
    form.resetTest();
}

// A bank that opened goes on to its pre-test or its test; one refused leaves the run idle.
bool MainFormServerWindow::openBank(const std::string& path)
{
    form.session.setServerBank(true);
    form.openBank(path);
    return form.session.phase() != RunPhase::idle;
}

void MainFormServerWindow::reenableStart()
{
    form.reenableStart();
}

void MainFormServerWindow::markTest(bool withSummary)
{
    form.markTest(withSummary);
}

void MainFormServerWindow::buildServerMenus(const std::string& contentRecordList)
{
    form.buildServerMenus(contentRecordList);
}

void MainFormServerWindow::removeServerMenus()
{
    form.removeServerMenus();
}

void MainFormServerWindow::showServerPage(const std::string& selector)
{
    form.showServerPage(selector);
}

void MainFormServerWindow::freeServerPage()
{
    form.freeServerPage();
}

bool MainFormServerWindow::enableGoBack(bool on)
{
    return form.enableGoBack(on);
}

void MainFormServerWindow::setCaption(const std::string& caption)
{
    // Shown as it stands: a title's "[*]" would otherwise be taken as the modified mark.
    form.setWindowTitle(codepage::toQString(caption).replace(QStringLiteral("[*]"), QStringLiteral("[*][*]")));
}

void MainFormServerWindow::setConnectCaption(const std::string& caption)
{
    form.item("ConnectMI")->setText(codepage::toQString(caption));
}

// The buttons of the start screen; the others are menu items.
QWidget* MainFormServerWindow::control(Command command) const
{
    if (command == Command::OpenBankButton)
        return form.OpenBankButton;
    if (command == Command::ConnectToServerButton)
        return form.ConnectToServerButton;
    return nullptr;
}

QAction* MainFormServerWindow::action(Command command) const
{
    switch (command) {
    case Command::ConnectMI:
        return form.item("ConnectMI");
    case Command::ContentsMI:
        return form.ContentsMI->menuAction();
    case Command::SaveResults1:
        return form.item("SaveResults1");
    case Command::FileOpenItem:
        return form.item("FileOpenItem");
    case Command::Reopen:
        return form.Reopen->menuAction();
    case Command::OpenBankButton:
    case Command::ConnectToServerButton:
        break;
    }
    return nullptr;
}

void MainFormServerWindow::showCommand(Command command, bool shown)
{
    if (QWidget* button = control(command))
        button->setVisible(shown);
    else
        action(command)->setVisible(shown);
}

void MainFormServerWindow::enableCommand(Command command, bool enabled)
{
    if (QWidget* button = control(command))
        button->setEnabled(enabled);
    else
        action(command)->setEnabled(enabled);
}

void MainFormServerWindow::closeWindow()
{
    form.close();
}
