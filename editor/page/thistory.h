#pragma once
// The undo history window (THistory): the rows of the active page's history, one per step, the
// step number and its caption. Picking a row steps the page there one number at a time.

#include <QPointer>
#include <QWidget>

#include <cstdint>

class QTableWidget;
class TMDIChild;

class THistory : public QWidget {
    Q_OBJECT
public:
    explicit THistory(QWidget* owner = nullptr);

    QTableWidget* HistoryGrid = nullptr;

    // 180 x 563, its frame ending at right (beside the Properties window), below the main
    // window's menu bar.
    void positionHistory(int right);

    // The page becomes the one shown: its rows, the row of its current step selected.
    void showPage(TMDIChild* page);
    // The page's rows changed (a step was added in row): shown when it is the page shown.
    void rowsChanged(TMDIChild* page, int row);
    // The page stepped to another state: its row is selected when it is the page shown.
    void pageMoved(TMDIChild* page);
    // The page closes: an empty grid when it was the page shown.
    void forgetPage(TMDIChild* page);
    TMDIChild* shownPage() const { return page; }

    // Selects the row of step n and scrolls it into view; nothing when no row has it.
    void HistoryPosition(std::int32_t n);
    // A picked row: the page steps to its number; false (refused) for an empty row.
    bool HistorySelect(int row);

private:
    void fillGrid();
    void selectRow(int row, int topRow);

    QPointer<TMDIChild> page;
};
