// The commands of the page window's own menu that it serves itself, and the two boxes of its tab
// bar.
#include "tmdichild.h"

#include "approvaltag.h"
#include "datestamp.h"
#include "pageeditorhost.h"
#include "pageprinting.h"

#include <QAction>
#include <QCheckBox>

#include <string_view>

namespace {

constexpr int editingInPlace = 2;

} // namespace

// Dispatches on the sender's object name, not its caption, so a translated menu still works but
// renaming an action breaks its branch. A sender that is no QAction, or a name not listed, does
// nothing.
void TMDIChild::GeneralMenuCall(QObject* sender)
{
    const auto* item = qobject_cast<QAction*>(sender);
    if (!item)
        return;
    const QString name = item->objectName();
    if (name == QLatin1String("NewTest1")) {
        host.newTestList();
    } else if (name == QLatin1String("Close1")) {
        // The close request goes to the enclosing widget when there is one; only a page window
        // without a parent closes itself.
        if (QWidget* frame = parentWidget())
            frame->close();
        else
            close();
    } else if (name == QLatin1String("Undo") || name == QLatin1String("Redo")) {
        // While a text is being edited in place, Undo and Redo leave the page's own history alone.
        if (pageKeys.textEditingState() == editingInPlace)
            return;
        if (name == QLatin1String("Undo"))
            UndoClick();
        else
            RedoClick();
    } else if (name == QLatin1String("History1")) {
        host.showHistoryWindow();
    } else if (name == QLatin1String("PageSetup1")) {
        pageprinting::runPrinterSetUp(*this);
    } else if (name == QLatin1String("ExWebPgMIC")) {
        // Saving comes first, and filePath is read only afterwards, so the preview gets the path
        // as the save leaves it.
        pageFile().SaveQuestion();
        host.previewPageFile(document_.filePath);
    } else if (name == QLatin1String("Print1")) {
        pageprinting::printPage(*this, host);
    } else if (name == QLatin1String("PrintAllMIC")) {
        pageprinting::printAllPages(*this, host);
    }
}

void TMDIChild::ShowNotesChange()
{
    page().refreshPageView();
    host.setShowNotesChoice(showNotesBox->isChecked());
}

void TMDIChild::ApprovalCall()
{
    // Ticking stores the current date stamp as the approval, unticking stores "0", and the partial
    // state leaves the setting as it was.
    switch (Approval->checkState()) {
    case Qt::Checked:
        page().changeSetting("Approval", dateStamp());
        break;
    case Qt::Unchecked:
        page().changeSetting("Approval", "0");
        break;
    case Qt::PartiallyChecked:
        break;
    }
}
