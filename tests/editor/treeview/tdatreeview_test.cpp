// The tree view's deletions and drops: who is told of each node deleted, and of each drop.
#include "tdatreeview.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

// Trees written as text: "A(B(B1 B2) C)" is A with children B (with B1, B2) and C.
void build(TDATreeView& tree, QTreeWidgetItem* parent, const QString& text, int& at)
{
    // The position is shared by reference through the recursion. A nested call stops on the ')'
    // that ends its own list without passing it, and the caller steps over it.
    while (at < text.size() && text[at] != ')') {
        if (text[at] == ' ') {
            ++at;
            continue;
        }
        QString name;
        while (at < text.size() && !QStringLiteral("() ").contains(text[at]))
            name += text[at++];
        // Giving the parent or the tree to the constructor appends the node there, so the nodes
        // stand in the order of the text, and the tree owns them.
        auto* node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(&tree);
        node->setText(0, name);
        node->setData(0, Qt::UserRole, name + "-data");
        tree.setNodeImages(node, 2, 3);
        if (at < text.size() && text[at] == '(') {
            // On entry the position is on '(', so the increment puts the nested call on the first
            // child's name. For "B(B1 B2)" it reads B1 and B2 with B as their parent and returns
            // on the ')'.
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

// Writes a node in the notation that build reads, so a test can compare a whole tree with one
// string. A leaf gives its bare name, a parent something like "B(B1 B2)".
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

// Searches at every depth and gives the first exact match, or nullptr for a name that is gone. The
// trees built here use each name once, so the first match is the only one.
QTreeWidgetItem* find(const TDATreeView& tree, const char* name)
{
    const auto found = tree.findItems(QString::fromLatin1(name), Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

class TreeView : public testing::Test {
protected:
    void SetUp() override
    {
        // The name is copied while the node still exists; a kept pointer would dangle once the
        // deletion is done.
        tree.OnDeleteNode = [this](TDATreeView*, QTreeWidgetItem* node) { deleted.push_back(node->text(0).toStdString()); };
    }

    TDATreeView tree;
    std::vector<std::string> deleted;
};

TEST_F(TreeView, DeletingANodeTellsOfEveryDescendantChildrenFirst)
{
    build(tree, "A(B(B1 B2) C(C1)) D");
    tree.DeleteNode(find(tree, "A"));
    // Siblings go from last to first, and each node comes after all its descendants: C1 before C,
    // then B2 and B1 before B, and A last.
    EXPECT_EQ(deleted, (std::vector<std::string>{"C1", "C", "B2", "B1", "B", "A"}));
    EXPECT_EQ(describe(tree), "D");
}

class TreeDrops : public TreeView {
protected:
    // Positions are looked up on screen, so the tree must be expanded, sized and exposed before a
    // test clicks: a node inside a collapsed parent has an empty rectangle. A fatal failure here
    // keeps the test body from running.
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

// The owner decides what a drop moves: the tree itself must leave its nodes where they are, and
// a drop beside every node is no drop on a node.
TEST_F(TreeDrops, TheOwnerGetsADropOnANodeAndNothingMoves)
{
    std::vector<std::pair<QTreeWidgetItem*, QTreeWidgetItem*>> drops;
    tree.OnDragNodeEvent = [&](TDATreeView* sender, QTreeWidgetItem* from, QTreeWidgetItem* to) {
        EXPECT_EQ(sender, &tree);
        drops.emplace_back(from, to);
    };
    // The press picks C as the dragged node, and a release on the same spot leaves it picked, so
    // the drop below still reports C. DragDrop is called directly because no real drag is run.
    press("C");
    QTest::mouseRelease(tree.viewport(), Qt::LeftButton, {}, centreOf("C"));
    tree.DragDrop(&tree, centreOf("D"));
    // The five rows end well above the bottom of the 300 pixel window, so this point lies on no
    // node, and the list must still hold one drop.
    tree.DragDrop(&tree, QPoint(5, tree.viewport()->height() - 5));
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0].first, find(tree, "C"));
    EXPECT_EQ(drops[0].second, find(tree, "D"));
    EXPECT_EQ(describe(tree), "A(B(B1) C) D");
}

TEST_F(TreeDrops, OnlyDragsFromATreeAreTakenAndOnlyWhenDraggingIsOn)
{
    QWidget notATree;
    EXPECT_TRUE(tree.DragOver(&tree));
    EXPECT_FALSE(tree.DragOver(&notATree));
    // The drop is sent although DragOver has just refused this source, so DragDrop is tested on
    // its own for a widget that is not a tree.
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
        // The selection is looked at inside the handler, because a later look could not tell
        // whether it changed before or after the owner was told.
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
    // B1 is a child of B, not a sibling of B and C. A control click would otherwise add it as a
    // third node; here it drops the other two and stays selected alone.
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, Qt::ControlModifier, centreOf("B1"));
    EXPECT_EQ(tree.selectedItems(), QList<QTreeWidgetItem*>{find(tree, "B1")});
}

} // namespace
