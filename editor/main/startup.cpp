/*
 * Decides whether this process becomes the editor or passes its command line on and ends. The
 * instance lock is a local of WinMain, so it stays held until runEditor returns. Inside runEditor
 * the reporter and the message boxes are installed around the life of the main window and
 * withdrawn afterwards.
 */
#include "modalsontop.h"
#include "startup.h"

#include "applicationend.h"
#include "codepage.h"
#include "instancelock.h"
#include "messageboxes.h"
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
    QMessageBox::information(nullptr, QApplication::applicationName(),
                             QString::fromStdString(codepage::toUtf8(message)));
}

int runEditor(int argc, char** argv, const std::vector<std::string>& parameters,
              const std::function<void(TMainForm&)>& makeForms)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Editor"));
    modalsontop::install();
    platform::setReporter(showPlainMessage);
    try {
        TMainForm mainForm;
        if (makeForms)
            makeForms(mainForm);
        DialogMessageBoxes dialogBoxes(*mainForm.ovDlg);
        // Points at a local object, so it must be reset on both ways out, the exception included,
        // before anything else shows a message.
        setMessageBoxes(&dialogBoxes);
        mainForm.commandLine = parameters;
        mainForm.showMaximized();
        // The start sequence runs inside showMaximized; if it requested the end, entering the
        // event loop would leave the program waiting.
        if (!applicationend::requested())
            QApplication::exec();
        setMessageBoxes(nullptr);
    } catch (const std::exception& error) {
        setMessageBoxes(nullptr);
        QMessageBox::critical(nullptr, QApplication::applicationName(), QString::fromLocal8Bit(error.what()));
    }
    platform::setReporter({});
    return 0;
}

} // namespace

int WinMain(int argc, char** argv, const std::function<void(TMainForm&)>& makeForms)
{
    std::vector<std::string> parameters;
    // Skips the program's name, so argv[1] becomes parameters[0].
    for (int i = 1; i < argc; ++i)
        parameters.push_back(codepage::fromUtf8(argv[i]));
    platform::InstanceLock lock(suiteprograms::editor.instanceLock);
    if (lock.status() == platform::InstanceLock::Status::HeldElsewhere) {
        platform::Registry registry;
        return shellrequests::handOver(registry, suiteprograms::editor, parameters, argc > 2 ? argv[2] : "", std::cerr);
    }
    // A failed lock doesn't prevent the start: the editor runs, just without hand-overs.
    if (lock.status() == platform::InstanceLock::Status::Failed)
        platform::report(lock.error() + " Other starts of the editor cannot hand their files over.");
    return runEditor(argc, argv, parameters, makeForms);
}
