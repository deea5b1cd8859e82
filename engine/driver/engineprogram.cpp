#include "engineprogram.h"

#include "applicationend.h"
#include "bankjob.h"
#include "contentsjob.h"
#include "modalsontop.h"
#include "packagejob.h"
#include "pagepreview.h"
#include "questionpreview.h"
#include "reporter.h"
#include "tmainform.h"
#include "webtestjob.h"
#include "windowsinfront.h"

#include <QApplication>

#include <exception>
#include <string>

int WinMain(int argc, char** argv, JobDrivers drivers)
{
    runQueuedJobs(argc, argv, std::move(drivers));
    return 0;
}

JobEnd runQueuedJobs(int argc, char** argv, JobDrivers drivers)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Engine"));
    // The engine shows only its dialogs, over the windows of the program that started it; it ends
    // after its jobs, not when a dialog closes.
    QApplication::setQuitOnLastWindowClosed(false);
    windowsinfront::install();
    modalsontop::install();
    try {
        // Nobody works in the main form: it stays hidden while it runs the jobs.
        TMainForm mainForm(std::move(drivers));
        QMetaObject::invokeMethod(&mainForm, &TMainForm::startCall, Qt::QueuedConnection);
        if (!applicationend::requested())
            QApplication::exec();
        return mainForm.runEnd();
    } catch (const std::exception& error) {
        platform::report(std::string("ovDm Error in Engine: ") + error.what());
    }
    return JobEnd::failed;
}

JobDrivers standardDrivers()
{
    JobDrivers drivers;
    drivers.install(DriverName::makeBank, std::make_unique<BankJob>());
    drivers.install(DriverName::makeWebTest, std::make_unique<WebTestJob>());
    drivers.install(DriverName::makeZipPackage, zipPackageJob());
    drivers.install(DriverName::makeVersion4Export, version4PackageJob());
    drivers.install(DriverName::makeContentsCD, std::make_unique<ContentsJob>());
    drivers.install(DriverName::previewQuestion, std::make_unique<QuestionPreviewJob>());
    drivers.install(DriverName::previewPage, std::make_unique<PagePreviewJob>());
    return drivers;
}
