// The drag item's targets in the editor: the working copy and its store, the hatched rectangles
// moved and resized with the mouse, the inspector's grid and the text-list entry, lists dropped
// from the pasteboard window and lists copied from another item.
#include "ovdrag.h"

#include "answerlistentry.h"
#include "codepage.h"
#include "colourtext.h"
#include "editormainwindow.h"
#include "editzones.h"
#include "highlight.h"
#include "hundredths.h"
#include "inspector.h"
#include "pagestate.h"
#include "pagewindow.h"
#include "qtcolour.h"
#include "screencursor.h"
#include "tagtext.h"

namespace {

// Language texts.
constexpr int newTargetWord = 111;
constexpr int nameColumnHeader = 40;

// A rectangle is made no narrower or lower than this with the mouse.
constexpr int smallestTargetSide = 6;

// The text-list grid takes the height left below the name; with less than shortestGrid left, it
// is fallbackGridHeight high.
constexpr int shortestGrid = 20;
constexpr int fallbackGridHeight = 70;

// An unknown colour name gives black.
QColor colourNamed(const char* name)
{
    return toQColor(colourOf(name, "clBlack"));
}

// Pen and brush take the same colour. The pen colour is also the selection state that isChosen
// reads, so painting a shape red or blue chooses it or lets it go.
void paintTarget(ShapeWidget* shape, const char* colour)
{
    shape->setPenColour(colourNamed(colour));
    shape->setBrushColour(colourNamed(colour));
}

bool isChosen(const ShapeWidget* shape)
{
    return shape->penColour() == colourNamed("clRed");
}

bool validSlot(int slot)
{
    return slot >= 0 && slot < marking::targetSlotCount;
}

} // namespace

// Writes the whole working copy as one property. Until this runs, typed edits live only in
// targets, with targetsChanged set.
void ovDrag::StoreTargets()
{
    SetProperty("targets", marking::writeTargets(targets));
    ownerPage().broadcastHistoryNumber();
    targetsChanged = false;
}

// Puts typed but unstored targets into the given object's properties without calling SetProperty,
// so this object's own properties and the changed flag stay as they are.
void ovDrag::takeInEditsInProgress(DocumentObject& shown)
{
    if (!history.exists)
        return;
    if (targetsChanged)
        shown.props = withProperty(shown.props, "targets", marking::writeTargets(targets));
    shown.placedTarget = placedTarget;
}

// Builds the shapes anew from the working copy, so a caller may use it after any change to the
// rectangles. Hiding also forgets the current target. Old shape pointers are dead after this call
// and must be read again from targetShapes_.
void ovDrag::ShowTargetShapes(bool show, bool editable)
{
    for (QPointer<ShapeWidget>& shape : targetShapes_)
        delete shape;
    if (!show || !parentControl) {
        currentTarget = -1;
        return;
    }
    for (int slot = 0; slot < marking::targetSlotCount; ++slot) {
        const marking::TargetRect& rect = targets.rects[static_cast<std::size_t>(slot)];
        if (!rect.holdsTarget())
            continue;
        auto* shape = new ShapeWidget(parentControl);
        // The tag carries the slot number, by which the mouse handlers find the rectangle and the
        // offset of a shape.
        shape->setTag(slot);
        shape->setGeometry(rect.left, rect.top, rect.width, rect.height);
        shape->setPenStyle(ShapeWidget::PenStyle::Dot);
        shape->setBrushStyle(ShapeWidget::BrushStyle::BDiagonal);
        if (editable) {
            paintTarget(shape, "clBlue");
            shape->setCursor(Qt::PointingHandCursor);
            // The shape is the context object of its own connections, so they end when it is
            // deleted.
            QObject::connect(shape, &ShapeWidget::mousePressed, shape,
                             [this, shape](Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y) {
                                 TargetMouseDown(shape, button, shift, x, y);
                             });
            QObject::connect(shape, &ShapeWidget::mouseMoved, shape,
                             [this, shape](Qt::MouseButtons, Qt::KeyboardModifiers shift, int x, int y) {
                                 TargetMouseMove(shape, shift, x, y);
                             });
            QObject::connect(shape, &ShapeWidget::mouseReleased, shape,
                             [this](Qt::MouseButton, Qt::KeyboardModifiers, int, int) { TargetMouseUp(); });
        } else {
            paintTarget(shape, "clGray");
            // Without this, the grey shapes, raised above the rest, would take the clicks meant
            // for what lies under them.
            shape->setAttribute(Qt::WA_TransparentForMouseEvents);
        }
        shape->show();
        shape->raise();
        targetShapes_[static_cast<std::size_t>(slot)] = shape;
    }
}

void ovDrag::HighlightTarget(ShapeWidget* shape)
{
    if (!shape)
        return;
    const QRect bounds = shape->geometry();
    highlightShrink(bounds.x(), bounds.y(), bounds.width(), bounds.height(), parentControl, true);
    paintTarget(shape, "clRed");
}

// Choosing an empty slot creates a target there. Slot 2, for example, gets mark 0, the language's
// word followed by " 3" and the starting rectangle, and is stored at once.
void ovDrag::SelectTarget(int n)
{
    if (mode != pagestate::editing || !selected || !validSlot(n))
        return;
    // Compared before currentTarget is overwritten, since the highlight at the end depends on it.
    const bool changed = n != currentTarget;
    currentTarget = n;
    for (ShapeWidget* shape : targetShapes_) {
        if (shape)
            paintTarget(shape, "clBlue");
    }
    showFrameColour("clBlue");
    const auto slot = static_cast<std::size_t>(n);
    if (!targets.rects[slot].holdsTarget()) {
        targets.marks[slot] = "0";
        targets.names[slot] = languageText(newTargetWord) + " " + std::to_string(n + 1);
        targets.rects[slot] = marking::newTargetRect;
        StoreTargets();
        // The inspector's grid counts its rows from 1 here, so slot n is row n + 1.
        inspector().setAnswersGridCell(kind.inspectorLetter, n + 1, 0, targets.names[slot]);
        inspector().setAnswersGridCell(kind.inspectorLetter, n + 1, 1, targets.marks[slot]);
        ShowTargetShapes(true, true);
    }
    // The shape is looked up only now, because creating a target has replaced all the shapes.
    if (changed)
        HighlightTarget(targetShapes_[slot]);
}

// A plain press on an unchosen target drops the earlier choice; a press with Shift, or on a target
// already chosen, keeps it, so several can be dragged together. With Alt every target moves,
// chosen or not.
void ovDrag::TargetMouseDown(ShapeWidget* shape, Qt::MouseButton, Qt::KeyboardModifiers shift, int x, int y)
{
    if (!(shift & Qt::ShiftModifier) && !isChosen(shape)) {
        for (ShapeWidget* other : targetShapes_) {
            if (other)
                paintTarget(other, "clBlue");
        }
    }
    showFrameColour("clBlue");
    currentTarget = shape->tag();
    paintTarget(shape, "clRed");
    inspector().showTargetRow(kind.inspectorLetter, currentTarget);

    // Offsets run from the grab point to each shape's corner in the parent's coordinates. Shapes
    // left at notMoving stay put in TargetMouseMove and aren't written back in TargetMouseUp. The
    // pressed shape was painted red above, so it always gets an offset, which a resize needs too.
    targetOffsets.fill({notMoving, notMoving});
    const QPoint grabbed = shape->pos() + QPoint(x, y);
    for (ShapeWidget* other : targetShapes_) {
        if (other && ((shift & Qt::AltModifier) || isChosen(other)))
            targetOffsets[static_cast<std::size_t>(other->tag())] = other->pos() - grabbed;
    }

    targetDragMode = editzones::dragModeAt(x, y, shape->width(), shape->height());
    setScreenCursor(targetDragMode == editzones::move ? Qt::DragMoveCursor : zoneCursor(targetDragMode));
}

void ovDrag::TargetMouseMove(ShapeWidget* shape, Qt::KeyboardModifiers, int x, int y)
{
    switch (targetDragMode) {
    case editzones::none:
        shape->setCursor(zoneCursor(editzones::dragModeAt(x, y, shape->width(), shape->height())));
        return;
    case editzones::move: {
        // Read once before the loop, since the loop moves this shape as well and the later ones
        // would be placed from its new position. A shape at (100, 50) grabbed at (10, 10) has
        // offset (-10, -10); with the mouse at (15, 12) it goes to (105, 52).
        const QPoint pressedAt = shape->pos();
        for (ShapeWidget* other : targetShapes_) {
            const QPoint offset = other ? targetOffsets[static_cast<std::size_t>(other->tag())] : QPoint();
            if (other && offset.x() != notMoving)
                other->move(offset + QPoint(x, y) + pressedAt);
        }
        return;
    }
    default:
        break;
    }
    // The mouse position inside the shape is the new size, as the top left corner stays fixed. A
    // position of 6 is taken; at 5 that side keeps its last size.
    if ((targetDragMode == editzones::width || targetDragMode == editzones::widthAndHeight) && x >= smallestTargetSide)
        shape->resize(x, shape->height());
    if ((targetDragMode == editzones::height || targetDragMode == editzones::widthAndHeight) && y >= smallestTargetSide)
        shape->resize(shape->width(), y);
}

// The rectangles are read back from the shapes only here, so a whole drag is stored once, on
// release.
void ovDrag::TargetMouseUp()
{
    for (ShapeWidget* shape : targetShapes_) {
        if (!shape || targetOffsets[static_cast<std::size_t>(shape->tag())].x() == notMoving)
            continue;
        const QRect bounds = shape->geometry();
        targets.rects[static_cast<std::size_t>(shape->tag())] = {bounds.x(), bounds.y(), bounds.width(), bounds.height()};
    }
    targetDragMode = editzones::none;
    resetScreenCursor();
    StoreTargets();
}

void ovDrag::takeTypedName(int slot, const std::string& typed)
{
    marking::nameTarget(targets, slot, typed);
    targetsChanged = true;
}

// The text passes through hundredths, so the working copy holds a mark in normal form whatever was
// typed.
void ovDrag::takeTypedMark(int slot, const std::string& typed)
{
    targets.marks[static_cast<std::size_t>(slot)] = hundredthsText(hundredthsOf(typed));
    targetsChanged = true;
}

// The name is taken for either column, so an edit of the mark brings its row's name along; a name
// that isn't accepted stops both. Nothing is stored yet, only noted in targetsChanged.
void ovDrag::SetTargetCell(int row, int column, const std::string& value, const std::string& name)
{
    if (mode != pagestate::editing || !selected || !validSlot(row) || !acceptsAuthorValue(name))
        return;
    currentTarget = row;
    takeTypedName(row, name);
    if (column == 1)
        takeTypedMark(row, value);
}

// The label and grid are made only if they don't exist yet. With a label 20 high, a height of 100
// leaves 78 for the grid, while a height of 40 leaves 18, which is under the limit, and the grid
// becomes 70 high.
void ovDrag::AddToTextList(QWidget* parent, int top, int left, int width, int height)
{
    inTextList = true;
    const answerlistentry::Handlers handlers{
        [this](QObject* part) { ListMouseUp(part); }, [this] { ListGridExit(); },
        [this](int column, int row, const std::string& value) { ListGridSetEditText(column, row, value); }};
    if (!listLabel_)
        listLabel_ = answerlistentry::makeLabel(parent, getTag(props, kind.nameTag), QRect(left, top, width, height), handlers);
    if (!listGrid_) {
        const int labelSpace = listLabel_->height() + 2;
        const int gridHeight = height - labelSpace < shortestGrid ? fallbackGridHeight : height - labelSpace;
        listGrid_ = answerlistentry::makeGrid(parent, QRect(left, top + labelSpace, width, gridHeight),
                                              marking::targetSlotCount, nameColumnHeader, handlers);
        fillListGrid();
    }
}

void ovDrag::fillListGrid()
{
    if (!listGrid_)
        return;
    // Filling the grid would otherwise send change signals that look like typing. setItem takes
    // ownership of each new item and deletes the one it replaces.
    const QSignalBlocker quiet(listGrid_);
    for (int slot = 0; slot < marking::targetSlotCount; ++slot) {
        for (int column = 0; column < 2; ++column)
            listGrid_->setItem(slot, column, new QTableWidgetItem(codepage::toQString(listCellText(slot, column))));
    }
}

// A slot without a name shows no mark either, even if the working copy holds one.
std::string ovDrag::listCellText(int slot, int column) const
{
    const auto at = static_cast<std::size_t>(slot);
    if (column == 0)
        return targets.names[at];
    return targets.names[at].empty() ? std::string() : hundredthsShortText(hundredthsOf(targets.marks[at]), 2);
}

void ovDrag::ListGridSetEditText(int column, int row, const std::string& value)
{
    // Rows come in counted from 1, so row 0 becomes slot -1 and is refused.
    const int slot = row - 1;
    if (!validSlot(slot))
        return;
    if (column == 1)
        takeTypedMark(slot, value);
    else if (acceptsAuthorValue(value))
        takeTypedName(slot, value);
    // The cell shows what the working copy took.
    if (QTableWidgetItem* cell = listGrid_ ? listGrid_->item(slot, column) : nullptr) {
        // A refused name or a tidied mark is written back over the typed text. Signals are held
        // off so that this doesn't count as another edit.
        const QSignalBlocker quiet(listGrid_);
        cell->setText(codepage::toQString(listCellText(slot, column)));
    }
}

// Typing in the grid only changes the working copy; leaving the grid is what stores it.
void ovDrag::ListGridExit()
{
    ownerPage().broadcastHistoryNumber();
    if (targetsChanged)
        StoreTargets();
}

void ovDrag::ListMouseUp(QObject* sender)
{
    answerlistentry::dropCarried(
        *this, sender, listLabel_, listGrid_, [this](const std::string& text) { return acceptsAuthorValue(text); },
        [this](const std::string& carried) {
            // Working copy, then property, then grid: the refill reads the working copy, so it
            // must come after the list has been read in.
            marking::readDroppedTargets(carried, targets);
            StoreTargets();
            fillListGrid();
        });
}

void ovDrag::PasteTargetList()
{
    // An empty pasteboard makes the click an ordinary one on nothing, which deselects; text that
    // isn't accepted changes nothing at all.
    const std::string carried = editorMainWindow().pasteboardText();
    if (carried.empty()) {
        ownerPage().selection().deselectAll();
        return;
    }
    if (!acceptsAuthorValue(carried))
        return;
    SetSelected(true);
    marking::readDroppedTargets(carried, targets);
    StoreTargets();
    // The inspector reads props, so it is refreshed only after StoreTargets has written the new
    // list there.
    inspector().showDragSettings(props);
    ShowTargetShapes(true, true);
    resetScreenCursor();
}

// The slots are emptied first so that no target of the old list outlives a shorter new one.
void ovDrag::TakeTargets(const std::string& list)
{
    emptyAllSlots();
    SetProperty("targets", list);
    rebuild();
    if (selected)
        inspector().showDragSettings(props);
}
