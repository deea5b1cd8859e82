// Pages dragged in the tree: within a set they change places, onto another set they are copied
// into it (the page then belongs to both).
#include "tmainform.h"

#include "questiontexts.h"
#include "tdatreeview.h"
#include "tovdlg.h"

#include <QTreeWidgetItem>

#include <utility>

void TMainForm::TestTreeDragNodeEvent(QTreeWidgetItem* source, QTreeWidgetItem* destination)
{
    if (model.currentSet < 0 || !source || !destination || source == destination || !source->parent())
        return;
    const int sourceSlot = slotOfRoot(source->parent());
    QTreeWidgetItem* destinationRoot = destination->parent() ? destination->parent() : destination;
    const int destinationSlot = slotOfRoot(destinationRoot);
    if (sourceSlot < 0 || destinationSlot < 0)
        return;
    const int from = source->parent()->indexOfChild(source);
    const int behind = destination->parent() ? destinationRoot->indexOfChild(destination) : -1;
    const bool updating = std::exchange(model.updatingControls, true);
    if (destinationSlot == sourceSlot) {
        makeSetCurrent(sourceSlot);
        moveQuestionRef(from, behind);
    } else if (askYesNo(messageText(questiontexts::copyToOtherSet), TovDlg::defaultYes)) {
        copyQuestionRef(model.pageRefs[sourceSlot][from], destinationSlot, behind);
    }
    model.updatingControls = updating;
}

void TMainForm::copyQuestionRef(const std::string& reference, int slot, int behind)
{
    makeSetCurrent(slot);
    const int entry = model.addPageRef(slot, reference);
    if (entry < 0) {
        showMessage(messageText(questiontexts::cannotAdd));
    } else {
        moveQuestionRef(entry, behind);
        ++model.setModified[slot];
    }
    // The settings tab shows the set that is now current, copied into or not: what is typed there
    // lands in the set it shows.
    showListSettings();
    updateListControls();
}

void TMainForm::moveQuestionRef(int from, int to)
{
    const int slot = model.currentSet;
    if (slot < 0)
        return;
    const int moved = model.movePageRef(from, to);
    if (moved < 0)
        return;
    refreshSetQuestions();
    // The tree's selection handler acts on nothing here: the page panel stays as it was.
    selectQuietly(setRoots[slot] ? setRoots[slot]->child(moved) : nullptr);
}
