/*
 * Adds reported deletion, owner-decided drops and paired icons to the Qt tree. A left press
 * records the node under the pointer; the enter and move events then ask DragOver, and dropEvent
 * passes the recorded node and the one under the pointer to OnDragNodeEvent without moving
 * anything itself. Node images are indexes into the image list, so setImages has to come before
 * setNodeImages.
 */
#include "tdatreeview.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMouseEvent>

namespace {

constexpr int imageRole = Qt::UserRole + 1;
constexpr int selectedImageRole = Qt::UserRole + 2;
// Qt::UserRole + 1 and + 2 hold the images, so owners may use + 3 and up.
static_assert(selectedImageRole < TDATreeView::ownerRole);

} // namespace

TDATreeView::TDATreeView(QWidget* parent) : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setColumnCount(1);
    setDefaultDropAction(Qt::CopyAction);
    connect(this, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (siblingsOnly)
            keepSiblingsOnly();
    });
}

void TDATreeView::setDragDropEnabled(bool enabled)
{
    dragDropEnabled = enabled;
    setDragDropMode(QAbstractItemView::DragDrop); // this also switches dragging on
    // Has to follow setDragDropMode, which would switch dragging on again. When disabled, drags
    // from elsewhere can still enter, and DragOver refuses them.
    setDragEnabled(enabled);
}

// --- Deleting ---

void TDATreeView::DeleteNode(QTreeWidgetItem* node)
{
    if (!node)
        return;
    // Each call removes a child from its parent, so counting down keeps the remaining indexes
    // valid.
    for (int i = node->childCount() - 1; i >= 0; --i)
        DeleteNode(node->child(i));
    // The notice comes before the delete, so the handler can still read the node, but it must not
    // delete it.
    DeleteNodeContent(node);
    delete node;
}

void TDATreeView::DeleteNodeContent(QTreeWidgetItem* node)
{
    if (OnDeleteNode)
        OnDeleteNode(this, node);
}

// --- Dragging ---

QTreeWidgetItem* TDATreeView::nodeAt(const QPersistentModelIndex& index) const
{
    return index.isValid() ? itemFromIndex(index) : nullptr;
}

QPersistentModelIndex TDATreeView::indexOf(QTreeWidgetItem* node) const
{
    // A persistent index follows the node when rows move and turns invalid when the node is
    // deleted, so draggedNode returns null instead of a dangling pointer.
    return node ? QPersistentModelIndex(indexFromItem(node)) : QPersistentModelIndex();
}

QTreeWidgetItem* TDATreeView::draggedNode() const
{
    return nodeAt(dragged);
}

void TDATreeView::mousePressEvent(QMouseEvent* event)
{
    QTreeWidget::mousePressEvent(event);
    const QPoint position = event->position().toPoint();
    if (OnMouseDown)
        OnMouseDown(event->button(), position);
    // Looked up after OnMouseDown, so a node deleted by that handler is not recorded. A press on
    // empty space clears the record.
    if (event->button() == Qt::LeftButton)
        dragged = indexOf(itemAt(position));
}

void TDATreeView::startDrag(Qt::DropActions)
{
    // The drop decides what moves; the view itself must never remove the dragged rows.
    QTreeWidget::startDrag(Qt::CopyAction);
}

bool TDATreeView::DragOver(const QObject* source) const
{
    // A drag from another program has a null source, which fails the cast.
    return dragDropEnabled && qobject_cast<const QTreeView*>(source);
}

void TDATreeView::DragDrop(const QObject* source, const QPoint& position)
{
    if (!qobject_cast<const QTreeView*>(source))
        return;
    QTreeWidgetItem* target = itemAt(position);
    if (!target)
        return;
    // The source node is the one last pressed in this view, even when the drag came from another
    // tree, and it can be null.
    if (OnDragNodeEvent)
        OnDragNodeEvent(this, draggedNode(), target);
}

void TDATreeView::dragEnterEvent(QDragEnterEvent* event)
{
    if (DragOver(event->source())) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void TDATreeView::dragMoveEvent(QDragMoveEvent* event)
{
    if (DragOver(event->source())) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

void TDATreeView::dropEvent(QDropEvent* event)
{
    // The base class is not called, so Qt inserts no rows here; reporting a copy also keeps the
    // source view from removing its own.
    event->setDropAction(Qt::CopyAction);
    event->accept();
    DragDrop(event->source(), event->position().toPoint());
}

// --- Images and selection ---

void TDATreeView::setImages(std::vector<QIcon> images)
{
    imageList = std::move(images);
    // The cached icons were made from the old list. Nodes already set keep their icon until
    // setNodeImages runs for them again.
    nodeIcons.clear();
}

void TDATreeView::setNodeImages(QTreeWidgetItem* node, int image, int selectedImage)
{
    node->setData(0, imageRole, image);
    node->setData(0, selectedImageRole, selectedImage);
    const auto [cached, added] = nodeIcons.try_emplace({image, selectedImage});
    if (added) {
        // An index outside the list, such as -1, gives an empty icon with no sizes, so the loops
        // below add nothing.
        const auto picture = [this](int index) {
            return index >= 0 && static_cast<std::size_t>(index) < imageList.size()
                       ? imageList[static_cast<std::size_t>(index)]
                       : QIcon();
        };
        // One icon carries both pictures, and Qt switches between them as the node is selected.
        for (const QSize& size : picture(image).availableSizes())
            cached->second.addPixmap(picture(image).pixmap(size), QIcon::Normal);
        for (const QSize& size : picture(selectedImage).availableSizes())
            cached->second.addPixmap(picture(selectedImage).pixmap(size), QIcon::Selected);
    }
    node->setIcon(0, cached->second);
}

int TDATreeView::imageIndex(const QTreeWidgetItem* node)
{
    // 0 is a real image, so a node without one reports -1.
    return node->data(0, imageRole).isValid() ? node->data(0, imageRole).toInt() : -1;
}

int TDATreeView::selectedImageIndex(const QTreeWidgetItem* node)
{
    return node->data(0, selectedImageRole).isValid() ? node->data(0, selectedImageRole).toInt() : -1;
}

void TDATreeView::setSiblingsOnlySelection(bool onlySiblings)
{
    siblingsOnly = onlySiblings;
}

void TDATreeView::keepSiblingsOnly()
{
    const QTreeWidgetItem* current = currentItem();
    if (!current)
        return;
    // Deselecting would raise itemSelectionChanged again and re-enter this method.
    const QSignalBlocker quiet(this);
    // The current node's parent decides which nodes stay. Top-level nodes all have a null parent
    // and so count as siblings.
    for (QTreeWidgetItem* node : selectedItems())
        if (node->parent() != current->parent())
            node->setSelected(false);
}
