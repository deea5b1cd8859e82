// The test list window's settings panel: the current list's settings shown in the controls of
// every tab, and the text boxes read back into a list. settingsbinding.h says which control
// stands for which setting and how.
#include "ttest.h"

#include "codepage.h"
#include "exportchoicecalls.h"
#include "passwordletters.h"
#include "colourlist.h"
#include "colourtext.h"
#include "controlstyle.h"
#include "eventwatch.h"
#include "filetags.h"
#include "paths.h"
#include "programfolder.h"
#include "radiogroup.h"
#include "settingsbinding.h"
#include "stylelist.h"
#include "tagescape.h"
#include "tagtext.h"
#include "testlisthost.h"
#include "testlisttexts.h"
#include "textoperations.h"
#include "toutputoptions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTableWidget>

#include <algorithm>
#include <limits>

using settingsbinding::Form;
using settingsbinding::Row;

namespace {

// Numbers for text(): fillStyleLists fetches both and hands them to stylelist::entries,
// masterStyle first.
enum SettingsText {
    noStyle = 44,
    masterStyle = 475,
};

// The steps of ShowSettings that show something of their own (the table gives the others).
enum Step {
    // ShowSettings walks from firstValueStep to lastValueStep inclusive, so a table row whose step
    // lies outside 3 to 19 is not shown. The output choice is not a step: it is shown before the
    // walk.
    firstValueStep = 3,
    usersStep = 7,
    controlStyleStep = 8,
    testStyleStep = 9,
    categoriesStep = 10,
    displayRulesStep = 11,
    logoStep = 12,
    examAndSurveyStep = 18,
    lastValueStep = 19,
};

// The output choice without its window: a kind that has no option becomes a web test.
int exportChoiceWithoutWindow(int kind)
{
    // Kinds 0 to 6 pass unchanged; 7 or -1 gives 1.
    return kind >= 0 && kind <= 6 ? kind : 1;
}

// A stored "0" stands for an empty text, so the box is left blank. ReadSettingsFromControls does
// the reverse for Form::Text rows.
QString shownText(std::string_view value)
{
    return value == "0" ? QString() : codepage::toQString(std::string(value));
}

// A null control, or one that is neither a line edit nor a memo, gives an empty string.
QString typedText(const QObject* control)
{
    if (const auto* edit = qobject_cast<const QLineEdit*>(control))
        return edit->text();
    if (const auto* memo = qobject_cast<const QPlainTextEdit*>(control))
        return memo->toPlainText();
    return {};
}

void setTypedText(QObject* control, const QString& text)
{
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->setText(text);
    else if (auto* memo = qobject_cast<QPlainTextEdit*>(control))
        memo->setPlainText(text);
}

// The entry a stored number shows; -1 (no entry) when it lies beyond every entry.
int entryFor(std::int32_t value, int offset)
{
    // The sum is made in 64 bits so that it cannot overflow: 2147483647 with offset 1 gives
    // 2147483648, which is beyond int and becomes -1.
    const std::int64_t entry = std::int64_t{value} + offset;
    return entry >= 0 && entry <= std::numeric_limits<int>::max() ? static_cast<int>(entry) : -1;
}

// In a combo box, entry -1 clears the choice. Any other kind of control is left alone.
void selectEntry(QObject* control, int entry)
{
    if (auto* list = qobject_cast<QComboBox*>(control))
        list->setCurrentIndex(entry);
    else if (auto* group = qobject_cast<RadioGroup*>(control))
        group->setItemIndex(entry);
}

// QAbstractButton covers check boxes and radio buttons alike. Qt ignores unticking the ticked
// button of an exclusive group; the tick moves when its sibling is ticked.
void setTicked(QObject* control, bool ticked)
{
    if (auto* box = qobject_cast<QAbstractButton*>(control))
        box->setChecked(ticked);
}

// Shows the stored value of a row whose form needs no step of its own.
void showValue(QObject* control, const Row& row, std::string_view settings)
{
    // A lambda, so the tag is read as a number only in the cases that need one; Text, Memo and
    // Colour rows use the tag's text instead.
    const auto number = [&] { return getTagInt(settings, row.tag, row.defaultValue); };
    switch (row.form) {
    case Form::Text:
    case Form::Memo:
        setTypedText(control, shownText(getTag(settings, row.tag)));
        break;
    case Form::Number:
        setTypedText(control, QString::number(number()));
        break;
    case Form::Check:
        setTicked(control, number() != 0);
        break;
    case Form::CheckOne:
        // The three tick forms differ for numbers other than 0 and 1: a stored 2 ticks a Check
        // box, leaves a CheckOne box clear and ticks a CheckNotOne box.
        setTicked(control, number() == 1);
        break;
    case Form::CheckNotOne:
        setTicked(control, number() != 1);
        break;
    case Form::Entry:
        selectEntry(control, entryFor(number(), row.entryOffset));
        break;
    case Form::Colour:
        if (auto* colours = qobject_cast<ColourList*>(control))
            colours->setColour(colourOf(getTag(settings, row.tag), "clWhite"));
        break;
    // ShowSettings sends rows here without looking at their form, so these two have to be accepted
    // and left untouched.
    case Form::Own:
    case Form::Enabling:
        break;
    }
}

// Finds a control by object name at any depth below the window, so controls nested in tabs and
// panels are reached. The result is null when no child has both the name and the type T, and
// callers have to check for that. The length is passed along because a string_view need not end in
// a zero byte.
template <typename T>
T* childNamed(const QObject* window, std::string_view name)
{
    return window->findChild<T*>(QString::fromLatin1(name.data(), static_cast<int>(name.size())));
}

// For an exam that is no survey, NeitherExamNorSurvey and NotExam give false and NotSurvey gives
// true. The true at the end answers the two rules that do not depend on exam or survey.
bool isEnabledBy(settingsbinding::Enabled rule, bool exam, bool survey)
{
    switch (rule) {
    case settingsbinding::Enabled::NeitherExamNorSurvey:
        return !exam && !survey;
    case settingsbinding::Enabled::NotExam:
        return !exam;
    case settingsbinding::Enabled::NotSurvey:
        return !survey;
    case settingsbinding::Enabled::Always:
    case settingsbinding::Enabled::ByUserControls:
        break;
    }
    return true;
}

// Rows with the other two rules are skipped by enableForExamAndSurvey, which would otherwise
// enable them all through the final true of isEnabledBy.
bool followsExamOrSurvey(settingsbinding::Enabled rule)
{
    return rule != settingsbinding::Enabled::Always && rule != settingsbinding::Enabled::ByUserControls;
}

} // namespace

// Needs the controls to exist already: BankPassword, ResultsPassword and LogoText are made in
// buildSettingsTabs. The line edits store when editing finishes and count key presses through
// textEdited, which Qt does not emit for a setText from the program.
void TTest::connectSettingsHandlers()
{
    for (QLineEdit* edit : {TestName, ExaminerName, BankPassword, ResultsPassword}) {
        connect(edit, &QLineEdit::editingFinished, this, &TTest::GrabTextFieldEntries);
        connect(edit, &QLineEdit::textEdited, this, &TTest::actionCountKeyPress);
    }
    // Unlike textEdited, textChanged is also emitted when the program fills the memo, so this
    // handler runs during ShowSettings too, while updating is set.
    connect(LogoText, &QPlainTextEdit::textChanged, this, &TTest::actionCountKeyPress);
    // A QPlainTextEdit has no editingFinished signal, so losing the focus takes its place.
    new EventWatch(LogoText, QEvent::FocusOut, [this] { GrabTextFieldEntries(); });
    prepareUsersGrid();
    connectOptionHandlers();
}

// Whichever box was left, all typed rows are read back, not just that one. Without a current list
// the index is negative and ReadSettingsFromControls returns at once.
void TTest::GrabTextFieldEntries()
{
    ReadSettingsFromControls(currentList);
}

// --- Showing ---

void TTest::fillStyleLists()
{
    // The previous value is kept and put back at the end, so a call made while an outer method is
    // updating does not clear the flag too early.
    const bool wasUpdating = std::exchange(updating, true);
    TestStyle->clear();
    for (const std::string& entry : stylelist::entries(text(masterStyle), text(noStyle), host->testStyleNames()))
        TestStyle->addItem(codepage::toQString(entry));
    controlStyle->clear();
    for (const std::string& entry : controlstyle::entries(platform::programFolder(), text(controlStyleFromTestStyle)))
        controlStyle->addItem(codepage::toQString(entry));
    // Refilled lists show the current list's styles again.
    if (currentList >= 0) {
        const std::string settings = listSlots[static_cast<std::size_t>(currentList)].list.settingsText;
        showOwnStep(controlStyleStep, settings);
        showOwnStep(testStyleStep, settings);
    }
    updating = wasUpdating;
}

// Brings the controls in line with the current list. It has to run again whenever another list
// becomes current, as TestTreeMouseDown and addReferences do after selectList.
void TTest::ShowSettings()
{
    if (currentList < 0)
        return;
    const bool wasUpdating = std::exchange(updating, true);
    // A copy, because showOutputChoice replaces the text in the slot while the steps still read
    // from this one. It therefore holds the CreateChoice from before that call.
    const std::string settings = listSlots[static_cast<std::size_t>(currentList)].list.settingsText;
    showOutputChoice(settings);
    for (int step = firstValueStep; step <= lastValueStep; ++step) {
        // Within a step the rows go in table order, and the step's own work follows them. A row
        // whose control is not found is passed over silently.
        for (const Row& row : settingsbinding::rows())
            if (row.step == step)
                if (QObject* control = childNamed<QObject>(this, row.control))
                    showValue(control, row, settings);
        showOwnStep(step, settings);
    }
    updating = wasUpdating;
    // Comes last, when all the values are in their controls.
    updateUserControls();
}

// What gets stored is the window's answer, which may differ from the number read. Without the
// window a stored 9 becomes 1.
void TTest::showOutputChoice(const std::string& settings)
{
    const int stored = getTagInt(settings, "CreateChoice", 0);
    ExportChoiceCalls* window = host->exportChoice();
    storeOutputChoice(window ? window->setExportChoice(stored) : exportChoiceWithoutWindow(stored));
}

void TTest::storeOutputChoice(int kind)
{
    if (currentList < 0)
        return;
    ListSlot& slot = listSlots[static_cast<std::size_t>(currentList)];
    slot.list.settingsText = setTag(slot.list.settingsText, "CreateChoice", std::to_string(kind));
    ++slot.changeCount;
}

// Steps without a case here are shown by their table rows alone, so the default has nothing to do.
// fillStyleLists also calls this for the two style steps.
void TTest::showOwnStep(int step, const std::string& settings)
{
    switch (step) {
    case controlStyleStep:
        showControlStyle(settings);
        break;
    case testStyleStep:
        // The index fits only if TestStyle was filled from the same host names, which
        // fillStyleLists uses too.
        TestStyle->setCurrentIndex(stylelist::entryOf(getTag(settings, "TestStyle"), host->testStyleNames(), 0));
        break;
    case categoriesStep:
        showCategories();
        break;
    case logoStep:
        showLogo(settings);
        break;
    case examAndSurveyStep:
        showExamAndSurvey(settings);
        break;
    case usersStep:
        showUsers(settings);
        break;
    case displayRulesStep:
        if (TOutputOptions* rules = host->outputOptionsWindow())
            rules->ReadDisplayRules(settings);
        break;
    default:
        break;
    }
}

void TTest::showControlStyle(const std::string& settings)
{
    const std::string style = getTag(settings, "controlStyle");
    // Entry 0 is the fallback for a stored "0", for a style that is not complete in the program
    // folder, and for one not in the list: findText then gives -1, which max lifts to 0.
    int entry = 0;
    if (style != "0" && controlstyle::isComplete(platform::programFolder(), style))
        entry = std::max(0, controlStyle->findText(codepage::toQString(style), Qt::MatchExactly | Qt::MatchCaseSensitive));
    controlStyle->setCurrentIndex(entry);
}

void TTest::showCategories()
{
    // Row R of the grid stands for category R from here on (CategoriesSetEditText): the
    // categories emptied since the list was read are dropped, as writing the list drops them.
    std::vector<std::string>& categories = listSlots[static_cast<std::size_t>(currentList)].list.categories;
    // Trimming comes first so that names made only of blanks become empty and are erased as well:
    // "Maths ", " " and "Art" leave "Maths" in row 0 and "Art" in row 1.
    for (std::string& category : categories)
        category = std::string(trimText(category));
    std::erase(categories, std::string());
    QuestionCategories->clearContents();
    // Categories beyond the grid's last row stay in the list but are not shown in the grid. The
    // check list still gets them.
    for (std::size_t row = 0; row < categories.size() && row < static_cast<std::size_t>(QuestionCategories->rowCount()); ++row)
        QuestionCategories->setItem(static_cast<int>(row), 0, new QTableWidgetItem(codepage::toQString(categories[row])));
    fillCategoryCheckList();
}

// Rebuilds the check list with every box clear; showQuestionCategories then ticks those of a
// chosen page. Blank names are left out here too, but the list's own vector is not changed.
void TTest::fillCategoryCheckList()
{
    const bool wasUpdating = std::exchange(updating, true);
    SelectedCategories->clear();
    for (const std::string& category : listSlots[static_cast<std::size_t>(currentList)].list.categories) {
        const std::string_view name = trimText(category);
        if (name.empty())
            continue;
        auto* entry = new QListWidgetItem(codepage::toQString(std::string(name)), SelectedCategories);
        // Without the selectable flag an entry can be ticked but not highlighted.
        entry->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        entry->setCheckState(Qt::Unchecked);
    }
    updating = wasUpdating;
}

void TTest::showLogo(const std::string& settings)
{
    ListSlot& slot = listSlots[static_cast<std::size_t>(currentList)];
    // A LogoFileAbs of "0" means that no logo is chosen. The path is then empty, showLogoPicture
    // still gets it, and the picture's label is hidden.
    const bool named = getTag(settings, "LogoFileAbs") != "0";
    const std::string path =
        named ? resolveFileTags(slot.list.settingsText, paths::folderOf(slot.listPath), "LogoFileRel", "LogoFileAbs") : "";
    showLogoPicture(path);
    // Visibility follows whether a logo is named, not whether its file was found.
    LogoFileDisplay->setVisible(named);
    LogoFile->setText(codepage::toQString(paths::fileName(path)));
}

void TTest::showExamAndSurvey(const std::string& settings)
{
    const bool surveyMark = getTagInt(settings, "isSurvey", 0) == 1;
    const bool exam = getTagInt(settings, "isExam", 0) == 1;
    // Exam goes before survey: with both marks at 1 the enabling rules see an exam and no survey,
    // while the isSurvey box still shows its tick.
    const bool survey = !exam && surveyMark;
    isExam->setChecked(exam);
    // The list's own mark, also while the box is disabled for an exam.
    isSurvey->setChecked(surveyMark);
    enableForExamAndSurvey(exam, survey);
}

void TTest::enableForExamAndSurvey(bool exam, bool survey)
{
    for (const Row& row : settingsbinding::rows()) {
        if (!followsExamOrSurvey(row.enabled))
            continue;
        if (auto* control = childNamed<QWidget>(this, row.control))
            control->setEnabled(isEnabledBy(row.enabled, exam, survey));
    }
}

// --- Reading back ---

void TTest::ReadSettingsFromControls(int list)
{
    // Takes any list, not just the current one, but the values come from the controls, which have
    // to be showing that list.
    if (list < 0 || list >= static_cast<int>(listSlots.size()))
        return;
    // A reference into the slot: each accepted value is stored at once, so one refused box does
    // not hold back the others.
    std::string& settings = listSlots[static_cast<std::size_t>(list)].list.settingsText;
    int refusal = 0;
    for (const Row& row : settingsbinding::rows()) {
        if (!settingsbinding::isTyped(row.form))
            continue;
        QObject* control = childNamed<QObject>(this, row.control);
        if (!control)
            continue;
        const QString typed = typedText(control);
        std::string value(trimText(codepage::fromQString(typed)));
        // Pairs with shownText: a blank line edit is stored as "0". Rows of other forms, memos
        // among them, keep their empty value.
        if (value.empty() && row.form == Form::Text)
            value = "0";
        value = stripChars(value, "");
        const bool password = row.tag == "BankPassword" || row.tag == "ResultsPassword";
        int reason = 0;
        // The marker check goes first, so a password that also holds a tag marker is reported for
        // the marker. The password check gets the text as typed, before trimming and conversion to
        // the code page.
        if (holdsTagMarker(value))
            reason = tagMarkerRefused;
        else if (password && !passwordLettersHeld(typed))
            reason = passwordLettersRefused;
        if (reason != 0) {
            // The stored value stays, and the box shows it again.
            const bool wasUpdating = std::exchange(updating, true);
            showValue(control, row, settings);
            updating = wasUpdating;
            // Only the last reason is kept, so two refused boxes lead to one message, about the
            // later row.
            refusal = reason;
            continue;
        }
        settings = setTag(settings, row.tag, value);
    }
    // The users are stored even when a box above was refused. The message waits until everything
    // is stored and the refused boxes show their old values again.
    settings = setTag(settings, "usrList", typedUsers());
    if (refusal != 0)
        showMessage(text(refusal));
}
