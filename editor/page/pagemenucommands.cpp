// The commands of the page window's own menu that it serves itself, its refilled menus (recent
// files, languages) with its caption, and the two boxes of its tab bar.
#include "tmdichild.h"

#include "approvaltag.h"
#include "codepage.h"
#include "datestamp.h"
#include "editormainwindow.h"
#include "pageeditorhost.h"
#include "pageprinting.h"
#include "paths.h"
#include "readonlyprobe.h"
#include "tagtext.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>

#include <string_view>

namespace {

constexpr int unnamedPageCaption = 7;
constexpr int readOnlyWord = 333;
constexpr int editingInPlace = 2;

} // namespace

void TMDIChild::GeneralMenuCall(QObject* sender)
{
    const auto* item = qobject_cast<QAction*>(sender);
    if (!item)
        return;
    const QString name = item->objectName();
    if (name == QLatin1String("NewTest1")) {
        host.newTestList();
    } else if (name == QLatin1String("Close1")) {
        if (QWidget* frame = parentWidget())
            frame->close();
        else
            close();
    } else if (name == QLatin1String("Undo") || name == QLatin1String("Redo")) {
        if (pageKeys.textEditingState() != editingInPlace)
            goToHistoryState(numbers.current() + (name == QLatin1String("Undo") ? -1 : 1));
    } else if (name == QLatin1String("History1")) {
        host.showHistoryWindow();
    } else if (name == QLatin1String("PageSetup1")) {
        pageprinting::runPrinterSetUp(*this);
    } else if (name == QLatin1String("ExWebPgMIC")) {
        SaveQuestion();
        host.previewPageFile(filePath);
    } else if (name == QLatin1String("Print1")) {
        pageprinting::printPage(*this, host);
    } else if (name == QLatin1String("PrintAllMIC")) {
        pageprinting::printAllPages(*this, host);
    }
}

void TMDIChild::ShowNotesChange()
{
    refreshPageView();
    host.setShowNotesChoice(showNotesBox->isChecked());
}

void TMDIChild::ApprovalCall()
{
    switch (Approval->checkState()) {
    case Qt::Checked:
        changeSetting("Approval", dateStamp());
        break;
    case Qt::Unchecked:
        changeSetting("Approval", "0");
        break;
    case Qt::PartiallyChecked:
        break;
    }
}

void TMDIChild::refreshReopenMenuAndCaption()
{
    host.fillReopenMenu(*Reopen);
    std::string caption = filePath;
    if (!host.fullPathsInCaptions()) {
        const std::string name = paths::fileName(filePath);
        caption = name.size() > 4 ? name.substr(0, name.size() - 4) : std::string();
    }
    if (caption.empty())
        caption = languageText(unnamedPageCaption);
    if (!filePath.empty() && isFolderReadOnly(filePath))
        caption += " (" + languageText(readOnlyWord) + ")";
    if (!getTag(pageSettings, "ovpsswrd").empty())
        caption += " (p)";
    setWindowTitle(codepage::toQString(caption));
    fillWindowMenu();
}

void TMDIChild::buildLanguageMenu()
{
    host.fillLanguageMenu(*LangChoices);
}
