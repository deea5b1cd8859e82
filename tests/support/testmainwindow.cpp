/*
 * Registers itself on construction and withdraws on destruction; a text number not set gives an
 * empty string.
 */
#include "testmainwindow.h"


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
    ++helpCalls;
}
