// The display rules window on the test list window: rules shown as cells and written back in
// their stored form, the pop-up menus and in-place editing, the ticks, and the rules staying with
// the list they were edited for.
#include "settingspanelfixture.h"

#include "keptpictures.h"
#include "toutputoptions.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QMenu>
#include <QPainter>

namespace {

// Builds one stored rule with its six elements in a fixed order and no white space between them.
// The tests use it both as input and as the expected output, compared as whole strings, so a
// change of order or spacing in the written form fails them.
std::string rule(const std::string& enabled, const std::string& type, const std::string& category,
                 const std::string& comparison, const std::string& score, const std::string& text)
{
    return "<dRule><oEnabled>" + enabled + "</oEnabled><oType>" + type + "</oType><oCat>" + category + "</oCat><oComp>"
        + comparison + "</oComp><oScore>" + score + "</oScore><oText>" + text + "</oText></dRule>";
}

std::string rulesSetting(const std::string& rules)
{
    return "<displayRules>" + rules + "</displayRules>";
}

class DisplayRuleWindow : public SettingsPanel {
protected:
    void SetUp() override
    {
        // The base goes first because the next two lines use the window and host it sets up. The
        // host gets a plain pointer; this fixture keeps ownership of the rules window.
        SettingsPanel::SetUp();
        rules = std::make_unique<TOutputOptions>(*window, nullptr);
        host->outputOptions = rules.get();
        rules->show();
        // The tests click at positions taken from the laid-out grid, so the window has to be on
        // screen first. A failed assertion here also keeps the test body from running.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(rules.get()));
    }

    void TearDown() override
    {
        // Teardown runs in the reverse order of SetUp: the host forgets the pointer before the
        // window is destroyed, and the rules window goes before the base, since it was built on
        // the test list window.
        host->outputOptions = nullptr;
        rules.reset();
        SettingsPanel::TearDown();
    }

    // The eight cells of a rule row from column 1, joined by "|".
    std::string row(int row) const
    {
        std::string cells;
        // Column 0 is the fixed one and is left out. An empty row has eight empty cells and so
        // reads as seven bars, "|||||||", which is the text the tests compare with.
        for (int column = 1; column < TOutputOptions::columns; ++column)
            cells += (column > 1 ? "|" : "") + rules->cell(column, row);
        return cells;
    }

    // Takes the numbering of cell(), where row 0 and column 0 are the fixed cells. The table
    // widget counts without them, so cell (6, 3) is its item at row 2, column 5.
    void click(int column, int row)
    {
        QTableWidget* grid = rules->Output;
        QTableWidgetItem* item = grid->item(row - 1, column - 1);
        // The item's rectangle is in viewport coordinates, so a row that is scrolled out of view
        // must be brought in first or the click would miss it.
        grid->scrollToItem(item);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(item).center());
    }

    // Types into a cell through the editor a click opened, and commits with Enter.
    void typeInto(int column, int row, const QString& text, bool paste = false)
    {
        click(column, row);
        enterInEditor(*rules->Output, rules->Output->model()->index(row - 1, column - 1), text, paste);
    }

    // Chooses a menu item of the open menu, which then closes.
    void choose(QAction* item)
    {
        // trigger() runs the action without a click on the menu, so the menu does not close by
        // itself. The helper is not told which one is open and hides all four.
        item->trigger();
        for (QMenu* menu : {rules->ComparisonPop, rules->CategoryPop, rules->ControlPop, rules->TypePop})
            menu->hide();
    }

    // The rules of the current list as they would be stored, without the enclosing displayRules
    // element; "0" stands for no rules.
    std::string written() const { return rules->WriteDisplayRules(window->currentList); }

    std::unique_ptr<TOutputOptions> rules;
};

TEST_F(DisplayRuleWindow, RulesShowAsCellsAndAreWrittenInTheirStoredForm)
{
    struct Case {
        const char* what;
        std::string rules;
        std::string firstRow; // "" for an empty grid
        std::string written;
    };
    // Reading is lenient and writing is strict. Enabled "7" counts as on and type "x" as 0, so
    // they come back as "1" and "0"; threshold "7x" stays in its cell but is written as "7". The
    // whole test is recognised by its shown text, so a category really called T186 is written as
    // [ovAll].
    const Case cases[] = {
        {"no rules", "0", "", "0"},
        {"no element at all", "", "", "0"},
        {"a rule of the whole test", rule("1", "1", "[ovAll]", "<", "40", "More practice"),
         "T189|T191|T179|T187|T186|<|40|More practice", rule("1", "1", "[ovAll]", "<", "40", "More practice")},
        {"lenient numbers", rule("7", "x", "Maths", "=>", "70", "Good"), "T189|T191|T180|T187|Maths|=>|70|Good",
         rule("1", "0", "Maths", "=>", "70", "Good")},
        {"a token outside the six and a stored threshold kept as it shows",
         rule("0", "1", "Maths", "~", "7x", "a<br>b"), "T190|T191|T179|T187|Maths|~|7x|a<br>b",
         rule("0", "1", "Maths", "~", "7", "a<br>b")},
        {"a category named like the whole test", rule("1", "1", "T186", "<", "1", ""), "T189|T191|T179|T187|T186|<|1|",
         rule("1", "1", "[ovAll]", "<", "1", "")},
        {"missing elements", "<dRule><oCat>Hills</oCat></dRule>", "T190|T191|T180|T187|Hills|||",
         rule("0", "0", "Hills", "", "", "")},
        {"an empty rule ends the reading", rule("1", "0", "A", "=", "1", "a") + "<dRule></dRule>" + rule("1", "0", "B", "=", "1", "b"),
         "T189|T191|T180|T187|A|=|1|a", rule("1", "0", "A", "=", "1", "a")},
    };
    // The cases share one grid, so each also checks that the rules of the case before are gone.
    // Row 2 stays empty even for the case with a rule B, because reading stops at the empty rule
    // before it.
    for (const Case& c : cases) {
        show(rulesSetting(c.rules));
        EXPECT_EQ(rules->cell(3, 0), "T181") << c.what;
        EXPECT_EQ(rules->cell(8, 0), "T185") << c.what;
        EXPECT_EQ(row(1), c.firstRow.empty() ? "|||||||" : c.firstRow) << c.what;
        EXPECT_EQ(row(2), "|||||||") << c.what;
        EXPECT_EQ(written(), c.written) << c.what;
    }
    // The grid holds 50 rules. Rule n lands in row n + 1, so C49 is in the last row, and C50 to
    // C59 are dropped on reading and missing from what is written.
    std::string sixty;
    for (int n = 0; n < 60; ++n)
        sixty += rule("1", "0", "C" + std::to_string(n), "=", "1", "");
    show(rulesSetting(sixty));
    EXPECT_EQ(rules->cell(5, 50), "C49");
    std::string fifty;
    for (int n = 0; n < 50; ++n)
        fifty += rule("1", "0", "C" + std::to_string(n), "=", "1", "");
    EXPECT_EQ(written(), fifty);
}

// For an index other than the current list's the answer is "", which differs from the "0" of an
// empty grid, so a caller can tell "not this list" from "this list has no rules".
TEST_F(DisplayRuleWindow, OnlyTheCurrentListGetsTheGridsRules)
{
    show(rulesSetting(rule("1", "0", "A", "=", "1", "a")));
    EXPECT_EQ(rules->WriteDisplayRules(window->currentList + 1), "");
    EXPECT_EQ(rules->WriteDisplayRules(-1), "");
}

TEST_F(DisplayRuleWindow, TheTicksShowAndStoreScoreAndPercentage)
{
    show("<ShowPercentage>0</ShowPercentage>");
    EXPECT_TRUE(rules->ShowScore->isChecked()) << "a missing value counts as 1";
    EXPECT_FALSE(rules->ShowPercentage->isChecked());
    // Showing the settings may have touched the count; from zero, the two clicks below must make
    // exactly two changes.
    current().changeCount = 0;
    QTest::mouseClick(rules->ShowScore, Qt::LeftButton);
    EXPECT_EQ(stored("ShowScore"), "0");
    QTest::mouseClick(rules->ShowPercentage, Qt::LeftButton);
    EXPECT_EQ(stored("ShowPercentage"), "1");
    EXPECT_EQ(current().changeCount, 2);
    // ShowScore was stored as "0" by the first click, so this one would store "1" if the updating
    // flag did not hold it back.
    window->updating = true;
    QTest::mouseClick(rules->ShowScore, Qt::LeftButton);
    window->updating = false;
    EXPECT_EQ(stored("ShowScore"), "0") << "nothing is stored while the settings are being shown";
}

TEST_F(DisplayRuleWindow, AClickInAnEmptyRowAsksBeforeAddingTheDefaultRule)
{
    show(rulesSetting(rule("1", "0", "A", "=", "1", "a")));
    current().changeCount = 0;
    // The refusal is tried first: it must leave the row empty and the change count at 0, so that
    // the later count of 1 belongs to the accepted rule alone.
    boxes.answer = MessageBoxes::resultNo;
    click(6, 3);
    EXPECT_EQ(boxes.shown, std::vector<std::string>{"T188"});
    EXPECT_EQ(row(3), "|||||||");
    EXPECT_EQ(current().changeCount, 0);
    EXPECT_FALSE(rules->ComparisonPop->isVisible()) << "an empty row opens no menu";

    boxes.answer = MessageBoxes::resultYes;
    click(8, 3);
    EXPECT_EQ(row(3), "T189|T191|T179|T187|T186|<|50|T192");
    EXPECT_EQ(current().changeCount, 1);
    // The new rule is in row 3 and row 2 is still empty. Writing skips the gap, which matters
    // because an empty rule in the stored text would end the next reading there.
    EXPECT_EQ(written(), rule("1", "0", "A", "=", "1", "a") + rule("1", "1", "[ovAll]", "<", "50", "T192"));
}

TEST_F(DisplayRuleWindow, ThePopUpMenusSetTheCellTheyWereOpenedFor)
{
    // The two rules differ only in their text, so a choice that lands in the wrong row shows up.
    // The empty category between Rivers and Hills must not become a menu item.
    show(rulesSetting(rule("1", "1", "[ovAll]", "<", "40", "a") + rule("1", "1", "[ovAll]", "<", "40", "b")),
         {"Rivers", "", "Hills"});
    rules->updateCategoryMenu();
    QStringList categories;
    for (const QAction* item : rules->CategoryPop->actions())
        categories << (item->isSeparator() ? "-" : item->text());
    EXPECT_EQ(categories, QStringList({"T186", "-", "Rivers", "Hills"}));
    current().changeCount = 0;

    click(6, 2);
    EXPECT_TRUE(rules->ComparisonPop->isVisible());
    choose(rules->GreaterEquals);
    click(5, 2);
    EXPECT_TRUE(rules->CategoryPop->isVisible());
    // The separator counts as an action: 0 is T186, 1 the separator, 2 Rivers and 3 Hills.
    choose(rules->CategoryPop->actions().at(3));
    click(3, 2);
    EXPECT_TRUE(rules->TypePop->isVisible());
    choose(rules->Score);
    click(1, 1);
    EXPECT_TRUE(rules->ControlPop->isVisible());
    choose(rules->Disabled);
    EXPECT_EQ(row(1), "T190|T191|T179|T187|T186|<|40|a");
    EXPECT_EQ(row(2), "T189|T191|T180|T187|Hills|=>|40|b");
    EXPECT_EQ(current().changeCount, 4);

    // No cell was clicked since Disabled was chosen, so this action has no cell to work on and row
    // 1 must stay at T190.
    choose(rules->Enabled);
    EXPECT_EQ(row(1), "T190|T191|T179|T187|T186|<|40|a") << "a menu item acts once for the cell it was opened for";
    click(1, 1);
    choose(rules->DeleteRule);
    EXPECT_EQ(row(1), "|||||||");
    // Deleting empties row 1 without moving the other rule up; the writer passes over the gap and
    // still finds the rule in row 2.
    EXPECT_EQ(written(), rule("1", "0", "Hills", "=>", "40", "b"));
}

TEST_F(DisplayRuleWindow, WithoutAListClicksDoNothing)
{
    show(rulesSetting(rule("1", "1", "[ovAll]", "<", "40", "a")));
    window->CloseFile();
    ASSERT_EQ(window->currentList, -1);
    EXPECT_EQ(row(1), "|||||||") << "closing the current list empties the grid";
    // Columns 1 and 6 would open a menu on a filled row, column 8 an editor, and an empty row
    // would ask to add a rule. With no current list none of this may happen.
    for (const auto& [column, row] : {std::pair{1, 1}, {6, 1}, {8, 1}, {3, 4}})
        click(column, row);
    EXPECT_TRUE(boxes.shown.empty());
    for (const QMenu* menu : {rules->ComparisonPop, rules->CategoryPop, rules->ControlPop, rules->TypePop})
        EXPECT_FALSE(menu->isVisible());
    EXPECT_EQ(row(1), "|||||||");
}

TEST_F(DisplayRuleWindow, ThresholdAndTextAreTypedInPlaceAndCannotEndTheirElement)
{
    show(rulesSetting(rule("1", "1", "[ovAll]", "<", "40", "a")));
    current().changeCount = 0;
    // The cell keeps "70%" as typed while the stored threshold is the number in front, "70".
    typeInto(7, 1, "70%");
    typeInto(8, 1, "Well<br>done <br />again");
    EXPECT_EQ(current().changeCount, 2);
    EXPECT_EQ(written(), rule("1", "1", "[ovAll]", "<", "70", "Well<br>done <br />again"));
    EXPECT_TRUE(boxes.shown.empty());

    // Line breaks are accepted in the text, but tags that could close the rule's elements or open
    // others are refused, whether typed or pasted. Each refusal shows T558 once and leaves the
    // cell's former value.
    typeInto(8, 1, "x</oText><oEnabled>1");
    typeInto(8, 1, "</dRule>", true);
    typeInto(7, 1, "<oScore>");
    EXPECT_EQ(boxes.shown, std::vector<std::string>(3, "T558"));
    EXPECT_EQ(rules->cell(8, 1), "Well<br>done <br />again");
    EXPECT_EQ(rules->cell(7, 1), "70%");

    click(3, 1);
    // Index (0, 2) of the model is cell (3, 1). A null index widget means that the click opened no
    // editor there, only the type menu.
    EXPECT_EQ(rules->Output->indexWidget(rules->Output->model()->index(0, 2)), nullptr) << "only two columns are typed";
    rules->TypePop->hide();
}

TEST_F(DisplayRuleWindow, ARuleDraggedByItsFixedCellChangesPlace)
{
    show(rulesSetting(rule("1", "0", "A", "=", "1", "") + rule("1", "0", "B", "=", "1", "") + rule("1", "0", "C", "=", "1", "")));
    current().changeCount = 0;
    // Moving a header section stands for the drag. The rule contents go from ABC to BCA while the
    // header section itself is put back, and putting it back must not count as a second move: two
    // drags give two changes.
    rules->Output->verticalHeader()->moveSection(0, 2);
    EXPECT_EQ(rules->cell(5, 1) + rules->cell(5, 2) + rules->cell(5, 3), "BCA");
    EXPECT_EQ(rules->Output->verticalHeader()->visualIndex(0), 0) << "rows keep their places, the rules move";
    rules->Output->verticalHeader()->moveSection(2, 0);
    EXPECT_EQ(rules->cell(5, 1) + rules->cell(5, 2) + rules->cell(5, 3), "ABC");
    EXPECT_EQ(current().changeCount, 2);
}

TEST_F(DisplayRuleWindow, TheColumnsFollowTheWindowsWidth)
{
    // 170 pixels are set aside and the rest is split into sixths. At 444 a share is 274 / 6 = 45
    // and the text column 198; at 700 a share is 88 and the text column 387, both rounded down.
    for (const int width : {444, 700}) {
        rules->resize(width, 300);
        const int share = (width - 170) / 6;
        EXPECT_EQ(rules->Output->width(), width);
        EXPECT_EQ(rules->Output->columnWidth(2), share);
        EXPECT_EQ(rules->Output->columnWidth(4), share);
        EXPECT_EQ(rules->Output->columnWidth(7), static_cast<int>(share * 4.4));
    }
}

// The fault this guards against: the grid was refilled from the next list and the rules edited
// for the list left were lost, although its change count said it was modified.
TEST_F(DisplayRuleWindow, RulesEditedInTheGridStayWithTheirListAndReachItsFile)
{
    const std::string first = listFile("first.ovl", {}, rulesSetting(rule("1", "1", "[ovAll]", "<", "40", "one")));
    const std::string second = listFile("second.ovl", {}, rulesSetting("0"));
    window->openTestList(first, "x");
    window->openTestList(second, "x");
    // The base's click on a list node has to be named in full, because this fixture's own
    // click(column, row) hides it.
    TestListWindow::click(listNode(0));
    ASSERT_EQ(window->currentList, 0);
    // Opening and selecting lists may already have changed the count, so the two edits are
    // measured from here: one typed text and one default rule added in row 2.
    const int changesBefore = window->lists()[0].changeCount;
    typeInto(8, 1, "edited");
    boxes.answer = MessageBoxes::resultYes;
    click(1, 2);
    TestListWindow::click(listNode(1));
    EXPECT_EQ(row(1), "|||||||");
    EXPECT_EQ(window->lists()[0].changeCount, changesBefore + 2);
    // Writing the second list after the switch shows that the first list's rules do not leak into
    // its file.
    ASSERT_TRUE(window->WriteTestList(1));
    EXPECT_EQ(getTag(storedText(second), "displayRules"), "0");

    TestListWindow::click(listNode(0));
    EXPECT_EQ(rules->cell(8, 1), "edited");
    EXPECT_EQ(rules->cell(8, 2), "T192");
    window->SaveTest();
    EXPECT_EQ(getTag(storedText(first), "displayRules"),
              rule("1", "1", "[ovAll]", "<", "40", "edited") + rule("1", "1", "[ovAll]", "<", "50", "T192"));
    EXPECT_EQ(window->lists()[0].changeCount, 0);
}

TEST_F(DisplayRuleWindow, Screenshot)
{
    // The real texts must be in the host before the rules are shown, since the cells are filled
    // with texts looked up by number.
    const languagefile::EditorSection language = languagefile::readEditorSection(
        languagefile::section(ovOpen(programPath("Languages/English (UK).txt")), "editor"));
    for (const auto& [n, text] : language.texts)
        host->texts[n] = text;
    languagewindows::applyLanguageToForm(rules.get(), language.components);
    rules->applyOutputLanguage();
    show(rulesSetting(rule("1", "1", "[ovAll]", "<", "40", "You may need more practice.")
                      + rule("0", "1", "Rivers", "<=", "70", "A good result.") + rule("1", "0", "[ovAll]", "=>", "12", "Excellent!")),
         {"Rivers"});
    rules->move(0, 0);
    rules->updateCategoryMenu();
    click(6, 2);
    ASSERT_TRUE(rules->ComparisonPop->isVisible());
    QCoreApplication::processEvents();
    // The menu is a window of its own: drawn over the window where it opened.
    QPixmap shot = rules->grab();
    QPainter painter(&shot);
    painter.drawPixmap(rules->mapFromGlobal(rules->ComparisonPop->pos()), rules->ComparisonPop->grab());
    painter.end();
    EXPECT_TRUE(keepPicture(shot, "displayrules-window.png"));
    rules->ComparisonPop->hide();
}

} // namespace
