// The main window's close: what the next run reads back at its start (startcall.cpp), and the
// width of the page panel's grids as the window is resized.
#include "tmainform.h"

#include "ovfile.h"
#include "pageeditors.h"
#include "pasteboardfile.h"
#include "registrykeys.h"
#include "runsettings.h"
#include "storedtext.h"
#include "suiteprograms.h"
#include "ttemplatedialog.h"

#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTableWidget>
#include <QTreeWidgetItem>

namespace {

enum CloseText { pasteboardNotSaved = 170 };

// A grid's first column leaves this much of its width to the columns after it.
constexpr int otherColumnsWidth = 64;

} // namespace

void TMainForm::FormClose()
{
    // Help pages open in the browser: no help window of this program is left to close.
    const bool maximised = isMaximized();
    const QRect place = geometry();
    std::vector<std::pair<std::string, platform::Registry::Value>> values{
        {"MainLeft", maximised ? 0 : place.x()},
        {"MainTop", maximised ? 0 : place.y()},
        {"MainWidth", maximised ? 0 : place.width()},
        {"MainHeight", maximised ? 0 : place.height()},
        {"lastDir", model.lastSetFolder},
        {"lastPictureDir", model.lastPictureFolder},
    };
    for (auto& value : toolWindowValues())
        values.push_back(std::move(value));
    std::vector<runsettings::OpenSet> sets;
    for (int slot = 0; slot < MainFormModel::setLimit; ++slot)
        if (!model.setPaths[slot].empty())
            sets.push_back({model.setPaths[slot], setRoots[slot] && setRoots[slot]->isExpanded()});
    values.emplace_back("lastFiles", runsettings::lastFilesText(sets));
    if (TTemplateDialog* chooser = forms.TemplateDialog) {
        // A chooser not shown in this run keeps the folders of the last run as they were read.
        values.emplace_back("OpenTFolders", chooser->treeLoaded ? chooser->expandedFolderList() : chooser->expandedFolders);
    }
    platform::Registry& registry = model.registry;
    if (registry.openKey(suiteprograms::lightdeck.key, true)) {
        registry.writeValues(values);
        registry.closeKey();
    }

    // Passwords typed in this run join those the editor or another run may have stored meanwhile.
    const std::vector<std::string> typed = pagepasswords::passwordsOf(model.rememberedPasswords);
    for (auto it = typed.rbegin(); it != typed.rend(); ++it)
        model.pagePasswords.remember(*it);
    model.pagePasswords.writeMerged(registry);
    if (forms.ovFind && registry.openKey(registrykeys::common, true)) {
        const auto [findStrings, replaceStrings] = findListValues();
        registry.writeValues({{"FindStrings", findStrings}, {"ReplaceStrings", replaceStrings}});
        registry.closeKey();
    }
    savePasteboard();
}

void TMainForm::savePasteboard()
{
    const auto* memo = forms.Simple ? forms.Simple->findChild<QPlainTextEdit*>(QStringLiteral("PasteBoard")) : nullptr;
    if (!memo)
        return;
    // The text not written is not lost in silence: the author can still copy it elsewhere.
    const std::string path = pasteboardfile::path();
    if (!saveOvFile(toStoredText(memo->toPlainText()), path))
        showMessage(messageText(pasteboardNotSaved) + " " + path);
}

void TMainForm::FormResize()
{
    QWidget* surface = TextPanel->widget();
    if (!surface)
        return;
    for (QTableWidget* grid : surface->findChildren<QTableWidget*>(Qt::FindDirectChildrenOnly)) {
        const int layoutClass = grid->property(PageEditors::layoutClassProperty).toInt();
        // Classes 0 and 2 are anchored to the left; class 1 keeps to the right edge.
        if (layoutClass != 1 && grid->columnCount() > 0)
            grid->setColumnWidth(0, grid->width() - otherColumnsWidth);
    }
}
