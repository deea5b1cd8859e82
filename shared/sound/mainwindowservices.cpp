/*
 * Keeps one unowned pointer to the main window, which must be installed before mainWindow is
 * called.
 */
#include "mainwindowservices.h"

#include <stdexcept>

namespace {

MainWindowServices* installed = nullptr;

} // namespace

MainWindowServices& mainWindow()
{
    if (!installed)
        throw std::logic_error("no main window is installed");
    return *installed;
}

void installMainWindow(MainWindowServices* services)
{
    installed = services;
}
