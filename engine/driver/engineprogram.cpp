#include "engineprogram.h"

#include "applicationend.h"
#include "bankjob.h"
#include "contentsjob.h"
#include "packagejob.h"
#include "pagepreview.h"
#include "questionpreview.h"
#include "reporter.h"
#include "tmainform.h"
#include "webtestjob.h"

#include <QApplication>

#include <exception>
#include <string>

int WinMain(int argc, char** argv, JobDrivers drivers)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Engine"));
    try {
        TMainForm mainForm(std::move(drivers));
        mainForm.show();
        if (!applicationend::requested())
            QApplication::exec();
    } catch (const std::exception& error) {
        platform::report(std::string("ovDm Error in Engine: ") + error.what());
    }
    return 0;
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
