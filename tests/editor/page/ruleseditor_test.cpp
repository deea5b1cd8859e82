// The rules editor of the feedback state on the real page window: rows built from the page's
// rules without touching them, each edit of a row one undo step that rewrites the rules, deleted
// rows, the add-rule button at its limit, the number box's keys and pastes, damaged rules, and a
// screenshot to look at.
#include "realpagetest.h"

#include "feedbackrules.h"
#include "ovbutton.h"
#include "ovfeedback.h"
#include "ovfield.h"
#include "pagestate.h"
#include "tagtext.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>

#include <cstdlib>

namespace {

class RulesEditor : public RealPageTest {
protected:
    void SetUp() override
    {
        RealPageTest::SetUp();
        page->resize(900, 600);
    }

    ovObject* stored(KindIndex kind, std::string props, const std::vector<std::pair<const char*, std::string>>& tags)
    {
        for (const auto& [tag, value] : tags)
            props = setTag(props, tag, value);
        ovObject* object = page->createStoredObject(kind, props, false, "0");
        EXPECT_NE(object, nullptr);
        return object;
    }

    // Two boxes, a select button "Yes" (outcomes: not selected, selected) and a field "Answer"
    // with eleven answers (outcomes 0 to 11).
    void makeObjects()
    {
        stored(KindIndex::feedback, ovFeedback::defaultProps(), {{"id", "FBwell"}, {"FeedbackName", "Well done"}});
        stored(KindIndex::feedback, ovFeedback::defaultProps(), {{"id", "FBagain"}, {"FeedbackName", "Try again"}});
        stored(KindIndex::button, ovButton::defaultProps(), {{"id", "Byes"}, {"ButtonName", "Yes"}});
        std::string answers;
        for (int k = 10; k >= 0; --k)
            answers += "<ft" + std::to_string(k) + ">1</ft" + std::to_string(k) + "> <fa" + std::to_string(k) + ">a" +
                       std::to_string(k) + "</fa" + std::to_string(k) + "> ";
        stored(KindIndex::field, ovField::defaultProps(), {{"id", "Fanswer"}, {"FieldName", "Answer"}, {"fAnswers", answers}});
    }

    void setRules(const std::string& rules) { page->document().settings = setTag(page->document().settings, "fbRules", rules); }
    std::string rules() const { return getTag(page->document().settings, "fbRules"); }
    void enterRules() { page->switchToState(pagestate::feedback); }

    template <class Control = QWidget>
    Control* control(const std::string& name) const
    {
        return page->TextPanel()->findChild<Control*>(QString::fromStdString(name), Qt::FindDirectChildrenOnly);
    }
    template <class Control = QWidget>
    Control* row(int i, const char* part) const
    {
        auto* found = control<Control>("R" + std::to_string(i) + part);
        EXPECT_NE(found, nullptr) << "R" << i << part;
        return found;
    }

    // What the author's pick of an entry does.
    static void choose(QComboBox* list, int index)
    {
        list->setCurrentIndex(index);
        emit list->activated(index);
    }

    int rowsShown() const
    {
        int rows = 0;
        for (int i = 0; i < 40; ++i)
            rows += control("R" + std::to_string(i) + "ovAction") ? 1 : 0;
        return rows;
    }

    std::int32_t steps() const { return page->document().numbers.current(); }
    int historyRowsFilled() const
    {
        int filled = 0;
        for (int r = 0; r < HistoryRows::rowCount; ++r)
            filled += page->document().rows.row(r).number.empty() ? 0 : 1;
        return filled;
    }

    // Which of a row's action, object, criterion, number and outcome controls are enabled, as
    // five letters (upper case enabled).
    std::string enabled(int i) const
    {
        std::string letters;
        for (const auto& [part, letter] : {std::pair{"ovAction", 'a'}, {"ovOb", 'o'}, {"ovCrit", 'c'}, {"ovTxt", 't'}, {"ovSlt", 's'}})
            letters += row(i, part)->isEnabled() ? static_cast<char>(std::toupper(letter)) : letter;
        return letters;
    }

    void screenshot(const char* name) const
    {
        if (const char* folder = std::getenv("ORVANDEL_SCREENSHOTS"))
            page->grab().save(QString::fromLocal8Bit(folder) + "/" + name);
    }
};

const std::string ruleOnField =
    "<ovrule><act>0</act><fb>FBwell</fb><ob>Fanswer</ob><crit>3</crit><txt></txt><slt>,11,</slt></ovrule>";
const std::string ruleInRange =
    "<ovrule><act>3</act><fb>FBagain</fb><ob>0</ob><crit>2</crit><txt>1.5-3</txt><slt>,</slt></ovrule>";
const std::string ruleAlways = "<ovrule><act>1</act><fb>FBwell</fb><ob>Byes</ob><crit>0</crit></ovrule>";

// Filling a row's number box and outcome list reports changes like the author's; the rows
// below do not exist yet then, so taking them for an edit would cut the rules short and open an
// undo step on merely looking at them.
TEST_F(RulesEditor, BuildingTheRowsLeavesTheRulesAndTheHistoryAlone)
{
    makeObjects();
    const std::string three = ruleOnField + ruleInRange + ruleAlways;
    setRules(three);
    const std::int32_t before = steps();
    const int historyRows = historyRowsFilled();
    enterRules();

    EXPECT_EQ(rules(), three);
    EXPECT_EQ(steps(), before);
    EXPECT_EQ(historyRowsFilled(), historyRows);
    ASSERT_EQ(rowsShown(), 3);
    EXPECT_EQ(row<QComboBox>(0, "ovfbSelected")->currentText(), "text 344: Well done");
    EXPECT_EQ(row<QComboBox>(0, "ovOb")->currentText(), "text 191 Answer") << "the id shows as the name";
    EXPECT_EQ(row<QComboBox>(1, "ovOb")->currentIndex(), 0) << "ob 0 is the whole page";
    EXPECT_EQ(row<QComboBox>(1, "ovAction")->currentIndex(), 3);
    EXPECT_EQ(row<QLineEdit>(1, "ovTxt")->text(), "1.5-3");
    EXPECT_EQ(control<QLabel>("RuleLabel3")->text(), "text 360 3");
    EXPECT_EQ(control<QLabel>("RFBTitle")->text(), "text 361");

    // A slt of ",11," checks outcome 11, never outcome 1.
    auto* outcomes = row<QListWidget>(0, "ovSlt");
    ASSERT_EQ(outcomes->count(), 12);
    EXPECT_EQ(outcomes->item(0)->text(), "text 483");
    for (int k = 0; k < outcomes->count(); ++k)
        EXPECT_EQ(outcomes->item(k)->checkState() == Qt::Checked, k == 11) << k;

    EXPECT_EQ(enabled(0), "AOCtS") << "criterion 3: the outcome list alone";
    EXPECT_EQ(enabled(1), "AOCTs") << "criterion 2: the number box alone";
    EXPECT_EQ(enabled(2), "Aocts") << "action 1 tests nothing";
}

// The whole life of a rule, from a page without rules: add, change the action, criterion and
// object, type, delete; each effective change one undo step, no step for a change that changes
// nothing.
TEST_F(RulesEditor, EditingRowsRewritesTheRulesOneStepAtATime)
{
    makeObjects();
    enterRules();
    ASSERT_NE(control("RFBTitle"), nullptr);
    ASSERT_NE(control("RAddRule"), nullptr);
    EXPECT_EQ(rowsShown(), 0) << "no rules: the title and the add button only";

    std::int32_t at = steps();
    QTest::mouseClick(control<QToolButton>("RAddRule"), Qt::LeftButton);
    EXPECT_EQ(rules(), feedbackrules::newRuleText);
    EXPECT_EQ(steps(), ++at);
    EXPECT_EQ(row<QComboBox>(0, "ovAction")->currentIndex(), 0);
    EXPECT_EQ(row<QComboBox>(0, "ovfbSelected")->currentIndex(), -1) << "fb 0 names no box";
    EXPECT_EQ(row<QComboBox>(0, "ovOb")->currentIndex(), 0);
    EXPECT_EQ(row<QComboBox>(0, "ovCrit")->currentIndex(), 0);
    EXPECT_EQ(enabled(0), "AOCts");
    EXPECT_GT(control("RAddRule")->y(), row(0, "ovTxt")->y()) << "the button moves below the new row";

    // The boxes are listed sorted: "Try again" before "Well done".
    choose(row<QComboBox>(0, "ovfbSelected"), 1);
    EXPECT_EQ(rules(), "<ovrule><act>0</act><fb>FBwell</fb><ob>0</ob><crit>0</crit><txt></txt><slt>,</slt></ovrule>");
    EXPECT_EQ(steps(), ++at);
    choose(row<QComboBox>(0, "ovfbSelected"), 1);
    EXPECT_EQ(steps(), at) << "choosing the entry already chosen adds no step";

    // Objects sorted by name: the page, Answer, Yes.
    choose(row<QComboBox>(0, "ovOb"), 1);
    auto* outcomes = row<QListWidget>(0, "ovSlt");
    EXPECT_EQ(outcomes->count(), 12);
    choose(row<QComboBox>(0, "ovCrit"), 3);
    EXPECT_EQ(enabled(0), "AOCtS");
    outcomes->item(2)->setCheckState(Qt::Checked);
    outcomes->item(11)->setCheckState(Qt::Checked);
    EXPECT_EQ(getTag(rules(), "slt"), ",2,11,");
    EXPECT_EQ(getTag(rules(), "ob"), "Fanswer");
    at = steps();
    choose(row<QComboBox>(0, "ovOb"), 2);
    EXPECT_EQ(outcomes->count(), 2) << "the button's outcomes";
    EXPECT_EQ(outcomes->item(1)->checkState(), Qt::Unchecked);
    EXPECT_EQ(getTag(rules(), "slt"), ",") << "another object's outcomes start unchecked";
    EXPECT_EQ(getTag(rules(), "ob"), "Byes");
    EXPECT_EQ(steps(), at + 1);

    // Actions 1 and 2 test nothing: four controls off, and the rule keeps what they hold.
    choose(row<QComboBox>(0, "ovCrit"), 2);
    EXPECT_EQ(enabled(0), "AOCTs");
    for (int action : {1, 2}) {
        choose(row<QComboBox>(0, "ovAction"), action);
        EXPECT_EQ(enabled(0), "Aocts") << action;
        const feedbackrules::Rule rule = feedbackrules::readRule(feedbackrules::cutRules(rules()).at(0));
        EXPECT_EQ(rule.act, std::to_string(action));
        EXPECT_EQ(rule.ob, "Byes");
        EXPECT_EQ(rule.crit, "2");
    }
    choose(row<QComboBox>(0, "ovAction"), 0);

    // Typing: "a" does nothing; each accepted key that changes the text is one step.
    auto* number = row<QLineEdit>(0, "ovTxt");
    at = steps();
    QTest::keyClicks(number, "a-1.5\"");
    EXPECT_EQ(number->text(), "-1.5");
    EXPECT_EQ(getTag(rules(), "txt"), "-1.5");
    EXPECT_EQ(steps(), at + 4);
    QTest::keyClick(number, Qt::Key_Backspace);
    EXPECT_EQ(getTag(rules(), "txt"), "-1.");
    EXPECT_EQ(steps(), at + 5);
}

// Deleting the middle row of three writes the other two; the row stays greyed and the next edit
// of another row does not bring it back; entered again, the editor shows two rows.
TEST_F(RulesEditor, ADeletedRowIsLeftOutAndStaysGreyed)
{
    makeObjects();
    setRules(ruleOnField + ruleInRange + ruleAlways);
    enterRules();
    const std::int32_t at = steps();
    QTest::mouseClick(row<QToolButton>(1, "ovButtonDelete"), Qt::LeftButton);
    EXPECT_EQ(feedbackrules::cutRules(rules()).size(), 2u);
    EXPECT_EQ(getTag(rules(), "fb"), "FBwell");
    EXPECT_EQ(rules().find("FBagain"), std::string::npos);
    EXPECT_EQ(steps(), at + 1);
    EXPECT_EQ(enabled(1), "aocts");
    EXPECT_FALSE(row(1, "ovfbSelected")->isEnabled());

    choose(row<QComboBox>(2, "ovAction"), 0);
    EXPECT_EQ(feedbackrules::cutRules(rules()).size(), 2u);
    EXPECT_EQ(enabled(1), "aocts");

    page->switchToState(pagestate::editing);
    enterRules();
    EXPECT_EQ(rowsShown(), 2);
    EXPECT_EQ(row<QComboBox>(1, "ovAction")->currentIndex(), 0) << "the former row 2 is row 1";
}

// Undo goes back to editing with the rules as they were; entering the rules again shows them.
TEST_F(RulesEditor, UndoRestoresTheRulesAndTheRowsFollow)
{
    makeObjects();
    setRules(ruleInRange);
    enterRules();
    QTest::keyClicks(row<QLineEdit>(0, "ovTxt"), "5");
    EXPECT_EQ(getTag(rules(), "txt"), "1.5-35");
    page->UndoClick();
    EXPECT_EQ(page->pageState(), pagestate::editing);
    EXPECT_EQ(rules(), ruleInRange);
    enterRules();
    EXPECT_EQ(row<QLineEdit>(0, "ovTxt")->text(), "1.5-3");
    page->RedoClick();
    EXPECT_EQ(getTag(rules(), "txt"), "1.5-35");
}

// The rules text lives inside the page settings: a pasted tag marker would break them.
TEST_F(RulesEditor, APastedTagMarkerIsRefusedInTheNumberBox)
{
    makeObjects();
    setRules(ruleInRange);
    enterRules();
    auto* number = row<QLineEdit>(0, "ovTxt");
    const std::int32_t at = steps();
    QGuiApplication::clipboard()->setText("<b>1</b>");
    number->selectAll();
    number->paste();
    EXPECT_EQ(mainWindow.messages, std::vector<int>{558});
    EXPECT_EQ(number->text(), "1.5-3");
    EXPECT_EQ(rules(), ruleInRange);
    EXPECT_EQ(steps(), at);
}

// A rebuild of the view while the rules show (a language change, the notes box) must not put a
// second set of rows under the same names, where edits would reach only the first.
TEST_F(RulesEditor, ARebuiltViewShowsOneSetOfRows)
{
    makeObjects();
    setRules(ruleOnField + ruleInRange);
    enterRules();
    page->refreshPageView();
    page->refreshPageView();
    EXPECT_EQ(page->TextPanel()->findChildren<QComboBox*>("R0ovAction").size(), 1);
    EXPECT_EQ(page->TextPanel()->findChildren<QLabel*>("RFBTitle").size(), 1);
    EXPECT_EQ(page->TextPanel()->findChildren<QToolButton*>("RAddRule").size(), 1);
    EXPECT_EQ(rowsShown(), 2);
}

// Forty rows built (one of them deleted since): the add button first rebuilds the rows from the
// rules, which frees the deleted row's index; with forty rules stored it adds nothing, since
// every reader stops at forty.
TEST_F(RulesEditor, TheAddButtonAtFortyRows)
{
    std::string many;
    for (int i = 0; i < 39; ++i)
        many += feedbackrules::newRuleText;
    setRules(many);
    enterRules();
    auto* add = control<QToolButton>("RAddRule");
    QTest::mouseClick(add, Qt::LeftButton);
    ASSERT_EQ(rowsShown(), 40);
    QTest::mouseClick(row<QToolButton>(5, "ovButtonDelete"), Qt::LeftButton);
    ASSERT_EQ(feedbackrules::cutRules(rules()).size(), 39u);

    std::int32_t at = steps();
    QTest::mouseClick(add, Qt::LeftButton);
    EXPECT_EQ(feedbackrules::cutRules(rules()).size(), 40u);
    EXPECT_EQ(steps(), at + 1);
    EXPECT_EQ(rowsShown(), 40);
    EXPECT_EQ(page->TextPanel()->findChildren<QComboBox*>("R39ovAction").size(), 1);
    for (int i = 0; i < 40; ++i)
        EXPECT_TRUE(row(i, "ovAction")->isEnabled()) << i;

    at = steps();
    const std::string forty = rules();
    QTest::mouseClick(add, Qt::LeftButton);
    EXPECT_EQ(rules(), forty);
    EXPECT_EQ(steps(), at);
    EXPECT_EQ(rowsShown(), 40);
}

// Damaged rules from a page file build the editor without a crash (the test build runs under
// the sanitizers) and stay as they are until the author edits them.
TEST_F(RulesEditor, DamagedRulesBuildTheEditor)
{
    makeObjects();
    std::string fiveHundred;
    for (int i = 0; i < 500; ++i)
        fiveHundred += ruleOnField;
    const std::string huge(300, '9');
    const std::string damaged[] = {
        "<ovrule><act>0</act><fb>FBwell",
        "<ovrule><ovrule><act>1</act></ovrule></ovrule>",
        "<ovrule><act>" + huge + "</act><ob>Fanswer</ob><crit>-" + huge + "</crit><slt>," + huge + ",</slt></ovrule>",
        "<ovrule><act>2</act><fb>gone</fb><ob>nobody</ob><crit>3</crit><txt><</txt></ovrule>",
        fiveHundred,
    };
    for (const std::string& text : damaged) {
        setRules(text);
        const std::int32_t at = steps();
        enterRules();
        EXPECT_EQ(rules(), text);
        EXPECT_EQ(steps(), at);
        EXPECT_LE(rowsShown(), 40);
        page->switchToState(pagestate::editing);
    }
    setRules("<ovrule><act>0</act><fb>gone</fb><ob>nobody</ob><crit>0</crit></ovrule>");
    enterRules();
    EXPECT_EQ(row<QComboBox>(0, "ovfbSelected")->currentIndex(), -1);
    EXPECT_EQ(row<QComboBox>(0, "ovOb")->currentIndex(), -1);
    EXPECT_EQ(row<QListWidget>(0, "ovSlt")->count(), 0);
    choose(row<QComboBox>(0, "ovCrit"), 1);
    EXPECT_EQ(rules(), "<ovrule><act>0</act><fb></fb><ob></ob><crit>1</crit><txt></txt><slt>,</slt></ovrule>")
        << "the next change writes what the lists show";
}

// Three rules on criteria 0, 2 and 3, the second deleted: saved for a look at the layout.
TEST_F(RulesEditor, ThreeRulesWithADeletedRowToLookAt)
{
    makeObjects();
    setRules("<ovrule><act>0</act><fb>FBwell</fb><ob>Byes</ob><crit>0</crit></ovrule>" + ruleInRange + ruleOnField);
    enterRules();
    QTest::mouseClick(row<QToolButton>(1, "ovButtonDelete"), Qt::LeftButton);
    const QWidget* last = row(2, "ovSlt");
    EXPECT_GT(last->width(), 100);
    EXPECT_LE(last->x() + last->width(), page->TextPanel()->width());
    EXPECT_LE(row(2, "ovButtonDelete")->geometry().right(), page->TextPanel()->width());
    screenshot("rules-editor.png");
}

} // namespace
