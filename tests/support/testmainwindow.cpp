#include "testmainwindow.h"

#include "tovdlg.h"

#include <QApplication>

TestMainWindow::TestMainWindow()
{
    installMainWindow(this);
}

TestMainWindow::~TestMainWindow()
{
    installMainWindow(nullptr);
}

std::string TestMainWindow::messageText(int n) const
{
    const auto found = texts.find(n);
    return found == texts.end() ? std::string() : found->second;
}

void TestMainWindow::HelpExecute()
{
    const auto* dialog = qobject_cast<const TovDlg*>(QApplication::activeWindow());
    helpPages.push_back(dialog ? dialog->helpPage() : std::string());
}
