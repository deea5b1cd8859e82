/*
 * Builds the tool window, decides which tabs are open, writes texts and colours straight into
 * controls and sends pending text on. The constructor adds the sheets first, because nearly
 * everything after that finds its widgets by name through control(), which searches only the
 * sheets added so far. Edits leave through applyInspectorValue. In the other direction, setCell
 * and the list resets block signals, so that a value being shown is not taken for one the user
 * entered. QuestionTab is page 0, the page the hiding methods fall back on. pageWindow is a
 * borrowed pointer that pageWindowClosed must clear before it can dangle.
 */
#include "tinspector.h"

#include "animationtabsheet.h"
#include "buttontabsheet.h"
#include "codepage.h"
#include "colourtext.h"
#include "dialogcomponent.h"
#include "dragtabsheet.h"
#include "editormainwindow.h"
#include "feedbacktabsheet.h"
#include "fieldtabsheet.h"
#include "mediakinds.h"
#include "menutabsheet.h"
#include "onscreen.h"
#include "openedits.h"
#include "ownshortcuts.h"
#include "toolwindowplace.h"
#include "pagecontrol.h"
#include "pagestate.h"
#include "pagewindow.h"
#include "picturetabsheet.h"
#include "qtcolour.h"
#include "questiontabsheet.h"
#include "resultstabsheet.h"
#include "shapetabsheet.h"
#include "texttabsheet.h"
#include "videotabsheet.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QTableWidget>

#include <algorithm>
#include <span>

namespace {

// Texts from the page side are bytes in a code page, so they are converted here before a widget
// shows them. FormDeactivate goes the opposite way with codepage::fromQString.
QString qt(std::string_view text)
{
    return codepage::toQString(text);
}

// A cell outside the grid is left alone. Showing a cell is no edit: the grid reports nothing.
void setCell(QTableWidget& grid, int row, int column, std::string_view text)
{
    if (row < 0 || row >= grid.rowCount() || column < 0 || column >= grid.columnCount())
        return;
    const QSignalBlocker quiet(grid);
    // A QTableWidget cell has no item until one is set, so the first write to a cell creates it.
    // The grid then owns the item.
    if (!grid.item(row, column))
        grid.setItem(row, column, new QTableWidgetItem);
    grid.item(row, column)->setText(qt(text));
}

// With wholeRows the grid is a pick list: a click selects the row and no cell can be typed in.
// Without it, cells keep Qt's default editing and are selected one by one, which the answers grids
// need.
void setUpGrid(QTableWidget* grid, int rows, int columns, bool wholeRows)
{
    grid->setColumnCount(columns);
    grid->setRowCount(rows);
    if (wholeRows) {
        grid->setSelectionBehavior(QAbstractItemView::SelectRows);
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    }
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
}

// Ends the cell editing of grid, keeping what was typed.
void endCellEditing(QTableWidget& grid)
{
    // Moving the current item away makes Qt commit and close an open cell editor. This must run
    // without a signal blocker if the typed text is still to be reported.
    grid.setCurrentItem(nullptr);
}

} // namespace

TInspector::TInspector(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::WindowTitleHint | Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("Inspector"));
    giveOwnShortcutsPrecedence(*this);
    setMinimumSize(206, 100);
    Pages = new PageControl(this);
    Pages->setObjectName(QStringLiteral("Pages"));
    // The order of these calls fixes the page indexes: QuestionTab becomes 0 and FeedbackTab 1.
    // Other methods use the literal 0 for QuestionTab, so a sheet added before it would break
    // them.
    addTab(QuestionTab = new QuestionTabSheet(Pages));
    addTab(FeedbackTab = new FeedbackTabSheet(Pages));
    addTab(TextTab = new TextTabSheet(Pages));
    addTab(ShapeTab = new ShapeTabSheet(Pages));
    addTab(PictureTab = new PictureTabSheet(Pages));
    addTab(VideoTab = new VideoTabSheet(Pages));
    addTab(FieldTab = new FieldTabSheet(Pages));
    addTab(ButtonTab = new ButtonTabSheet(Pages));
    addTab(DragTab = new DragTabSheet(Pages));
    addTab(MenuTab = new MenuTabSheet(Pages));
    addTab(ResultsTab = new ResultsTabSheet(Pages));
    addTab(AnimationTab = new AnimationTabSheet(Pages));
    // Only the first two pages start visible. The object tabs, the results and the animation
    // appear later through showInspectorTab, showTabsForState and setAnimationTabVisible.
    for (int i = 2; i < Pages->count(); ++i)
        Pages->setTabVisible(i, false);
    Pages->setCurrentIndex(0);

    // Answers count from grid row 1, so one row more than answerRows is needed: 200 answers take
    // rows 0 to 200. The same holds for the 20 rows of FeedbackList. The results of controlAs are
    // used unchecked, so these names must exist on the sheets added above.
    for (const char* name : {"DragTargetGrid", "MenuTargetGrid", "FieldTargetGrid"})
        setUpGrid(controlAs<QTableWidget>(name), answerRows + 1, 2, false);
    setUpGrid(controlAs<QTableWidget>("FeedbackList"), feedbackRows + 1, 2, true);
    setUpGrid(controlAs<QTableWidget>("AnimGrid"), 2, 3, true);
    bindGrids();
    bindAnimationGrid();

    makeDialogs();
    addEditActions();
    fillFontLists();
    positionInspector();
}

// Nothing is deleted by hand: Pages and the edit actions have this window as their Qt parent and
// go with it. pageWindow is not owned and is left alone.
TInspector::~TInspector() = default;

// Registers a sheet in three places: as a page, in tabs for the lookup by name, and with the input
// and picker handlers of each of its controls. A sheet that skipped this would be shown without
// control() finding anything on it.
void TInspector::addTab(InspectorTab* tab)
{
    // A caption until the language file gives one.
    tab->setWindowTitle(tab->objectName().chopped(3));
    Pages->addPage(tab);
    tabs.push_back(tab);
    for (const inspectorform::Built& built : tab->controls()) {
        bindInput(built);
        bindPicker(built);
    }
}

void TInspector::makeDialogs()
{
    // Each row names the member its dialog is stored in, so one loop can fill all three pointers.
    // They stay uninitialised until this has run.
    struct Dialog {
        DialogComponent* TInspector::*member;
        const char* name;
        const char* title;
        const char* defaultExt;
        std::string_view filter;
    };
    // The kinds offered are the kinds the engine ships (mediakinds.h).
    static constexpr Dialog dialogs[] = {
        {&TInspector::OpenSoundDialog, "OpenSoundDialog", "Import Sound...", "wav", mediakinds::soundFilter},
        {&TInspector::OpenVideoDialog, "OpenVideoDialog", "Import Video...", "avi", mediakinds::videoFilter},
        {&TInspector::OpenPDialog, "OpenPDialog", "Import Picture...", "", mediakinds::pictureFilter},
    };
    for (const Dialog& made : dialogs) {
        auto* dialog = new DialogComponent(DialogComponent::Kind::Open, QString::fromLatin1(made.name), this);
        dialog->title = QString::fromLatin1(made.title);
        dialog->filter = QString::fromLatin1(made.filter);
        dialog->defaultExt = QString::fromLatin1(made.defaultExt);
        this->*made.member = dialog;
    }
}

// The standard edit commands on the focused edit or memo, as the window's own shortcuts.
void TInspector::addEditActions()
{
    struct EditAction {
        const char* name;
        QKeySequence::StandardKey keys;
        void (*onEdit)(QLineEdit&);
        void (*onMemo)(QPlainTextEdit&);
    };
    // The table must be static: each handler below keeps a reference to its row and uses it long
    // after this method has returned.
    static constexpr EditAction actions[] = {
        {"InspectorUndo", QKeySequence::Undo, [](QLineEdit& e) { e.undo(); }, [](QPlainTextEdit& m) { m.undo(); }},
        {"InspectorDelete", QKeySequence::Delete, [](QLineEdit& e) { e.del(); },
         [](QPlainTextEdit& m) { m.textCursor().removeSelectedText(); }},
        {"InspectorCut", QKeySequence::Cut, [](QLineEdit& e) { e.cut(); }, [](QPlainTextEdit& m) { m.cut(); }},
        {"InspectorCopy", QKeySequence::Copy, [](QLineEdit& e) { e.copy(); }, [](QPlainTextEdit& m) { m.copy(); }},
        {"InspectorPaste", QKeySequence::Paste, [](QLineEdit& e) { e.paste(); }, [](QPlainTextEdit& m) { m.paste(); }},
        {"InspectorSelectAll", QKeySequence::SelectAll, [](QLineEdit& e) { e.selectAll(); },
         [](QPlainTextEdit& m) { m.selectAll(); }},
    };
    for (const EditAction& made : actions) {
        auto* action = new QAction(this);
        action->setObjectName(QString::fromLatin1(made.name));
        action->setShortcut(made.keys);
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
        connect(action, &QAction::triggered, this, [&made] {
            // The focused widget is looked up when the shortcut fires, so one action serves all
            // edits and memos. With the focus on anything else, such as a grid, the command does
            // nothing.
            QWidget* focused = QApplication::focusWidget();
            if (auto* edit = qobject_cast<QLineEdit*>(focused))
                made.onEdit(*edit);
            else if (auto* memo = qobject_cast<QPlainTextEdit*>(focused))
                made.onMemo(*memo);
        });
    }
}

// The sheets are searched in the order they were added and the first match wins, so a control name
// should be unique across all tabs. Callers that dereference the result directly rely on the name
// being present.
QWidget* TInspector::control(std::string_view name) const
{
    for (const InspectorTab* tab : tabs)
        if (QWidget* found = tab->control(name))
            return found;
    return nullptr;
}

// Both tests are needed: pageWindow tells whose settings are shown here, while the main window may
// have no active page even though that pointer is still set.
bool TInspector::hasPage() const
{
    return pageWindow && editorMainWindow().activePageWindow();
}

// --- Placing and resizing ---

void TInspector::positionInspector()
{
    // At the right edge of the screen, below the main window's menu bar.
    resize(206, 570);
    placeAtRight(*this, availableArea(*this).right());
}

void TInspector::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Pages takes its new size before FormResize runs, because the column widths are computed from
    // the widths of the grids inside it.
    Pages->setGeometry(rect());
    FormResize();
}

// One column takes what the others leave. In a grid 200 wide, column 0 becomes 135 and 65 remain
// for column 1; in AnimGrid the middle column becomes 145 and 55 remain for the two beside it.
void TInspector::FormResize()
{
    for (const char* name : {"DragTargetGrid", "MenuTargetGrid", "FieldTargetGrid", "FeedbackList"}) {
        auto* grid = controlAs<QTableWidget>(name);
        grid->setColumnWidth(0, grid->width() - 65);
    }
    auto* steps = controlAs<QTableWidget>("AnimGrid");
    steps->setColumnWidth(1, steps->width() - 55);
}

// --- Tabs ---

void TInspector::showInspectorTab(const std::string& letter)
{
    static constexpr std::pair<char, std::string_view> objectTabs[] = {
        {'a', "AnimationTab"}, {'b', "ButtonTab"}, {'d', "DragTab"}, {'f', "FieldTab"}, {'m', "MenuTab"},
        {'p', "PictureTab"},   {'s', "ShapeTab"},  {'t', "TextTab"}, {'v', "VideoTab"}, {'y', "FeedbackTab"},
        {'q', "QuestionTab"}};
    // Anything but a single known letter leaves the tabs as they are. That includes "e", which
    // gridOf accepts for FeedbackList but which opens no tab; the feedback tab's letter here is
    // 'y'.
    if (letter.size() != 1)
        return;
    for (const auto& [tabLetter, name] : objectTabs) {
        if (tabLetter != letter[0])
            continue;
        QWidget* sheet = nullptr;
        for (InspectorTab* tab : tabs)
            if (tab->objectName() == QLatin1String(name.data(), static_cast<qsizetype>(name.size())))
                sheet = tab;
        const int index = Pages->indexOf(sheet);
        // The page is enabled and made visible before it is brought forward at the end, undoing
        // what hideTab did to it.
        sheet->setEnabled(true);
        Pages->setTabVisible(index, true);
        // The page tab needs more than the others, since clearPageSettings greys its caption and
        // disables controls one by one. Enabling the sheet does not bring back a child that was
        // disabled itself, so these are enabled by name.
        if (tabLetter == 'q') {
            for (const char* name : {"bgImageFile", "TickGraphic", "CrossGraphic", "bgFilePathAbsMin", "tickFileAbsMin",
                                     "crossFileAbsMin", "bgColour"})
                control(name)->setEnabled(true);
            Pages->setTabTextColour(index, QColor());
        }
        Pages->setCurrentIndex(index);
        return;
    }
}

// Page 0 comes forward even when the sheet being hidden is not the one in front.
// setAnimationTabVisible is milder and switches only if its own tab is showing.
void TInspector::hideTab(QWidget* sheet)
{
    if (Pages->currentIndex() != 0)
        Pages->setCurrentIndex(0);
    sheet->setEnabled(false);
    Pages->setTabVisible(Pages->indexOf(sheet), false);
}

void TInspector::hideTextTab() { hideTab(TextTab); }
void TInspector::hidePictureTab() { hideTab(PictureTab); }
void TInspector::hideShapeTab() { hideTab(ShapeTab); }
void TInspector::hideVideoTab() { hideTab(VideoTab); }
void TInspector::hideButtonTab() { hideTab(ButtonTab); }

namespace {

// Rows 1 to 100 of an answers grid emptied (the panels rewrite every row when they show the tab).
void emptyAnswerRows(QTableWidget& grid)
{
    // An open cell editor is closed first; otherwise its text could still be written into a row
    // that has already been emptied. The clearing itself goes through setCell and so reports
    // nothing.
    endCellEditing(grid);
    for (int row = 1; row <= 100; ++row)
        for (int column = 0; column < 2; ++column)
            setCell(grid, row, column, "");
}

} // namespace

void TInspector::hideDragTab()
{
    hideTab(DragTab);
    emptyAnswerRows(*gridOf("d"));
}

void TInspector::hideFieldTab()
{
    hideTab(FieldTab);
    emptyAnswerRows(*gridOf("f"));
}

void TInspector::hideMenuTab()
{
    hideTab(MenuTab);
    emptyAnswerRows(*gridOf("m"));
}

// Unlike the hide methods, this leaves the tab visible and disables its controls one by one, so
// that the tab can stay open with no feedback box to show.
void TInspector::clearFeedbackTab()
{
    if (Pages->currentIndex() != 0)
        Pages->setCurrentIndex(0);
    for (const char* name : {"FeedbackName", "FeedbackLeft", "FeedbackTop", "FeedbackWidth", "FeedbackHeight"})
        controlAs<QLineEdit>(name)->clear();
    auto* lock = controlAs<QCheckBox>("FeedbackLockPosition");
    lock->setCheckState(Qt::Unchecked);
    for (const char* name :
         {"FeedbackName", "FeedbackNameLabel", "FeedbackLeft", "FeedbackLeftLabel", "FeedbackTop", "FeedbackTopLabel",
          "FeedbackWidth", "FeedbackWidthLabel", "FeedbackHeight", "FeedbackHeightLabel", "FeedbackLockPosition",
          "FeedbackColor", "FBStyle", "FeedbackStyle", "FeedbackSubStyle", "FBStyleLabel", "FeedbackStyleLabel",
          "FeedbackSubStyleLabel", "FeedbackColorLabel", "FeedbackSoundLabel", "FeedbackAudioAbsAdd",
          "FeedbackAudioAbsMin"})
        control(name)->setEnabled(false);
    for (const char* name : {"FeedbackStyle", "FeedbackColor"}) {
        auto* list = controlAs<QComboBox>(name);
        // Dropping the selection would otherwise signal a changed index, which could be handled as
        // a choice made by the user.
        const QSignalBlocker quiet(list);
        list->setCurrentIndex(-1);
    }
}

int TInspector::activeTabIndex() const
{
    return Pages->currentIndex();
}

// When editing, the page and feedback tabs are visible and the page tab ends up in front. In
// preview only the results replace them, and in any other state the page tab stands without both.
// Object tabs are not touched here.
void TInspector::showTabsForState(int state)
{
    Pages->setTabVisible(Pages->indexOf(FeedbackTab), state == pagestate::editing);
    if (state == pagestate::editing)
        Pages->setCurrentIndex(Pages->indexOf(FeedbackTab));
    Pages->setTabVisible(Pages->indexOf(ResultsTab), state == pagestate::preview);
    // The preview shows the marking report in place of the page's settings.
    Pages->setTabVisible(Pages->indexOf(QuestionTab), state != pagestate::preview);
    // The cast gives both branches a common type; pointers to two different sheet classes cannot
    // be mixed in one conditional expression.
    Pages->setCurrentIndex(Pages->indexOf(state == pagestate::preview ? static_cast<QWidget*>(ResultsTab) : QuestionTab));
}

// Used when there is no page to describe: the tab stays in place, disabled and with a grey
// caption, and its lists and texts lose their values. The signal blockers keep the emptied lists
// from being read as new settings.
void TInspector::clearPageSettings()
{
    QuestionTab->setEnabled(false);
    Pages->setTabTextColour(Pages->indexOf(QuestionTab), palette().color(QPalette::Disabled, QPalette::WindowText));
    for (const char* name : {"questionAudioAbsAdd", "questionAudioAbsMin", "bgFilePathAbsAdd", "bgFilePathAbsMin",
                             "tickFileAbsAdd", "tickFileAbsMin", "crossFileAbsAdd", "crossFileAbsMin", "bgColour"})
        control(name)->setEnabled(false);
    for (const char* name : {"windowSize", "bgPosition", "bgColour", "numSelections"}) {
        auto* list = controlAs<QComboBox>(name);
        const QSignalBlocker quiet(list);
        list->setCurrentIndex(-1);
    }
    controlAs<QLabel>("bgImageFile")->clear();
    controlAs<QPlainTextEdit>("ResultsText")->clear();
}

// --- The pasteboard drop and the commit on deactivation ---

void TInspector::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    FormMouseDown();
}

void TInspector::FormMouseDown()
{
    editorMainWindow().setPasteboardText({});
}

// Setting the text from code does not count as user input in Qt, so an edit or memo is filled and
// its value is then sent explicitly. A grid only passes its name on, and only with a page present.
// Whatever the target, a carried text is used up by this one release.
void TInspector::PasteBoardMouseUp(QWidget* target)
{
    const std::string carried = editorMainWindow().pasteboardText();
    if (carried.empty())
        return;
    const std::string name = target->objectName().toStdString();
    if (auto* edit = qobject_cast<QLineEdit*>(target)) {
        edit->setText(qt(carried));
        applyInspectorValue(name, carried);
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(target)) {
        memo->setPlainText(qt(carried));
        applyInspectorValue(name, carried);
    } else if (qobject_cast<QTableWidget*>(target) && hasPage()) {
        pageWindow->relays().pasteTargetList(name);
    }
    editorMainWindow().setPasteboardText({});
    // Qt keeps override cursors on a stack, so one is taken off only if one is set.
    if (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

void TInspector::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Qt sends this event both when the window gains activation and when it loses it; only the
    // loss sends the pending text.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        FormDeactivate();
}

// Whether a blank text becomes emptyValue depends on the control's name and kind. Spaces in the
// edit textName are sent as emptyValue, while spaces in FeedbackLeft, which is not listed, go out
// as typed.
void TInspector::FormDeactivate()
{
    static constexpr std::string_view editsWithEmpty[] = {"textName",  "PictureName", "buttonResultsText",
                                                         "DragResultsText", "ButtonName", "FieldName",
                                                         "DragName", "FeedbackName"};
    static constexpr std::string_view memosWithEmpty[] = {"ResultsText", "buttonResultsText", "FieldResultsText",
                                                         "DragResultsText"};
    // This is the window's own record of its focus child, which survives the loss of activation,
    // whereas the application-wide focus widget may already be elsewhere or null.
    QWidget* focused = focusWidget();
    if (!focused || !isAncestorOf(focused))
        return;
    std::string text;
    // A span can refer to either name list although their lengths differ, so one search below
    // serves both.
    std::span<const std::string_view> emptyNamed;
    if (auto* edit = qobject_cast<QLineEdit*>(focused)) {
        text = codepage::fromQString(edit->text());
        emptyNamed = editsWithEmpty;
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(focused)) {
        text = codepage::fromQString(memo->toPlainText());
        emptyNamed = memosWithEmpty;
    } else {
        return;
    }
    const std::string name = focused->objectName().toStdString();
    if (QString::fromStdString(text).trimmed().isEmpty()
        && std::find(emptyNamed.begin(), emptyNamed.end(), name) != emptyNamed.end())
        text = emptyValue;
    applyInspectorValue(name, text);
}

// --- What the page objects write directly ---

void TInspector::setControlText(const std::string& name, const std::string& text)
{
    QWidget* target = control(name);
    if (auto* edit = qobject_cast<QLineEdit*>(target))
        edit->setText(qt(text));
    else if (auto* label = qobject_cast<QLabel*>(target))
        label->setText(qt(text));
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(target))
        memo->setPlainText(qt(text));
}

void TInspector::setControlColour(const std::string& name, std::int32_t colour)
{
    QWidget* target = control(name);
    if (!target)
        return;
    // The exact number is kept beside the palette colour so that controlColour can return it
    // without converting back from a QColor.
    target->setProperty("storedColour", colour);
    QPalette colours = target->palette();
    colours.setColor(QPalette::Base, toQColor(colour));
    target->setPalette(colours);
}

std::int32_t TInspector::controlColour(const std::string& name) const
{
    const QWidget* target = control(name);
    const QVariant stored = target ? target->property("storedColour") : QVariant();
    // A control that never received a colour, or a name that does not exist, reports the colour of
    // clWindow, or 0 if that name yields none.
    return stored.isValid() ? stored.toInt() : colourFromText("clWindow").value_or(0);
}

// This reports the checked state, not whether the mouse is holding the button. An unknown name, or
// a control that is no button, counts as not down.
bool TInspector::isButtonDown(const std::string& name) const
{
    const auto* button = controlAs<QAbstractButton>(name);
    return button && button->isChecked();
}

QTableWidget* TInspector::gridOf(const std::string& letter) const
{
    static constexpr std::pair<std::string_view, const char*> grids[] = {
        {"d", "DragTargetGrid"}, {"f", "FieldTargetGrid"}, {"m", "MenuTargetGrid"}, {"e", "FeedbackList"}};
    for (const auto& [gridLetter, name] : grids)
        if (gridLetter == letter)
            return controlAs<QTableWidget>(name);
    return nullptr;
}

// n counts from 0 and grid rows from 1 for answers, so target 0 is shown in row 1. The tab is
// opened even when the row then proves to be outside the grid.
void TInspector::showTargetRow(const std::string& letter, int n)
{
    QTableWidget* grid = gridOf(letter);
    if (!grid)
        return;
    showInspectorTab(letter);
    const int row = n + 1;
    if (row < 0 || row >= grid->rowCount())
        return;
    {
        // A row shown on request is no choice of the author's.
        const QSignalBlocker quiet(grid);
        grid->setCurrentCell(row, 0);
        // The answers grids select single cells, so making column 0 current would mark only that
        // cell; the range marks both columns.
        grid->setRangeSelected(QTableWidgetSelectionRange(row, 0, row, 1), true);
    }
    const QRect cell = grid->visualRect(grid->model()->index(row, 0));
    // A row already fully in sight is not scrolled, which keeps the list from jumping. Otherwise
    // row 10 puts row 6 at the top, while row 5 and those before it go to the top themselves.
    if (grid->viewport()->rect().contains(cell))
        return;
    // A few rows above it stay in sight.
    const int top = row > 5 ? row - 4 : row;
    grid->scrollTo(grid->model()->index(top, 0), QAbstractItemView::PositionAtTop);
}

void TInspector::selectFirstAnswerRow(const std::string& letter)
{
    // Not a target chosen: a drag item without targets would get one.
    if (QTableWidget* grid = gridOf(letter)) {
        const QSignalBlocker quiet(grid);
        grid->setCurrentCell(1, 0);
    }
}

void TInspector::setAnswersGridCell(const std::string& letter, int row, int column, const std::string& text)
{
    if (QTableWidget* grid = gridOf(letter))
        setCell(*grid, row, column, text);
}

void TInspector::setAnimationTabVisible(bool visible)
{
    const int index = Pages->indexOf(AnimationTab);
    if (!visible && Pages->currentIndex() == index)
        Pages->setCurrentIndex(0);
    AnimationTab->setEnabled(visible);
    Pages->setTabVisible(index, visible);
}

void TInspector::setAnimGridRowCount(int rows)
{
    // A negative count is treated as 0 and empties the grid.
    controlAs<QTableWidget>("AnimGrid")->setRowCount(std::max(rows, 0));
}

void TInspector::setAnimGridCell(int column, int row, const std::string& text)
{
    // The caller gives column before row, while setCell takes row before column, so the two are
    // swapped here.
    setCell(*controlAs<QTableWidget>("AnimGrid"), row, column, text);
}

// The selection behaviour is set first so that the new current cell is selected by it, and it
// stays in force until the next call. Signals are not blocked here, unlike in showTargetRow.
void TInspector::selectAnimGridRow(int row, bool wholeRows)
{
    auto* grid = controlAs<QTableWidget>("AnimGrid");
    grid->setSelectionBehavior(wholeRows ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    grid->setCurrentCell(row, 0);
}

// --- What the main window and the page windows use ---

std::optional<questionpage::PageSize> TInspector::pageSize(int entry) const
{
    // The array has maxPageSizes + 1 entries, so 50 is still valid and 51 is not. An entry that
    // was never filled returns its default value, not nullopt.
    if (entry < 0 || entry > maxPageSizes)
        return std::nullopt;
    return pageSizes[static_cast<std::size_t>(entry)];
}

void TInspector::setFeedbackListRow(int row, const std::string& id, const std::string& name, const std::string& mark)
{
    if (row < 1 || row > feedbackRows)
        return;
    // List rows start at 1 and the ids at 0: row 20 is kept in entry 19. Id and visible name are
    // written together so that feedbackId always answers for the box shown in that row.
    feedbackIds[static_cast<std::size_t>(row - 1)] = id;
    setCell(*gridOf("e"), row, 0, name);
    setCell(*gridOf("e"), row, 1, mark);
}

std::string TInspector::feedbackId(int row) const
{
    return row >= 1 && row <= feedbackRows ? feedbackIds[static_cast<std::size_t>(row - 1)] : std::string();
}

void TInspector::setResultsText(const std::string& report)
{
    // Results is the memo for the marking report; it is a different control from ResultsText,
    // which clearPageSettings empties.
    controlAs<QPlainTextEdit>("Results")->setPlainText(qt(report));
}

void TInspector::takeInOpenEdits(const PageWindow* page)
{
    // Open edits belong to the page shown, so a request for another page is ignored. The null test
    // matters because a null page would otherwise match when no page is shown.
    if (page && pageWindow == page)
        openedits::takeIn(*this);
}

void TInspector::pageWindowClosed(const PageWindow* page)
{
    // The pointer is only compared, never followed. Closing a page other than the one shown must
    // not disturb the current one.
    if (pageWindow == page)
        pageWindow = nullptr;
}
