/*
 * Carries the server client's requests over to the exam form. Most calls pass straight through,
 * while a few read or advance the form's session. Commands are shown and enabled through two
 * lookups: control() is asked for a push button first, and action() for a menu entry only when
 * that yields null. No state is kept here beyond the reference to the form, so an answer reflects
 * the form at the moment of the call.
 */
#include "mainformserverwindow.h"

#include "codepage.h"
#include "tmainform.h"
#include "tzcolorbtn.h"

#include <QAction>
#include <QMenu>


RunPhase MainFormServerWindow::phase() const
{
    return form.session.phase();
}

void MainFormServerWindow::resultsKept()
{
    form.session.enterResultsShown();
}

const std::vector<std::string>& MainFormServerWindow::contentRecords() const
{
    return form.contentRecords;
}

void MainFormServerWindow::resetTest()
{
    // Leaving the run comes first, and it can turn out otherwise than leave; the form is then not
    // reset.
    if (form.leaveRun(LeavingFor::loggedOff) == LeaveStep::Outcome::leave)
        form.resetTest();
}

// A bank that opened goes on to its pre-test or its test; one refused leaves the run idle.
bool MainFormServerWindow::openBank(const std::string& path)
{
    // Success is read from the phase after the call: anything but idle counts as opened.
    form.openBank(path, TMainForm::BankFrom::server);
    return form.session.phase() != RunPhase::idle;
}

void MainFormServerWindow::reenableStart()
{
    form.reenableStart();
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

// With the doubling, "Unit [*] 2" is handed to Qt as "Unit [*][*] 2" and appears in the title bar
// as "Unit [*] 2".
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

// ContentsMI and Reopen are submenus, so their entry in the parent menu is reached through
// menuAction(). The two button commands give null, since control() answers for them.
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
    // The result of action() is used without a null test, so a new Command needs an entry in
    // control() or in action().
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
    // Qt sends the form a close event, so the form's own handling can still keep it open.
    form.close();
}
