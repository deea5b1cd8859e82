// The question tree of the test list window: choosing the current list, adding, deleting,
// ordering and copying pages, opening them and finding pages that went missing.
#include "ttest.h"

#include "codepage.h"
#include "dialogcomponent.h"
#include "filedialogs.h"
#include "messageboxes.h"
#include "ovfile.h"
#include "pagefault.h"
#include "paths.h"
#include "questioncaption.h"
#include "tagtext.h"
#include "tdatreeview.h"
#include "testlisthost.h"
#include "textoperations.h"

#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QTabWidget>

// --- Nodes ---

void TTest::fillListTree(const questionorder::Marks& marks)
{
    // The list's node has to exist in the tree; without it there is nothing to fill.
    QTreeWidgetItem* node = listNode(currentList);
    if (!node)
        return;
    const bool wasUpdating = std::exchange(updating, true);
    const bool expanded = node->isExpanded();
    // Goes from last to first so that the indexes of the children still to be deleted do not
    // shift.
    for (int i = node->childCount() - 1; i >= 0; --i)
        TestTree->DeleteNode(node->child(i));
    TestTree->clearSelection();
    const ListSlot& slot = listSlots[static_cast<std::size_t>(currentList)];
    QTreeWidgetItem* firstSelected = nullptr;
    for (std::size_t i = 0; i < slot.list.references.size(); ++i) {
        // Giving the node as parent appends the item, so child i stands for reference i. The other
        // methods rely on this when they turn indexOfChild into a position in the list.
        auto* question = new QTreeWidgetItem(node, QStringList(codepage::toQString(pageCaption(slot.list.references[i]))));
        TestTree->setNodeImages(question, 2, 3);
        // The marks may be longer or shorter than the list. After the middle one of three pages is
        // deleted, marks 0, 1, 0 meet two pages, and mark 1 selects the page that moved up.
        if (i < marks.size() && marks[i]) {
            if (!firstSelected)
                firstSelected = question;
            question->setSelected(true);
        }
    }
    // Deleting the children and adding new ones can change how the node is shown, so its earlier
    // state is put back.
    node->setExpanded(expanded);
    if (firstSelected) {
        // NoUpdate moves the current item without touching the selection, which may hold several
        // pages. With no page marked, the call in the other branch selects the list node itself.
        TestTree->setCurrentItem(firstSelected, 0, QItemSelectionModel::NoUpdate);
    } else {
        TestTree->setCurrentItem(node);
    }
    updating = wasUpdating;
}

// Gives a child index for a page but a top-level index for a list node, so callers also have to
// check parent() before using it as a page position. It is -1 when nothing is selected. The item
// is the first that Qt returns, not necessarily the topmost.
int TTest::firstSelectedIndex() const
{
    const QList<QTreeWidgetItem*> selected = TestTree->selectedItems();
    if (selected.isEmpty())
        return -1;
    QTreeWidgetItem* first = selected.front();
    return first->parent() ? first->parent()->indexOfChild(first) : TestTree->indexOfTopLevelItem(first);
}

// Only pages below the current list's node count; a selected list node or a page of another list
// is left out. The positions come in the order of selectedItems, which need not be list order.
std::vector<std::size_t> TTest::selectedPositions() const
{
    std::vector<std::size_t> positions;
    const QTreeWidgetItem* node = listNode(currentList);
    for (QTreeWidgetItem* selected : TestTree->selectedItems())
        if (node && selected->parent() == node)
            positions.push_back(static_cast<std::size_t>(node->indexOfChild(selected)));
    return positions;
}

// Needs a current list, since the slot is indexed without a check; callers test currentList first.
// The result has one mark for each reference.
questionorder::Marks TTest::selectedMarks() const
{
    return questionorder::marksAt(listSlots[static_cast<std::size_t>(currentList)].list.references.size(), selectedPositions());
}

// A negative position stands for a list node: the check list is disabled and its ticks are left as
// they are.
void TTest::showQuestionCategories(int position)
{
    const bool question = position >= 0 && currentList >= 0;
    SelectCategoriesLabel->setEnabled(question);
    SelectedCategories->setEnabled(question);
    if (!question)
        return;
    const bool wasUpdating = std::exchange(updating, true);
    // All ticks are cleared first, so none remains from the page shown before.
    for (int i = 0; i < SelectedCategories->count(); ++i)
        SelectedCategories->item(i)->setCheckState(Qt::Unchecked);
    const auto& references = listSlots[static_cast<std::size_t>(currentList)].list.references;
    if (static_cast<std::size_t>(position) < references.size())
        for (const std::string& category : questioncaption::categoriesOf(references[static_cast<std::size_t>(position)])) {
            // A category of the page that is not in the check list is skipped.
            const auto found = SelectedCategories->findItems(codepage::toQString(category), Qt::MatchExactly);
            if (!found.isEmpty())
                found.front()->setCheckState(Qt::Checked);
        }
    updating = wasUpdating;
}

// --- Choosing the current list ---

void TTest::TestTreeMouseDown(Qt::MouseButton button, const QPoint& position)
{
    // A click below the last node gives null. Clicks are also ignored while updating is set, for
    // instance while TestTreeDblClick opens pages.
    QTreeWidgetItem* node = TestTree->itemAt(position);
    if (updating || !node)
        return;
    QTreeWidgetItem* listOfNode = node->parent() ? node->parent() : node;
    // The index of a top-level node is taken as the index of its slot in listSlots, so the tree
    // and the vector have to keep the same order.
    const int chosen = TestTree->indexOfTopLevelItem(listOfNode);
    const bool changed = chosen != currentList;
    // Has to come before the calls below, which work on currentList.
    if (changed)
        selectList(chosen);
    if (!node->parent())
        TestTree->setCurrentItem(node);
    if (changed) {
        ShowSettings();
        updateTestCaption();
        updateControlStates();
        updateListMenu();
    }
    // Has to follow ShowSettings, which refills the check list with every box clear and would wipe
    // the ticks set here.
    showQuestionCategories(node->parent() ? node->parent()->indexOfChild(node) : -1);
    if (button != Qt::RightButton)
        return;
    // The position is relative to the viewport, not to the whole tree widget, so it is mapped from
    // there.
    const QPoint at = TestTree->viewport()->mapToGlobal(position);
    if (!node->parent()) {
        ListParentPopup->popup(at);
        return;
    }
    // The submenu is built anew for each right click on a page, so its targets match the lists now
    // in the tree. It stays disabled when there is no list besides the current one.
    CopySrnTo->clear();
    CopySrnTo->setEnabled(false);
    for (int slot = 0; slot < TestTree->topLevelItemCount(); ++slot) {
        if (slot == currentList)
            continue;
        QAction* target = CopySrnTo->addAction(listNode(slot)->text(0));
        // The slot number is captured by value, because the loop variable is gone when the action
        // fires.
        connect(target, &QAction::triggered, this, [this, slot] { CopyQuestions(slot); });
        CopySrnTo->setEnabled(true);
    }
    ListPopUp->popup(at);
}

// --- Opening pages ---

std::string TTest::locateMissingPage(const std::string& reference)
{
    // An empty result covers three cases: the user does not say yes, chooses no file, or chooses
    // one whose path is not usable.
    if (answer(text(317), MessageBoxes::modeYesNo, 1) != MessageBoxes::resultYes)
        return {};
    OpenLDialog->title = codepage::toQString(text(318));
    // The dialog proposes the file name stored in the reference and starts in the folder last used
    // for pages. That folder is updated only once a file has been accepted.
    const std::vector<std::string> chosen = fileDialogs().openFiles(
        {*OpenLDialog, host->lastPageFolder(), paths::fileName(getTag(reference, "ovFileAbs"))}, false);
    if (chosen.empty() || !usablePath(chosen.front()))
        return {};
    host->setLastPageFolder(paths::folderOf(chosen.front()));
    return chosen.front();
}

// Tries the stored reference first and asks the user only if that yields nothing. An empty result
// means there is no page to open. located tells the caller that the reference was changed, so the
// tree can be refreshed.
std::string TTest::pageToOpen(std::size_t position, bool& located)
{
    ListSlot& slot = listSlots[static_cast<std::size_t>(currentList)];
    std::string& reference = slot.list.references[position];
    located = false;
    if (std::string page = testlistfile::resolveReference(reference, slot.listPath); !page.empty())
        return page;
    const std::string page = locateMissingPage(reference);
    if (page.empty())
        return {};
    // reference refers into the list, so this changes the list itself, and the change is counted.
    reference = setTag(reference, "ovFileAbs", page);
    ++slot.changeCount;
    located = true;
    return page;
}

void TTest::TestTreeDblClick()
{
    if (currentList < 0 || firstSelectedIndex() < 0 || !TestTree->selectedItems().front()->parent())
        return;
    // Keeps TestTreeMouseDown from changing the current list while dialogs are open and pages are
    // being opened.
    const bool wasUpdating = std::exchange(updating, true);
    // Positions and marks are taken before the loop because fillListTree deletes the selected
    // nodes. The positions stay valid, since locating a page neither adds nor removes references.
    const std::vector<std::size_t> positions = selectedPositions();
    const questionorder::Marks marks = selectedMarks();
    for (const std::size_t position : positions) {
        bool located = false;
        const std::string page = pageToOpen(position, located);
        if (located)
            fillListTree(marks);
        if (!page.empty())
            host->openPageFile(page);
    }
    updating = wasUpdating;
}

void TTest::OpenAllQuestions()
{
    if (currentList < 0)
        return;
    const std::size_t count = listSlots[static_cast<std::size_t>(currentList)].list.references.size();
    for (std::size_t position = 0; position < count; ++position) {
        bool located = false;
        // A page that is not found, or that the user declines to look for, is skipped and the loop
        // goes on.
        if (const std::string page = pageToOpen(position, located); !page.empty())
            host->openPageFile(page);
    }
}

void TTest::ShowQPath()
{
    if (currentList < 0)
        return;
    std::string shown;
    const auto& references = listSlots[static_cast<std::size_t>(currentList)].list.references;
    // One line for each selected page with its path as stored; the path is not resolved against
    // the list's folder.
    for (const std::size_t position : selectedPositions())
        shown += getTag(references[position], "ovFileAbs") + crLf;
    showMessage(shown);
}

// --- Adding and deleting pages ---

namespace {

enum PageText {
    pageMissing = 310,         // the tree's mark of a page file that is not there
    damagedPageNotAdded = 597, // "This page is not added, because its file is damaged ..." and the file
    newerPageNotAdded = 599,   // "... because it was made by a newer version ..." and the file
    pageDamaged = 600,         // the tree's marks of a page that no output takes
    pageNewer = 601,
};

// except is the position left out of the comparison, and -1 leaves out none. Paths are compared
// letter for letter, so two spellings of one path count as different pages.
bool holdsPage(const std::vector<std::string>& references, const std::string& page, int except)
{
    for (std::size_t i = 0; i < references.size(); ++i)
        if (static_cast<int>(i) != except && getTag(references[i], "ovFileAbs") == page)
            return true;
    return false;
}

} // namespace

// Shows the reason itself when it refuses, so callers just skip the page. A newer version has its
// own text; every other fault is reported as damage.
bool TTest::admitsPage(const std::string& path) const
{
    const questionpage::PageFault fault = questionpage::fileFault(path);
    if (fault == questionpage::PageFault::None)
        return true;
    showMessage(text(fault == questionpage::PageFault::NewerVersion ? newerPageNotAdded : damagedPageNotAdded) + crLf + path);
    return false;
}

// Uses the categories of the current list, so the reference has to belong to that list.
std::string TTest::pageCaption(const std::string& reference) const
{
    return questioncaption::caption(reference, listSlots[static_cast<std::size_t>(currentList)].list.categories,
                                    {text(pageMissing), text(pageDamaged), text(pageNewer)},
                                    pageStates.of(getTag(reference, "ovFileAbs")));
}

void TTest::addQuestionFile(const std::string& path)
{
    // The path is tested before admitsPage, so no file is examined for a path that cannot be used.
    if (currentList < 0 || !usablePath(path) || !admitsPage(path))
        return;
    ListSlot& slot = listSlots[static_cast<std::size_t>(currentList)];
    auto& references = slot.list.references;
    // holdsPage comes first, so the question appears only for a page that is already in the list;
    // answering yes adds it a second time.
    if (holdsPage(references, path, -1)
        && answer(text(315) + ":" + crLf + path + crLf + text(316), MessageBoxes::modeYesNo, 1) != MessageBoxes::resultYes)
        return;
    if (references.size() >= testlistfile::maxReferences) {
        showMessage(text(309));
        return;
    }
    // Read before fillListTree deletes the nodes, so that the same page can be selected again
    // afterwards.
    const int selectedBefore = firstSelectedIndex();
    const bool questionSelected = selectedBefore >= 0 && TestTree->selectedItems().front()->parent();
    std::string reference = testlistfile::newReference(path);
    testlistfile::resolveReference(reference, slot.listPath);
    references.push_back(std::move(reference));
    ++slot.changeCount;
    // The marks are sized after the new page was added. If no page was selected they are all
    // clear, and fillListTree selects the list node.
    fillListTree(questionorder::marksAt(references.size(), questionSelected ? std::vector<std::size_t>{
                                                                                  static_cast<std::size_t>(selectedBefore)}
                                                                            : std::vector<std::size_t>{}));
    listNode(currentList)->setExpanded(true);
}

void TTest::AddQuestions()
{
    if (currentList < 0)
        return;
    const int first = firstSelectedIndex();
    // The position of the selected page, or -1 when a list node or nothing is selected.
    const int sel = first >= 0 && TestTree->selectedItems().front()->parent() ? first : -1;
    TestPages->setCurrentIndex(0);
    ListSlot& slot = listSlots[static_cast<std::size_t>(currentList)];
    auto& references = slot.list.references;
    OpenLDialog->filter = codepage::toQString(text(319) + " |*.ovq");
    OpenLDialog->title = codepage::toQString(text(320));
    const std::string proposed = sel >= 0 ? paths::fileName(getTag(references[static_cast<std::size_t>(sel)], "ovFileAbs")) : "";
    const std::vector<std::string> chosen = fileDialogs().openFiles({*OpenLDialog, host->lastPageFolder(), proposed}, true);
    if (chosen.empty())
        return;
    host->setLastPageFolder(paths::folderOf(chosen.front()));
    for (const std::string& file : chosen) {
        // A refused file is skipped and the next one is tried.
        if (!usablePath(file) || !admitsPage(file))
            continue;
        // Files taken earlier in this loop are already in references, so a page chosen twice is
        // noticed as well.
        if (holdsPage(references, file, sel)
            && answer(text(315) + ": " + file + crLf + text(316), MessageBoxes::modeYesNo, 1) != MessageBoxes::resultYes)
            continue;
        if (references.size() >= testlistfile::maxReferences) {
            showMessage(text(309));
            // Ends the loop, because a full list has no room for the remaining files either. Those
            // added before stay.
            break;
        }
        references.push_back(testlistfile::newReference(file));
    }
    ++slot.changeCount;
    fillListTree(questionorder::marksAt(references.size(),
                                        sel >= 0 ? std::vector<std::size_t>{static_cast<std::size_t>(sel)} : std::vector<std::size_t>{}));
    listNode(currentList)->setExpanded(true);
}

void TTest::DeleteQuestion()
{
    if (currentList < 0 || firstSelectedIndex() < 0 || !TestTree->selectedItems().front()->parent())
        return;
    TestPages->setCurrentIndex(0);
    ListSlot& slot = listSlots[static_cast<std::size_t>(currentList)];
    // Taken before the references are deleted, while tree positions and list positions still
    // agree.
    const questionorder::Marks marks = selectedMarks();
    questionorder::deleteMarked(slot.list.references, marks);
    // The pages that moved up into the deleted places are selected next.
    fillListTree(marks);
    ++slot.changeCount;
}

// --- Ordering and copying ---

void TTest::moveMarkedRefs(std::size_t insertAt, const questionorder::Marks& marks)
{
    // moveMarked reorders the references in place and returns the marks of their new positions, so
    // the moved pages stay selected after the refill.
    ListSlot& slot = listSlots[static_cast<std::size_t>(currentList)];
    fillListTree(questionorder::moveMarked(slot.list.references, insertAt, marks));
    ++slot.changeCount;
}

void TTest::MoveToListTopBottom(bool toTop)
{
    if (currentList < 0 || selectedPositions().empty())
        return;
    const bool wasUpdating = std::exchange(updating, true);
    // An insertAt equal to the number of references means behind the last page; 0 means before the
    // first.
    moveMarkedRefs(toTop ? 0 : listSlots[static_cast<std::size_t>(currentList)].list.references.size(), selectedMarks());
    updating = wasUpdating;
}

void TTest::addReferences(int targetSlot, const std::vector<std::string>& references, std::size_t insertAt)
{
    // Has to come first: moveMarkedRefs and fillListTree work on currentList and not on a slot
    // passed to them.
    selectList(targetSlot);
    ListSlot& target = listSlots[static_cast<std::size_t>(targetSlot)];
    // Pages beyond the list's room are left out.
    const questionorder::Marks added = questionorder::append(target.list.references, references);
    // The new pages are first appended and then moved as a block: two pages added to a list of
    // four stand at 4 and 5, and with insertAt 1 they end at 1 and 2.
    moveMarkedRefs(insertAt, added);
    // The target is now the current list, so settings, caption, controls and menu have to follow.
    ShowSettings();
    updateTestCaption();
    updateControlStates();
    updateListMenu();
}

void TTest::CopyQuestions(int targetSlot)
{
    if (currentList < 0 || targetSlot < 0 || targetSlot >= static_cast<int>(listSlots.size()))
        return;
    // The references are copied out before addReferences makes the target current, because
    // currentList and the selection no longer describe the source after that. The source list
    // keeps its pages.
    const std::vector<std::string> copied =
        questionorder::marked(listSlots[static_cast<std::size_t>(currentList)].list.references, selectedMarks());
    addReferences(targetSlot, copied, 0);
    listNode(targetSlot)->setExpanded(true);
}

void TTest::TestTreeDragNodeEvent(QTreeWidgetItem* source, QTreeWidgetItem* destination)
{
    // Only a page can be dragged, but it may be dropped on a page or on a list node.
    if (!source || !source->parent() || !destination || destination == source || currentList < 0)
        return;
    const bool wasUpdating = std::exchange(updating, true);
    // All selected pages take part, not just the one that was dragged.
    const questionorder::Marks marks = selectedMarks();
    QTreeWidgetItem* sourceList = source->parent();
    QTreeWidgetItem* destinationList = destination->parent() ? destination->parent() : destination;
    // Dropping on a page inserts behind it, so page 2 gives 3; dropping on a list node gives 0,
    // the top of that list. The index is worked out now because refilling the tree may delete the
    // destination node.
    const std::size_t after =
        destination->parent() ? static_cast<std::size_t>(destination->parent()->indexOfChild(destination)) + 1 : 0;
    if (destinationList == sourceList) {
        moveMarkedRefs(after, marks);
    } else if (answer(text(314), MessageBoxes::modeYesNo, 1) == MessageBoxes::resultYes) {
        // References of the marked pages are copied into the other list at the drop position;
        // nothing here removes them from the source list.
        const std::vector<std::string> moved =
            questionorder::marked(listSlots[static_cast<std::size_t>(currentList)].list.references, marks);
        addReferences(TestTree->indexOfTopLevelItem(destinationList), moved, after);
    }
    updating = wasUpdating;
}
