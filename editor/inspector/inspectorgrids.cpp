// The answers grids, the feedback list and the grid boxes of the page tab: what the author does in
// them reaches the page window's objects; the grid boxes set the main window's switches.
#include "tinspector.h"

#include "codepage.h"
#include "editormainwindow.h"
#include "pagewindow.h"

#include <QCheckBox>
#include <QTableWidget>

namespace {

// Language text of the mark of a shown feedback box in FeedbackList.
constexpr int shownMarkText = 29;

std::string cellText(const QTableWidget& grid, int row, int column)
{
    const QTableWidgetItem* item = grid.item(row, column);
    return item ? codepage::fromQString(item->text()) : std::string();
}

} // namespace

void TInspector::bindGrids()
{
    struct EditedGrid {
        const char* name;
        void (TInspector::*edited)(int column, int row, const std::string& text);
    };
    static constexpr EditedGrid editedGrids[] = {
        {"DragTargetGrid", &TInspector::DragTargetGridSetEditText},
        {"MenuTargetGrid", &TInspector::MenuTargetGridSetEditText},
        {"FieldTargetGrid", &TInspector::FieldTargetGridSetEditText},
    };
    // Only the author's edits arrive: the inspector fills its cells with the signals blocked.
    for (const EditedGrid& made : editedGrids)
        connect(controlAs<QTableWidget>(made.name), &QTableWidget::itemChanged, this,
                [this, &made](QTableWidgetItem* item) {
                    (this->*made.edited)(item->column(), item->row(), codepage::fromQString(item->text()));
                });
    connect(controlAs<QTableWidget>("DragTargetGrid"), &QTableWidget::currentCellChanged, this,
            [this](int row, int column) { DragTargetSelect(column, row); });
    connect(controlAs<QTableWidget>("FeedbackList"), &QTableWidget::currentCellChanged, this,
            [this](int row, int column) { FeedbackListSelectCell(column, row); });
    connect(controlAs<QCheckBox>("ShowGrid"), &QCheckBox::clicked, this, [this] { ShowGridClick(); });
    connect(controlAs<QCheckBox>("SnapToGrid"), &QCheckBox::clicked, this, [this] { SnapToGridClick(); });
}

void TInspector::DragTargetSelect(int, int row)
{
    if (hasPage())
        pageWindow->relays().broadcastDragTargetSelect(row - 1);
}

void TInspector::DragTargetGridSetEditText(int column, int row, const std::string& text)
{
    if (hasPage())
        pageWindow->relays().broadcastDragTargetEdit(row - 1, column, cellText(*gridOf("d"), row, 0), text);
}

void TInspector::MenuTargetGridSetEditText(int column, int row, const std::string& text)
{
    if (hasPage())
        pageWindow->relays().broadcastMenuTargetEdit(row - 1, column, text);
}

void TInspector::FieldTargetGridSetEditText(int column, int row, const std::string& text)
{
    if (hasPage())
        pageWindow->relays().broadcastFieldTargetEdit(row - 1, column, text);
}

void TInspector::FeedbackListSelectCell(int column, int row)
{
    if (!hasPage())
        return;
    // A row without a box toggles nothing: the mark would reach whichever box is selected.
    if (!pageWindow->feedbackBoxes().selectById(feedbackId(row), false) || column != 1)
        return;
    const bool shown = cellText(*gridOf("e"), row, 1) == languageText(shownMarkText);
    applyInspectorValue("FeedbackShow", shown ? "0" : "1");
}

void TInspector::ShowGridClick()
{
    if (!hasPage() || !gridSwitches)
        return;
    gridSwitches->showGridOnPages(controlAs<QCheckBox>("ShowGrid")->isChecked());
}

void TInspector::SnapToGridClick()
{
    if (gridSwitches)
        gridSwitches->setSnapToGrid(controlAs<QCheckBox>("SnapToGrid")->isChecked());
}
