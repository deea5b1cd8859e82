/*
 * Shows and edits the display rules of the current test list in a grid, one rule per row, with two
 * tick boxes above it. ReadDisplayRules fills the grid from the settings text, and
 * WriteDisplayRules turns the grid back into rules when asked; between the two, the cells are the
 * only place where edited rules exist. The tick boxes work differently and write to the list's
 * settings at once. A click in the grid notes the cell in selectedRow and selectedColumn and opens
 * a menu, whose handler then changes that cell. Changes to rules pass through countChange, which
 * marks the window as edited and raises the list's change count.
 */
#include "toutputoptions.h"

#include "codepage.h"
#include "displayrules.h"
#include "messageboxes.h"
#include "namedcontrol.h"
#include "tagescape.h"
#include "tagsafecells.h"
#include "tagtext.h"
#include "testlisttexts.h"
#include "textoperations.h"
#include "ttest.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
#include <QTableWidget>

#include <algorithm>
#include <array>
#include <utility>

namespace {

// Numbers of the language texts used here; several also serve as cell contents that
// WriteDisplayRules compares with.
enum OutputOptionsText {
    percentage = 179,
    score = 180,
    typeTitle = 181,
    categoryTitle = 182,
    comparisonTitle = 183,
    valueTitle = 184,
    textTitle = 185,
    wholeTest = 186,
    ofWord = 187,
    addRuleQuestion = 188,
    ruleOn = 189,
    ruleOff = 190,
    ifWord = 191,
    newRuleText = 192,
};

// Grid columns counted with the fixed one as 0. The table widget holds that column as its vertical
// header and counts from the next, so its own index is always one less; rows are shifted in the
// same way, with row 0 as the header.
enum Column { fixedColumn, enabledColumn, ifColumn, typeColumn, ofColumn, categoryColumn, comparisonColumn,
              thresholdColumn, textColumn };

// One width per Column value, in the same order. The widths 65, 75 and 331 of the type, category
// and text columns are replaced as soon as FormResize runs.
constexpr int designWidths[TOutputOptions::columns] = {20, 18, 17, 65, 17, 75, 19, 39, 331};
constexpr int rowHeight = 18;
constexpr int gridTop = 24;

// Ties a menu item, given as a pointer to the member that holds it, to its caption and to the
// token written into the cell. The caption is captionPrefix followed by language text number
// caption, so a new language changes the caption but never the token.
struct ComparisonItem {
    QAction* TOutputOptions::*item;
    const char* name;
    const char* captionPrefix;
    const char* token;
    int caption;
};

// The comparison menu: greater or equal is stored "=>", whatever its caption shows.
constexpr ComparisonItem comparisonItems[] = {
    {&TOutputOptions::Equals, "Equals", "= ", "=", 170},
    {&TOutputOptions::EqualsNot, "EqualsNot", "!= ", "!=", 171},
    {&TOutputOptions::Less, "Less", "< ", "<", 172},
    {&TOutputOptions::LessEquals, "LessEquals", "<= ", "<=", 173},
    {&TOutputOptions::Greater, "Greater", "> ", ">", 174},
    {&TOutputOptions::GreaterEquals, "GreaterEquals", ">= ", "=>", 175},
};

// The name also serves as the caption until applyOutputLanguage sets the real one.
QAction* menuItem(QMenu* menu, const char* name)
{
    QAction* item = menu->addAction(QString::fromLatin1(name));
    item->setObjectName(QString::fromLatin1(name));
    return item;
}

// The line breaks the exam program turns into new lines are allowed in a rule's text; any other
// tag marker could end the rule's own element.
bool holdsMarkerBesideBreaks(std::string value)
{
    // Each break becomes a space rather than nothing, so that the text on its two sides cannot
    // join up into a marker that was not typed. "Good<br>Next" is checked as "Good Next".
    for (const char* lineBreak : {"<br />", "<br/>", "<br>"})
        value = replaceAll(value, lineBreak, " ");
    return holdsTagMarker(value);
}

} // namespace

TOutputOptions::TOutputOptions(TTest& lists, QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      lists(lists)
{
    // The order of the calls below matters: connectHandlers and applyOutputLanguage use the
    // widgets and menu items that buildForm creates. The test lists are held by reference and must
    // outlive this window.
    setObjectName(QStringLiteral("OutputOptions"));
    buildForm();
    connectHandlers();
    applyOutputLanguage();
}

void TOutputOptions::buildForm()
{
    resize(444, 300);
    setMinimumSize(444, 150);
    setMaximumSize(1600, 1200);
    ticks = new QWidget(this);
    auto* tickRow = new QHBoxLayout(ticks);
    tickRow->setContentsMargins(6, 0, 6, 0);
    ShowScore = named(new QCheckBox(QStringLiteral("ShowScore"), ticks), "ShowScore");
    ShowPercentage = named(new QCheckBox(QStringLiteral("ShowPercentage"), ticks), "ShowPercentage");
    tickRow->addWidget(ShowScore);
    tickRow->addWidget(ShowPercentage);
    tickRow->addStretch(1);

    // One column fewer than the Column values, because the fixed column is the vertical header.
    Output = named(new QTableWidget(ruleRows, columns - 1, this), "Output");
    Output->setFrameShape(QFrame::NoFrame);
    Output->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Output->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The grid never opens an editor by itself; OutputMouseUp does so with editItem, after
    // checking that the row holds a rule.
    Output->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Output->setSelectionMode(QAbstractItemView::SingleSelection);
    // Narrow columns show what fits, as a string grid does, rather than an ellipsis alone.
    Output->setTextElideMode(Qt::ElideNone);
    Output->setWordWrap(false);
    Output->verticalHeader()->setDefaultSectionSize(rowHeight);
    Output->verticalHeader()->setMinimumSectionSize(rowHeight);
    Output->verticalHeader()->setFixedWidth(designWidths[fixedColumn]);
    // Lets a rule be dragged by its row header; connectHandlers turns the drag into a move of the
    // cell texts.
    Output->verticalHeader()->setSectionsMovable(true);
    Output->horizontalHeader()->setMinimumSectionSize(8);
    for (int column = 1; column < columns; ++column) {
        Output->setHorizontalHeaderItem(column - 1, new QTableWidgetItem);
        Output->setColumnWidth(column - 1, designWidths[column]);
    }
    // Every header and cell gets its item now, so setCell can write to it later without checking
    // that it exists.
    for (int row = 1; row <= ruleRows; ++row) {
        Output->setVerticalHeaderItem(row - 1, new QTableWidgetItem);
        for (int column = 1; column < columns; ++column) {
            auto* item = new QTableWidgetItem;
            // Only the threshold and the text are typed in. The other cells take their values from
            // menus or are fixed words, so they are not editable.
            const bool typed = column == thresholdColumn || column == textColumn;
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | (typed ? Qt::ItemIsEditable : Qt::NoItemFlags));
            Output->setItem(row - 1, column - 1, item);
        }
    }
    // The view does not take ownership of a delegate, so Output is passed as its parent, which
    // deletes it.
    Output->setItemDelegate(new TagSafeCells(
        [this](int column, const QString& typed) {
            // The delegate counts columns as the table widget does, hence the + 1. The number of
            // the message doubles as the reason, as it is not 0.
            return refusedEdit(column + 1, codepage::fromQString(typed)) ? static_cast<int>(tagMarkerRefused) : 0;
        },
        [this](int reason) { messageBoxes().showMessageBox(text(reason), MessageBoxes::modeOk, 1); }, Output));
    // Mouse events of a table arrive at its viewport, not at the table itself, so the filter has
    // to sit there.
    Output->viewport()->installEventFilter(this);

    ComparisonPop = new QMenu(this);
    ComparisonPop->setObjectName(QStringLiteral("ComparisonPop"));
    for (const ComparisonItem& entry : comparisonItems)
        this->*entry.item = menuItem(ComparisonPop, entry.name);
    CategoryPop = new QMenu(this);
    CategoryPop->setObjectName(QStringLiteral("CategoryPop"));
    ControlPop = new QMenu(this);
    ControlPop->setObjectName(QStringLiteral("ControlPop"));
    Enabled = menuItem(ControlPop, "Enabled");
    Disabled = menuItem(ControlPop, "Disabled");
    N1 = ControlPop->addSeparator();
    N1->setObjectName(QStringLiteral("N1"));
    DeleteRule = menuItem(ControlPop, "DeleteRule");
    TypePop = new QMenu(this);
    TypePop->setObjectName(QStringLiteral("TypePop"));
    Percentage = menuItem(TypePop, "Percentage");
    Score = menuItem(TypePop, "Score");
    FormResize();
}

void TOutputOptions::connectHandlers()
{
    // The signal is clicked, not toggled: it comes from the user alone, so the setChecked calls in
    // ReadDisplayRules do not write to the list or count as a change.
    for (QCheckBox* box : {ShowScore, ShowPercentage})
        connect(box, &QCheckBox::clicked, this, [this, box] { OptionClick(box); });
    connect(ComparisonPop, &QMenu::triggered, this, &TOutputOptions::ComparisonPopClick);
    // Connected to the menu rather than to its items, because updateCategoryMenu throws the items
    // away and makes new ones.
    connect(CategoryPop, &QMenu::triggered, this, &TOutputOptions::CategoryPopClick);
    connect(Enabled, &QAction::triggered, this, &TOutputOptions::EnabledClick);
    connect(Disabled, &QAction::triggered, this, &TOutputOptions::DisabledClick);
    connect(DeleteRule, &QAction::triggered, this, &TOutputOptions::DeleteRuleClick);
    connect(Percentage, &QAction::triggered, this, &TOutputOptions::PercentageClick);
    connect(Score, &QAction::triggered, this, &TOutputOptions::ScoreClick);
    // A row dragged by its fixed cell: the rules change places, the header's order stays plain.
    connect(Output->verticalHeader(), &QHeaderView::sectionMoved, this, [this](int, int fromVisual, int toVisual) {
        QHeaderView* header = Output->verticalHeader();
        // Undoing the header's move would send sectionMoved again and come back here; the blocker
        // prevents that. The header keeps its plain order, so visual and logical rows stay the
        // same and cell and setCell still reach the right row.
        const QSignalBlocker blocker(header);
        header->moveSection(toVisual, fromVisual);
        moveRule(fromVisual + 1, toVisual + 1);
    });
}

std::string TOutputOptions::text(int n) const
{
    return lists.text(n);
}

// Gives "" for the fixed column and for a cell without an item, so callers can treat both as
// empty.
std::string TOutputOptions::cell(int column, int row) const
{
    const QTableWidgetItem* item = nullptr;
    if (row == 0 && column >= 1)
        item = Output->horizontalHeaderItem(column - 1);
    else if (row >= 1 && column >= 1)
        item = Output->item(row - 1, column - 1);
    return item ? codepage::fromQString(item->text()) : std::string();
}

// Row 0 writes a column title. The column must be 1 or more and the row at most ruleRows, since
// the item is used without a check.
void TOutputOptions::setCell(int column, int row, const std::string& value)
{
    QTableWidgetItem* item = row == 0 ? Output->horizontalHeaderItem(column - 1) : Output->item(row - 1, column - 1);
    item->setText(codepage::toQString(value));
}

// Gives nullptr when no list is current, and with guarded also while the test list window is
// updating. The pointer leads to the list's own slot, so what is written through it changes the
// list directly.
ListSlot* TOutputOptions::currentSlot(bool guarded) const
{
    if (lists.currentList < 0 || (guarded && lists.updating))
        return nullptr;
    return &lists.lists()[static_cast<std::size_t>(lists.currentList)];
}

void TOutputOptions::countChange()
{
    // Set even when no list is current; only the change count needs a slot.
    edited = true;
    if (ListSlot* slot = currentSlot(false))
        ++slot->changeCount;
}

// --- Calls of the test list window ---

void TOutputOptions::ReadDisplayRules(const std::string& settings)
{
    const std::pair<int, int> headers[] = {{typeColumn, typeTitle},
                                           {categoryColumn, categoryTitle},
                                           {comparisonColumn, comparisonTitle},
                                           {thresholdColumn, valueTitle},
                                           {textColumn, textTitle}};
    for (const auto& [column, title] : headers)
        setCell(column, 0, text(title));
    // Rows beyond the new list's last rule would otherwise keep the rules shown before.
    clearDisplayRules();
    const std::vector<displayrules::Rule> rules = displayrules::read(getTag(settings, "displayRules"));
    for (std::size_t i = 0; i < rules.size(); ++i) {
        const displayrules::Rule& rule = rules[i];
        const int row = static_cast<int>(i) + 1;
        setCell(enabledColumn, row, text(rule.enabled ? ruleOn : ruleOff));
        setCell(ifColumn, row, text(ifWord));
        // Any type other than scoreType is shown as a percentage.
        setCell(typeColumn, row, text(rule.type != displayrules::scoreType ? percentage : score));
        setCell(ofColumn, row, text(ofWord));
        setCell(categoryColumn, row, rule.category == displayrules::wholeTest ? text(wholeTest) : rule.category);
        setCell(comparisonColumn, row, rule.comparison);
        setCell(thresholdColumn, row, rule.score);
        setCell(textColumn, row, rule.text);
    }
    // A missing tag counts as 1, so both boxes are ticked for a list that says nothing about them.
    ShowScore->setChecked(getTagInt(settings, "ShowScore", 1) != 0);
    ShowPercentage->setChecked(getTagInt(settings, "ShowPercentage", 1) != 0);
    // Last, so that filling the grid does not leave it marked as edited.
    edited = false;
}

std::string TOutputOptions::WriteDisplayRules(int list) const
{
    // The grid holds the rules of one list at a time, so for any other list there is nothing to
    // give and the result is "".
    if (list != lists.currentList)
        return {};
    std::vector<displayrules::Rule> rules;
    for (int row = 1; row <= ruleRows; ++row) {
        // The enabled cell decides whether a row is a rule at all. Empty rows between rules are
        // skipped, so the written rules follow each other without gaps.
        if (cell(enabledColumn, row).empty())
            continue;
        const std::string category = cell(categoryColumn, row);
        // The cells hold language texts, which are turned back into stored values here: anything
        // but the "off" text means enabled, anything but the score text means a percentage. This
        // works only while text() gives the same words the grid was filled with.
        rules.push_back({cell(enabledColumn, row) != text(ruleOff),
                         cell(typeColumn, row) == text(score) ? displayrules::scoreType : displayrules::percentageType,
                         category == text(wholeTest) ? std::string(displayrules::wholeTest) : category,
                         cell(comparisonColumn, row), cell(thresholdColumn, row), cell(textColumn, row)});
    }
    return displayrules::write(rules);
}

void TOutputOptions::clearDisplayRules()
{
    for (int row = 1; row <= ruleRows; ++row)
        for (int column = 1; column < columns; ++column)
            setCell(column, row, "");
    edited = false;
}

// --- Calls of the main window ---

void TOutputOptions::applyOutputLanguage()
{
    // Sets the captions of the menu items only. The column titles are set by ReadDisplayRules, and
    // the category menu takes its texts anew each time it is rebuilt.
    for (const ComparisonItem& entry : comparisonItems)
        (this->*entry.item)->setText(codepage::toQString(entry.captionPrefix + text(entry.caption)));
    const std::pair<QAction*, int> captions[] = {
        {Enabled, 176}, {Disabled, 177}, {DeleteRule, 178}, {Percentage, percentage}, {Score, score}};
    for (const auto& [item, caption] : captions)
        item->setText(codepage::toQString(text(caption)));
}

void TOutputOptions::positionOutputOptions()
{
    // The size is the one buildForm starts with.
    setGeometry(100, 120, 444, 300);
}

// --- Handlers ---

void TOutputOptions::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The categories can be changed in another window, so the menu is rebuilt each time this
    // window becomes active.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        updateCategoryMenu();
}

void TOutputOptions::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    FormResize();
}

bool TOutputOptions::eventFilter(QObject* watched, QEvent* event)
{
    // The event is passed on afterwards, so the grid still handles the release itself.
    if (watched == Output->viewport() && event->type() == QEvent::MouseButtonRelease)
        OutputMouseUp(static_cast<QMouseEvent*>(event)->position().toPoint());
    return QWidget::eventFilter(watched, event);
}

void TOutputOptions::updateCategoryMenu()
{
    // Clearing also deletes the items the menu owns, so no pointer to a category item may be kept.
    // The captions double as values: CategoryPopClick writes the chosen one into the cell.
    CategoryPop->clear();
    CategoryPop->addAction(codepage::toQString(text(wholeTest)));
    CategoryPop->addSeparator();
    if (const ListSlot* slot = currentSlot(false)) {
        const std::vector<std::string>& categories = slot->list.categories;
        // Empty places among the categories are left out of the menu, but they still count towards
        // the limit.
        for (std::size_t i = 0; i < categories.size() && i < testlistfile::maxCategories; ++i)
            if (!categories[i].empty())
                CategoryPop->addAction(codepage::toQString(categories[i]));
    }
}

void TOutputOptions::FormResize()
{
    ticks->setGeometry(0, 0, width(), gridTop);
    Output->setGeometry(0, gridTop, width(), std::max(0, height() - gridTop));
    // The type and category columns get one share each and the text column 4.4; the 170 is held
    // back for the columns of fixed width and some spare room. At a width of 444 the share is (444
    // - 170) / 6 = 45, which gives 45, 45 and 198.
    const int share = (Output->width() - 170) / 6;
    Output->setColumnWidth(typeColumn - 1, share);
    Output->setColumnWidth(categoryColumn - 1, share);
    Output->setColumnWidth(textColumn - 1, static_cast<int>(share * 4.4));
}

void TOutputOptions::OptionClick(QCheckBox* box)
{
    ListSlot* slot = currentSlot(true);
    if (!slot)
        return;
    // The object name of the box is used as the tag, so renaming ShowScore or ShowPercentage in
    // buildForm would change what is stored. The value goes into the settings text at once and
    // does not wait for WriteDisplayRules.
    slot->list.settingsText =
        setTag(slot->list.settingsText, codepage::fromQString(box->objectName()), box->isChecked() ? "1" : "0");
    ++slot->changeCount;
}

void TOutputOptions::OutputMouseUp(const QPoint& position)
{
    if (!currentSlot(false))
        return;
    // Forgotten first, so that a click that opens no menu leaves no earlier cell selected for a
    // handler to change. Row 0 and column 0 mean that nothing is selected.
    selectedRow = selectedColumn = 0;
    const QModelIndex index = Output->indexAt(position);
    if (!index.isValid())
        return;
    const int row = index.row() + 1;
    int column = index.column() + 1;
    // In a row without a rule, a click in any column counts as one in the enabled column and leads
    // to the question whether to add a rule.
    if (cell(enabledColumn, row).empty())
        column = enabledColumn;
    if (column == enabledColumn && cell(enabledColumn, row).empty()) {
        if (messageBoxes().showMessageBox(text(addRuleQuestion), MessageBoxes::modeYesNo, 1) == MessageBoxes::resultYes)
            addRule(row);
        return;
    }
    QMenu* menu = nullptr;
    switch (column) {
    case enabledColumn:
        menu = ControlPop;
        break;
    case typeColumn:
        menu = TypePop;
        break;
    case categoryColumn:
        menu = CategoryPop;
        break;
    case comparisonColumn:
        menu = ComparisonPop;
        break;
    case thresholdColumn:
    case textColumn:
        // The typed text goes through the delegate, which refuses tag markers. No menu is
        // involved, so the selection stays at 0.
        Output->editItem(Output->item(row - 1, column - 1));
        countChange();
        return;
    // The "if" and "of" columns hold fixed words and do nothing when clicked.
    default:
        return;
    }
    // Stored before the menu opens: popup returns at once, and the handler that runs after a
    // choice has only these two members to tell it which cell was meant.
    selectedRow = row;
    selectedColumn = column;
    menu->popup(Output->viewport()->mapToGlobal(Output->visualItemRect(Output->item(row - 1, column - 1)).topLeft()));
}

void TOutputOptions::addRule(int row)
{
    // A new rule starts out enabled and applies when the percentage for the whole test is below
    // 50. Filling the enabled cell is what makes the row count as a rule.
    const std::pair<int, std::string> cells[] = {
        {enabledColumn, text(ruleOn)},    {ifColumn, text(ifWord)},         {typeColumn, text(percentage)},
        {ofColumn, text(ofWord)},         {categoryColumn, text(wholeTest)}, {comparisonColumn, "<"},
        {thresholdColumn, "50"},          {textColumn, text(newRuleText)},
    };
    for (const auto& [column, value] : cells)
        setCell(column, row, value);
    countChange();
}

void TOutputOptions::setSelected(int column, const std::string& value, bool needsList)
{
    // Without a selected cell there is nothing to change. needsList also demands a current list.
    if (selectedRow < 1 || selectedColumn < 1 || (needsList && !currentSlot(false)))
        return;
    // Passing fixedColumn means the clicked column itself, as that column is never a target; any
    // other value names the column to write to.
    setCell(column == fixedColumn ? selectedColumn : column, selectedRow, value);
    // Each click on a cell serves for one choice; the next choice needs a new click.
    selectedRow = selectedColumn = 0;
    countChange();
}

void TOutputOptions::ComparisonPopClick(QAction* item)
{
    // Finds the entry by its menu item and stores the token, not the caption: GreaterEquals shows
    // ">= " but writes "=>".
    for (const ComparisonItem& entry : comparisonItems)
        if (this->*entry.item == item)
            setSelected(fixedColumn, entry.token, true);
}

void TOutputOptions::CategoryPopClick(QAction* item)
{
    // The caption is the value here, either the "whole test" text, which WriteDisplayRules turns
    // back into its stored form, or a category name.
    setSelected(fixedColumn, codepage::fromQString(item->text()), true);
}

void TOutputOptions::EnabledClick()
{
    // Names its column outright, unlike the comparison and category handlers, which write to
    // whichever column was clicked.
    setSelected(enabledColumn, text(ruleOn), false);
}

void TOutputOptions::DisabledClick()
{
    setSelected(enabledColumn, text(ruleOff), false);
}

void TOutputOptions::PercentageClick()
{
    setSelected(typeColumn, text(percentage), false);
}

void TOutputOptions::ScoreClick()
{
    setSelected(typeColumn, text(score), false);
}

void TOutputOptions::DeleteRuleClick()
{
    if (selectedRow < 1 || selectedColumn < 1)
        return;
    const int row = selectedRow;
    // Emptying the row, and with it the enabled cell, is what deletes the rule. The rows below
    // stay where they are; WriteDisplayRules passes over the gap.
    for (int column = enabledColumn; column < columns; ++column)
        setCell(column, row, "");
    selectedRow = selectedColumn = 0;
    countChange();
}

void TOutputOptions::moveRule(int fromRow, int toRow)
{
    // Without a current list the grid stays as it is, although the header has already been put
    // back by the caller.
    if (fromRow == toRow || !currentSlot(false))
        return;
    // Works on a copy of all the texts, so that no cell is overwritten before it has been read.
    // Index 0 of each row stays unused, which lets the columns keep their Column numbers.
    std::vector<std::array<std::string, columns>> rows(ruleRows);
    for (int row = 1; row <= ruleRows; ++row)
        for (int column = 1; column < columns; ++column)
            rows[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column)] = cell(column, row);
    const auto from = rows.begin() + (fromRow - 1), to = rows.begin() + (toRow - 1);
    // Rotating keeps the order of the rules in between. Moving row 2 to 4 turns rows 2, 3, 4 into
    // 3, 4, 2; moving row 4 to 2 turns them into 4, 2, 3.
    if (fromRow < toRow)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
    for (int row = 1; row <= ruleRows; ++row)
        for (int column = 1; column < columns; ++column)
            setCell(column, row, rows[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column)]);
    countChange();
}

bool TOutputOptions::refusedEdit(int column, const std::string& value) const
{
    // Only the rule's text may hold line breaks; in other columns a break is refused like any
    // other marker that holdsTagMarker finds.
    return column == textColumn ? holdsMarkerBesideBreaks(value) : holdsTagMarker(value);
}
