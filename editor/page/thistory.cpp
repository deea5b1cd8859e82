/*
 * Shows one page's undo steps in a grid of fixed length and turns a click on a row into moves
 * through that page's history. The page pointer is the shared state: showPage sets it, forgetPage
 * clears it, and notices about other pages are ignored. Filling and selecting are separate, so an
 * added step needs both while a plain move only changes the selected row and the scroll position.
 */
#include "thistory.h"

#include "codepage.h"
#include "onscreen.h"
#include "toolwindowplace.h"
#include "tmdichild.h"

#include <QAction>
#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

THistory::THistory(QWidget* owner) : QWidget(owner, Qt::Tool)
{
    setObjectName(QStringLiteral("History"));
    setWindowTitle(QStringLiteral("Undo history"));
    setMinimumSize(180, 350);
    setMaximumWidth(420);
    HistoryGrid = new QTableWidget(HistoryRows::rowCount, 2, this);
    HistoryGrid->setObjectName(QStringLiteral("HistoryGrid"));
    HistoryGrid->horizontalHeader()->hide();
    HistoryGrid->verticalHeader()->hide();
    HistoryGrid->verticalHeader()->setDefaultSectionSize(21);
    HistoryGrid->setColumnWidth(0, 25);
    HistoryGrid->setColumnWidth(1, 400);
    HistoryGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    HistoryGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    HistoryGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    HistoryGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    HistoryGrid->setCursor(Qt::PointingHandCursor);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(HistoryGrid);
    // A click on an empty row has already moved the grid's selection there, so after a refusal the
    // row of the current step is selected again.
    connect(HistoryGrid, &QTableWidget::cellClicked, this, [this](int row, int) {
        if (!HistorySelect(row) && page)
            HistoryPosition(page->document().numbers.current());
    });
    fillGrid();
}

namespace {

// What a window manager's title bar takes beside the caption: its icon and three buttons.
constexpr int titleBarButtons = 120;

// The designed width, or wider where the caption in a title bar's bold font needs it.
int widthForCaption(const QWidget& window)
{
    QFont bold = window.font();
    bold.setBold(true);
    return std::max(180, QFontMetrics(bold).horizontalAdvance(window.windowTitle()) + titleBarButtons);
}

} // namespace

void THistory::positionHistory(int right)
{
    resize(widthForCaption(*this), 563);
    placeAtRight(*this, right);
}

// Every cell gets a new item, which blanks rows left from another page; the table deletes the item
// it replaces.
void THistory::fillGrid()
{
    for (int r = 0; r < HistoryRows::rowCount; ++r) {
        const HistoryRows::Row empty;
        const HistoryRows::Row& row = page ? page->document().rows.row(r) : empty;
        HistoryGrid->setItem(r, 0, new QTableWidgetItem(QString::fromStdString(row.number)));
        HistoryGrid->setItem(r, 1, new QTableWidgetItem(QString::fromStdString(codepage::toUtf8(row.caption))));
    }
}

void THistory::selectRow(int row, int topRow)
{
    HistoryGrid->selectRow(row);
    HistoryGrid->verticalScrollBar()->setValue(std::max(0, topRow));
}

void THistory::showPage(TMDIChild* shown)
{
    page = shown;
    fillGrid();
    if (page)
        HistoryPosition(page->document().numbers.current());
}

void THistory::rowsChanged(TMDIChild* changed, int row)
{
    if (changed != page)
        return;
    fillGrid();
    // Row 30 asks for scroll position 6; row 10 would give -14, which selectRow raises to 0.
    selectRow(row, row - 24);
}

void THistory::pageMoved(TMDIChild* moved)
{
    if (moved == page)
        HistoryPosition(page->document().numbers.current());
}

void THistory::forgetPage(TMDIChild* closing)
{
    if (closing != page)
        return;
    page = nullptr;
    fillGrid();
    selectRow(0, 0);
}

void THistory::HistoryPosition(std::int32_t n)
{
    if (!page)
        return;
    const int row = page->document().rows.rowOf(n);
    if (row < 0)
        return;
    // Row 30 scrolls to 10, row 60 stops at 25, and the -15 of row 5 becomes 0 in selectRow.
    // Selecting from code emits no cellClicked, so this does not lead back into HistorySelect.
    selectRow(row, std::min(row - 20, 25));
}

bool THistory::HistorySelect(int row)
{
    if (!page)
        return false;
    const std::int32_t target = page->document().rows.numberAt(row);
    if (target < 1)
        return false;
    // The history moves one number at a time from where the edits in progress leave it.
    page->pageFile().storeEditsInProgress();
    const std::int32_t from = page->document().numbers.current();
    if (target == from)
        return true;
    const int direction = target > from ? 1 : -1;
    // Both ends are included: from 7 to 4 the page goes to 7, 6, 5 and 4, so the current number is
    // visited once more before the first real move.
    for (std::int32_t k = from; k != target + direction; k += direction)
        page->goToHistoryState(k);
    if (row == HistoryRows::rowCount - 1)
        page->Redo->setEnabled(false);
    if (row == 0)
        page->Undo->setEnabled(false);
    return true;
}
