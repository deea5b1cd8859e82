#include "mainformlisthost.h"

#include "dialogcomponent.h"
#include "formcalls.h"
#include "tmainform.h"
#include "toutputoptions.h"
#include "tovprog.h"

std::string MainFormListHost::messageText(int n) const
{
    return form.messageText(n);
}

std::string MainFormListHost::configText() const
{
    return form.configText();
}

std::string MainFormListHost::lastPageFolder() const
{
    return form.lastFolders.page;
}

void MainFormListHost::setLastPageFolder(const std::string& folder)
{
    form.lastFolders.page = folder;
}

std::string MainFormListHost::lastPictureFolder() const
{
    return form.lastFolders.picture;
}

void MainFormListHost::setLastPictureFolder(const std::string& folder)
{
    form.lastFolders.picture = folder;
}

void MainFormListHost::writeFileStatus(const std::string& oldPath, const std::string& newPath)
{
    form.writeFileStatus(oldPath, newPath);
}

bool MainFormListHost::openInOtherEditor(const std::string& path)
{
    return form.openInOtherEditor(path);
}

void MainFormListHost::openPageFile(const std::string& path)
{
    // The page opens in the view of the active page window once page windows have views.
    form.openPageFile(path, false);
}

std::vector<std::string> MainFormListHost::pageFilePaths() const
{
    return form.pageWindows().filePaths();
}

bool MainFormListHost::pageHasUnsavedChanges(const std::string& path) const
{
    return form.pageWindows().hasUnsavedChanges(path);
}

void MainFormListHost::savePage(const std::string& path)
{
    form.pageWindows().savePage(path);
}

std::optional<std::string> MainFormListHost::activePageFile() const
{
    if (form.pageWindows().count() == 0)
        return std::nullopt;
    return form.pageWindows().activePagePath();
}

std::string MainFormListHost::masterStyleName() const
{
    return form.masterStyleName();
}

std::vector<std::string> MainFormListHost::testStyleNames() const
{
    return form.styleNames();
}

ExportChoiceCalls* MainFormListHost::exportChoice() const
{
    return form.exportChoiceCalls();
}

TOutputOptions* MainFormListHost::outputOptionsWindow() const
{
    return qobject_cast<TOutputOptions*>(form.forms.OutputOptions);
}

DialogComponent* MainFormListHost::inspectorPictureDialog() const
{
    return &form.inspectorCalls().pictureDialog();
}

std::array<std::string, 10>& MainFormListHost::recentLists()
{
    return form.recentLists;
}

void MainFormListHost::recentListsChanged()
{
    form.rebuildReopenMenu();
    form.writeRecentFiles();
}

int MainFormListHost::besideProperties() const
{
    return form.besideProperties();
}

TovProg* MainFormListHost::progressWindow() const
{
    return qobject_cast<TovProg*>(form.forms.ovProg);
}
