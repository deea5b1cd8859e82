// Opening sets from the Open dialog, and the recent sets: their list, the Reopen sub-menu built
// from it and the settings store that keeps it.
#include "tmainform.h"

#include "codepage.h"
#include "dialogcomponent.h"
#include "handovertexts.h"
#include "paths.h"
#include "recentcaptions.h"
#include "recentlist.h"

#include <QAction>
#include <QMenu>
#include <QTreeWidgetItem>

namespace {

constexpr const char* recentFilesKey = "Software\\Orvandel\\Lightdeck\\Recent Files";

} // namespace

void TMainForm::FileOpen1Execute()
{
    OpenDialog->multiSelect = true;
    OpenDialog->initialDir = codepage::toQString(model.lastSetFolder);
    OpenDialog->fileName.clear();
    OpenDialog->fileNames.clear();
    if (!OpenDialog->execute(this))
        return;
    std::vector<std::string> files;
    for (const QString& file : OpenDialog->fileNames)
        files.push_back(codepage::fromQString(file));
    // The dialog may leave the list empty and give only the single name, so there is at least one
    // file from here on.
    if (files.empty())
        files.push_back(codepage::fromQString(OpenDialog->fileName));
    model.lastSetFolder = paths::withTrailingSeparator(paths::folderOf(files.front()));
    for (const std::string& file : files) {
        // A set that is already open is only selected: it is not opened a second time, and its
        // place among the recent sets does not change.
        if (const int open = model.slotHolding(file); open >= 0) {
            model.currentSet = open;
            selectSetRoot(open);
            showListSettings();
            continue;
        }
        openList(file);
        // Only a set that opened is a recent set.
        if (model.slotHolding(file) >= 0)
            rememberListFile(file);
    }
}

void TMainForm::rememberListFile(const std::string& path)
{
    // The case of the extension does not matter: "Maths.OVL" is added, "Maths.ovs" is not. The
    // menu is rebuilt and the list saved either way.
    if (codepage::lowerCase(paths::extension(path)) == ".ovl")
        recentlist::addInFront(model.recentFiles, path);
    buildReopenMenu();
    saveRecentFiles();
}

void TMainForm::buildReopenMenu()
{
    // Deleting an action takes it out of the menu. actions() returns a list of its own, so the
    // loop is not disturbed.
    for (QAction* item : Reopen->actions())
        delete item;
    // Empty entries are passed along too, so that captions[i] belongs to recentFiles[i].
    const std::vector<std::string> captions =
        recentcaptions::captionsOf({model.recentFiles.begin(), model.recentFiles.end()});
    for (int i = 0; i < MainFormModel::recentLimit; ++i) {
        if (model.recentFiles[i].empty())
            continue;
        // The caption is the name as it stands: an "&" in it is no accelerator.
        auto* item = new QAction(codepage::toQString(captions[i]).replace('&', QLatin1String("&&")), Reopen);
        // The item holds a place in the list, not a path, so the menu must be rebuilt after each
        // change to the list; otherwise an item would open another set than its caption says.
        item->setData(i); // the Tag
        connect(item, &QAction::triggered, this, [this, item] { FileReopenCall(item); });
        Reopen->addAction(item);
    }
}

bool TMainForm::saveRecentFiles()
{
    platform::Registry& registry = model.registry;
    if (!registry.openKey(recentFilesKey, true))
        return false;
    std::vector<std::pair<std::string, platform::Registry::Value>> values;
    // Empty places are written as well, "lastFile0" onwards, so that no earlier path stays behind
    // in the store.
    for (int i = 0; i < MainFormModel::recentLimit; ++i)
        values.emplace_back("lastFile" + std::to_string(i), model.recentFiles[i]);
    // The result is held so that the key is closed after a failed write too.
    const bool written = registry.writeValues(values);
    registry.closeKey();
    return written;
}

void TMainForm::FileReopenCall(QObject* sender)
{
    auto* item = qobject_cast<QAction*>(sender);
    if (!item)
        return;
    const int index = item->data().toInt();
    if (index < 0 || index >= MainFormModel::recentLimit)
        return;
    const std::string path = model.recentFiles[index];
    // A file that is gone is reported, but its entry stays in the list.
    if (!paths::isExistingFile(path)) {
        showMessage(messageText(handovertexts::fileNotFound));
        return;
    }
    openList(path);
    if (model.currentSet < 0)
        return;
    if (QTreeWidgetItem* root = setRoots[model.currentSet]) {
        root->setExpanded(true);
        selectSetRoot(model.currentSet);
    }
}
