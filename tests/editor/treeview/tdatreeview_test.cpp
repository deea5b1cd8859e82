// The tree view's deletions, cut and paste and drops: what moves where, who is told, and the
// moves that must do nothing (onto itself, under its own descendant, a node already gone).
#include "tdatreeview.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

// Trees written as text: "A(B(B1 B2) C)" is A with children B (with B1, B2) and C.
void build(TDATreeView& tree, QTreeWidgetItem* parent, const QString& text, int& at)
{
    while (at < text.size() && text[at] != ')') {
        if (text[at] == ' ') {
            ++at;
            continue;
        }
        QString name;
        while (at < text.size() && !QStringLiteral("() ").contains(text[at]))
            name += text[at++];
        auto* node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(&tree);
        node->setText(0, name);
        node->setData(0, Qt::UserRole, name + "-data");
        tree.setNodeImages(node, 2, 3);
        if (at < text.size() && text[at] == '(') {
            build(tree, node, text, ++at);
            ++at; // ')'
        }
    }
}

void build(TDATreeView& tree, const char* text)
{
    int at = 0;
    build(tree, nullptr, QString::fromLatin1(text), at);
}

QString describe(const QTreeWidgetItem* node)
{
    QString text = node->text(0);
    if (node->childCount() == 0)
        return text;
    QStringList children;
    for (int i = 0; i < node->childCount(); ++i)
        children << describe(node->child(i));
    return text + "(" + children.join(' ') + ")";
}

std::string describe(const TDATreeView& tree)
{
    QStringList nodes;
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
        nodes << describe(tree.topLevelItem(i));
    return nodes.join(' ').toStdString();
}

QTreeWidgetItem* find(const TDATreeView& tree, const char* name)
{
    const auto found = tree.findItems(QString::fromLatin1(name), Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

class TreeView : public testing::Test {
protected:
    void SetUp() override
    {
        tree.OnDeleteNode = [this](TDATreeView*, QTreeWidgetItem* node) { deleted.push_back(node->text(0).toStdString()); };
    }

    TDATreeView tree;
    std::vector<std::string> deleted;
};

TEST_F(TreeView, DeletingANodeTellsOfEveryDescendantChildrenFirst)
{
    build(tree, "A(B(B1 B2) C(C1)) D");
    tree.DeleteNode(find(tree, "A"));
    EXPECT_EQ(deleted, (std::vector<std::string>{"C1", "C", "B2", "B1", "B", "A"}));
    EXPECT_EQ(describe(tree), "D");
}

TEST_F(TreeView, ClearingTellsOfEachNodeOnceChildrenBeforeParents)
{
    build(tree, "A(B(B1)) C");
    tree.ClearAll();
    EXPECT_EQ(deleted, (std::vector<std::string>{"C", "B1", "B", "A"}));
    EXPECT_EQ(tree.topLevelItemCount(), 0);
}

TEST_F(TreeView, PastingMovesWhatIsCut)
{
    struct Case {
        const char* name;
        const char* tree;
        std::vector<const char*> cutNodes; // one entry: CutNode; more (or a "" list): CutNodes
        bool asList;
        const char* target;
        const char* after;
    };
    const Case cases[] = {
        {"a node moves with its subtree to be the target's last child", "A(B(B1 B2)) C(C1)", {"B"}, false, "C",
         "A C(C1 B(B1 B2))"},
        {"a node pasted onto itself stays", "A(B) C", {"B"}, false, "B", "A(B) C"},
        // Regression: pasting under its own descendant copied the node into itself without end.
        {"a node is not pasted under its own child", "A(B(B1)) C", {"B"}, false, "B1", "A(B(B1)) C"},
        {"a node is not pasted under its own grandchild", "A(B(B1(X))) C", {"A"}, false, "X", "A(B(B1(X))) C"},
        {"listed nodes move in list order", "A(B C D) E", {"D", "B"}, true, "E", "A(C) E(D B)"},
        {"a listed child of a listed node moves with its parent", "A(B(B1) C) E", {"B", "B1"}, true, "E", "A(C) E(B(B1))"},
        {"a listed node that holds the target stays, the others move", "A(B(B1)) C", {"B", "C"}, true, "B1",
         "A(B(B1(C)))"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TDATreeView view;
        build(view, c.tree);
        std::vector<QTreeWidgetItem*> cut;
        for (const char* name : c.cutNodes)
            cut.push_back(find(view, name));
        if (c.asList)
            view.CutNodes(cut);
        else
            view.CutNode(cut.front());
        view.PasteNodeAt(find(view, c.target));
        EXPECT_EQ(describe(view), c.after);
    }
}

TEST_F(TreeView, AMovedNodeIsANewNodeWithTheSameTextDataAndImages)
{
    build(tree, "A(B(B1 B2)) C");
    QTreeWidgetItem* before = find(tree, "B");
    tree.setNodeImages(before, 0, 1);
    tree.CutNode(before);
    EXPECT_TRUE(TDATreeView::isCut(before));
    tree.PasteNodeAt(find(tree, "C"));

    const QTreeWidgetItem* moved = find(tree, "C")->child(0);
    EXPECT_EQ(moved->text(0), "B");
    EXPECT_EQ(moved->data(0, Qt::UserRole).toString(), "B-data");
    EXPECT_EQ(TDATreeView::imageIndex(moved), 0);
    EXPECT_EQ(TDATreeView::selectedImageIndex(moved), 1);
    EXPECT_EQ(TDATreeView::imageIndex(moved->child(1)), 2);
    EXPECT_FALSE(TDATreeView::isCut(moved));
    // The node moved away is deleted, with its children, and the owner told of each.
    EXPECT_EQ(deleted, (std::vector<std::string>{"B2", "B1", "B"}));
}

TEST_F(TreeView, ANodeDeletedAfterItWasCutIsNotPasted)
{
    build(tree, "A(B) C");
    tree.CutNode(find(tree, "B"));
    delete find(tree, "A");
    tree.PasteNodeAt(find(tree, "C"));
    EXPECT_EQ(describe(tree), "C");
}

TEST_F(TreeView, CuttingAnotherNodeTakesTheMarkFromTheFirst)
{
    build(tree, "A B");
    tree.CutNode(find(tree, "A"));
    tree.CutNode(find(tree, "B"));
    EXPECT_FALSE(TDATreeView::isCut(find(tree, "A")));
    EXPECT_TRUE(TDATreeView::isCut(find(tree, "B")));
}

class TreeDrops : public TreeView {
protected:
    void SetUp() override
    {
        TreeView::SetUp();
        build(tree, "A(B(B1) C) D");
        tree.expandAll();
        tree.setDragDropEnabled(true);
        tree.resize(300, 300);
        tree.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree));
    }

    QPoint centreOf(const char* name) { return tree.visualItemRect(find(tree, name)).center(); }

    void press(const char* name) { QTest::mousePress(tree.viewport(), Qt::LeftButton, {}, centreOf(name)); }
};

TEST_F(TreeDrops, ADroppedNodeMovesUnderTheNodeItIsDroppedOn)
{
    press("B");
    QTest::mouseRelease(tree.viewport(), Qt::LeftButton, {}, centreOf("B"));
    EXPECT_EQ(tree.draggedNode(), find(tree, "B"));
    tree.DragDrop(&tree, centreOf("D"));
    EXPECT_EQ(describe(tree), "A(C) D(B(B1))");
}

TEST_F(TreeDrops, DropsThatMoveNothing)
{
    struct Case {
        const char* name;
        const char* pressed;
        const char* droppedOn;
    };
    const Case cases[] = {
        {"onto itself", "B", "B"},
        {"onto its own child", "B", "B1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        press(c.pressed);
        QTest::mouseRelease(tree.viewport(), Qt::LeftButton, {}, centreOf(c.pressed));
        tree.DragDrop(&tree, centreOf(c.droppedOn));
        EXPECT_EQ(describe(tree), "A(B(B1) C) D");
        EXPECT_FALSE(TDATreeView::isCut(find(tree, c.pressed)));
    }
}

TEST_F(TreeDrops, WithCustomDropsTheOwnerGetsTheDropAndNothingMoves)
{
    tree.CustomDragDrop = true;
    QTreeWidgetItem* source = nullptr;
    QTreeWidgetItem* destination = nullptr;
    tree.OnDragNodeEvent = [&](TDATreeView* sender, QTreeWidgetItem* from, QTreeWidgetItem* to) {
        EXPECT_EQ(sender, &tree);
        source = from;
        destination = to;
    };
    press("C");
    QTest::mouseRelease(tree.viewport(), Qt::LeftButton, {}, centreOf("C"));
    tree.DragDrop(&tree, centreOf("D"));
    EXPECT_EQ(source, find(tree, "C"));
    EXPECT_EQ(destination, find(tree, "D"));
    EXPECT_EQ(describe(tree), "A(B(B1) C) D");
}

TEST_F(TreeDrops, OnlyDragsFromATreeAreTakenAndOnlyWhenDraggingIsOn)
{
    QWidget notATree;
    EXPECT_TRUE(tree.DragOver(&tree));
    EXPECT_FALSE(tree.DragOver(&notATree));
    tree.DragDrop(&notATree, centreOf("D"));
    EXPECT_EQ(describe(tree), "A(B(B1) C) D");
    tree.setDragDropEnabled(false);
    EXPECT_FALSE(tree.DragOver(&tree));
    EXPECT_FALSE(tree.dragEnabled());
}

TEST_F(TreeDrops, TheOwnerHearsOfAPressAfterTheSelectionChanged)
{
    QTreeWidgetItem* selectedAtPress = nullptr;
    tree.OnMouseDown = [&](Qt::MouseButton button, const QPoint& position) {
        EXPECT_EQ(button, Qt::RightButton);
        selectedAtPress = tree.itemAt(position);
        EXPECT_TRUE(selectedAtPress->isSelected());
    };
    QTest::mousePress(tree.viewport(), Qt::RightButton, {}, centreOf("C"));
    EXPECT_EQ(selectedAtPress, find(tree, "C"));
    EXPECT_EQ(tree.draggedNode(), nullptr); // only the left button picks a node to drag
}

TEST_F(TreeDrops, OnlySiblingsAreSelectedTogether)
{
    tree.setSelectionMode(QAbstractItemView::ExtendedSelection);
    tree.setSiblingsOnlySelection(true);
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, centreOf("B"));
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, Qt::ControlModifier, centreOf("C"));
    EXPECT_EQ(tree.selectedItems().size(), 2);
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, Qt::ControlModifier, centreOf("B1"));
    EXPECT_EQ(tree.selectedItems(), QList<QTreeWidgetItem*>{find(tree, "B1")});
}

} // namespace
