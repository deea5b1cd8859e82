// The page window's side of the question page file: reading a page into the window, writing it,
// and applying the page settings and the page's style.
#include "tmdichild.h"

#include "approvaltag.h"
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
#include "pagestate.h"
#include "pagestyle.h"
#include "paths.h"
#include "picturefile.h"
#include "programfolder.h"
#include "questionpage.h"
#include "readonlyprobe.h"
#include "reporter.h"
#include "tagtext.h"
#include "uniquename.h"

#include <QCheckBox>
#include <QImage>
#include <QScrollArea>
#include <QTabBar>

#include <utility>

namespace {

constexpr int okOnly = 0;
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

QPixmap pictureOf(const std::string& path)
{
    QImage image;
    if (path.empty() || loadPictureFile(image, path).status != PictureFileLoad::Status::Loaded)
        return {};
    return QPixmap::fromImage(image);
}

} // namespace

bool TMDIChild::loadPage(const std::string& path, bool asTemplate)
{
    filePath = path;
    if (liesInFolder(path, editorMainWindow().stylesFolder()))
        isStylePage = true;
    std::optional<pagedocumentfile::Read> read = readPageFile(path);
    if (!read)
        return false;
    PageDocument& document = read->document;
    const std::string password = getTag(document.settings, "ovpsswrd");
    if (!password.empty() && !host.confirmPagePassword(password, objecttexts::pageTitle(path)))
        return false;
    PRemoveMIC->setEnabled(!password.empty());
    if (!asTemplate) {
        host.writeFileStatus("", path);
        listedAsOpen = true;
    }
    document.filePath = path;
    if (host.stateOfNextPage() == pagestate::textList) {
        state = pagestate::textList;
        EditStateTabs->setCurrentIndex(pagestate::textList);
        showControlsForState();
    }
    pageSettings = document.settings;
    applyPageSettings();
    resolvePageStyle();
    // The style's pictures are found where the page lies like its own.
    pagestyle::apply(document, pageStyles(), ShowNotes());
    settleInPlace(document, {editorMainWindow().stylesFolder(), editorMainWindow().masterStyleName(), languageText(noStylePictureText)});
    pageSettings = document.settings;
    showDocument(document);
    if (read->damaged > 0) {
        partsLeftOut = true;
        host.showMessageBox(languageText(partsLeftOutText) + "\r\n\r\n" + path, okOnly, 1);
    }
    showPageColour();
    if (asTemplate) {
        // The template is brought to the present format where it lies, when it can be.
        if (!isFolderReadOnly(path))
            SaveQuestion();
        filePath.clear();
        menuLists->refreshReopenMenuAndCaption();
    } else {
        loadTickCrossImages();
        host.addRecentPage(path);
        menuLists->refreshReopenMenuAndCaption();
    }
    if (inspectorInstalled())
        inspector().showInspectorTab("q");
    return true;
}

std::optional<pagedocumentfile::Read> TMDIChild::readPageFile(const std::string& path)
{
    const envelope::Read file = envelope::openFile(path);
    if (file.status != envelope::Status::Ok) {
        host.showMessageBox(languageText(file.status == envelope::Status::Damaged ? damagedPageText : unreadablePageText)
                                + "\r\n\r\n" + path,
                            okOnly, 1);
        return std::nullopt;
    }
    pagedocumentfile::Read read = pagedocumentfile::read(file.text, uniqueName);
    if (read.status == pagedocumentfile::Status::Ok)
        return read;
    if (read.status == pagedocumentfile::Status::NewerVersion)
        host.showMessageBox(languageText(newerVersionText), okOnly, 1);
    else
        host.showMessageBox(languageText(refusalText(read.status)) + "\r\n\r\n" + path, okOnly, 1);
    return std::nullopt;
}

void TMDIChild::createObjectsFromText(const std::string& text, bool deselectFirst, bool selectNew)
{
    const questionpage::PageElements elements = questionpage::readElements(text, uniqueName);
    createObjects(elements, deselectFirst, selectNew);
    if (elements.damaged > 0)
        platform::report(languageText(damagedElementsText) + " " + std::to_string(elements.damaged));
}

void TMDIChild::showDocument(const PageDocument& document)
{
    questionpage::PageElements elements{document.background.props, {}, 0};
    for (const DocumentObject& object : document.objects)
        elements.objects.push_back({object.element, object.props});
    createObjects(elements, true, false);
}

void TMDIChild::createObjects(const questionpage::PageElements& elements, bool deselectFirst, bool selectNew)
{
    // Hundreds of objects name the same few pictures and sounds: each file is looked for once.
    const paths::LookupMemo lookups;
    if (deselectFirst)
        deselectAll();
    if (!background)
        background = std::make_unique<ovBackground>(pageCanvas, numbers.current());
    if (!elements.background.empty()) {
        background->props = elements.background;
        background->BuildControls(state != pagestate::textList);
    }
    for (const questionpage::ObjectElement& element : elements.objects) {
        KindIndex kind{};
        if (pageKindOf(element.kind, &kind))
            createStoredObject(kind, element.props, selectNew, "0");
    }
    fillFeedbackList();
    refreshPageView();
    buildObjectsMenu();
}

std::vector<ovObject*> TMDIChild::savedObjects()
{
    std::vector<ovObject*> objects;
    for (KindIndex kind : savedOrder)
        for (auto& object : table(kind))
            if (object && object->exists)
                objects.push_back(object.get());
    return objects;
}

PageDocument TMDIChild::pageDocument(const std::vector<ovObject*>& objects)
{
    PageDocument document;
    document.settings = pageSettings;
    document.filePath = filePath;
    if (background)
        document.background.props = background->props;
    for (ovObject* object : objects) {
        // What the object keeps apart from its text (answers, entries, a text edited in place)
        // is stored into it as it saves.
        object->SaveToText();
        const auto* item = dynamic_cast<const ovDrag*>(object);
        document.objects.push_back({object->kind().element, object->props, {}, item ? item->placedTarget : -1});
    }
    return document;
}

void TMDIChild::buildPageText()
{
    PageDocument document = pageDocument(savedObjects());
    pageSettings = pagedocumentfile::savedSettings(std::move(document.settings), filePath, passwordDigest(host));
    document.settings = pageSettings;
    pageText = pagedocumentfile::write(document);
}

void TMDIChild::writePageText()
{
    const std::vector<ovObject*> objects = savedObjects();
    PageDocument document = pageDocument(objects);
    pagedocumentfile::prepareForSave(document, passwordDigest(host));
    pageText = pagedocumentfile::write(document);
    // The page keeps what the save changed: the settings, the texts showing the file name.
    pageSettings = std::move(document.settings);
    bool shown = false;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (objects[i]->props != document.objects[i].props) {
            objects[i]->props = std::move(document.objects[i].props);
            shown = true;
        }
    }
    if (shown)
        refreshPageView();
}

bool TMDIChild::SaveQuestion()
{
    if (filePath.empty() || partsLeftOut)
        return SaveAsQuestion();
    if (paths::isExistingFile(filePath) && isFolderReadOnly(filePath)) {
        host.showMessageBox(languageText(332) + "\r\n\r\n" + filePath, okOnly, 1);
        return false;
    }
    if (liesInFolder(filePath, editorMainWindow().stylesFolder()))
        isStylePage = true;
    menuLists->refreshReopenMenuAndCaption();
    writePageText();
    // A failed write leaves the old file (saveOvFile replaces it only when complete) and the page
    // modified: it is reported, never counted as saved.
    if (!saveOvFile(pageText, filePath)) {
        host.showMessageBox(languageText(332) + "\r\n\r\n" + filePath, okOnly, 1);
        return false;
    }
    numbers.markSaved();
    changedOutsideHistory = false;
    if (!liesInFolder(filePath, templatesFolder()))
        host.addRecentPage(filePath);
    if (isStylePage)
        host.styleSaved(objecttexts::pageTitle(filePath), pageText);
    return true;
}

bool TMDIChild::SaveAsQuestion()
{
    const std::string old = filePath;
    SaveDialog1->initialDir = QString::fromStdString(codepage::toUtf8(host.lastPageFolder()));
    SaveDialog1->fileName.clear();
    if (!SaveDialog1->execute(this))
        return false;
    const std::string chosen = codepage::fromUtf8(SaveDialog1->fileName.toStdString());
    host.setLastPageFolder(paths::folderOf(chosen));
    filePath = paths::changeExtension(chosen, ".ovq");
    const bool partsWereLeftOut = std::exchange(partsLeftOut, false);
    if (!SaveQuestion()) {
        filePath = old;
        partsLeftOut = partsWereLeftOut;
        menuLists->refreshReopenMenuAndCaption();
        return false;
    }
    host.writeFileStatus(listedAsOpen ? old : std::string(), filePath);
    listedAsOpen = true;
    return true;
}

void TMDIChild::applyPageSettings()
{
    const questionpage::PageSize size = questionpage::pageSize(pageSettings);
    layOutPage(size.width, size.height);
    // The settings' files are looked up first, so that the inspector shows where they were found.
    loadTickCrossImages();
    showPageSettingsInInspector();
    styleName = getTag(pageSettings, "QuestionStyle");
    if (styleName.empty())
        styleName = "1";
    snapX = getTagInt(pageSettings, "xSnap", 0);
    snapY = getTagInt(pageSettings, "ySnap", 0);
    if (host.showGridChoice())
        drawGrid();
    // The box shows the stored approval before its handler listens, so showing it stores nothing.
    const std::string approval = getTag(pageSettings, approvalTag());
    Approval->setCheckState(approval.empty() || approval == "0" ? Qt::Unchecked : Qt::Checked);
    connect(Approval, &QCheckBox::clicked, this, &TMDIChild::ApprovalCall, Qt::UniqueConnection);
}

void TMDIChild::resolvePageStyle()
{
    styleText.clear();
    if (isStylePage) {
        styleName = "1";
        return;
    }
    if (styleName == "0")
        styleText = host.masterStyleText();
    else if (styleName != "1")
        styleText = editorMainWindow().styleTextNamed(styleName);
}

pagestyle::Styles TMDIChild::pageStyles() const
{
    return {styleName, styleText, [](std::string_view name) { return editorMainWindow().styleTextNamed(name); }};
}

void TMDIChild::applyPageStyle()
{
    if (!styleText.empty()) {
        for (KindIndex kind : {KindIndex::text, KindIndex::field, KindIndex::menu, KindIndex::button, KindIndex::shape,
                               KindIndex::feedback})
            for (auto& object : table(kind))
                if (object)
                    object->ApplyStyle();
        pageSettings = pagestyle::withPageColour(std::move(pageSettings), styleText);
        if (background) {
            background->props = pagestyle::withBackgroundPicture(std::move(background->props), styleText);
            background->BuildControls(state != pagestate::textList);
        }
    }
    showPageColour();
}

void TMDIChild::loadTickCrossImages()
{
    const objectfiles::SettingsFiles files = objectfiles::findSettingsFiles(pageSettings, filePath);
    const auto picture = [](const std::optional<std::string>& own, const char* builtIn) {
        return pictureOf(own ? *own : paths::join(platform::programFolder(), builtIn));
    };
    tick = picture(files.tick, "buttons/tick.gif");
    cross = picture(files.cross, "buttons/cross.gif");
}

void TMDIChild::resolveQuestionAudio()
{
    questionAudioPath = "0";
    if (getTag(pageSettings, "questionAudioAbs") != "0")
        questionAudioPath = objectfiles::findQuestionSound(pageSettings, filePath);
}
