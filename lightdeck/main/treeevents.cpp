// The tree of sets: a selection makes a set current, a press loads the page pressed and opens
// the pop-ups, open sets show an open folder, and a double click hands the page to the editor.
#include "tmainform.h"

#include "readonlyprobe.h"
#include "tdatreeview.h"

#include <QLineEdit>
#include <QMenu>
#include <QStackedWidget>
#include <QTreeWidgetItem>

void TMainForm::connectTreeEvents()
{
    TestTree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TestTree->setRootIsDecorated(false);
    TestTree->setIndentation(20);
    TestTree->setFocusPolicy(Qt::ClickFocus);
    TestTree->setSelectionBehavior(QAbstractItemView::SelectRows);
    connect(TestTree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* node) { TestTreeChange(node); });
    connect(TestTree, &QTreeWidget::itemExpanded, this, &TMainForm::TestTreeExpanding);
    connect(TestTree, &QTreeWidget::itemCollapsed, this, &TMainForm::TestTreeCollapsing);
    connect(TestTree, &QTreeWidget::itemDoubleClicked, this, [this] { OpenQuestionInEditor(); });
    attachTreePress();
    TestTree->OnDragNodeEvent = [this](TDATreeView*, QTreeWidgetItem* source, QTreeWidgetItem* destination) {
        TestTreeDragNodeEvent(source, destination);
    };
}

void TMainForm::attachTreePress()
{
    TestTree->OnMouseDown = [this](Qt::MouseButton button, const QPoint& position) {
        TestTreeMouseDown(button, position);
    };
}

int TMainForm::slotOfRoot(const QTreeWidgetItem* root) const
{
    for (int slot = 0; slot < MainFormModel::setLimit; ++slot)
        if (root && setRoots[slot] == root)
            return slot;
    return -1;
}

void TMainForm::makeSetCurrent(int slot)
{
    const bool changed = model.currentSet != slot;
    model.currentSet = slot;
    if (changed)
        model.setReadOnly = isFolderReadOnly(model.setPaths[slot]);
}

void TMainForm::TestTreeChange(QTreeWidgetItem* node)
{
    if (model.updatingControls || !node)
        return;
    attachTreePress();
    if (!node->parent()) {
        const int slot = slotOfRoot(node);
        if (slot < 0)
            return;
        leavePage();
        model.currentSet = slot;
        showListSettings();
    } else {
        const int slot = slotOfRoot(node->parent());
        if (slot < 0)
            return;
        model.currentSet = slot;
        model.setReadOnly = isFolderReadOnly(model.setPaths[slot]);
    }
    updateListControls();
}

void TMainForm::TestTreeMouseDown(Qt::MouseButton button, const QPoint& position)
{
    if (model.updatingControls)
        return;
    TestTree->setDragDropEnabled(false);
    QTreeWidgetItem* node = TestTree->itemAt(position);
    const int slot = node ? slotOfRoot(node->parent() ? node->parent() : node) : -1;
    if (slot < 0)
        return;
    int page = -1;
    if (!node->parent()) {
        // The page being edited is written before its set stops being the current one, whether
        // the tree reports the new selection before this press or after it.
        leavePage();
    } else {
        page = node->parent()->indexOfChild(node);
        if (button == Qt::RightButton)
            selectQuietly(node);
    }
    makeSetCurrent(slot);
    bool refused = false;
    // A page is told apart by its set as well as its index.
    if (page >= 0 && !model.isPageBeingEdited(page)) {
        refused = loadQuestion(page, true);
        showQuestion();
        updateListControls();
    }
    TestTree->setDragDropEnabled(!refused);
    if (button == Qt::RightButton)
        popUpTreeMenu(TestTree->viewport()->mapToGlobal(position));
}

void TMainForm::popUpTreeMenu(const QPoint& at)
{
    if (model.currentQuestion < 0) {
        // A set in a read-only folder has its pop-up too: it can be closed and output.
        if (model.currentSet >= 0)
            ListParentPopup->popup(at);
    } else if (!model.pageReadOnly) {
        ListPopUp->popup(at);
    }
}

void TMainForm::TestTreeExpanding(QTreeWidgetItem* node)
{
    if (!node->parent())
        TestTree->setNodeImages(node, 1, 1);
}

void TMainForm::TestTreeCollapsing(QTreeWidgetItem* node)
{
    if (!node->parent())
        TestTree->setNodeImages(node, 0, 0);
}
