/*
 * Lets one instance run at a time: WinMain takes the instance lock and either hands its parameters
 * to the running program or calls runLightdeck, which builds the forms and runs the message loop.
 */
#include "modalsontop.h"
#include "startup.h"

#include "applicationend.h"
#include "codepage.h"
#include "instancelock.h"
#include "lightdeckforms.h"
#include "registry.h"
#include "reporter.h"
#include "shellrequests.h"
#include "suiteprograms.h"
#include "tmainform.h"

#include <QApplication>
#include <QMessageBox>

#include <exception>
#include <iostream>
#include <string>
#include <vector>

namespace {

void showPlainMessage(std::string_view message)
{
    QMessageBox::information(nullptr, QApplication::applicationName(), codepage::toQString(message));
}

int runLightdeck(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lightdeck"));
    modalsontop::install();
    platform::setReporter(showPlainMessage);
    try {
        TMainForm mainForm;
        // Showing the window runs startCall, which uses the other forms, so they are made before
        // it.
        createForms(mainForm);
        mainForm.show();
        // startCall may already have asked for the end, and a quit asked for before exec would not
        // stop the loop.
        if (!applicationend::requested())
            QApplication::exec();
    } catch (const std::exception& error) {
        QMessageBox::critical(nullptr, QApplication::applicationName(), QString::fromLocal8Bit(error.what()));
    }
    // The reporter opens a message box, so it is removed while the application object still
    // exists.
    platform::setReporter({});
    return 0;
}

} // namespace

int WinMain(int argc, char** argv)
{
    std::vector<std::string> parameters;
    for (int i = 1; i < argc; ++i)
        parameters.push_back(codepage::fromUtf8(argv[i]));
    // Held until WinMain returns, and so for the whole run.
    platform::InstanceLock lock(suiteprograms::lightdeck.instanceLock);
    if (lock.status() == platform::InstanceLock::Status::HeldElsewhere) {
        platform::Registry registry;
        return shellrequests::handOver(registry, suiteprograms::lightdeck, parameters, argc > 2 ? argv[2] : "", std::cerr);
    }
    if (lock.status() == platform::InstanceLock::Status::Failed)
        platform::report(lock.error() + " Other starts of Lightdeck cannot hand their sets over.");
    return runLightdeck(argc, argv);
}
