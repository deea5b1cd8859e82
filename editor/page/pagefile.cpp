// The page window's question page file: reading a page into the window through the page
// document, writing it, and the page's test style.
#include "pagefile.h"

#include "codepage.h"
#include "dialogcomponent.h"
#include "editorpagefile.h"
#include "editormainwindow.h"
#include "inspector.h"
#include "lookupmemo.h"
#include "objecttables.h"
#include "ovbackground.h"
#include "ovdrag.h"
#include "objectfiles.h"
#include "objecttexts.h"
#include "ovfile.h"
#include "pagedocumentfile.h"
#include "pageplace.h"
#include "pageeditorhost.h"
#include "pagekinds.h"
#include "pagestate.h"
#include "pagestyle.h"
#include "paths.h"
#include "programfolder.h"
#include "questionpage.h"
#include "readonlyprobe.h"
#include "reporter.h"
#include "tagtext.h"
#include "toolpage.h"
#include "uniquename.h"

#include <QAction>
#include <QImage>

#include <utility>

namespace {

// "Damaged object elements of the page were left out:" and their number (copies the editor made
// itself, so an internal fault).
constexpr int damagedElementsText = 574;
// "Parts of this page could not be read ..." and the page's file.
constexpr int partsLeftOutText = 598;
// "The page is not saved there, because that is the damaged file ..." and the file.
constexpr int damagedFileKeptText = 602;
// Why a page file is refused, each followed by the file's path; a page of a newer editor.
constexpr int damagedPageText = 587, notAPageText = 588, damagedPasswordText = 589, unreadablePageText = 590;
constexpr int newerVersionText = 6;
// The style picture list's entry for no picture.
constexpr int noStylePictureText = 44;

int refusalText(pagedocumentfile::Status status)
{
    switch (status) {
    case pagedocumentfile::Status::NotAPage: return notAPageText;
    case pagedocumentfile::Status::DamagedPassword: return damagedPasswordText;
    default: return damagedPageText;
    }
}

std::string templatesFolder()
{
    return paths::withTrailingSeparator(paths::join(platform::programFolder(), "Templates"));
}

// A plain password as the page keeps it from its next save on.
std::function<std::string(std::string_view)> passwordDigest(PageEditorHost& host)
{
    return [&host](std::string_view password) { return host.pagePasswordValue(std::string(password)); };
}

} // namespace

PageFile::PageFile(ToolPage& page, PageEditorHost& host, PageFileWindow window)
    : page(page), host(host), window(std::move(window))
{
}

bool PageFile::loadPage(const std::string& path, bool asTemplate)
{
    window.document.filePath = path;
    if (liesInFolder(path, editorMainWindow().stylesFolder()))
        isStylePage = true;
    std::optional<OpenedFile> opened = openPageFile(path);
    if (!opened)
        return false;
    pagedocumentfile::Read& read = opened->read;
    PageDocument& document = read.document;
    const std::string password = getTag(document.settings, "ovpsswrd");
    if (!password.empty() && !host.confirmPagePassword(password, objecttexts::pageTitle(path)))
        return false;
    window.removePassword.setEnabled(!password.empty());
    if (!asTemplate) {
        host.writeFileStatus("", path);
        listedAsOpen = true;
    }
    if (host.stateOfNextPage() == pagestate::textList)
        window.startInTextList();
    window.document.settings = document.settings;
    window.applyPageSettings();
    resolvePageStyle();
    window.document.background.props = std::move(document.background.props);
    window.document.objects = std::move(document.objects);
    showDocument();
    if (read.partsLeftOut) {
        damagedFile = path;
        host.showMessageBox(languageText(partsLeftOutText) + "\r\n\r\n" + path, PageEditorHost::modeOk, 1);
    }
    window.showPageColour();
    if (asTemplate) {
        keepInPresentFormat(path, opened->text);
        window.document.filePath.clear();
        window.refreshCaption();
    } else {
        host.addRecentPage(path);
        window.refreshCaption();
    }
    if (inspectorInstalled())
        inspector().showInspectorTab("q");
    // The page as opened has nothing to save.
    window.markSaved();
    return true;
}

void PageFile::keepInPresentFormat(const std::string& path, std::string_view fileText)
{
    // Another author's look or this machine's files never go into the template; a read-only
    // program folder is left alone, and an unchanged template is not written again.
    if (!damagedFile.empty() || isFolderReadOnly(path))
        return;
    const std::optional<std::string> present = editorpagefile::inPresentFormat(fileText, path, passwordDigest(host));
    // A failed write leaves the template as it was, and the new page does not depend on it.
    if (present && *present != fileText)
        saveOvFile(*present, path);
}

std::optional<PageFile::OpenedFile> PageFile::openPageFile(const std::string& path)
{
    const envelope::Read file = envelope::openFile(path);
    if (file.status != envelope::Status::Ok) {
        host.showMessageBox(languageText(file.status == envelope::Status::Damaged ? damagedPageText : unreadablePageText)
                                + "\r\n\r\n" + path,
                            PageEditorHost::modeOk, 1);
        return std::nullopt;
    }
    pagedocumentfile::Read read = editorpagefile::open(file.text, path, pagePlace(), styleTexts(), page.ShowNotes());
    if (read.status == pagedocumentfile::Status::Ok)
        return OpenedFile{file.text, std::move(read)};
    if (read.status == pagedocumentfile::Status::NewerVersion)
        host.showMessageBox(languageText(newerVersionText), PageEditorHost::modeOk, 1);
    else
        host.showMessageBox(languageText(refusalText(read.status)) + "\r\n\r\n" + path, PageEditorHost::modeOk, 1);
    return std::nullopt;
}

void PageFile::createObjectsFromText(const std::string& text, bool deselectFirst, bool selectNew)
{
    const questionpage::PageElements elements = questionpage::readElements(text, uniqueName);
    PageDocument copies;
    copies.background.props = elements.background;
    for (const questionpage::ObjectElement& element : elements.objects)
        copies.objects.emplace_back(element.kind, element.props);
    showCopies(copies, deselectFirst, selectNew);
    if (elements.damaged > 0)
        platform::report(languageText(damagedElementsText) + " " + std::to_string(elements.damaged));
}

ovBackground& PageFile::shownBackground()
{
    std::unique_ptr<ovBackground>& background = window.background;
    if (!background)
        background = std::make_unique<ovBackground>(window.document.background, page.pageArea());
    return *background;
}

void PageFile::showDocument()
{
    // Hundreds of objects name the same few pictures and sounds: each file is looked for once.
    const paths::LookupMemo lookups;
    page.selection().deselectAll();
    // Made here, built with the objects' controls when the page view is refreshed.
    shownBackground();
    // Each object of the document takes the first free slot of its kind; one the page cannot
    // show (its kind's slots all taken) is not part of the page.
    std::vector<const DocumentObject*> unshown;
    for (DocumentObject& model : window.document.objects) {
        KindIndex kind{};
        if (!pageKindOf(model.element, &kind) || !showInFreeSlot(kind, model))
            unshown.push_back(&model);
    }
    for (const DocumentObject* model : unshown)
        window.document.objects.remove(*model);
    showObjectsAdded();
}

bool PageFile::showInFreeSlot(KindIndex kind, DocumentObject& model)
{
    ObjectTable& cells = window.tables[kind];
    const auto free = std::find(cells.begin(), cells.end(), nullptr);
    if (free == cells.end())
        return false;
    *free = pageKind(kind).makeStored({model, page.pageArea(), page.pageState(), window.document.numbers.current(),
                                       model.props, false, static_cast<int>(free - cells.begin()), "0"});
    return true;
}

void PageFile::showCopies(const PageDocument& copies, bool deselectFirst, bool selectNew)
{
    const paths::LookupMemo lookups;
    if (deselectFirst)
        page.selection().deselectAll();
    // Built with the objects' controls when the page view is refreshed.
    ovBackground& background = shownBackground();
    if (!copies.background.props.empty())
        background.props = copies.background.props;
    for (const DocumentObject& object : copies.objects) {
        KindIndex kind{};
        if (pageKindOf(object.element, &kind))
            page.createStoredObject(kind, object.props, selectNew, "0");
    }
    showObjectsAdded();
}

void PageFile::showObjectsAdded()
{
    page.feedbackBoxes().fillFeedbackList();
    page.refreshPageView();
    page.buildObjectsMenu();
}

std::vector<ovObject*> PageFile::existingObjects()
{
    std::vector<ovObject*> objects;
    for (KindIndex kind : savedOrder)
        for (auto& object : window.tables[kind])
            if (object && object->history.exists)
                objects.push_back(object.get());
    return objects;
}

void PageFile::storeKeptApart(const std::vector<ovObject*>& objects)
{
    for (ovObject* object : objects) {
        object->SaveToText();
        if (const auto* item = dynamic_cast<const ovDrag*>(object))
            item->model.placedTarget = item->placedTarget;
    }
}

void PageFile::storeEditsInProgress()
{
    window.takeInOpenEdits();
    window.document.broadcastStep();
    storeKeptApart(existingObjects());
}

void PageFile::buildPageText()
{
    storeEditsInProgress();
    PageDocument page = window.document;
    pagedocumentfile::prepareForSave(page, passwordDigest(host));
    text = pagedocumentfile::write(page);
}

void PageFile::writePageText()
{
    storeEditsInProgress();
    const std::vector<ovObject*> objects = existingObjects();
    std::vector<std::string> shown;
    shown.reserve(objects.size());
    for (const ovObject* object : objects)
        shown.push_back(object->props);
    text = editorpagefile::save(window.document, pagePlace(), passwordDigest(host));
    // The page keeps what the save changed (the files' paths as seen from the file, the texts
    // showing the file name) and shows it.
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (objects[i]->props != shown[i]) {
            page.refreshPageView();
            return;
        }
    }
}

bool PageFile::SaveQuestion()
{
    const std::string& filePath = window.document.filePath;
    if (filePath.empty() || !damagedFile.empty())
        return SaveAsQuestion();
    if (paths::isExistingFile(filePath) && isFolderReadOnly(filePath)) {
        host.showMessageBox(languageText(332) + "\r\n\r\n" + filePath, PageEditorHost::modeOk, 1);
        return false;
    }
    if (liesInFolder(filePath, editorMainWindow().stylesFolder()))
        isStylePage = true;
    window.refreshCaption();
    writePageText();
    // A failed write leaves the old file (saveOvFile replaces it only when complete) and the page
    // modified: it is reported, never counted as saved.
    if (!saveOvFile(text, filePath)) {
        host.showMessageBox(languageText(332) + "\r\n\r\n" + filePath, PageEditorHost::modeOk, 1);
        return false;
    }
    window.markSaved();
    if (!liesInFolder(filePath, templatesFolder()))
        host.addRecentPage(filePath);
    if (isStylePage)
        host.styleSaved(objecttexts::pageTitle(filePath), text);
    return true;
}

bool PageFile::SaveAsQuestion()
{
    const std::string old = window.document.filePath;
    DialogComponent& dialog = window.saveDialog;
    dialog.initialDir = QString::fromStdString(codepage::toUtf8(host.lastPageFolder()));
    dialog.fileName.clear();
    if (!dialog.execute(&page.windowWidget()))
        return false;
    const std::string chosen = codepage::fromUtf8(dialog.fileName.toStdString());
    host.setLastPageFolder(paths::folderOf(chosen));
    const std::string path = paths::changeExtension(chosen, ".ovq");
    // Whatever name leads there (the file's own, another spelling, a link), the damaged file keeps
    // what could not be read.
    if (!damagedFile.empty() && paths::sameFile(path, damagedFile)) {
        host.showMessageBox(languageText(damagedFileKeptText) + "\r\n\r\n" + damagedFile, PageEditorHost::modeOk, 1);
        return false;
    }
    window.document.filePath = path;
    std::string wasDamaged = std::exchange(damagedFile, std::string());
    if (!SaveQuestion()) {
        window.document.filePath = old;
        damagedFile = std::move(wasDamaged);
        window.refreshCaption();
        return false;
    }
    host.writeFileStatus(listedAsOpen ? old : std::string(), window.document.filePath);
    listedAsOpen = true;
    return true;
}

void PageFile::closed()
{
    if (listedAsOpen)
        host.writeFileStatus(window.document.filePath, "");
    listedAsOpen = false;
}

PagePlace PageFile::pagePlace() const
{
    return {editorMainWindow().stylesFolder(), editorMainWindow().masterStyleName(), languageText(noStylePictureText)};
}

editorpagefile::StyleTexts PageFile::styleTexts() const
{
    return {[](std::string_view name) { return editorMainWindow().styleTextNamed(name); }, host.masterStyleText()};
}

void PageFile::resolvePageStyle()
{
    const pagestyle::Styles styles = editorpagefile::stylesOf(window.document, pagePlace(), styleTexts());
    window.document.styleName = styles.page;
    window.document.styleText = styles.pageText;
}

pagestyle::Styles PageFile::pageStyles() const
{
    return {window.document.styleName, window.document.styleText,
            [](std::string_view name) { return editorMainWindow().styleTextNamed(name); }};
}

void PageFile::applyPageStyle()
{
    const std::string& styleText = window.document.styleText;
    if (!styleText.empty()) {
        for (KindIndex kind : {KindIndex::text, KindIndex::field, KindIndex::menu, KindIndex::button, KindIndex::shape,
                               KindIndex::feedback})
            for (auto& object : window.tables[kind])
                if (object)
                    object->ApplyStyle();
        window.document.settings = pagestyle::withPageColour(std::move(window.document.settings), styleText);
        if (window.background) {
            window.background->props = pagestyle::withBackgroundPicture(std::move(window.background->props), styleText);
            window.background->BuildControls(page.pageState() != pagestate::textList);
        }
    }
    window.showPageColour();
}

std::string PageFile::questionAudio()
{
    if (getTag(window.document.settings, "questionAudioAbs") == "0")
        return "0";
    return objectfiles::findQuestionSound(window.document.settings, window.document.filePath);
}
