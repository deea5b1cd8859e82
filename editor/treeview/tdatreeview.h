#pragma once
// TDATreeView: a tree view that deletes nodes with a notice per node and hands a node dropped on
// another to its owner, which decides what moves. The question tree of the test list window, the
// template chooser's file tree and the simple set editor's tree of sets all use it.
//
// A node's "data reference" is its Qt::UserRole data; its image and selected image are indexes
// into the view's image list.

#include <QIcon>
#include <QPersistentModelIndex>
#include <QTreeWidget>

#include <functional>
#include <map>
#include <utility>
#include <vector>

class TDATreeView : public QTreeWidget {
    Q_OBJECT
public:
    // The first of the data roles the view leaves to its owner (it keeps the images below it).
    static constexpr int ownerRole = Qt::UserRole + 3;

    explicit TDATreeView(QWidget* parent = nullptr);

    // A left-button press on a node starts a drag, and drags coming from a tree view are accepted.
    bool DragDropEnabled() const { return dragDropEnabled; }
    void setDragDropEnabled(bool enabled);

    std::function<void(TDATreeView* sender, QTreeWidgetItem* node)> OnDeleteNode;
    std::function<void(TDATreeView* sender, QTreeWidgetItem* source, QTreeWidgetItem* destination)> OnDragNodeEvent;
    // Raised by a mouse press after the view has handled it (selection included).
    std::function<void(Qt::MouseButton button, const QPoint& position)> OnMouseDown;

    // Removes the node and its descendants, raising OnDeleteNode for each, children (last first)
    // before their parent.
    void DeleteNode(QTreeWidgetItem* node);
    void DeleteNodeContent(QTreeWidgetItem* node);

    // The drag steps as the owner sees them (the Qt drag events call these): whether a drag from
    // source is accepted, and the drop of the last pressed node at position (viewport
    // coordinates), which raises OnDragNodeEvent when it lands on a node.
    bool DragOver(const QObject* source) const;
    void DragDrop(const QObject* source, const QPoint& position);
    QTreeWidgetItem* draggedNode() const;

    // The image list and a node's images.
    void setImages(std::vector<QIcon> images);
    // The images of a tree of lists and their pages: 0 a closed list, 1 an open list, 2 a page,
    // 3 a selected page.
    static std::vector<QIcon> listIcons();
    void setNodeImages(QTreeWidgetItem* node, int image, int selectedImage);
    static int imageIndex(const QTreeWidgetItem* node);
    static int selectedImageIndex(const QTreeWidgetItem* node);

    // Several nodes may be selected only when they have the same parent.
    void setSiblingsOnlySelection(bool siblingsOnly);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QTreeWidgetItem* nodeAt(const QPersistentModelIndex& index) const;
    QPersistentModelIndex indexOf(QTreeWidgetItem* node) const;
    void keepSiblingsOnly();

    bool dragDropEnabled = false;
    bool siblingsOnly = false;
    QPersistentModelIndex dragged;
    std::vector<QIcon> imageList;
    // The icon of each pair of images used so far: a tree of a thousand pages makes two.
    std::map<std::pair<int, int>, QIcon> nodeIcons;
};
