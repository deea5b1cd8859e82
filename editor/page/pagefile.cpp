// The page window's question page file: reading a page into the window through the page
// document, writing it, and the page's test style.
#include "pagefile.h"

#include "codepage.h"
#include "dialogcomponent.h"
#include "editormainwindow.h"
#include "inspector.h"
#include "lookupmemo.h"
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
    window.filePath = path;
    if (liesInFolder(path, editorMainWindow().stylesFolder()))
        isStylePage = true;
    std::optional<pagedocumentfile::Read> read = readPageFile(path);
    if (!read)
        return false;
    PageDocument& document = read->document;
    const std::string password = getTag(document.settings, "ovpsswrd");
    if (!password.empty() && !host.confirmPagePassword(password, objecttexts::pageTitle(path)))
        return false;
    window.removePassword.setEnabled(!password.empty());
    if (!asTemplate) {
        host.writeFileStatus("", path);
        listedAsOpen = true;
    }
    document.filePath = path;
    if (host.stateOfNextPage() == pagestate::textList)
        window.startInTextList();
    window.settings = document.settings;
    window.applyPageSettings();
    resolvePageStyle();
    // The style's pictures are found where the page lies like its own.
    pagestyle::apply(document, pageStyles(), page.ShowNotes());
    settleInPlace(document, pagePlace());
    window.settings = document.settings;
    showDocument(document);
    if (read->partsLeftOut) {
        partsLeftOut = true;
        host.showMessageBox(languageText(partsLeftOutText) + "\r\n\r\n" + path, PageEditorHost::modeOk, 1);
    }
    window.showPageColour();
    if (asTemplate) {
        // The template is brought to the present format where it lies, when it can be.
        if (!isFolderReadOnly(path))
            SaveQuestion();
        window.filePath.clear();
        window.refreshCaption();
    } else {
        window.loadTickCrossImages();
        host.addRecentPage(path);
        window.refreshCaption();
    }
    if (inspectorInstalled())
        inspector().showInspectorTab("q");
    return true;
}

std::optional<pagedocumentfile::Read> PageFile::readPageFile(const std::string& path)
{
    const envelope::Read file = envelope::openFile(path);
    if (file.status != envelope::Status::Ok) {
        host.showMessageBox(languageText(file.status == envelope::Status::Damaged ? damagedPageText : unreadablePageText)
                                + "\r\n\r\n" + path,
                            PageEditorHost::modeOk, 1);
        return std::nullopt;
    }
    pagedocumentfile::Read read = pagedocumentfile::read(file.text, uniqueName);
    if (read.status == pagedocumentfile::Status::Ok)
        return read;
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
        copies.objects.push_back({element.kind, element.props, {}, -1});
    showDocument(copies, deselectFirst, selectNew);
    if (elements.damaged > 0)
        platform::report(languageText(damagedElementsText) + " " + std::to_string(elements.damaged));
}

void PageFile::showDocument(const PageDocument& document, bool deselectFirst, bool selectNew)
{
    // Hundreds of objects name the same few pictures and sounds: each file is looked for once.
    const paths::LookupMemo lookups;
    if (deselectFirst)
        page.deselectAll();
    std::unique_ptr<ovBackground>& background = window.background;
    if (!background)
        background = std::make_unique<ovBackground>(page.pageArea(), window.currentStep());
    if (!document.background.props.empty()) {
        background->props = document.background.props;
        background->BuildControls(page.pageState() != pagestate::textList);
    }
    for (const DocumentObject& object : document.objects) {
        KindIndex kind{};
        if (pageKindOf(object.element, &kind))
            page.createStoredObject(kind, object.props, selectNew, "0");
    }
    page.fillFeedbackList();
    page.refreshPageView();
    page.buildObjectsMenu();
}

std::vector<ovObject*> PageFile::savedObjects()
{
    std::vector<ovObject*> objects;
    for (KindIndex kind : savedOrder)
        for (auto& object : page.table(kind))
            if (object && object->exists)
                objects.push_back(object.get());
    return objects;
}

PageDocument PageFile::pageDocument(const std::vector<ovObject*>& objects)
{
    PageDocument document;
    document.settings = window.settings;
    document.filePath = window.filePath;
    if (window.background)
        document.background.props = window.background->props;
    for (ovObject* object : objects) {
        // What the object keeps apart from its text (answers, entries, a text edited in place)
        // is stored into it as it saves.
        object->SaveToText();
        const auto* item = dynamic_cast<const ovDrag*>(object);
        document.objects.push_back({object->kind().element, object->props, {}, item ? item->placedTarget : -1});
    }
    return document;
}

void PageFile::buildPageText()
{
    PageDocument document = pageDocument(savedObjects());
    window.settings = pagedocumentfile::savedSettings(std::move(document.settings), window.filePath, passwordDigest(host));
    document.settings = window.settings;
    text = pagedocumentfile::write(document);
}

void PageFile::writePageText()
{
    const std::vector<ovObject*> objects = savedObjects();
    PageDocument document = pageDocument(objects);
    // The files are found where the file lies, as opening it there will find them, so a page saved
    // the first time (new, made from a template, saved under another name) is written as every
    // later save writes it.
    settleInPlace(document, pagePlace());
    pagedocumentfile::prepareForSave(document, passwordDigest(host));
    text = pagedocumentfile::write(document);
    // The page keeps what the save changed: the settings, the files' paths as seen from the file,
    // the texts showing the file name.
    window.settings = std::move(document.settings);
    if (window.background)
        window.background->props = std::move(document.background.props);
    bool shown = false;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (objects[i]->props != document.objects[i].props) {
            objects[i]->props = std::move(document.objects[i].props);
            shown = true;
        }
    }
    if (shown)
        page.refreshPageView();
}

bool PageFile::SaveQuestion()
{
    const std::string& filePath = window.filePath;
    if (filePath.empty() || partsLeftOut)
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
    const std::string old = window.filePath;
    DialogComponent& dialog = window.saveDialog;
    dialog.initialDir = QString::fromStdString(codepage::toUtf8(host.lastPageFolder()));
    dialog.fileName.clear();
    if (!dialog.execute(&page.windowWidget()))
        return false;
    const std::string chosen = codepage::fromUtf8(dialog.fileName.toStdString());
    host.setLastPageFolder(paths::folderOf(chosen));
    window.filePath = paths::changeExtension(chosen, ".ovq");
    const bool partsWereLeftOut = std::exchange(partsLeftOut, false);
    if (!SaveQuestion()) {
        window.filePath = old;
        partsLeftOut = partsWereLeftOut;
        window.refreshCaption();
        return false;
    }
    host.writeFileStatus(listedAsOpen ? old : std::string(), window.filePath);
    listedAsOpen = true;
    return true;
}

void PageFile::closed()
{
    if (listedAsOpen)
        host.writeFileStatus(window.filePath, "");
    listedAsOpen = false;
}

PagePlace PageFile::pagePlace() const
{
    return {editorMainWindow().stylesFolder(), editorMainWindow().masterStyleName(), languageText(noStylePictureText)};
}

void PageFile::resolvePageStyle()
{
    window.styleText.clear();
    if (isStylePage) {
        window.styleName = "1";
        return;
    }
    if (window.styleName == "0")
        window.styleText = host.masterStyleText();
    else if (window.styleName != "1")
        window.styleText = editorMainWindow().styleTextNamed(window.styleName);
}

pagestyle::Styles PageFile::pageStyles() const
{
    return {window.styleName, window.styleText,
            [](std::string_view name) { return editorMainWindow().styleTextNamed(name); }};
}

void PageFile::applyPageStyle()
{
    const std::string& styleText = window.styleText;
    if (!styleText.empty()) {
        for (KindIndex kind : {KindIndex::text, KindIndex::field, KindIndex::menu, KindIndex::button, KindIndex::shape,
                               KindIndex::feedback})
            for (auto& object : page.table(kind))
                if (object)
                    object->ApplyStyle();
        window.settings = pagestyle::withPageColour(std::move(window.settings), styleText);
        if (window.background) {
            window.background->props = pagestyle::withBackgroundPicture(std::move(window.background->props), styleText);
            window.background->BuildControls(page.pageState() != pagestate::textList);
        }
    }
    window.showPageColour();
}

std::string PageFile::questionAudio()
{
    if (getTag(window.settings, "questionAudioAbs") == "0")
        return "0";
    return objectfiles::findQuestionSound(window.settings, window.filePath);
}
