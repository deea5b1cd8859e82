// Opening, saving, closing and creating sets.
#include "tmainform.h"

#include "codepage.h"
#include "dialogcomponent.h"
#include "pageeditors.h"
#include "paths.h"
#include "setfile.h"
#include "setlabeldelegate.h"
#include "settexts.h"
#include "tagtext.h"
#include "tdatreeview.h"
#include "textoperations.h"
#include "tovdlg.h"

#include <QLineEdit>
#include <QTreeWidgetItem>

#include <filesystem>
#include <utility>

// Every check and the reading of the file come before leavePage, so a set that cannot be opened
// leaves the current page and set as they were.
void TMainForm::openList(const std::string& path)
{
    if (!paths::isExistingFile(path)) {
        showMessage(messageText(settexts::setMissing) + crLf + path);
        return;
    }
    if (lowerAscii(paths::extension(path)) == ".ovs") {
        convertLegacySet(path);
        return;
    }
    // A set that is already open is brought to the front; two slots on one file would overwrite
    // each other's changes.
    if (const int open = model.slotHolding(path); open >= 0) {
        model.currentSet = open;
        selectSetRoot(open);
        showListSettings();
        return;
    }
    const int slot = model.firstFreeSlot();
    if (slot < 0) {
        showMessage(messageText(settexts::allSlotsInUse));
        return;
    }
    if (!model.isFreeOfEditor(path)) {
        showMessage(messageText(settexts::openInEditor) + crLf + path);
        return;
    }
    setfile::Read read = setfile::read(path);
    switch (read.status) {
    case setfile::Status::Ok:
        break;
    case setfile::Status::Missing:
        showMessage(messageText(settexts::setMissing) + crLf + path);
        return;
    case setfile::Status::NewerVersion:
        showMessage(messageText(settexts::newerVersion));
        return;
    // Never opened as an empty set: its next save would write over the file.
    case setfile::Status::Unreadable:
        showMessage(messageText(settexts::notOpened) + crLf + path + crLf + read.message);
        return;
    case setfile::Status::NotASet:
        showMessage(messageText(settexts::notASet) + crLf + path);
        return;
    // An empty file, or one cut short before its settings end, holds no set to open.
    case setfile::Status::Damaged:
    case setfile::Status::NoSettings:
        showMessage(messageText(settexts::damaged) + crLf + path);
        return;
    }
    // Must come before takeSet: the open page is saved while the set it belongs to is still
    // current.
    leavePage();
    model.takeSet(slot, path, std::move(read.list));
    model.setFileStatus("", path);
    showListSettings();
    addSetRoot(slot, model.setLabel(slot, model.setReadOnly));
    refreshSetQuestions();
    // The tree marks the set that is now current; its settings are shown already.
    const bool updating = std::exchange(model.updatingControls, true);
    selectSetRoot(slot);
    model.updatingControls = updating;
    // The set has just been read and matches its file, so anything counted while the tree and
    // controls were filled is dropped. Otherwise CloseSaveChangesQuery would write an unchanged
    // set.
    model.setModified[slot] = 0;
    updateListControls();
}

void TMainForm::saveList(int slot)
{
    const MainFormModel::SetSave saved = model.saveSet(slot);
    using Outcome = MainFormModel::SetSave::Outcome;
    // Saving may have given the set a name, so the tree label and, for the current set, the name
    // edit are brought in line.
    if (saved.named) {
        const std::string name = getTag(model.setSettings[slot], "TestName");
        if (setRoots[slot])
            labelSetRoot(slot, model.setLabel(name));
        if (slot == model.currentSet) {
            // Keeps the edit's new text from being taken for something the user typed.
            const bool updating = std::exchange(model.updatingControls, true);
            TestName->setText(codepage::toQString(name));
            model.updatingControls = updating;
        }
    }
    if (saved.outcome == Outcome::Saved) {
        rememberListFile(model.setPaths[slot]);
        return;
    }
    // Changes that cannot be written are said to be lost; a read-only set without changes has
    // nothing to lose.
    const std::string& path = model.setPaths[slot];
    if (saved.outcome == Outcome::Failed)
        showMessage(messageText(settexts::notWritten) + crLf + path + crLf + saved.error);
    else if (saved.outcome == Outcome::ReadOnly && model.setModified[slot] > 0)
        showMessage(messageText(settexts::notWritten) + crLf + path + model.readOnlyMark());
}

void TMainForm::closeList()
{
    const int slot = model.currentSet;
    if (slot < 0)
        return;
    // The page is saved before the set is written and its slot given up.
    leavePage();
    model.updatingControls = true;
    saveList(slot); // whatever its counter: closing always writes the set
    // The tree's roots move down a slot here and the model's sets in closeCurrentSet. Between the
    // two calls a slot number may mean different sets in each, so nothing that pairs them belongs
    // there.
    removeSetRoot(slot);
    // Needs the set's path, so it comes before closeCurrentSet gives the slot up.
    model.setFileStatus(model.setPaths[slot], "");
    model.closeCurrentSet();
    // With one set gone, another may no longer share its name and loses its mark.
    showSetRootLabels();
    if (model.currentSet >= 0) {
        selectSetRoot(model.currentSet);
        showListSettings();
    }
    model.updatingControls = false;
    updateListControls();
}

void TMainForm::newList()
{
    const int slot = model.firstFreeSlot();
    if (slot < 0) {
        showMessage(messageText(settexts::allSlotsInUse));
        return;
    }
    SaveDialog->initialDir = codepage::toQString(proposedFolder(model.lastSetFolder));
    // Slots count from 0 and the proposed names from 1: slot 2 is offered as the set word followed
    // by 3.
    SaveDialog->fileName = codepage::toQString(messageText(settexts::setWord) + std::to_string(slot + 1));
    if (!SaveDialog->execute(this))
        return;
    const std::string chosen = codepage::fromQString(SaveDialog->fileName);
    // The set lives in a folder of its own named after it: Sets/Birds.ovs gives Sets/Birds/Birds.ovl.
    const std::string folder = paths::changeExtension(chosen, "") + "/";
    const std::string path = folder + paths::changeExtension(paths::fileName(chosen), ".ovl");
    // The dialog asked about the name typed, not about the set file made of it.
    if (paths::isExistingFile(path) &&
        !askYesNo(messageText(settexts::replaceSet) + crLf + path, TovDlg::defaultNo))
        return;
    leavePage();
    // Remembers the folder chosen in the dialog, not the one made for the set: after
    // Sets/Birds.ovs the next set is proposed in Sets, beside Birds and not inside it.
    model.lastSetFolder = paths::folderOf(chosen);
    // By now the old page has been left, so a failure still has to refresh the controls.
    if (const std::string error = makeNewSet(slot, folder, path); !error.empty()) {
        showMessage(messageText(settexts::notMade) + crLf + path + crLf + error);
        updateListControls();
        return;
    }
    model.setFileStatus("", path);
    addSetRoot(slot, model.setLabel(slot, false));
    setRoots[slot]->setExpanded(true);
    selectSetRoot(slot);
    rememberListFile(path);
    showListSettings();
    refreshSetQuestions();
    updateListControls();
}

// Returns an empty string when the set was made and saved, otherwise the text to show the user.
std::string TMainForm::makeNewSet(int slot, const std::string& folder, const std::string& path)
{
    const std::filesystem::path native = paths::nativePath(folder);
    std::error_code error;
    // Decides the clean-up below: a folder that was there before is never removed. The error code
    // set here does not linger, because create_directories clears it on success.
    const bool folderExisted = std::filesystem::is_directory(native, error);
    if (!folderExisted) {
        std::filesystem::create_directories(native, error);
        if (error)
            return error.message();
    }
    // startNewSet makes the new set the current one, and closeCurrentSet relies on that to undo
    // it; the earlier choice is then put back.
    const int current = model.currentSet;
    model.startNewSet(slot, path);
    model.setReadOnly = false;
    const MainFormModel::SetSave saved = model.saveSet(slot);
    if (saved.outcome == MainFormModel::SetSave::Outcome::Saved)
        return {};
    // Nothing of a set that was not made is left: no slot, and no folder made for it.
    model.closeCurrentSet();
    model.currentSet = current;
    // This removes a folder only when it is empty, so files that did get written into it are kept.
    // A failure is ignored because the save error is the one to report.
    if (!folderExisted)
        std::filesystem::remove(native, error);
    // An outcome that is neither saved nor failed is reported as read-only.
    return saved.outcome == MainFormModel::SetSave::Outcome::Failed ? saved.error : model.readOnlyMark();
}

// Asks nothing: sets with a change counter above zero are written, the others are left alone.
// closeList, by contrast, writes its set whatever the counter says.
void TMainForm::CloseSaveChangesQuery()
{
    leavePage();
    for (int slot = 0; slot < MainFormModel::setLimit; ++slot)
        if (model.holdsSet(slot) && model.setModified[slot] > 0)
            saveList(slot);
}

// The order matters: the page is saved while it is still open, its file status is given up while
// pageFile still names it, and only then are the page and its editors dropped.
void TMainForm::leavePage()
{
    saveQuestion();
    model.setFileStatus(model.pageFile, "");
    model.endPage();
    pageEditors->clear();
}

void TMainForm::addSetRoot(int slot, const std::string& label)
{
    auto* root = new QTreeWidgetItem(TestTree);
    TestTree->setNodeImages(root, 0, 0);
    // Has to be stored before labelSetRoot, which reaches the root through its slot. The tree owns
    // the item.
    setRoots[slot] = root;
    labelSetRoot(slot, label);
}

void TMainForm::labelSetRoot(int slot, const std::string& label)
{
    // The plain label is kept apart from the text shown. showSetRootLabels builds the text from it
    // each time, so marks for shared names do not pile up.
    setRoots[slot]->setData(0, Qt::UserRole, codepage::toQString(label));
    showSetRootLabels();
}

// Goes over all the roots, since naming, adding or closing one set can change the mark of another.
void TMainForm::showSetRootLabels()
{
    for (int slot = 0; slot < MainFormModel::setLimit; ++slot)
        if (QTreeWidgetItem* root = setRoots[slot]) {
            root->setText(0, root->data(0, Qt::UserRole).toString() + codepage::toQString(model.sameNameMark(slot)));
            root->setData(0, SetLabelDelegate::folderRole, codepage::toQString(model.sameNameFolder(slot)));
            root->setToolTip(0, codepage::toQString(model.setPaths[slot]));
        }
}

void TMainForm::removeSetRoot(int slot)
{
    // Deleting the item also takes it and its page nodes out of the tree.
    delete setRoots[slot];
    // Closing slot 1 of three moves the root of slot 2 to 1. The last entry is then cleared, or
    // two slots could point to the same item.
    for (int later = slot; later + 1 < MainFormModel::setLimit; ++later)
        setRoots[later] = setRoots[later + 1];
    setRoots.back() = nullptr;
}

void TMainForm::selectSetRoot(int slot)
{
    // Changing the current item makes the tree send its signals, so openList raises
    // updatingControls around this call once the settings are on show.
    if (setRoots[slot])
        TestTree->setCurrentItem(setRoots[slot]);
}
