// The run's requests and its setting up: what the window asks the run to carry out next, where
// the run keeps its files and what it was told of the program around it.
#include "testsession.h"

#include "paths.h"
#include "recentlist.h"

#include <utility>

std::string TestSession::takeAction()
{
    return std::exchange(run.pendingAction, {});
}

void TestSession::requestServerActionAgain()
{
    run.pendingAction = std::exchange(run.currentServerAction, {});
}

void TestSession::useWorkFolders(const WorkFolders& folders)
{
    run.mediaFolder = folders.mediaFolder;
    run.photoFolder = folders.photoFolder;
    run.secondPhotoFolder = folders.secondPhotoFolder;
}

void TestSession::keepRecentFiles(std::size_t n, std::string bank, std::string results)
{
    if (n >= run.recentBanks.size())
        return;
    run.recentBanks[n] = std::move(bank);
    run.recentResults[n] = std::move(results);
}

void TestSession::addRecentBank(const std::string& path)
{
    recentlist::addInFront(run.recentBanks, path);
}

void TestSession::addRecentResults(const std::string& path)
{
    recentlist::addInFront(run.recentResults, path);
}

void TestSession::forgetMissingRecentFiles()
{
    for (auto* files : {&run.recentBanks, &run.recentResults})
        for (std::string& path : *files)
            if (!paths::isExistingFile(path))
                path.clear();
}

void TestSession::cancelOpening()
{
    run.settingsText.clear();
    run.questionFileSection = {};
    run.phase = RunPhase::idle;
}
