// The rules editor of the Fb state: the page's feedback rules as rows on TextPanel.
#include "ruleseditor.h"

#include "answerobject.h"
#include "codepage.h"
#include "editormainwindow.h"
#include "feedbackrules.h"
#include "integertext.h"
#include "objecttables.h"
#include "pagedocument.h"
#include "pagewindow.h"
#include "tagtext.h"

#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QToolButton>

#include <algorithm>
#include <array>
#include <vector>

namespace {

// Language texts of the rules editor.
constexpr int ruleStepCaption = 136;
constexpr int addRuleCaption = 138;
constexpr int objectWord = 191;
constexpr int boxWord = 344;
// Goes in as item 0 of a row's object list. Index 0 is stored as ob "0", so this item has to stay
// ahead of the sorted object names.
constexpr int wholePageItem = 345;
constexpr int deleteCaption = 354;
constexpr int ruleWord = 360;
constexpr int titleText = 361;
// A rule stores the index of the chosen item as its act, so this order is part of the saved format
// and must agree with the feedbackrules constants that updateRuleRow compares against.
constexpr std::array<int, 4> actionTexts{359, 358, 357, 356};
// The same holds here: the position is stored as crit, and totalInRange and outcomeListed are
// compared with it.
constexpr std::array<int, 4> criterionTexts{364, 343, 363, 362};

// Pixels of the rows.
constexpr int titleHeight = 30;
constexpr int buttonHeight = 20;
constexpr int checkListHeight = 67;
constexpr int addButtonSpace = 30;
// Upper bound for the loops that fill the drop-down and outcome lists; entries past the 300th are
// not shown.
constexpr int mostListItems = 300;

const char* const addButtonName = "RAddRule";

// The kinds whose marking results rules test, in the order their objects are looked up.
constexpr std::array<KindIndex, 4> answerKinds{KindIndex::button, KindIndex::drag, KindIndex::field, KindIndex::menu};

QString qt(const std::string& text) { return codepage::toQString(text); }
std::string bytes(const QString& text) { return codepage::fromQString(text); }

// Row 3 and part "ovOb" give "R3ovOb". RuleChange reads the row back from the digits between the
// "R" and the first "ov", so a part must begin with "ov". Rows count from 0 here, while the
// visible label counts from 1.
std::string rowName(int row, const char* part) { return "R" + std::to_string(row) + part; }

// The text after a list item's leading word (language text word and sep characters more).
std::string afterWord(const std::string& item, int word, std::size_t sep)
{
    // Counted in bytes of the language text: with a six-letter word and sep 1, seven bytes are
    // skipped. An item no longer than that, such as the empty text of a list with nothing chosen,
    // gives "".
    const std::size_t skip = languageText(word).size() + sep;
    return item.size() > skip ? item.substr(skip) : std::string();
}

// Items A and B become "<c>A</c><c>B</c>", the form that makeRuleCombo cuts apart again. An empty
// item would end the list there.
std::string listItems(const std::vector<std::string>& items)
{
    std::string text;
    for (const std::string& item : items)
        text += "<c>" + item + "</c>";
    return text;
}

std::string selecting(const std::string& items, const std::string& selected)
{
    return items + "<s>" + selected + "</s>";
}

void sortIgnoringCase(std::vector<std::string>& texts)
{
    // Stable, so names that differ only in case keep the order of their tables.
    std::stable_sort(texts.begin(), texts.end(), [](const std::string& a, const std::string& b) {
        return codepage::compareIgnoringCase(a, b) < 0;
    });
}

template <class Control>
Control* placed(Control* control, const std::string& name, int left, int top, int width, int height)
{
    control->setObjectName(qt(name));
    control->setGeometry(left, top, width, height);
    // Rows are also added while the panel is on screen, and Qt keeps a child created under a
    // visible parent hidden until it is shown.
    control->show();
    return control;
}

QLabel* makeRuleLabel(QWidget* panel, const std::string& name, const std::string& caption, int width, int top, int left)
{
    auto* label = new QLabel(qt(caption), panel);
    return placed(label, name, left, top, width, label->sizeHint().height());
}

// A drop-down list without typing. items holds "<c>" entries and one "<s>" selection: an entry
// is chosen when its index equals the selection read as a number, or its text equals it; the later
// match wins, and no match chooses nothing.
QComboBox* makeRuleCombo(QWidget* panel, const std::string& name, std::string items, int width, int top, int left)
{
    auto* combo = new QComboBox(panel);
    // The selection is cut out first, which leaves just the entries for the loop below.
    const std::string selected = cutTag(items, "s");
    // A selection that is not a number becomes "-1", which equals no index, so it can match by
    // text alone. For "<c>A</c><c>B</c><s>1</s>" entry B is chosen by its index.
    const std::string selectedNumber = std::to_string(readInt32(selected).value_or(-1));
    int chosen = -1;
    for (int k = 0; k < mostListItems; ++k) {
        const std::string item = cutTag(items, "c");
        if (item.empty())
            break;
        combo->addItem(qt(item));
        if (std::to_string(k) == selectedNumber || item == selected)
            chosen = k;
    }
    // Set even when nothing matched: QComboBox selects its first entry by itself when one is added
    // to an empty list, and -1 takes that choice back.
    combo->setCurrentIndex(chosen);
    return placed(combo, name, left, top, width, combo->sizeHint().height());
}

QListWidget* makeRuleCheckList(QWidget* panel, const std::string& name, int left, int width, int top)
{
    // The caller passes the panel width less 425, which is negative on a narrow panel.
    return placed(new QListWidget(panel), name, left, top, std::max(width, 0), checkListHeight);
}

// The number box lets through the keys of a number and a range, and backspace; every other
// typed character (Enter and the double quote too) is swallowed. Keys that type nothing
// (arrows, shortcuts such as paste) pass.
bool ruleNumberKeyPress(const QKeyEvent& key)
{
    const QString typed = key.text();
    if (typed.isEmpty() || (key.modifiers() & Qt::ControlModifier))
        return true;
    const QChar c = typed.front();
    if (c == QChar('\b'))
        return true;
    // Control characters such as Tab and Escape pass, so that focus and dialog keys keep working.
    // Enter types '\r', is left out here and fails the test below.
    if (c.unicode() < 0x20 && c != QChar('\r'))
        return true;
    return QStringLiteral("-0123456789.").contains(c);
}

class NumberKeyFilter final : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Returning true ends the event here, so the line edit never sees the key. Pasted text
        // does not come this way; acceptNumberText checks it after the change.
        if (event->type() == QEvent::KeyPress && !ruleNumberKeyPress(static_cast<QKeyEvent&>(*event)))
            return true;
        return QObject::eventFilter(watched, event);
    }
};

// The number box's text as last accepted, to put back a refused paste.
const char* const acceptedProperty = "acceptedText";

QLineEdit* makeRuleEdit(QWidget* panel, const std::string& name, const std::string& text, int width, int top, int left)
{
    auto* edit = new QLineEdit(qt(text), panel);
    edit->setProperty(acceptedProperty, edit->text());
    // The edit is the filter's parent, so the two are freed together.
    edit->installEventFilter(new NumberKeyFilter(edit));
    return placed(edit, name, left, top, width, edit->sizeHint().height());
}

QToolButton* makeRuleButton(QWidget* panel, const std::string& name, const std::string& caption, int width, int top,
                            int left)
{
    auto* button = new QToolButton(panel);
    button->setText(qt(caption));
    return placed(button, name, left, top, width, buttonHeight);
}

void makeRuleSeparator(QWidget* panel, int left, int top, int width)
{
    auto* line = new QFrame(panel);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    placed(line, "", left, top, width, 2);
}

} // namespace

void TMDIChild::buildRulesEditor()
{
    rulesEditor.build(textPanel->width());
}

QWidget* RulesEditor::panel() const
{
    return page.TextPanel();
}

// Looks at direct children alone, so the inner widgets of combos and lists are never taken for a
// row's control. The case of the name does not matter, and nullptr means there is no such control.
QWidget* RulesEditor::control(const std::string& name) const
{
    const QString wanted = qt(name);
    for (QWidget* child : panel()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->objectName().compare(wanted, Qt::CaseInsensitive) == 0)
            return child;
    return nullptr;
}

// Gives nullptr both when the row has no such control and when the control is of another type. The
// callers use this to find where the rows end.
template <class Control>
Control* RulesEditor::rowControl(int row, const char* part) const
{
    return qobject_cast<Control*>(control(rowName(row, part)));
}

void RulesEditor::build(int panelWidth)
{
    // Kept for rows built later by fbButtonRulePress and rebuildRows, which lay out to the same
    // width.
    width = panelWidth;
    int y = 0;
    buildRuleRows(getTag(document.settings, "fbRules"), y, 0);
    auto* add = makeRuleButton(panel(), addButtonName, languageText(addRuleCaption), 100, y, 0);
    QObject::connect(add, &QToolButton::clicked, add, [this, add] { fbButtonRulePress(add); });
    placeAddButton(y);
}

void RulesEditor::placeAddButton(int y)
{
    if (QWidget* add = control(addButtonName))
        add->move(0, y);
    panel()->setMinimumHeight(y + addButtonSpace);
}

// Appends one row for each rule in rules, numbering from firstRow and starting at y, and leaves y
// below the last row. build and rebuildRows pass the whole rule text with row 0; fbButtonRulePress
// passes the one new rule with the next free row.
void RulesEditor::buildRuleRows(const std::string& rules, int& y, int firstRow)
{
    // RuleChange returns at once while filling is true, so half-built rows are never read back
    // into the document. The guard restores the previous value, which lets fillOutcomeList set it
    // again inside this call.
    const QScopedValueRollback quiet(filling, true);
    std::vector<std::string> objectNames;
    for (KindIndex kind : answerKinds)
        for (const auto& object : tables[kind])
            if (object && object->history.exists)
                objectNames.push_back(nameOf(*object));
    sortIgnoringCase(objectNames);
    std::vector<std::string> objectItems{languageText(wholePageItem)};
    for (const std::string& name : objectNames)
        objectItems.push_back(languageText(objectWord) + " " + name);
    std::vector<std::string> boxItems;
    for (const auto& box : tables[KindIndex::feedback])
        if (box && box->history.exists)
            boxItems.push_back(languageText(boxWord) + ": " + getTag(box->props, "FeedbackName"));
    sortIgnoringCase(boxItems);
    std::vector<std::string> actionItems, criterionItems;
    for (int n : actionTexts)
        actionItems.push_back(languageText(n));
    for (int n : criterionTexts)
        criterionItems.push_back(languageText(n));

    QWidget* on = panel();
    // The title is built with the first rows, even when there are no rules. A row added later
    // finds it and leaves y alone.
    if (!control("RFBTitle")) {
        QLabel* title = makeRuleLabel(on, "RFBTitle", languageText(titleText), 200, y, 2);
        QFont bold = title->font();
        bold.setBold(true);
        title->setFont(bold);
        y += titleHeight;
    }
    // The control is also the context object, so the connection ends when the control is deleted.
    const auto wire = [this](auto* control, auto signal) {
        QObject::connect(control, signal, control, [this, control] { RuleChange(control); });
    };
    int i = firstRow;
    for (const std::string& inner : feedbackrules::cutRules(rules)) {
        if (i >= feedbackrules::maxRules)
            break;
        const feedbackrules::Rule rule = feedbackrules::readRule(inner);
        makeRuleLabel(on, "RuleLabel" + std::to_string(i + 1), languageText(ruleWord) + " " + std::to_string(i + 1), 200, y, 2);
        // A row is 83 pixels high: 20, 25 and 30 for its lines, then 8 after the separator. The
        // list starts beside the label, is 67 high and so ends above the separator at 75. It
        // reaches from 340, where the number box ends, to 5 pixels before the delete button.
        QListWidget* outcomes = makeRuleCheckList(on, rowName(i, "ovSlt"), 340, width - 425, y);
        y += 20;
        wire(makeRuleCombo(on, rowName(i, "ovAction"), selecting(listItems(actionItems), rule.act), 120, y, 0),
             &QComboBox::activated);
        // Rules store the box's id, while the list shows names. With no box of that id the id
        // itself stands in as the name.
        const std::string boxName = boxTagWhere("id", rule.fb, "FeedbackName");
        wire(makeRuleCombo(on, rowName(i, "ovfbSelected"),
                           selecting(listItems(boxItems), languageText(boxWord) + ": " + boxName), 220, y, 120),
             &QComboBox::activated);
        std::string object = rule.ob;
        if (object != "0") {
            // Replaces the id in object by the object's name, which the next line needs to match
            // an entry of the object list. It runs before itemChanged is wired.
            fillOutcomeList(outcomes, object, true, rule.slt);
            object = languageText(objectWord) + " " + object;
        }
        y += 25;
        wire(makeRuleCombo(on, rowName(i, "ovOb"), selecting(listItems(objectItems), object), 120, y, 0),
             &QComboBox::activated);
        wire(makeRuleCombo(on, rowName(i, "ovCrit"), selecting(listItems(criterionItems), rule.crit), 120, y, 120),
             &QComboBox::activated);
        wire(makeRuleEdit(on, rowName(i, "ovTxt"), rule.txt, 100, y, 240), &QLineEdit::textEdited);
        QToolButton* remove = makeRuleButton(on, rowName(i, "ovButtonDelete"), languageText(deleteCaption), 60, y, width - 80);
        remove->setAutoRaise(true);
        wire(remove, &QToolButton::clicked);
        wire(outcomes, &QListWidget::itemChanged);
        y += 30;
        makeRuleSeparator(on, 2, y, width - 2);
        y += 8;
        // Has to follow the creation of the row's controls, as updateRuleRow does nothing while
        // one of them is missing.
        updateRuleRow(i);
        ++i;
    }
}

// Finds an existing object by its id (byId) or by its name. Where two share a name, the first in
// answerKinds and table order wins.
ovObject* RulesEditor::answerObject(const std::string& key, bool byId) const
{
    for (KindIndex kind : answerKinds)
        for (const auto& object : tables[kind])
            if (object && object->history.exists && (byId ? getTag(object->props, "id") : nameOf(*object)) == key)
                return object.get();
    return nullptr;
}

// Translates between a box's id and its name in either direction: the first box whose tag equals
// value gives its wanted tag. Without a match, value comes back unchanged.
std::string RulesEditor::boxTagWhere(const char* tag, const std::string& value, const char* wanted) const
{
    for (const auto& box : tables[KindIndex::feedback])
        if (box && getTag(box->props, tag) == value)
            return getTag(box->props, wanted);
    return value;
}

// object is both input and output: given an id, it returns holding the name, or unchanged when no
// object has that id. The list is emptied in any case, so an unknown object leaves no outcomes of
// an earlier one.
void RulesEditor::fillOutcomeList(QListWidget* list, std::string& object, bool byId, const std::string& slt)
{
    const QScopedValueRollback quiet(filling, true);
    std::string outcomes;
    if (ovObject* found = answerObject(object, byId)) {
        if (byId)
            object = nameOf(*found);
        if (auto* answer = dynamic_cast<AnswerObject*>(found))
            outcomes = answer->ChoiceList();
    }
    list->clear();
    for (int k = 0; k < mostListItems; ++k) {
        const std::string item = cutTag(outcomes, "c");
        if (item.empty())
            break;
        auto* entry = new QListWidgetItem(qt(item));
        entry->setFlags(entry->flags() | Qt::ItemIsUserCheckable);
        // Outcomes are known by their position in ChoiceList, not by their text; rulesOfRows
        // collects the same positions.
        entry->setCheckState(feedbackrules::outcomeIsListed(slt, k) ? Qt::Checked : Qt::Unchecked);
        list->addItem(entry);
    }
}

void RulesEditor::updateRuleRow(int row)
{
    auto* action = rowControl<QComboBox>(row, "ovAction");
    auto* object = rowControl<QComboBox>(row, "ovOb");
    auto* criterion = rowControl<QComboBox>(row, "ovCrit");
    auto* number = rowControl<QLineEdit>(row, "ovTxt");
    auto* outcomes = rowControl<QListWidget>(row, "ovSlt");
    if (!action || !object || !criterion || !number || !outcomes)
        return;
    const int act = action->currentIndex();
    // The two actions that show a box without testing answers leave the row's conditions greyed;
    // their values are still stored.
    const bool testsAnswers = act != feedbackrules::showAlways && act != feedbackrules::showByDefault;
    object->setEnabled(testsAnswers);
    criterion->setEnabled(testsAnswers);
    number->setEnabled(testsAnswers && criterion->currentIndex() == feedbackrules::totalInRange);
    outcomes->setEnabled(testsAnswers && criterion->currentIndex() == feedbackrules::outcomeListed);
}

// Returns true for a sender that is not a line edit. A refused text is replaced by the last
// accepted one, and the caller then stores nothing.
bool RulesEditor::acceptNumberText(QObject* sender)
{
    auto* edit = qobject_cast<QLineEdit*>(sender);
    if (!edit)
        return true;
    if (acceptsAuthorText(bytes(edit->text()))) {
        edit->setProperty(acceptedProperty, edit->text());
        return true;
    }
    // setText does not emit textEdited, so putting the text back does not call RuleChange again.
    edit->setText(edit->property(acceptedProperty).toString());
    return false;
}

void RulesEditor::RuleChange(QObject* sender)
{
    if (filling || !sender)
        return;
    const std::string name = bytes(sender->objectName());
    const std::size_t ov = name.find("ov");
    if (ov == std::string::npos || ov < 1)
        return;
    // For "R12ovCrit" ov is 3, and the two characters from position 1 give row 12.
    const std::optional<std::int32_t> row = readInt32(name.substr(1, ov - 1));
    if (!row)
        return;
    if (name.find("ovTxt") != std::string::npos && !acceptNumberText(sender))
        return;
    int deletedRow = -1;
    if (auto* objects = qobject_cast<QComboBox*>(sender); objects && name.find("ovOb") != std::string::npos) {
        std::string chosen = afterWord(bytes(objects->currentText()), objectWord, 1);
        // The ticks belonged to the previous object's outcomes, so the new list is filled with an
        // empty selection.
        if (auto* outcomes = rowControl<QListWidget>(*row, "ovSlt"))
            fillOutcomeList(outcomes, chosen, false, "");
    } else if (name.find("ovButtonDelete") != std::string::npos) {
        deletedRow = *row;
    }
    // Must come before rulesOfRows: that call greys a deleted row, and updating the row afterwards
    // could enable some of its controls again.
    updateRuleRow(*row);
    storeRules(rulesOfRows(deletedRow));
}

// Reads the rules back from the controls, in row order, and greys the row deletedRow (-1 for
// none). Deleting row 1 of rows 0 to 2 returns rules 0 and 2, while row 1 stays visible and keeps
// its index.
std::string RulesEditor::rulesOfRows(int deletedRow)
{
    std::string rules;
    for (int i = 0; i < feedbackrules::maxRules; ++i) {
        auto* action = rowControl<QComboBox>(i, "ovAction");
        auto* box = rowControl<QComboBox>(i, "ovfbSelected");
        auto* object = rowControl<QComboBox>(i, "ovOb");
        auto* criterion = rowControl<QComboBox>(i, "ovCrit");
        auto* number = rowControl<QLineEdit>(i, "ovTxt");
        auto* outcomes = rowControl<QListWidget>(i, "ovSlt");
        // Row indexes have no gaps, so the first incomplete row marks the end.
        if (!action || !box || !object || !criterion || !number || !outcomes)
            break;
        // A disabled action list is the mark of a deleted row; updateRuleRow never touches that
        // control, so the mark lasts until the rows are rebuilt.
        if (!action->isEnabled())
            continue;
        if (i == deletedRow) {
            for (QWidget* control : std::initializer_list<QWidget*>{action, box, object, criterion, number, outcomes,
                                                                    rowControl<QWidget>(i, "ovButtonDelete")})
                if (control)
                    control->setEnabled(false);
            continue;
        }
        feedbackrules::Rule rule;
        rule.act = std::to_string(action->currentIndex());
        rule.fb = boxTagWhere("FeedbackName", afterWord(bytes(box->currentText()), boxWord, 2), "id");
        rule.ob = "0";
        if (object->currentIndex() != 0) {
            rule.ob = afterWord(bytes(object->currentText()), objectWord, 1);
            if (const ovObject* named = answerObject(rule.ob, false))
                rule.ob = getTag(named->props, "id");
        }
        rule.crit = std::to_string(criterion->currentIndex());
        rule.txt = bytes(number->text());
        std::vector<int> checked;
        for (int k = 0; k < outcomes->count(); ++k)
            if (outcomes->item(k)->checkState() == Qt::Checked)
                checked.push_back(k);
        rule.slt = feedbackrules::outcomeSelection(checked);
        rules += feedbackrules::ruleText(rule);
    }
    return rules;
}

void RulesEditor::storeRules(const std::string& rules)
{
    // Unchanged rules open no step, so the undo history gets no entry that changes nothing.
    if (rules == getTag(document.settings, "fbRules"))
        return;
    page.broadcastHistoryNumber();
    // The step is opened before the settings are written, so that the change belongs to it.
    page.openStepFor({.objects = {}, .settings = true}, languageText(ruleStepCaption));
    document.settings = setTag(document.settings, "fbRules", rules);
}

// The add button is spared because its click may still be running, and the caller goes on to read
// its position. The title goes with the rows, so buildRuleRows makes it again from y 0.
void RulesEditor::rebuildRows()
{
    QWidget* add = control(addButtonName);
    for (QWidget* child : panel()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child != add)
            delete child;
    int y = 0;
    buildRuleRows(getTag(document.settings, "fbRules"), y, 0);
    placeAddButton(y);
}

void RulesEditor::fbButtonRulePress(QObject* sender)
{
    auto* add = qobject_cast<QWidget*>(sender);
    if (!add || add->objectName() != QLatin1String(addButtonName))
        return;
    const auto firstFreeRow = [this] {
        for (int i = 0; i < feedbackrules::maxRules; ++i)
            if (!control(rowName(i, "ovAction")))
                return i;
        return -1;
    };
    // Every row index taken (deleted rows keep theirs): the rows are built again from the rules,
    // which frees the deleted rows' indexes.
    int row = firstFreeRow();
    if (row < 0) {
        rebuildRows();
        row = firstFreeRow();
    }
    const std::vector<std::string> rules = feedbackrules::cutRules(getTag(document.settings, "fbRules"));
    // Reached with no free row when the document already holds maxRules rules; nothing is changed
    // and no step is opened.
    if (row < 0 || static_cast<int>(rules.size()) >= feedbackrules::maxRules)
        return;
    page.broadcastHistoryNumber();
    page.openStepFor({.objects = {}, .settings = true}, languageText(ruleStepCaption));
    const std::string newRule(feedbackrules::newRuleText);
    document.settings = setTag(document.settings, "fbRules", feedbackrules::joinRules(rules) + newRule);
    // The add button sits just below the last row, so its position is where the new row begins,
    // also after a rebuild.
    int y = add->y();
    buildRuleRows(newRule, y, row);
    placeAddButton(y);
}
