// ovSetup: sets up the suite's document types for the user who runs it, for the programs of the
// folder it stands in. Safe to run again.
#include "codepage.h"
#include "desktopsetup.h"
#include "registry.h"

#include <QCoreApplication>
#include <QStandardPaths>

#include <iostream>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    platform::Registry registry;
    if (!registry.storeMessage().empty())
        std::cerr << registry.storeMessage() << "\n";
    const std::string programFolder = codepage::fromQString(QCoreApplication::applicationDirPath());
    const std::filesystem::path dataHome =
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString();
    const std::vector<std::string> failures = desktopsetup::run(registry, programFolder, dataHome);
    for (const std::string& failure : failures)
        std::cerr << failure << "\n";
    if (!failures.empty())
        return 1;
    std::cout << "The document types of the Orvandel programs in " << programFolder << " are set up.\n";
    return 0;
}
