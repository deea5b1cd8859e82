// The open lists remembered from one start to the next, and the named sets of open lists that
// the Sets menu switches between (files: listsetfiles.h).
#include "ttest.h"

#include "codepage.h"
#include "listsetfiles.h"
#include "ovfile.h"
#include "paths.h"
#include "registry.h"
#include "suitekeys.h"
#include "tagescape.h"
#include "tagtext.h"
#include "tdatreeview.h"
#include "testlisthost.h"
#include "textoperations.h"
#include "toutputoptions.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>
#include <QTableWidget>

namespace {

// Language text: the file of the current list set could not be written.
constexpr int setNotWrittenText = 573;

} // namespace

void TTest::reopenTestLists(const std::string& openLists, int selected)
{
    std::string rest = openLists;
    if (!currentSetName.empty()) {
        const std::string setFile = listsets::setFile(currentSetName);
        if (paths::isExistingFile(setFile))
            rest = ovOpen(setFile);
    }
    std::string path, expanded;
    for (int i = 0; i < maxLists && cutNextTag(rest, "f", path); ++i) {
        cutNextTag(rest, "e", expanded);
        // Entries of lists never saved (older texts hold them) and of lists that moved are passed
        // over; the lists after them are still reopened.
        if (path.size() < 3 || holdsTagMarker(path) || !paths::isExistingFile(path))
            continue;
        const std::size_t before = listSlots.size();
        LoadTestList(path);
        if (listSlots.size() > before && expanded == "1")
            listNode(static_cast<int>(listSlots.size()) - 1)->setExpanded(true);
    }
    updateControlStates();
    if (selected >= 0 && selected < static_cast<int>(listSlots.size()))
        selectList(selected);
    if (currentList >= 0)
        showCurrentList();
}

bool TTest::saveOpenLists()
{
    for (int i = 0; i < static_cast<int>(listSlots.size()); ++i)
        if (!saveBeforeClosing(i))
            return false;
    return true;
}

std::string TTest::openListsText() const
{
    std::string openLists;
    for (int i = 0; i < static_cast<int>(listSlots.size()); ++i) {
        const std::string& path = listSlots[static_cast<std::size_t>(i)].listPath;
        // A list without a file could not be reopened; its entry used to stop the reopening.
        if (path.empty())
            continue;
        const QTreeWidgetItem* node = listNode(i);
        openLists += "<f>" + path + "</f><e>" + (node && !node->isExpanded() ? "0" : "1") + "</e>";
    }
    return openLists;
}

bool TTest::storeOpenLists() const
{
    const std::string openLists = openListsText();
    if (!currentSetName.empty()) {
        const std::string file = listsets::setFile(currentSetName);
        const filebytes::WriteResult written = envelope::saveFile(openLists, file);
        if (!written.ok)
            showMessage(text(setNotWrittenText) + crLf + file + crLf + written.error);
        return written.ok;
    }
    platform::Registry registry;
    if (registry.openKey(suitekeys::editor, true)) {
        registry.writeString("lastTestFiles", openLists);
        registry.closeKey();
    }
    return true;
}

bool TTest::RememberOpenLists()
{
    if (!saveOpenLists())
        return false;
    // The lists themselves are saved: a set that could not be stored is said, and the editor ends.
    storeOpenLists();
    return true;
}

void TTest::ChangeSet(QObject* sender)
{
    if (const auto* item = qobject_cast<const QAction*>(sender)) {
        const std::string chosen = listsets::nameFromCaption(codepage::fromQString(item->text()));
        // A set that cannot be stored stays the current one, its lists open, so none is lost.
        if (chosen == currentSetName || !saveOpenLists() || !storeOpenLists())
            return;
        currentSetName = chosen;
        listsets::writeCurrentSetName(chosen);
        // Every list of the old set goes, so none of them is stored into the new one.
        closeAllLists();
        reopenTestLists("", 0);
    }
    fillSetsMenu();
}

void TTest::fillSetsMenu()
{
    // Not clear(): the item clicked is still sending its signal.
    for (QAction* item : TISetsMI->actions()) {
        TISetsMI->removeAction(item);
        item->deleteLater();
    }
    const std::vector<std::string> names = listsets::setNames();
    for (const std::string& name : names) {
        QAction* item = TISetsMI->addAction(codepage::toQString(name));
        if (name == currentSetName) {
            item->setCheckable(true);
            item->setChecked(true);
        } else {
            connect(item, &QAction::triggered, this, [this, item] { ChangeSet(item); });
        }
    }
    TISetsMI->menuAction()->setVisible(!names.empty());
}

void TTest::closeAllLists()
{
    const bool wasUpdating = std::exchange(updating, true);
    for (const ListSlot& slot : listSlots)
        host->writeFileStatus(slot.listPath, "");
    while (TestTree->topLevelItemCount() > 0)
        TestTree->DeleteNode(TestTree->topLevelItem(TestTree->topLevelItemCount() - 1));
    listSlots.clear();
    showAfterClosing(-1);
    updating = wasUpdating;
}
