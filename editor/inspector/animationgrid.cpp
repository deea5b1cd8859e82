// The animation grid of the Animation tab: the selected object's steps, one row each after the
// heading row and the start row, and an empty row that takes a new step. A press moves the
// object to the row's step and lays the action and seconds lists over a step row's cells; what is
// picked or typed there changes the step. Every change reaches the object as an "anChange"
// command, a small tag text of numbers.
#include "tinspector.h"

#include "codepage.h"
#include "hundredths.h"

#include <QComboBox>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTableWidget>
#include <QWheelEvent>

#include <algorithm>

namespace {

constexpr const char* animationCommand = "anChange";
// Grid row of step 0; the rows above it are the heading and the start position.
constexpr int firstStepRow = 2;

std::string number(int n)
{
    return std::to_string(n);
}

std::string moveTo(int step)
{
    return "<moveto>" + number(step) + "</moveto>";
}

} // namespace

void TInspector::bindAnimationGrid()
{
    auto* grid = controlAs<QTableWidget>("AnimGrid");
    grid->viewport()->installEventFilter(this);
    for (QScrollBar* bar : {grid->verticalScrollBar(), grid->horizontalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, this, [this] { AnimGridTopLeftChanged(); });
}

bool TInspector::animationGridEvent(QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        auto* grid = controlAs<QTableWidget>("AnimGrid");
        grid->setSelectionBehavior(QAbstractItemView::SelectRows);
        const QPoint point = static_cast<QMouseEvent*>(event)->position().toPoint();
        // The pressed row is selected before the handler reads the selection, as the grid does.
        if (const int row = grid->rowAt(point.y()); row >= 0 && grid->columnAt(point.x()) >= 0)
            grid->setCurrentCell(row, grid->currentColumn() < 0 ? 0 : grid->currentColumn());
        AnimGridMouseDown(point);
        return false;
    }
    if (event->type() == QEvent::Wheel) {
        const int turn = static_cast<QWheelEvent*>(event)->angleDelta().y();
        if (turn > 0)
            AnimGridMouseWheelUp();
        else if (turn < 0)
            AnimGridMouseWheelDown();
        return true;
    }
    return false;
}

void TInspector::AnimGridMouseDown(const QPoint& point)
{
    auto* grid = controlAs<QTableWidget>("AnimGrid");
    const int row = grid->columnAt(point.x()) < 0 ? -1 : grid->rowAt(point.y());
    applyInspectorValue(animationCommand, moveTo(row - firstStepRow));
    hideAnimationEditors();
    if (row < firstStepRow)
        return;

    auto* actions = controlAs<QComboBox>("AnPopup");
    auto* seconds = controlAs<QComboBox>("AnSeconds");
    const int selected = grid->currentRow();
    const QTableWidgetItem* actionCell = grid->item(selected, 1);
    const bool newStep = !actionCell || actionCell->text().isEmpty();
    if (newStep) {
        const int step = selected - firstStepRow;
        applyInspectorValue(animationCommand,
                            "<s>" + number(step) + "</s><csec>100</csec><act>0</act>");
        applyInspectorValue(animationCommand, moveTo(row - firstStepRow));
        actions->setCurrentIndex(0);
    } else {
        actions->setCurrentIndex(actions->findText(actionCell->text(), Qt::MatchExactly | Qt::MatchCaseSensitive));
    }
    const QTableWidgetItem* secondsCell = grid->item(selected, 2);
    seconds->setEditText(newStep ? QStringLiteral("1") : secondsCell ? secondsCell->text() : QString());
    placeAnimationEditors();
    actions->show();
    actions->raise();
    animChangeLink = connect(actions, &QComboBox::activated, this, [this] { AnimChange(); });
    seconds->show();
    seconds->raise();
    animTimeLink = connect(seconds, &QComboBox::editTextChanged, this, [this] { AnimTimeChange(); });
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
}

void TInspector::placeAnimationEditors()
{
    auto* grid = controlAs<QTableWidget>("AnimGrid");
    const int row = grid->currentRow();
    // The lists cover their cells' borders: the action list 2 pixels out, the seconds list 1.
    const auto place = [grid, row](QWidget& list, int column, int outset) {
        const QRect cell = grid->visualRect(grid->model()->index(row, column));
        const QPoint topLeft = grid->viewport()->mapTo(list.parentWidget(), cell.topLeft());
        list.setGeometry(topLeft.x() - outset, topLeft.y() - outset, grid->columnWidth(column), list.height());
    };
    place(*controlAs<QComboBox>("AnPopup"), 1, 2);
    place(*controlAs<QComboBox>("AnSeconds"), 2, 1);
}

void TInspector::AnimGridTopLeftChanged()
{
    if (control("AnPopup")->isVisible())
        placeAnimationEditors();
}

void TInspector::AnimGridMouseWheelUp()
{
    const int selected = controlAs<QTableWidget>("AnimGrid")->currentRow();
    applyInspectorValue(animationCommand, moveTo(selected - 1 - firstStepRow));
    hideAnimationEditors();
    moveAnimGridSelection(-1);
}

void TInspector::AnimGridMouseWheelDown()
{
    const int selected = controlAs<QTableWidget>("AnimGrid")->currentRow();
    applyInspectorValue(animationCommand, moveTo(selected + 1 - firstStepRow));
    hideAnimationEditors();
    moveAnimGridSelection(1);
}

void TInspector::moveAnimGridSelection(int by)
{
    auto* grid = controlAs<QTableWidget>("AnimGrid");
    const int row = std::clamp(grid->currentRow() + by, 0, std::max(grid->rowCount() - 1, 0));
    grid->setCurrentCell(row, std::max(grid->currentColumn(), 0));
    grid->scrollToItem(grid->currentItem());
}

void TInspector::hideAnimationEditors()
{
    disconnect(animChangeLink);
    disconnect(animTimeLink);
    control("AnPopup")->hide();
    control("AnSeconds")->hide();
}

void TInspector::AnimChange()
{
    const auto* actions = controlAs<QComboBox>("AnPopup");
    // The separator entry "-" carries no action.
    const QVariant act = actions->currentData();
    if (!act.isValid())
        return;
    const int selected = controlAs<QTableWidget>("AnimGrid")->currentRow();
    setAnimGridCell(1, selected, codepage::fromQString(actions->currentText()));
    applyInspectorValue(animationCommand,
                        "<act>" + number(act.toInt()) + "</act><s>" + number(selected - firstStepRow) + "</s>");
}

void TInspector::AnimTimeChange()
{
    const std::string text = codepage::fromQString(controlAs<QComboBox>("AnSeconds")->currentText());
    const int selected = controlAs<QTableWidget>("AnimGrid")->currentRow();
    setAnimGridCell(2, selected, text);
    applyInspectorValue(animationCommand,
                        "<s>" + number(selected - firstStepRow) + "</s><csec>" + number(hundredthsOf(text)) + "</csec>");
}
