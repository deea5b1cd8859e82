// The File menu's exports of the active page: an XML document shaped by the export definition
// (Settings/Export_table.ovc) and a plain text of its question text and choices. Both export the
// page as it stands, saved or not, and change nothing on it.
#include "tmainform.h"

#include "codepage.h"
#include "dialogcomponent.h"
#include "messageboxes.h"
#include "ovfile.h"
#include "pagetextexport.h"
#include "pagexmlexport.h"
#include "paths.h"
#include "programfolder.h"
#include "reporter.h"
#include "tmdichild.h"

#include <optional>

namespace {

// The file the author chose in the named save dialog, its extension made extension; nothing when
// the author cancelled. The dialog proposes the page's file (or text 2 for a page without one)
// with that extension, in the last page folder.
std::optional<std::string> exportTarget(TMainForm& form, const char* dialogName, const TMDIChild& page,
                                        const char* extension)
{
    auto* dialog = form.findChild<DialogComponent*>(QString::fromLatin1(dialogName));
    const std::string proposed = page.document().filePath.empty() ? form.messageText(2) : page.document().filePath;
    dialog->initialDir = QString::fromStdString(codepage::toUtf8(form.lastPageFolder()));
    dialog->fileName = QString::fromStdString(codepage::toUtf8(paths::changeExtension(proposed, extension)));
    if (!dialog->execute(&form))
        return std::nullopt;
    const std::string chosen = codepage::fromUtf8(dialog->fileName.toStdString());
    form.setLastPageFolder(paths::folderOf(chosen));
    return paths::changeExtension(chosen, extension);
}

// A failed write is reported as a failed page save is.
void writeExport(TMainForm& form, const std::string& bytes, const std::string& target)
{
    if (!saveOvFile(bytes, target))
        messageBoxes().showMessageBox(form.messageText(332) + "\r\n\r\n" + target, MessageBoxes::modeOk, 1);
}

} // namespace

void TMainForm::ConvertQToXML()
{
    TMDIChild* page = pages->activePage();
    if (!page)
        return;
    const std::optional<exportdefinition::Definition> definition =
        exportdefinition::read(ovOpen(paths::join(platform::programFolder(), "Settings/Export_table.ovc")));
    if (!definition) {
        platform::report("Error: export definition missing.");
        return;
    }
    const std::optional<std::string> target = exportTarget(*this, "SaveXMLDialog", *page, ".xml");
    if (!target)
        return;
    page->pageFile().buildPageText();
    writeExport(*this, pageexport::xmlDocument(page->pageFile().pageText(), *definition, language.languageHtmlCharset), *target);
}

void TMainForm::ConvertQToText()
{
    TMDIChild* page = pages->activePage();
    if (!page)
        return;
    const std::optional<std::string> target = exportTarget(*this, "SaveTextDialog", *page, ".txt");
    if (!target)
        return;
    page->pageFile().buildPageText();
    const auto text = [this](int n) { return messageText(n); };
    const pageexport::TextExportWords words{text(400), text(445), text(501), text(502), text(503), text(504),
                                            text(505), text(506), text(507), text(508)};
    writeExport(*this, pageexport::plainText(page->pageFile().pageText(), words), *target);
}
