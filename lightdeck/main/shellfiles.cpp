// The sets that later starts of the program hand over.
#include "tmainform.h"

#include "sethandover.h"
#include "shellrequests.h"
#include "suiteprograms.h"

void TMainForm::appMessageHook()
{
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
    receiveShellFiles();
}

void TMainForm::receiveShellFiles()
{
    const std::string queue = shellrequests::takeQueue(model.registry, suiteprograms::lightdeck.key);
    for (const std::string& path : sethandover::setsToOpen(queue))
        openList(path);
}
