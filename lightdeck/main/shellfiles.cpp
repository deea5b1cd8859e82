// The sets that later starts of the program hand over.
#include "tmainform.h"

#include "sethandover.h"
#include "shellrequests.h"
#include "suiteprograms.h"

#include <QTimer>

void TMainForm::appMessageHook()
{
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
    // The later start waits until this returns: it ends at once, and the sets it handed over are
    // opened after, with whatever their opening asks (an old set's conversion asks first).
    QTimer::singleShot(0, this, [this] { receiveShellFiles(); });
}

void TMainForm::receiveShellFiles()
{
    const std::string queue = shellrequests::takeQueue(model.registry, suiteprograms::lightdeck.key);
    for (const std::string& path : sethandover::setsToOpen(queue))
        openList(path);
}
