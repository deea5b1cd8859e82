/*
 * Builds the label and grid of a list entry and routes mouse releases, focus loss and cell edits
 * to the owner's handlers. Releases and focus loss come through an event filter object owned by
 * the watched widget, edits through the grid's itemChanged signal. Handlers count rows from 1
 * while the slots count from 0. Code that writes cells itself blocks the grid's signals first, so
 * the edited handler isn't called for them. Teardown silences both channels before deleting a
 * part.
 */
#include "answerlistentry.h"

#include "codepage.h"
#include "editormainwindow.h"
#include "emptyvalue.h"
#include "pagewindow.h"
#include "screencursor.h"

#include <QApplication>
#include <QEvent>
#include <QHeaderView>

namespace answerlistentry {

namespace {

constexpr int markColumnHeader = 41;
// The grid: 64 pixels less than the entry's width for the texts, 40 for the marks.
constexpr int markColumnWidth = 40;
// With bounds 300 wide the text column gets 236 and the marks column 40, leaving 24 for the frame
// and the scroll bar that is always on.
constexpr int textColumnSpare = 64;
constexpr int gridRowHeight = 16;

// Calls back on a mouse release over a control (given the control) and, for a grid, when the
// focus leaves it for a control outside it.
class ListEvents : public QObject {
public:
    // The watched widget becomes the QObject parent, so the filter is deleted with it and needs no
    // other owner.
    ListEvents(QWidget* watched, std::function<void(QObject*)> released, std::function<void()> left = {})
        : QObject(watched), released(std::move(released)), left(std::move(left))
    {
        watched->installEventFilter(this);
        // Mouse events over the cells go to the grid's viewport, not to the grid itself, so a
        // filter on the grid alone would miss releases there.
        if (auto* grid = qobject_cast<QTableWidget*>(watched))
            grid->viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Passes parent() rather than watched, so a release on the viewport is reported as one on
        // the grid, the pointer dropCarried compares with.
        if (event->type() == QEvent::MouseButtonRelease)
            released(parent());
        if (event->type() == QEvent::FocusOut && left && watched == parent()) {
            auto* grid = static_cast<QWidget*>(parent());
            // Opening a cell moves the focus to an editor inside the grid, which must not count as
            // leaving. When no widget has the focus, the test fails and left runs.
            if (!grid->isAncestorOf(QApplication::focusWidget()))
                left();
        }
        // False lets the widget handle the event as usual; the filter only listens.
        return false;
    }

private:
    std::function<void(QObject*)> released;
    std::function<void()> left;
};

QFont textEditorFont(bool bold)
{
    const EditorMainWindow& main = editorMainWindow();
    QFont font(codepage::toQString(main.textEditorFontName()));
    font.setPointSize(main.textEditorFontSize());
    font.setBold(bold);
    return font;
}

} // namespace

QLabel* makeLabel(QWidget* parent, const std::string& name, const QRect& bounds, const Handlers& handlers)
{
    auto* label = new QLabel(parent);
    label->setFont(textEditorFont(true));
    label->setText(codepage::toQString(name == emptyValue ? std::string() : name));
    label->adjustSize();
    // The width comes from bounds but the height from adjustSize, so it follows the font; make
    // places the grid by this height.
    label->setGeometry(bounds.left(), bounds.top(), bounds.width(), label->height());
    new ListEvents(label, handlers.released);
    label->show();
    return label;
}

QTableWidget* makeGrid(QWidget* parent, const QRect& bounds, int rows, int textHeader, const Handlers& handlers)
{
    auto* grid = new QTableWidget(rows, 2, parent);
    grid->setGeometry(bounds);
    grid->setFont(textEditorFont(false));
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(gridRowHeight);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    grid->setColumnWidth(0, bounds.width() - textColumnSpare);
    grid->setColumnWidth(1, markColumnWidth);
    grid->setHorizontalHeaderLabels({codepage::toQString(languageText(textHeader)),
                                     codepage::toQString(languageText(markColumnHeader))});
    // The grid is also the connection's context object, so the connection ends with it. The
    // handler is copied into the lambda because handlers may be gone by the time a cell is edited.
    QObject::connect(grid, &QTableWidget::itemChanged, grid, [edited = handlers.edited](QTableWidgetItem* item) {
        edited(item->column(), item->row() + 1, codepage::fromQString(item->text()));
    });
    new ListEvents(grid, handlers.released, handlers.left);
    grid->show();
    return grid;
}

void make(QPointer<QLabel>& label, QPointer<QTableWidget>& grid, QWidget* parent, const QRect& bounds,
          const std::string& name, int textHeader, const marking::AnswerSlots& answers, Handlers handlers)
{
    // Each part is tested by itself. A QPointer turns null when its widget is deleted elsewhere,
    // so the next call makes just the part that is gone.
    if (!label)
        label = makeLabel(parent, name, bounds, handlers);
    if (!grid) {
        // Only the top edge moves: in bounds 200 high, a label 16 high puts the grid 18 pixels
        // down and leaves it 182 high.
        grid = makeGrid(parent, bounds.adjusted(0, label->height() + 2, 0, 0), marking::answerSlotCount, textHeader, handlers);
        fill(grid, answers);
    }
}

void fill(QTableWidget* grid, const marking::AnswerSlots& answers)
{
    if (!grid)
        return;
    // setItem emits itemChanged, which would send every filled cell back to the owner as an edit.
    // Blocking the grid's signals doesn't stop the view from updating.
    const QSignalBlocker quiet(grid);
    for (int row = 0; row < marking::answerSlotCount; ++row) {
        const auto slot = static_cast<std::size_t>(row);
        grid->setItem(row, 0, new QTableWidgetItem(codepage::toQString(answers.texts[slot])));
        grid->setItem(row, 1, new QTableWidgetItem(codepage::toQString(answers.marks[slot])));
    }
}

void showRefusedText(QTableWidget* grid, const marking::AnswerSlots& answers, int column, int row, const std::string& typed)
{
    // Row 1 is slot 0. Edits in the marks column and rows outside the slots are left as they are.
    const int slot = row - 1;
    if (!grid || column != 0 || slot < 0 || slot >= marking::answerSlotCount)
        return;
    const auto k = static_cast<std::size_t>(slot);
    // The copy equals what was typed, so the text was taken and the cell already shows it.
    if (answers.texts[k] == typed)
        return;
    const QSignalBlocker quiet(grid);
    grid->item(slot, 0)->setText(codepage::toQString(answers.texts[k]));
    grid->item(slot, 1)->setText(codepage::toQString(answers.marks[k]));
}

void free(QPointer<QLabel>& label, QPointer<QTableWidget>& grid)
{
    // What the parts report as they go (an open cell's text handed in as the focus leaves it)
    // would reach an owner that may be going too.
    for (QWidget* part : {static_cast<QWidget*>(label.data()), static_cast<QWidget*>(grid.data())}) {
        if (!part)
            continue;
        // Stops itemChanged, but event filters are not signals, so the ListEvents children have to
        // be deleted separately.
        part->blockSignals(true);
        // A copy of the list, because deleting a child removes it from the part's own list during
        // the loop. For other children the cast gives null, and deleting null does nothing.
        const QObjectList children = part->children();
        for (QObject* child : children)
            delete dynamic_cast<ListEvents*>(child);
    }
    // Both QPointers become null here, so a second call finds nothing to do.
    delete label;
    delete grid;
}

void dropCarried(ovObject& owner, QObject* released, QLabel* label, QTableWidget* grid,
                 const std::function<bool(const std::string&)>& accepts,
                 const std::function<void(const std::string&)>& dropOnGrid)
{
    EditorMainWindow& main = editorMainWindow();
    const std::string carried = main.pasteboardText();
    if (carried.empty())
        return;
    owner.ownerPage().broadcastHistoryNumber();
    // A refused list changes nothing but still reaches the lines below, so it is not carried any
    // further.
    if (accepts(carried)) {
        if (released == label) {
            owner.SetProperty(owner.kind().nameTag, carried);
            label->setText(codepage::toQString(carried));
        } else if (released == grid) {
            dropOnGrid(carried);
        }
    }
    main.setPasteboardText("");
    resetScreenCursor();
}

} // namespace answerlistentry
