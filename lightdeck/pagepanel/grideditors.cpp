// The editors of a drop-down menu and of an answer field: a grid of 200 rows of an item or
// accepted answer and its mark, written back when the grid is left; the field's entry-type list
// below its grid, written back at each change.
#include "pageeditors.h"

#include "codepage.h"
#include "gridlists.h"
#include "mainformmodel.h"
#include "menumarking.h"
#include "pagetexts.h"
#include "tagescape.h"
#include "tagtext.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

#include <algorithm>

namespace {

constexpr int gridRowHeight = 16;
constexpr int markColumnWidth = 40;
constexpr int entryTypeHeight = 20;

// What sets a menu apart from a field: the element, the tags of its name and its list, the tags
// inside the list and the heading. The grid code below serves both by taking these from here.
struct AnswerKind {
    const char* element;
    const char* nameTag;
    const char* listTag;
    marking::ListTags tags;
    int heading;
};

const AnswerKind menuKind{"ovMenu", "MenuName", "mItems", marking::menuListTags, pagetexts::menuItemHeading};
const AnswerKind fieldKind{"ovField", "FieldName", "fAnswers", marking::fieldListTags, pagetexts::answerHeading};

const AnswerKind& answerKindOf(bool isMenu)
{
    return isMenu ? menuKind : fieldKind;
}

// Grid row k goes to slot k, blank rows included, so the slots keep their places; a cell without
// an item leaves its slot as it was created.
marking::AnswerSlots rowsOf(const QTableWidget& grid)
{
    marking::AnswerSlots rows;
    for (int row = 0; row < PageEditors::gridRows; ++row) {
        const auto k = static_cast<std::size_t>(row);
        if (const QTableWidgetItem* text = grid.item(row, 0))
            rows.texts[k] = codepage::fromQString(text->text());
        if (const QTableWidgetItem* mark = grid.item(row, 1))
            rows.marks[k] = codepage::fromQString(mark->text());
    }
    return rows;
}

// Marks are stored as numbers; only the texts are stored as typed.
bool holdsAnyTagMarker(const marking::AnswerSlots& rows)
{
    return std::any_of(rows.texts.begin(), rows.texts.end(), [](const std::string& text) { return holdsTagMarker(text); });
}

} // namespace

QTableWidget* PageEditors::addAnswerGrid(const std::string& content, bool isMenu, int left, int top, int width,
                                         int height)
{
    const AnswerKind& kind = answerKindOf(isMenu);
    // The label is built first because its height, which depends on the font, decides where the
    // grid starts.
    const QLabel* label = addLabel(getTag(content, kind.nameTag), left + 2, top, width, left > 100 ? 1 : 0);
    const int labelHeight = label->height();
    auto* grid = new QTableWidget(gridRows, 2, &surface());
    grid->setObjectName(codepage::toQString(getTag(content, "id")));
    // A focus change only yields the widget, so the grid itself carries its kind for gridExit to
    // read.
    grid->setProperty("answerKind", QLatin1String(isMenu ? "menu" : "field"));
    grid->setHorizontalHeaderLabels({codepage::toQString(languageText(kind.heading)),
                                     codepage::toQString(languageText(pagetexts::markHeading))});
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(gridRowHeight);
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // At a width of 200 the texts get 136 and the marks 40, which leaves 24 for the scroll bar
    // that is always on.
    grid->setColumnWidth(0, width - 64);
    grid->setColumnWidth(1, markColumnWidth);
    grid->setEditTriggers(QAbstractItemView::AllEditTriggers);
    grid->setTabKeyNavigation(true);
    grid->setEnabled(!model.pageReadOnly);
    fillGrid(*grid, getTag(content, kind.listTag), isMenu);
    // The label and the gap of 2 come off the grid's height, so that both together end at top +
    // height: with a height of 100 and a label of 16, the grid starts at top + 18 and is 82 high.
    placeControl(*grid, left, top + labelHeight + 2, width, height - (labelHeight + 2), left < 100 ? 2 : 1);
    return grid;
}

// Gives both cells of each row a new item. The grid owns its items and deletes the one that
// setItem replaces, so this also serves to put a filled grid back to the stored list.
void PageEditors::fillGrid(QTableWidget& grid, const std::string& stored, bool isMenu)
{
    const marking::AnswerSlots answers = marking::readAnswerList(stored, answerKindOf(isMenu).tags);
    for (int row = 0; row < gridRows; ++row) {
        const auto k = static_cast<std::size_t>(row);
        grid.setItem(row, 0, new QTableWidgetItem(codepage::toQString(answers.texts[k])));
        grid.setItem(row, 1, new QTableWidgetItem(codepage::toQString(answers.marks[k])));
    }
}

bool PageEditors::addMenuEditor(int top, const std::string& name, int height, int width, int left)
{
    return addNamedEditor("ovMenu", "MenuName", name, [&](const std::string& content) {
        addAnswerGrid(content, true, left, top, width, height);
    });
}

bool PageEditors::addFieldEditor(int top, const std::string& name, int height, int width, int left)
{
    return addNamedEditor("ovField", "FieldName", name, [&](const std::string& content) {
        // The grid leaves room for the entry-type list below it.
        const QTableWidget* grid = addAnswerGrid(content, false, left, top, width, height - 22);
        auto* entryType = new QComboBox(&surface());
        // The prefix keeps the list's name apart from the grid's, which is the bare id;
        // fieldTypeChange cuts it off again.
        entryType->setObjectName(QStringLiteral("type") + grid->objectName());
        for (int i = 0; i < pagetexts::entryTypeCount; ++i)
            entryType->addItem(codepage::toQString(languageText(pagetexts::firstEntryType + i)));
        entryType->setCurrentIndex(getTagInt(content, "FieldEditType", 0));
        entryType->setEnabled(!model.pageReadOnly);
        // bottom() is the grid's last pixel row, hence the 1 before the gap of 2: a grid at 18
        // that is 60 high has its bottom at 77, and the list starts at 80.
        placeControl(*entryType, left, grid->geometry().bottom() + 1 + 2, width, entryTypeHeight, left < 100 ? 2 : 1);
        // Attached once the choice is set: showing the entry type is no edit.
        connect(entryType, &QComboBox::currentIndexChanged, this, [this, entryType] { fieldTypeChange(entryType); });
    });
}

void PageEditors::menuItemsExit(QObject* sender)
{
    storeGrid(sender, true);
}

void PageEditors::fieldAnswersExit(QObject* sender)
{
    storeGrid(sender, false);
}

void PageEditors::gridExit(QTableWidget* grid)
{
    if (grid->property("answerKind").toString() == QLatin1String("menu"))
        menuItemsExit(grid);
    else
        fieldAnswersExit(grid);
}

// Compares the grid with the object as it stands in the page text now, and replaces the object's
// whole list when they differ. It may run again for the same grid, since a list already stored
// shows no difference.
void PageEditors::storeGrid(QObject* sender, bool isMenu)
{
    auto* grid = qobject_cast<QTableWidget*>(sender);
    if (!grid || !model.pageChanges())
        return;
    const AnswerKind& kind = answerKindOf(isMenu);
    const std::string id = codepage::fromQString(grid->objectName());
    const std::optional<std::string> stored = storedObject(kind.element, id);
    // An object no longer in the page counts as one with an empty list.
    const std::string storedList = stored ? getTag(*stored, kind.listTag) : std::string();
    const marking::AnswerSlots rows = rowsOf(*grid);
    // A grid only looked at stores nothing.
    const std::optional<std::string> list = gridlists::editedList(storedList, rows, kind.tags);
    // This comes before the test for tag markers, so that leaving an unedited grid brings up no
    // message.
    if (!list)
        return;
    if (holdsAnyTagMarker(rows)) {
        showMessage(languageText(pagetexts::tagMarkerInPage));
        // A refusal puts the whole grid back to the stored list: the other cells edited since the
        // last storing are lost with the one that held the marker.
        fillGrid(*grid, storedList, isMenu);
        return;
    }
    model.changePageObject(kind.element, id, {{kind.listTag, *list}});
}

void PageEditors::fieldTypeChange(QObject* sender)
{
    auto* entryType = qobject_cast<QComboBox*>(sender);
    if (!entryType)
        return;
    // Drops the four letters of "type": "type12" gives the id "12".
    const std::string id = codepage::fromQString(entryType->objectName().mid(4));
    // The entry type is stored as its place in the list, counted from 0, which addFieldEditor
    // reads back as the index to select.
    const std::string chosen = std::to_string(entryType->currentIndex());
    model.changePageObject("ovField", id, {{"FieldEditType", chosen}});
}
