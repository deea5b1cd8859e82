// Which set and page commands are enabled, and the find and spelling windows that the Edit menu
// brings up.
#include "tmainform.h"

#include "findform.h"
#include "readonlyprobe.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>

#include <initializer_list>
#include <utility>

namespace {

// Menu items that change a set: enabled only for a writable set.
constexpr const char* setItems[] = {"LstNewQMI", "LstAddQMI"};
// Menu items that close, export or print a set, which leaves it as it is: enabled for any set. The
// outputs of a set in a read-only folder are made from a copy (CreateCall).
constexpr const char* anySetItems[] = {"CloseMenu", "LstCloseMI", "CreateWebPagesMI", "CreateBrastelPackMI",
                                       "CreateBankMI", "CreateAppMI", "CreatePackageMI", "CreateScorm12MI",
                                       "LstCreateMI", "LstCreateZipMI", "Print1", "LstPrintMI"};
// Menu items on the current page: enabled only while a page is current.
constexpr const char* pageItems[] = {"PreviewQMI", "OpenQMI", "DeleteQMI"};

} // namespace

void TMainForm::updateListControls()
{
    const bool updating = std::exchange(model.updatingControls, true);
    const bool setCurrent = model.currentSet >= 0;
    if (setCurrent)
        model.setReadOnly = isFolderReadOnly(model.setPaths[model.currentSet]);
    const bool writable = setCurrent && !model.setReadOnly;
    for (QWidget* control :
         std::initializer_list<QWidget*>{TestName, ExaminerName, OptionTabs, NewQuestionBtn, EditMI, QuestionsMI})
        control->setEnabled(writable);
    for (QWidget* control : std::initializer_list<QWidget*>{ExportAppBtn, ExportBankBtn, ExportBrastelBtn, ExportWebPagesBtn})
        control->setEnabled(setCurrent);
    for (QMenu* menu : {EditMI, QuestionsMI})
        menu->menuAction()->setEnabled(writable);
    // Menu items are looked up by name: a menu without one simply has nothing to enable.
    for (const char* name : setItems)
        if (auto* item = findChild<QAction*>(QString::fromLatin1(name)))
            item->setEnabled(writable);
    for (const char* name : anySetItems)
        if (auto* item = findChild<QAction*>(QString::fromLatin1(name)))
            item->setEnabled(setCurrent);
    const bool pageCurrent = setCurrent && model.currentQuestion >= 0;
    PreviewQuestionBtn->setEnabled(pageCurrent);
    for (const char* name : pageItems)
        if (auto* item = findChild<QAction*>(QString::fromLatin1(name)))
            item->setEnabled(pageCurrent);

    QPalette options = OptionTabs->palette();
    // The window's own colours, whose grey text stays readable.
    const QPalette& standard = palette();
    options.setColor(QPalette::WindowText, writable ? standard.color(QPalette::WindowText)
                                                    : standard.color(QPalette::Disabled, QPalette::WindowText));
    OptionTabs->setPalette(options);
    if (!writable)
        OptionTabs->setCurrentIndex(0);
    if (!setCurrent) {
        TestPages->setCurrentWidget(TestDetails);
        TestName->clear();
        ExaminerName->clear();
    }
    model.updatingControls = updating;
}

void TMainForm::FindCall()
{
    showFindWindow(false);
}

void TMainForm::FindReplaceCall()
{
    showFindWindow(true);
}

void TMainForm::showFindWindow(bool replace)
{
    auto* find = qobject_cast<FindForm*>(forms.ovFind);
    if (!find)
        return;
    find->switchLayout(replace);
    find->show();
    find->raise();
    find->FindString->setFocus();
}

void TMainForm::FindNextCall()
{
    if (auto* find = qobject_cast<FindForm*>(forms.ovFind))
        find->findNext();
}

void TMainForm::SpellActExecute()
{
    if (!forms.ovSpell)
        return;
    forms.ovSpell->show();
    forms.ovSpell->raise();
}
