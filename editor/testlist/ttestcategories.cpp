// The categories of a list: the grid that names them (categories tab) and the check list that
// gives the selected questions theirs (question tab).
#include "ttest.h"

#include "codepage.h"
#include "tagescape.h"
#include "tagtext.h"
#include "tdatreeview.h"
#include "testlisttexts.h"
#include "textoperations.h"

#include <QListWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidgetItem>

#include <algorithm>

void TTest::CategoriesSetEditText(int row)
{
    QTableWidgetItem* cell = QuestionCategories->item(row, 0);
    if (currentList < 0 || !cell || row < 0 || row >= static_cast<int>(testlistfile::maxCategories))
        return;
    ListSlot& slot = listSlots[static_cast<std::size_t>(currentList)];
    std::vector<std::string>& categories = slot.list.categories;
    // Row R shows category R: showing a list drops the emptied ones (showCategories).
    const std::size_t entry = static_cast<std::size_t>(row);
    const std::string name(trimText(codepage::fromQString(cell->text())));
    if (holdsTagMarker(name)) {
        const bool wasUpdating = std::exchange(updating, true);
        cell->setText(entry < categories.size() ? codepage::toQString(categories[entry]) : QString());
        updating = wasUpdating;
        showMessage(text(tagMarkerRefused));
        return;
    }
    if (entry >= categories.size())
        categories.resize(entry + 1);
    categories[entry] = name;
    ++slot.changeCount;
}

void TTest::TestPagesChange()
{
    if (currentList < 0 || TestPages->currentIndex() != 0)
        return;
    fillCategoryCheckList();
    fillListTree(selectedMarks());
    // The check list shows the selected question's categories again, so that the next tick adds
    // to them instead of replacing them all.
    const std::vector<std::size_t> positions = selectedPositions();
    showQuestionCategories(positions.empty() ? -1 : static_cast<int>(positions.front()));
}

void TTest::SelectedCategoriesClickCheck()
{
    if (currentList < 0 || firstSelectedIndex() < 0)
        return;
    std::vector<std::size_t> positions = selectedPositions();
    if (positions.empty())
        return;
    std::string categoryText;
    for (int i = 0; i < SelectedCategories->count(); ++i) {
        const QListWidgetItem* entry = SelectedCategories->item(i);
        if (entry->checkState() == Qt::Checked)
            categoryText += "<cat>" + codepage::fromQString(entry->text()) + "</cat>";
    }
    ListSlot& slot = listSlots[static_cast<std::size_t>(currentList)];
    QTreeWidgetItem* node = listNode(currentList);
    std::sort(positions.begin(), positions.end());
    for (const std::size_t position : positions) {
        if (position >= slot.list.references.size())
            continue;
        std::string& reference = slot.list.references[position];
        reference = setTag(reference, "Categories", categoryText);
        node->child(static_cast<int>(position))->setText(0, codepage::toQString(pageCaption(reference)));
    }
    ++slot.changeCount;
}
