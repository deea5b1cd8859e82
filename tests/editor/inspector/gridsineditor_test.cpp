// The inspector's grids on real page windows: a text's steps made, timed and deleted in the
// animation grid, each edit undone again; a feedback box's mark clicked twice; an answer typed for
// a field; and the grid boxes, which draw or remove the snap grid on every page window and are
// stored for the next start. Set ORVANDEL_SCREENSHOTS to keep pictures of the Animation and
// Feedback tabs.
#include "inspectorineditorfixture.h"

#include "animationsteps.h"
#include "registry.h"
#include "tagtext.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

#include <optional>

namespace {

class GridsInEditorTest : public InspectorInEditorTest {
protected:
    void SetUp() override
    {
        InspectorInEditorTest::SetUp();
        page = form->pageWindows().activePage();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use page
        // without checking it again.
        ASSERT_NE(page, nullptr);
    }

    QTableWidget& grid(const char* name) const { return *inspector->controlAs<QTableWidget>(name); }

    void click(const char* gridName, int row, int column)
    {
        QTableWidget& table = grid(gridName);
        // visualRect gives viewport coordinates, so the click goes to the viewport and not to the
        // table. The cell must be scrolled into view, or its centre lies outside.
        QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, table.visualRect(table.model()->index(row, column)).center());
    }

    QCheckBox& box(const char* name) const { return *inspector->controlAs<QCheckBox>(name); }

    // The snap grid is made of child widgets named gridShape, so a count of 0 means that the
    // window draws no grid.
    int gridLines(TMDIChild* window) const { return static_cast<int>(window->findChildren<QWidget*>("gridShape").size()); }

    // A key that cannot be opened gives nullopt, which a test can tell apart from a stored 0.
    std::optional<int> stored(const char* name)
    {
        platform::Registry registry;
        if (!registry.openKey("Software\\Orvandel\\Editor", false))
            return std::nullopt;
        return registry.readInteger(name);
    }

    TMDIChild* page = nullptr;
};

TEST_F(GridsInEditorTest, ATextsStepsAreMadeTimedAndDeletedInTheGridAndEachEditUndoes)
{
    page->CreateNewTextArea();
    ovObject* text = page->table(KindIndex::text)[0].get();
    ASSERT_TRUE(text && text->selected);
    inspector->showInspectorTab("a");
    auto* actions = inspector->controlAs<QComboBox>("AnPopup");
    auto* seconds = inspector->controlAs<QComboBox>("AnSeconds");
    // The steps are read through the same object pointer after every edit and undo, so the test
    // relies on undo restoring the settings of the existing object.
    const auto steps = [text] {
        std::vector<std::string> all;
        for (int n = 0; n < animation::stepCount(text->props); ++n)
            all.push_back(animation::stepText(text->props, n));
        return all;
    };
    // Entry 0 is the text without steps and entry n the state after edit n. The five edits below
    // bring the list to six entries.
    std::vector<std::vector<std::string>> after{steps()};

    // Row 0 holds the headings and row 1 the start, so step n lies in row n + 2. With no steps
    // yet, row 2 is the empty row, and a click there makes step 0.
    click("AnimGrid", 2, 1);
    ASSERT_EQ(animation::stepCount(text->props), 1);
    after.push_back(steps());
    // Selecting the old number first makes the typed key replace it. The list shows seconds and
    // the step stores hundredths, so 2 becomes 200. A single key also keeps this to one edit to
    // undo.
    seconds->lineEdit()->selectAll();
    QTest::keyClicks(seconds->lineEdit(), "2");
    EXPECT_EQ(getTagInt(animation::stepText(text->props, 0), "csec", 0), 200);
    after.push_back(steps());
    click("AnimGrid", 3, 1);
    ASSERT_EQ(animation::stepCount(text->props), 2);
    after.push_back(steps());
    QTest::keyClick(actions, Qt::Key_Down);
    EXPECT_EQ(getTagInt(animation::stepText(text->props, 1), "act", 0), 1);
    after.push_back(steps());
    keepScreenshot("animation");
    // Back on step 0, End picks the last action, which deletes the step. The former step 1 with
    // action 1 then becomes step 0.
    click("AnimGrid", 2, 1);
    QTest::keyClick(actions, Qt::Key_End);
    ASSERT_EQ(animation::stepCount(text->props), 1);
    EXPECT_EQ(getTagInt(animation::stepText(text->props, 0), "act", 0), 1) << "the later step moved up";
    after.push_back(steps());

    // The loop runs from edit 5 down to edit 1 and compares with the state before that edit. One
    // undo must take back exactly one edit: if the clicks that merely go to a step left undo
    // entries of their own, the states would no longer match.
    for (std::size_t edit = after.size() - 1; edit > 0; --edit) {
        page->UndoClick();
        EXPECT_EQ(steps(), after[edit - 1]) << "undoing edit " << edit;
    }
}

TEST_F(GridsInEditorTest, ClicksOnAShownBoxsMarkHideItAndShowItAgain)
{
    page->CreateNewFeedback();
    ovObject* feedback = page->table(KindIndex::feedback)[0].get();
    ASSERT_NE(feedback, nullptr);
    ASSERT_EQ(getTag(feedback->props, "FeedbackShow"), "1");
    inspector->showInspectorTab("y");
    keepScreenshot("feedback");
    // Row 1 is the first box below the heading, and column 1 holds its mark.
    click("FeedbackList", 1, 1);
    EXPECT_EQ(getTag(feedback->props, "FeedbackShow"), "0");
    // The mark is a text of the main window: message 30 stands for a hidden box.
    EXPECT_EQ(grid("FeedbackList").item(1, 1)->text().toStdString(), form->messageText(30));
    click("FeedbackList", 1, 1);
    EXPECT_EQ(getTag(feedback->props, "FeedbackShow"), "1");
    EXPECT_TRUE(feedback->selected);
}

TEST_F(GridsInEditorTest, AnAnswerTypedInTheGridReachesTheSelectedField)
{
    page->CreateNewTextField();
    ovObject* field = page->table(KindIndex::field)[0].get();
    ASSERT_TRUE(field && field->selected);
    QTableWidget& answers = grid("FieldTargetGrid");
    // The author works in the inspector's window.
    QApplication::setActiveWindow(inspector);
    // Row 1 is the first answer because row 0 holds the headings. The field stores it with number
    // 0, as fa0 inside fAnswers.
    answers.setCurrentCell(1, 0);
    answers.edit(answers.model()->index(1, 0));
    auto* editor = qobject_cast<QLineEdit*>(answers.indexWidget(answers.model()->index(1, 0)));
    ASSERT_NE(editor, nullptr);
    editor->setText("Paris");
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents(); // the grid commits the cell after the key
    // The field is deselected before its settings are read, so the answer has to outlast the
    // selection and not just stand in the grid.
    page->selection().deselectAll();
    EXPECT_EQ(getTag(getTag(field->props, "fAnswers"), "fa0"), "Paris");
}

TEST_F(GridsInEditorTest, TheShowGridBoxDrawsOrRemovesTheGridOnEveryPageWindow)
{
    form->openPageFile("New page 2", false);
    form->openPageFile("New page 3", false);
    const std::vector<TMDIChild*> windows = form->openPageWindows();
    // The fixture's own page window and the two opened here make three.
    ASSERT_EQ(windows.size(), 3u);

    // The switch has to show up in four places at once: the lines in the page windows, the main
    // window's flag, the menu action's mark and the stored value.
    box("ShowGrid").click();
    for (TMDIChild* window : windows)
        EXPECT_GT(gridLines(window), 0);
    EXPECT_TRUE(form->showGrid);
    EXPECT_TRUE(form->resource.action("SwGrid")->isChecked());
    EXPECT_EQ(stored("ShowGrid"), 1);

    box("ShowGrid").click();
    for (TMDIChild* window : windows)
        EXPECT_EQ(gridLines(window), 0);
    EXPECT_FALSE(form->showGrid);
    EXPECT_FALSE(form->resource.action("SwGrid")->isChecked());
    // Switching off writes a 0 and does not remove the value.
    EXPECT_EQ(stored("ShowGrid"), 0);

    // The menu action goes the same way.
    form->resource.action("SwGrid")->trigger();
    EXPECT_TRUE(box("ShowGrid").isChecked());
    for (TMDIChild* window : windows)
        EXPECT_GT(gridLines(window), 0);
    EXPECT_EQ(stored("ShowGrid"), 1);
}

TEST_F(GridsInEditorTest, WithoutAPageWindowOnlySnappingChangesAndBothAreReadAtTheNextStart)
{
    // The page's parent is the window that gets closed. The test does not use page after this.
    page->parentWidget()->close();
    QApplication::processEvents();
    ASSERT_EQ(form->pageWindows().count(), 0);

    // The page tab's boxes are greyed now: the menu actions still reach them.
    ASSERT_FALSE(box("ShowGrid").isEnabledTo(inspector));
    // Triggering a checkable action flips its mark, so the unchecked mark below shows that the
    // refused switch was put back.
    form->resource.action("SwGrid")->trigger();
    EXPECT_FALSE(form->showGrid);
    EXPECT_FALSE(form->resource.action("SwGrid")->isChecked()) << "the switch stays, and so does its mark";
    EXPECT_FALSE(box("ShowGrid").isChecked()) << "and its box";
    // Nothing was written, not even a 0, so a refused switch leaves no trace for the next start.
    EXPECT_EQ(stored("ShowGrid"), std::nullopt);

    form->resource.action("Snap")->trigger();
    EXPECT_TRUE(form->snapToGrid);
    EXPECT_TRUE(form->resource.action("Snap")->isChecked());
    EXPECT_TRUE(box("SnapToGrid").isChecked());
    EXPECT_EQ(stored("SnapToGrid"), 1);

    form->openPageFile("New page 2", false);
    // setChecked does not emit clicked, so it merely brings the box to a known state. The click
    // after it is then sure to switch the grid on.
    box("ShowGrid").setChecked(false);
    box("ShowGrid").click();
    ASSERT_EQ(stored("ShowGrid"), 1);

    // The old main window is destroyed before the new one is made. Assigning the new window
    // directly would build it while the old one still existed.
    form.reset();
    form = std::make_unique<TMainForm>();
    form->show();
    // The old inspector went with its main window, and box reads through this pointer, so it has
    // to be set again before the checks.
    inspector = form->inspectorWindow;
    EXPECT_TRUE(form->showGrid);
    EXPECT_TRUE(form->snapToGrid);
    EXPECT_TRUE(box("ShowGrid").isChecked());
    EXPECT_TRUE(box("SnapToGrid").isChecked());
    EXPECT_TRUE(form->resource.action("SwGrid")->isChecked());
    EXPECT_TRUE(form->resource.action("Snap")->isChecked());

    box("SnapToGrid").click();
    EXPECT_FALSE(form->snapToGrid);
    EXPECT_FALSE(box("SnapToGrid").isChecked());
    EXPECT_EQ(stored("SnapToGrid"), 0);
}

} // namespace

namespace {

// A Qt message handler is a plain function and cannot capture anything, so the warnings are
// collected in a variable outside the test.
std::vector<std::string> gridWarnings;

void noteGridWarning(QtMsgType, const QMessageLogContext&, const QString& message)
{
    // Other messages are dropped while this handler is installed.
    if (message.contains(QLatin1String("does not belong to this view")))
        gridWarnings.push_back(message.toStdString());
}

// Before, Enter in a cell of the answers grid also reached the inspector's handling of its edit
// boxes (it passes the grid's viewport on its way up), which moved the focus away while the grid
// was still committing the cell: Qt warned that the editor did not belong to the view. Every way
// of ending a cell's edit now commits it quietly, and the answers reach the field.
TEST_F(GridsInEditorTest, EndingACellsEditInTheAnswersGridCommitsItQuietly)
{
    page->CreateNewTextField();
    ovObject* field = page->table(KindIndex::field)[0].get();
    ASSERT_TRUE(field && field->selected);
    QTableWidget& answers = grid("FieldTargetGrid");
    // Qt reports a focus widget just for the active window, and cellEditor finds the open editor
    // through the focus.
    QApplication::setActiveWindow(inspector);
    answers.setFocus();
    // An editor counts only if it has the focus and lies inside the grid's viewport; one of the
    // inspector's own edit boxes gives nullptr.
    const auto cellEditor = [&answers]() -> QLineEdit* {
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        return editor && answers.viewport()->isAncestorOf(editor) ? editor : nullptr;
    };
    const auto centreOf = [&answers](int row, int column) {
        return answers.visualRect(answers.model()->index(row, column)).center();
    };
    struct Ending {
        const char* name;
        Qt::Key key; // none: a click on another cell
    } const endings[] = {{"Return", Qt::Key_Return}, {"Enter", Qt::Key_Enter}, {"Tab", Qt::Key_Tab},
                         {"a click elsewhere", Qt::Key_unknown}};
    qInstallMessageHandler(noteGridWarning);
    int row = 1;
    for (const Ending& ending : endings) {
        // The click makes the cell current and the double click opens its editor, so a round
        // begins the same way wherever the last ending left the focus.
        QTest::mouseClick(answers.viewport(), Qt::LeftButton, {}, centreOf(row, 0));
        QTest::mouseDClick(answers.viewport(), Qt::LeftButton, {}, centreOf(row, 0));
        QLineEdit* editor = cellEditor();
        ASSERT_NE(editor, nullptr) << ending.name;
        QTest::keyClicks(editor, QString("Answer%1").arg(row));
        // The click goes five rows down and into the other column, to row 9 in the last round, so
        // it hits none of the cells checked afterwards.
        if (ending.key == Qt::Key_unknown)
            QTest::mouseClick(answers.viewport(), Qt::LeftButton, {}, centreOf(row + 5, 1));
        else
            QTest::keyClick(editor, ending.key);
        QApplication::processEvents();
        ++row;
    }
    // nullptr brings back Qt's default handler before the results are checked.
    qInstallMessageHandler(nullptr);
    EXPECT_EQ(gridWarnings, std::vector<std::string>{});
    page->selection().deselectAll();
    const std::string stored = getTag(field->props, "fAnswers");
    // Four endings leave row at 5, so answers 0 to 3 are checked. Grid row 1 got Answer1, which
    // the field stores as fa0.
    for (int answer = 0; answer < row - 1; ++answer)
        EXPECT_EQ(getTag(stored, "fa" + std::to_string(answer)), "Answer" + std::to_string(answer + 1));
}

} // namespace
