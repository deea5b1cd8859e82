// The open sets in their slots: taking, creating, closing and saving a set.
#include "mainformmodel.h"

#include "datestamp.h"
#include "ovfile.h"
#include "paths.h"
#include "readonlyprobe.h"
#include "setfile.h"
#include "tagtext.h"

#include <algorithm>

namespace {

// The settings with the dates of their save.
std::string stamped(const std::string& settings)
{
    return setTag(setTag(settings, "creationdate", dateStamp()), "creationDisplayDate", displayDate());
}

} // namespace

int MainFormModel::firstFreeSlot() const
{
    // Returns the lowest free slot, or -1 when all are taken.
    for (int slot = 0; slot < setLimit; ++slot)
        if (!holdsSet(slot))
            return slot;
    return -1;
}

int MainFormModel::slotHolding(std::string_view path) const
{
    for (int slot = 0; slot < setLimit; ++slot)
        if (holdsSet(slot) && setPaths[slot] == path)
            return slot;
    return -1;
}

bool MainFormModel::holdsSet(int slot) const
{
    // Settings text that is not empty is what marks a slot as taken. The range check comes first,
    // so -1 for no current set is a valid argument.
    return slot >= 0 && slot < setLimit && !setSettings[slot].empty();
}

void MainFormModel::takeSet(int slot, const std::string& path, testlistfile::List list)
{
    currentSet = slot;
    currentQuestion = -1;
    setPaths[slot] = path;
    setSettings[slot] = std::move(list.settingsText);
    std::vector<std::string>& references = pageRefs[slot];
    // The old references are emptied first, so a shorter list leaves no pages of the previous set
    // behind. The vector keeps its size, and references beyond pageLimit are dropped.
    std::fill(references.begin(), references.end(), std::string());
    const std::size_t taken = std::min<std::size_t>(list.references.size(), pageLimit);
    std::move(list.references.begin(), list.references.begin() + static_cast<std::ptrdiff_t>(taken), references.begin());
}

void MainFormModel::startNewSet(int slot, const std::string& path)
{
    currentSet = slot;
    currentQuestion = -1;
    setPaths[slot] = path;
    setSettings[slot] = messageText[newSetSettingsSlot];
    std::fill(pageRefs[slot].begin(), pageRefs[slot].end(), std::string());
    std::fill(pageModified[slot].begin(), pageModified[slot].end(), 0);
    // A new set counts as changed from the start; a successful saveSet sets this back to 0.
    setModified[slot] = 1;
}

void MainFormModel::removePage(int slot, int q)
{
    if (!holdsSet(slot) || q < 0 || q >= pageLimit)
        return;
    std::vector<std::string>& references = pageRefs[slot];
    // Removing index 1 from a, b, c gives a, c, with b moved to the end and cleared there. No gap
    // may remain, because an empty reference ends the list for its readers. The change counts are
    // moved the same way to stay beside their pages.
    std::rotate(references.begin() + q, references.begin() + q + 1, references.end());
    references.back().clear();
    std::vector<int>& changes = pageModified[slot];
    std::rotate(changes.begin() + q, changes.begin() + q + 1, changes.end());
    changes.back() = 0;
}

void MainFormModel::closeCurrentSet()
{
    if (currentSet < 0)
        return;
    // The later sets move down one slot each, so that the open sets stay without a gap.
    for (int slot = currentSet; slot + 1 < setLimit; ++slot) {
        setSettings[slot] = std::move(setSettings[slot + 1]);
        setPaths[slot] = std::move(setPaths[slot + 1]);
        setModified[slot] = setModified[slot + 1];
        // Swapped rather than moved so that both vectors keep their full size: the fill of the
        // last slot below would do nothing on a vector emptied by a move.
        pageRefs[slot].swap(pageRefs[slot + 1]);
        pageModified[slot].swap(pageModified[slot + 1]);
    }
    // Nothing moves into the last slot, so it is emptied here. When the current set is itself in
    // that slot, the loop above does not run and this alone closes it.
    const int last = setLimit - 1;
    setSettings[last].clear();
    setPaths[last].clear();
    setModified[last] = 0;
    std::fill(pageRefs[last].begin(), pageRefs[last].end(), std::string());
    std::fill(pageModified[last].begin(), pageModified[last].end(), 0);
    // A page being edited moves down with its set, or ends with it.
    if (pageSet == currentSet)
        endPage();
    else if (pageSet > currentSet)
        --pageSet;
    // Comes after the comparisons with pageSet, which need the old index. Closing slot 1 of three
    // makes slot 0 current; closing slot 0 makes the set that moved into it current, or leaves -1
    // when there is none.
    --currentSet;
    if (currentSet < 0 && holdsSet(0))
        currentSet = 0;
}

bool MainFormModel::setCannotBeWritten(int slot) const
{
    // This set's own file decides, whichever set is current. A file not there (yet) is written.
    const std::string& path = setPaths[slot];
    return paths::isExistingFile(path) && isFolderReadOnly(path);
}

// Brings the settings up to date in the slot first and then writes them. After a failed write the
// new name, references and dates stay in the slot, and setModified is left alone so that the set
// still counts as changed.
MainFormModel::SetSave MainFormModel::saveSet(int slot)
{
    if (!holdsSet(slot) || setPaths[slot].empty())
        return {};
    const std::string& path = setPaths[slot];
    if (setCannotBeWritten(slot))
        return {SetSave::Outcome::ReadOnly, {}, false};
    std::string& settings = setSettings[slot];
    SetSave result;
    // A name of "0" stands for an empty one. The set is then named after its file, and named tells
    // the caller so.
    if (getTagView(settings, "TestName") == "0") {
        settings = setTag(settings, "TestName", testlistfile::shownName(path));
        result.named = true;
    }
    std::string references;
    // Taken by reference, so what resolveReference updates is kept in the model as well as written
    // to the file.
    for (std::string& reference : pageRefs[slot]) {
        if (reference.empty())
            break;
        testlistfile::resolveReference(reference, path);
        references += "<ovQuestionRef>" + reference + "</ovQuestionRef>";
    }
    settings = stamped(setTag(settings, "questionFiles", references));
    const filebytes::WriteResult written = envelope::saveFile(setfile::fileText(settings), path);
    if (!written.ok) {
        result.outcome = SetSave::Outcome::Failed;
        result.error = written.error;
        return result;
    }
    setModified[slot] = 0;
    result.outcome = SetSave::Outcome::Saved;
    return result;
}

filebytes::WriteResult MainFormModel::writeSetCopy(int slot, const std::string& settings, const std::string& copyPath) const
{
    std::string references;
    // Taken by value, unlike in saveSet: the references are rewritten for the copy's folder, while
    // those of the open set have to keep fitting its own file.
    for (std::string reference : pageRefs[slot]) {
        if (reference.empty())
            break;
        // Found from the set's folder, then named relative to the copy's.
        testlistfile::resolveReference(reference, setPaths[slot]);
        testlistfile::resolveReference(reference, copyPath);
        references += "<ovQuestionRef>" + reference + "</ovQuestionRef>";
    }
    // The settings come from the caller, and the slot supplies only the references and their
    // folder. Neither the slot's text nor its change count is touched.
    return envelope::saveFile(setfile::fileText(stamped(setTag(settings, "questionFiles", references))), copyPath);
}
