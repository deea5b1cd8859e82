// The current set on the settings tab and in the tree: its settings shown, its text settings
// stored as they are typed, its pages listed under its root.
#include "tmainform.h"

#include "codepage.h"
#include "readonlyprobe.h"
#include "setsettings.h"
#include "settexts.h"
#include "tagtext.h"
#include "tdatreeview.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTextEdit>
#include <QTreeWidgetItem>

void TMainForm::connectSetControls()
{
    // textChanged fires for setText as well as for typing, so code that fills these edits raises
    // model.updatingControls around it. Each edit's object name goes to the model as the name of
    // the setting to change.
    for (QLineEdit* edit : {TestName, ExaminerName, NumberOfQuestions, TimeLimit, TimeLimitPerQ})
        connect(edit, &QLineEdit::textChanged, this, [this, edit] { TextChange(edit); });
}

void TMainForm::showListSettings()
{
    const int slot = model.currentSet;
    if (slot < 0)
        return;
    // Stays raised until the last control is filled, since setText and setChecked below can emit
    // the same signals as the user's own changes.
    model.updatingControls = true;
    model.setReadOnly = isFolderReadOnly(model.setPaths[slot]);
    TestPages->setCurrentWidget(TestDetails);
    // The page being edited is written before its editors give way to the settings.
    leavePage();
    const std::string& settings = model.setSettings[slot];
    showSettingText(settings, "TestName", "0");
    showSettingText(settings, "ExaminerName", "0");
    const setsettings::Shown shown = setsettings::shown(settings);
    // Filled by position: this order must match that of shown.numbers, which may hold at most
    // three entries, as the loop runs to its size.
    QLineEdit* const numberEdits[] = {NumberOfQuestions, TimeLimit, TimeLimitPerQ};
    for (std::size_t i = 0; i < shown.numbers.size(); ++i)
        numberEdits[i]->setText(QString::fromStdString(shown.numbers[i]));
    sliderStatus->setCurrentIndex(shown.sliderStatus);
    // options[i] belongs to optionTags[i], so the two lists keep one order; a tag with no box is
    // passed over.
    for (std::size_t i = 0; i < shown.options.size(); ++i)
        if (QCheckBox* box = optionBox(setsettings::optionTags[i]))
            box->setChecked(shown.options[i]);
    optionDependencies();
    model.updatingControls = false;
}

void TMainForm::showSettingText(const std::string& settings, const std::string& tag, const std::string& marker)
{
    QWidget* component = nullptr;
    // The control is found by its object name, whatever its case, so renaming a control cuts it
    // off from its tag.
    for (QWidget* child : findChildren<QWidget*>())
        if (child->objectName().compare(QString::fromStdString(tag), Qt::CaseInsensitive) == 0) {
            component = child;
            break;
        }
    if (!component)
        return;
    std::string value = getTag(settings, tag);
    // The whole value is compared: with the marker "0", a stored "0" leaves the edit empty, while
    // "10" is shown as it is.
    if (value == marker)
        value.clear();
    const QString text = codepage::toQString(value);
    if (auto* edit = qobject_cast<QLineEdit*>(component))
        edit->setText(text);
    else if (auto* memo = qobject_cast<QTextEdit*>(component))
        memo->setPlainText(text);
    else if (auto* plainMemo = qobject_cast<QPlainTextEdit*>(component))
        plainMemo->setPlainText(text);
}

void TMainForm::refreshSetQuestions()
{
    const int slot = model.currentSet;
    if (slot < 0 || !setRoots[slot])
        return;
    QTreeWidgetItem* root = setRoots[slot];
    // takeChildren hands the old items over without deleting them, so they are freed here.
    qDeleteAll(root->takeChildren());
    QList<QTreeWidgetItem*> pages;
    // The items must stand in page order: the spelling window takes the root's child n for page n.
    for (const std::string& label : model.pageLabels(slot)) {
        auto* page = new QTreeWidgetItem(QStringList(codepage::toQString(label)));
        TestTree->setNodeImages(page, 2, 3);
        pages.append(page);
    }
    root->addChildren(pages);
    root->setExpanded(true);
}

void TMainForm::TextChange(QObject* control)
{
    auto* edit = qobject_cast<QLineEdit*>(control);
    if (!edit)
        return;
    using Outcome = MainFormModel::TypedSetting::Outcome;
    const MainFormModel::TypedSetting typed =
        model.changeTextSetting(edit->objectName().toStdString(), codepage::fromQString(edit->text()));
    if (typed.outcome == Outcome::Refused) {
        // The stored value stays, and the edit shows it again.
        model.updatingControls = true;
        edit->setText(codepage::toQString(typed.value));
        model.updatingControls = false;
        showMessage(messageText(settexts::tagMarkerRefused));
    } else if (typed.outcome == Outcome::Stored && edit == TestName && setRoots[model.currentSet]) {
        // The tree shows the test name, so a stored change relabels the root at once.
        labelSetRoot(model.currentSet, model.setLabel(typed.value));
    }
}
