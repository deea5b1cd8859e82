// The test list window's lists: new, open, save, save as and close, and the recent lists.
#include "ttest.h"

#include "codepage.h"
#include "defaultsettings.h"
#include "dialogcomponent.h"
#include "filedialogs.h"
#include "listsetfiles.h"
#include "messageboxes.h"
#include "paths.h"
#include "showontop.h"
#include "tagtext.h"
#include "tdatreeview.h"
#include "testlisthost.h"
#include "textoperations.h"
#include "toutputoptions.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QTabWidget>

// Keeps the open lists as slots in listSlots, with currentList as the index of the one shown and a
// tree node for each slot in the same order. Opening or making a list appends a slot, selects it,
// adds its node and then fills the controls from its settings text. Saving goes the other way: the
// controls are read back into the settings text before the file is written. A slot's changeCount
// decides whether closing has to save it, and only a successful write or a fresh load sets it back
// to zero.
void TTest::DefaultListSettings()
{
    defaultSettings = defaultsettings::newListSettings(host->configText(), [this](int n) { return text(n); });
    fillStyleLists();
    titleUsersGrid();
    currentSetName = listsets::currentSetName();
    ChangeSet(this);
}

void TTest::NewFile()
{
    showOnTop(*this);
    if (listSlots.size() >= maxLists) {
        showMessage(text(302));
        return;
    }
    // The defaults are built on first use and kept, so later new lists start from the same text.
    if (defaultSettings.empty())
        DefaultListSettings();
    ListSlot slot;
    slot.list.settingsText = defaultSettings;
    slot.list.references = testlistfile::referencesOf(getTag(defaultSettings, "questionFiles"));
    slot.changeCount = 1; // a new list counts as modified from the start
    listSlots.push_back(std::move(slot));
    // The new slot is the last one, so a third list gets index 2. It is selected before the tree
    // and the controls are filled, as those calls are given no slot number.
    selectList(static_cast<int>(listSlots.size()) - 1);
    auto* node = new QTreeWidgetItem(TestTree, QStringList(codepage::toQString(text(304))));
    TestTree->setNodeImages(node, 1, 1);
    fillListTree({});
    ShowSettings();
    showQuestionCategories(-1);
    updateTestCaption();
    updateControlStates();
    updateListMenu();
}

void TTest::OpenTest()
{
    const std::vector<std::string> chosen = fileDialogs().openFiles({*OpenTestDialog, host->lastPageFolder(), ""}, true);
    if (chosen.empty())
        return;
    host->setLastPageFolder(paths::folderOf(chosen.front()));
    for (const std::string& path : chosen) {
        // Compared in lower case, so "A.OVL" opens too. Files with other extensions are passed
        // over without a message.
        const std::string extension = codepage::lowerCase(paths::extension(path));
        if (extension == ".ovl")
            openTestList(path, "x");
        else if (extension == ".ovs")
            convertLegacySet(path);
    }
}

void TTest::openTestList(const std::string& path, const std::string&)
{
    showOnTop(*this);
    TestPages->setCurrentIndex(0);
    if (!paths::isExistingFile(path)) {
        showMessage(text(301));
        return;
    }
    if (!usablePath(path))
        return;
    LoadTestList(path);
    // A failed load may leave no list at all, so the node is tested before it is expanded.
    if (QTreeWidgetItem* node = listNode(currentList))
        node->setExpanded(true);
    addRecentList(path);
}

// Used when a load fails: the first list is shown, or with none open only the controls' states are
// brought up to date.
void TTest::fallBackToFirstList()
{
    selectList(listSlots.empty() ? -1 : 0);
    if (currentList >= 0)
        showCurrentList();
    else
        updateControlStates();
}

void TTest::LoadTestList(const std::string& path)
{
    // Looked for before the limit is tested, so a list already open can still be brought to the
    // front when maxLists are open. The paths must match exactly.
    for (std::size_t i = 0; i < listSlots.size(); ++i)
        if (listSlots[i].listPath == path) {
            selectList(static_cast<int>(i));
            showCurrentList();
            return;
        }
    if (listSlots.size() >= maxLists) {
        showMessage(text(302));
        return;
    }
    testlistfile::Read read = testlistfile::openFile(path);
    switch (read.status) {
    case testlistfile::Status::Ok:
        break;
    case testlistfile::Status::NewerVersion:
        showMessage(text(303));
        return fallBackToFirstList();
    case testlistfile::Status::Missing:
        showMessage(text(301));
        return fallBackToFirstList();
    case testlistfile::Status::Unreadable:
    case testlistfile::Status::Damaged:
        // Never opened as an empty list: a later save would write over the file.
        showMessage(text(311) + crLf + path);
        return fallBackToFirstList();
    }
    if (host->openInOtherEditor(path)) {
        showMessage(text(514) + crLf + path);
        return fallBackToFirstList();
    }
    listSlots.push_back({std::move(read.list), path, 0});
    // The first argument is the path given up, the second the path taken. Opening leaves the first
    // empty, closing the second, and choosing a new path for a saved list fills both.
    host->writeFileStatus("", path);
    const int slot = static_cast<int>(listSlots.size()) - 1;
    selectList(slot);
    auto* node = new QTreeWidgetItem(TestTree, QStringList(codepage::toQString(listCaption(slot))));
    TestTree->setNodeImages(node, 0, 0);
    fillListTree({});
    ShowSettings();
    showQuestionCategories(-1);
    updateTestCaption();
    updateControlStates();
    updateListMenu();
    // Done last, so that whatever the calls above added to the count is dropped.
    listSlots[static_cast<std::size_t>(slot)].changeCount = 0; // a list just read is unmodified
}

std::string TTest::displayRulesOf(int list) const
{
    const TOutputOptions* rules = host->outputOptionsWindow();
    return rules ? rules->WriteDisplayRules(list) : std::string();
}

// True only when the file has been written. A bad slot, a read-only file or a cancelled save
// dialog gives false without a message from here, so callers that want one must show it
// themselves.
bool TTest::WriteTestList(int slot)
{
    if (slot < 0 || slot >= static_cast<int>(listSlots.size()))
        return false;
    // Only this list's own file decides; another list's read-only mark does not.
    if (isReadOnly(slot))
        return false;
    if (listSlots[static_cast<std::size_t>(slot)].listPath.empty() && pickListPath(slot).empty())
        return false;
    ListSlot& list = listSlots[static_cast<std::size_t>(slot)];
    // The controls show the current list only; reading them for another slot would overwrite its
    // settings with those of the shown list.
    if (slot == currentList)
        ReadSettingsFromControls(slot);
    const bool saved = testlistfile::save(list.list, list.listPath, displayRulesOf(slot));
    listNode(slot)->setText(0, codepage::toQString(testlistfile::shownName(list.listPath)));
    if (slot == currentList) {
        const std::string testName = getTag(list.list.settingsText, "TestName");
        // A test name of "0" counts as no name and is shown as an empty field.
        TestName->setText(testName == "0" ? QString() : codepage::toQString(testName));
    }
    if (!saved) {
        // The list stays modified: its changes are in no file yet.
        showMessage(text(334) + crLf + list.listPath);
        return false;
    }
    list.changeCount = 0;
    addRecentList(list.listPath);
    return true;
}

void TTest::SaveTest()
{
    if (currentList < 0)
        return;
    // Tested here as well because WriteTestList refuses a read-only list silently.
    if (isReadOnly(currentList)) {
        showMessage(text(332) + crLf + crLf + listSlots[static_cast<std::size_t>(currentList)].listPath);
        return;
    }
    WriteTestList(currentList);
}

void TTest::SaveTestAs()
{
    if (pickListPath(currentList).empty())
        return;
    // The list already has its new path here, so this asks about the file just chosen.
    // pickListPath has cleared readOnly, which is why it is set again.
    if (isReadOnly(currentList)) {
        showMessage(text(332) + crLf + crLf + listSlots[static_cast<std::size_t>(currentList)].listPath);
        readOnly = true;
        updateTestCaption();
        updateControlStates();
        return;
    }
    WriteTestList(currentList);
}

// Returns the path chosen, or an empty text if there is no such list, the dialog is cancelled or
// the path is not usable. It only gives the slot its path; writing the file is left to the caller.
std::string TTest::pickListPath(int slot)
{
    if (currentList < 0 || slot < 0 || slot >= static_cast<int>(listSlots.size()))
        return {};
    // Read first so that a test name just typed is the one proposed.
    ReadSettingsFromControls(currentList);
    ListSlot& list = listSlots[static_cast<std::size_t>(slot)];
    std::string proposed = getTag(list.list.settingsText, "TestName");
    // A list without a name is proposed by number, counted from 1: slot 0 gets the word from text
    // 305 followed by 1.
    if (proposed == "0")
        proposed = text(305) + " " + std::to_string(slot + 1);
    const std::string chosen = fileDialogs().saveFile({*SaveDialog, host->lastPageFolder(), proposed});
    if (chosen.empty() || !usablePath(chosen))
        return {};
    const std::string oldPath = list.listPath;
    // The extension is forced, so "exam.txt" is kept as "exam.ovl".
    list.listPath = paths::changeExtension(chosen, ".ovl");
    host->setLastPageFolder(paths::folderOf(chosen));
    if (slot == currentList) {
        readOnly = false;
        updateControlStates();
    }
    host->writeFileStatus(oldPath, list.listPath);
    updateTestCaption();
    return list.listPath;
}

// True means the list may be closed. After a failed write only an explicit Yes allows that, and
// the changes are then given up.
bool TTest::writeBeforeClosing(int slot)
{
    if (WriteTestList(slot))
        return true;
    const std::string& path = listSlots[static_cast<std::size_t>(slot)].listPath;
    return answer(text(334) + crLf + path + crLf + text(335), MessageBoxes::modeYesNo, 2) == MessageBoxes::resultYes;
}

bool TTest::hasChangesToSave(int slot) const
{
    return listSlots[static_cast<std::size_t>(slot)].changeCount > 0;
}

void TTest::saveChangedLists()
{
    // A list without a file brings up the save dialog through WriteTestList. Cancelling it, or a
    // failed write, does not keep the later lists from being saved.
    for (int slot = 0; slot < static_cast<int>(listSlots.size()); ++slot)
        if (hasChangesToSave(slot))
            WriteTestList(slot);
}

bool TTest::saveBeforeClosing(int slot)
{
    if (!hasChangesToSave(slot))
        return true;
    const ListSlot& closing = listSlots[static_cast<std::size_t>(slot)];
    // A list never saved that holds pages is not lost without a word: the save dialog is
    // offered once, and Cancel drops it. A new list without pages goes as it is.
    if (closing.listPath.empty())
        return closing.list.references.empty() || pickListPath(slot).empty() || writeBeforeClosing(slot);
    // A read-only list can't be written, so it may close and its changes are dropped.
    return isReadOnly(slot) || writeBeforeClosing(slot);
}

void TTest::CloseFile()
{
    if (currentList < 0 || !saveBeforeClosing(currentList))
        return;
    // Held while the controls are emptied and refilled, so that handlers which test it don't take
    // this for the author's edits.
    updating = true;
    // The path and the node are both looked up by index, so this and the node's removal come
    // before the slot is erased.
    host->writeFileStatus(listSlots[static_cast<std::size_t>(currentList)].listPath, "");
    TestTree->DeleteNode(listNode(currentList));
    listSlots.erase(listSlots.begin() + currentList);
    // The list before the closed one is shown next: closing slot 2 shows slot 1. Closing slot 0
    // gives -1, which becomes 0 if lists remain and stays -1 if none do.
    int next = currentList - 1;
    if (next < 0 && !listSlots.empty())
        next = 0;
    showAfterClosing(next);
    updating = false;
}

void TTest::showAfterClosing(int next)
{
    currentList = -1; // the closed list's edits go with it
    if (TOutputOptions* rules = host->outputOptionsWindow())
        rules->clearDisplayRules();
    QuestionCategories->clearContents();
    SelectedCategories->clear();
    selectList(next);
    if (currentList >= 0) {
        showCurrentList();
    } else {
        updateTestCaption();
        updateControlStates();
        updateListMenu();
    }
}

void TTest::addRecentList(const std::string& path)
{
    if (paths::fileName(path).empty())
        return;
    std::array<std::string, 10>& recent = host->recentLists();
    for (std::string& entry : recent)
        if (entry == path)
            entry.clear();
    // Clearing an earlier entry of the same path leaves a gap, and only the entries before the
    // first gap move down. With a, b, c, adding b clears the second place, moves a into it and
    // puts b first: b, a, c. With ten other paths the search stops at the last place, and the
    // oldest entry is overwritten.
    std::size_t firstEmpty = 0;
    while (firstEmpty + 1 < recent.size() && !recent[firstEmpty].empty())
        ++firstEmpty;
    for (std::size_t i = firstEmpty; i > 0; --i)
        recent[i] = recent[i - 1];
    recent[0] = path;
    host->recentListsChanged();
}
