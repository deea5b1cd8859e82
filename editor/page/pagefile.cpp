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
#include "objectfiles.h"
#include "objecttexts.h"
#include "ovfile.h"
#include "pagefault.h"
#include "pagedocumentfile.h"
#include "pageplace.h"
#include "pageeditorhost.h"
#include "pagestate.h"
#include "paths.h"
#include "picturefile.h"
#include "programfolder.h"
#include "questionpage.h"
#include "readonlyprobe.h"
#include "reporter.h"
#include "tagtext.h"
#include "uniquename.h"
#include "wholeelements.h"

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
// Why a page file is refused, each followed by the file's path.
constexpr int damagedPageText = 587, notAPageText = 588, damagedPasswordText = 589, unreadablePageText = 590;

std::string templatesFolder()
{
    return paths::withTrailingSeparator(paths::join(platform::programFolder(), "Templates"));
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
    const std::optional<std::string> fileText = readPageFile(path);
    if (!fileText)
        return false;
    // Settings that held only the version are empty now: the page, whole as stored, takes the
    // defaults of a new page.
    std::string text = questionpage::readableText(*fileText);
    const std::string settings = getTag(text, "qSettings");
    const std::string password = getTag(text, "ovpsswrd");
    if (!password.empty() && !host.confirmPagePassword(password, objecttexts::pageTitle(path)))
        return false;
    PRemoveMIC->setEnabled(!password.empty());
    if (!asTemplate) {
        host.writeFileStatus("", path);
        listedAsOpen = true;
    }
    questionpage::PageElements elements = questionpage::readElements(text, uniqueName);
    pageSettings = wholeElements(settings, elements.damaged);
    questionpage::convertFeedbackCriteria(elements.objects, pageSettings);
    if (host.stateOfNextPage() == pagestate::textList) {
        state = pagestate::textList;
        EditStateTabs->setCurrentIndex(pagestate::textList);
        showControlsForState();
    }
    applyPageSettings();
    resolvePageStyle();
    createObjects(elements, true, false);
    if (elements.damaged > 0) {
        partsLeftOut = true;
        host.showMessageBox(languageText(partsLeftOutText) + "\r\n\r\n" + path, okOnly, 1);
    }
    applyPageStyle();
    linkRulesToBoxes();
    if (asTemplate) {
        // The template is brought to the present format where it lies, when it can be.
        if (!isFolderReadOnly(path))
            SaveQuestion();
        filePath.clear();
        refreshReopenMenuAndCaption();
    } else {
        loadTickCrossImages();
        host.addRecentPage(path);
        refreshReopenMenuAndCaption();
    }
    if (inspectorInstalled())
        inspector().showInspectorTab("q");
    return true;
}

std::optional<std::string> TMDIChild::readPageFile(const std::string& path)
{
    envelope::Read read = envelope::openFile(path);
    if (read.status != envelope::Status::Ok) {
        host.showMessageBox(languageText(read.status == envelope::Status::Damaged ? damagedPageText : unreadablePageText)
                                + "\r\n\r\n" + path,
                            okOnly, 1);
        return std::nullopt;
    }
    if (questionpage::isNewerVersion(read.text)) {
        host.showMessageBox(languageText(6), okOnly, 1);
        return std::nullopt;
    }
    if (const questionpage::PageFault fault = questionpage::pageFault(read.text); fault != questionpage::PageFault::None) {
        refusePage(path, fault);
        return std::nullopt;
    }
    return std::move(read.text);
}

bool TMDIChild::refusePage(const std::string& path, questionpage::PageFault fault)
{
    const int text = fault == questionpage::PageFault::NotAPage          ? notAPageText
                     : fault == questionpage::PageFault::DamagedPassword ? damagedPasswordText
                                                                         : damagedPageText;
    host.showMessageBox(languageText(text) + "\r\n\r\n" + path, okOnly, 1);
    return false;
}

void TMDIChild::createObjectsFromText(const std::string& text, bool deselectFirst, bool selectNew)
{
    const questionpage::PageElements elements = questionpage::readElements(text, uniqueName);
    createObjects(elements, deselectFirst, selectNew);
    if (elements.damaged > 0)
        platform::report(languageText(damagedElementsText) + " " + std::to_string(elements.damaged));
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

void TMDIChild::linkRulesToBoxes()
{
    std::vector<questionpage::NamedBox> boxes;
    for (auto& box : table(KindIndex::feedback))
        if (box)
            boxes.push_back({getTag(box->props, "FeedbackName"), getTag(box->props, "id")});
    pageSettings = pagedocumentfile::withRulesLinked(std::move(pageSettings), boxes);
}

std::string TMDIChild::objectElements()
{
    std::string elements = background ? background->SaveToText() : std::string();
    for (KindIndex kind : savedOrder) {
        for (auto& object : table(kind))
            if (object)
                elements += object->SaveToText();
    }
    return elements;
}

void TMDIChild::buildPageText()
{
    pageSettings = pagedocumentfile::savedSettings(std::move(pageSettings), filePath, [this](std::string_view password) {
        return host.pagePasswordValue(std::string(password));
    });
    pageText = questionpage::pageText(pageSettings, objectElements());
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
    const std::string name = objecttexts::pageTitle(filePath);
    refreshReopenMenuAndCaption();
    showFileNameInTexts(name);
    buildPageText();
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
        host.styleSaved(name, pageText);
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
        refreshReopenMenuAndCaption();
        return false;
    }
    host.writeFileStatus(listedAsOpen ? old : std::string(), filePath);
    listedAsOpen = true;
    return true;
}

void TMDIChild::showFileNameInTexts(const std::string& name)
{
    bool shown = false;
    for (auto& text : table(KindIndex::text)) {
        if (text && text->exists) {
            std::string props = objecttexts::withFileNameShown(text->props, name);
            shown = shown || props != text->props;
            text->props = std::move(props);
        }
    }
    if (shown)
        refreshPageView();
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

void TMDIChild::applyPageStyle()
{
    if (!styleText.empty()) {
        for (KindIndex kind : {KindIndex::text, KindIndex::field, KindIndex::menu, KindIndex::button, KindIndex::shape,
                               KindIndex::feedback})
            for (auto& object : table(kind))
                if (object)
                    object->ApplyStyle();
        pageSettings = setTag(pageSettings, "bgColour", getTag(styleText, "bgColour"));
        if (background) {
            for (const char* tag : {"bgFilePathAbs", "bgFilePathRel", "bgPosition"})
                background->props = setTag(background->props, tag, getTag(styleText, tag));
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
