/*
 * Takes the queued jobs from the registry when the form is made, then runs them one after another
 * and ends the program. startCall loads the language first, because its texts, fonts and code page
 * serve the later messages, then reads the remembered settings, runs the jobs and stores the
 * settings again. The drivers are handed the form itself, whose jobText and jobFile hold the
 * running job; takeNextJob replaces both between two jobs, while createChoice stays as the first
 * job set it. Refusals, cancels and failures met here go through noteJobEnd, which keeps the
 * gravest.
 */
#include "tmainform.h"

#include "applicationend.h"
#include "codepage.h"
#include "componenttext.h"
#include "defaulttestsettings.h"
#include "enginekeys.h"
#include "examprogram.h"
#include "jobqueue.h"
#include "languagechoice.h"
#include "masterstyle.h"
#include "onscreen.h"
#include "ovfile.h"
#include "paths.h"
#include "programfolder.h"
#include "tagtext.h"
#include "tovdlg.h"
#include "tovprog.h"
#include "tscorm.h"
#include "versionresource.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QScreen>

#include <algorithm>
#include <filesystem>

TMainForm* MainForm = nullptr;

namespace {

constexpr const char* noJobFileMessage = "No file to process. File called: ";
// Fixed text, because messageTexts is still empty when the language file is missing.
constexpr const char* noLanguageFileMessage = "Cannot find language file.";

// Language texts of the messages when a page is not shown in the web browser.
constexpr int browserNotStartedText = 1195;
constexpr int noBrowserText = 1198;
constexpr int browserFailedText = 1199;
// The message refusing an output name that holds letters the language cannot hold.
constexpr int nameOutsideCodePageText = 1205;

// A kind of output without a driver says so instead of doing nothing.
std::string notAvailableMessage(int createChoice)
{
    return "This version of the engine cannot make this kind of output yet (job kind " + std::to_string(createChoice)
        + "). Nothing has been written.";
}

// The callbacks refer to the form and read it when called. testStyles is made in the initialiser
// list, before masterStyleName is read and before loadLanguage fills messageTexts, so copies taken
// here would stay empty.
TestStyles::Services styleServices(const TMainForm& form)
{
    return {[&form] { return form.masterStyleName; },
            [&form] { return form.messageText(1157); },
            [&form](const std::string& path, int& width, int& height) {
                return form.exporter.pictureSize(path, width, height);
            }};
}

} // namespace

// The dialogs are created before the failure handler is set, because showOpenFailure shows its
// message through ovDlg. No language is read here, so captions keep their placeholders until
// startCall.
TMainForm::TMainForm(JobDrivers jobDrivers, QWidget* owner)
    : QWidget(owner), testStyles(platform::programFolder(), styleServices(*this)), drivers(std::move(jobDrivers))
{
    MainForm = this;
    installMainWindow(this);
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Main"));
    resize(243, 99);

    fileDescription = versionresource::fileDescription;
    productVersion = versionresource::productVersion;
    fileVersion = versionresource::fileVersion;
    legalCopyright = versionresource::legalCopyright;
    exporter.versionTexts = {fileDescription, fileVersion, legalCopyright};

    enginekeys::ensureKeys(registry);
    configurationText = ovOpen(paths::join(platform::programFolder(), "Settings/Config.ovc"));
    defaultTestSettings = ::defaultTestSettings();
    if (registry.openKey(enginekeys::common, true)) {
        masterStyleName = masterstyle::readName(registry);
        registry.closeKey();
    }
    jobqueue::Jobs jobs = jobqueue::takeJobs(registry);
    jobFile = std::move(jobs.first);
    jobQueue = std::move(jobs.further);
    expertReview = jobs.expertReview;

    createDialogs();
    platform::setOpenFailureHandler(
        [this](const std::string& pathOrLink, platform::OpenFailure failure) { showOpenFailure(pathOrLink, failure); });
}

// The failure handler captures this form, so it is removed before the form goes. When another form
// has since become MainForm, the handler in force is that form's and stays.
TMainForm::~TMainForm()
{
    installMainWindow(nullptr);
    if (MainForm == this) {
        MainForm = nullptr;
        platform::setOpenFailureHandler({});
    }
}

// ovDlg must exist before the progress window is given to it and before Scorm, which keeps a
// reference to it.
void TMainForm::createDialogs()
{
    const auto saveDialog = [this](const char* name, const char* extension, const char* filter, const char* title) {
        auto* dialog = new DialogComponent(DialogComponent::Kind::Save, QString::fromLatin1(name), this);
        dialog->defaultExt = QString::fromLatin1(extension);
        dialog->filter = QString::fromLatin1(filter);
        dialog->title = QString::fromLatin1(title);
        return dialog;
    };
    SaveBankDialog = saveDialog("SaveBankDialog", "ovb", "Question Banks|*.ovb", "Save Question Bank As...");
    SaveWebDialog = saveDialog("SaveWebDialog", "htm", "Web Pages|*.htm;*.html", "Save Web Test As...");
    SaveWebDialog->confirmOverwrite = false; // a web test is made again over its earlier pages
    SaveNetDialog = saveDialog("SaveNetDialog", "ovw", "Site Files|*.ovw", "Save Site File As...");
    SavePackageDialog = saveDialog("SavePackageDialog", "zip", "Zip files|*.zip", "Save Zip Package As...");
    SaveExportPackage = saveDialog("SaveExportPackage", "ov4", "Version 4 export|*.ov4", "Save Export As...");

    ovDlg = new TovDlg(this, TovDlg::Picture::AlwaysShown);
    ovProg = new TovProg(this);
    ovDlg->setProgressWindow(ovProg);
    Scorm = new TScorm(*ovDlg, this);
}

// Numbers count from firstEngineText: that number gives entry 0, firstEngineText + 2 gives entry
// 2. The upper bound is exclusive, as firstEngineText + engineTextCount already lies past the
// array.
std::string TMainForm::messageText(int n) const
{
    if (n < firstEngineText || n >= firstEngineText + engineTextCount)
        return {};
    return messageTexts[static_cast<std::size_t>(n - firstEngineText)];
}

// The request to end the program stands outside both conditions, so a missing language file or
// first job ends it too.
void TMainForm::startCall()
{
    if (started)
        return;
    started = true;
    if (loadLanguage()) {
        bool haveJob = true;
        if (jobqueue::isJobText(jobFile)) {
            jobText = jobFile;
        } else if (paths::isExistingFile(jobFile)) {
            jobText = ovOpen(jobFile);
        } else {
            showJobEnd(noJobFileMessage + jobFile, JobEnd::refused);
            haveJob = false;
        }
        if (haveJob) {
            readStartSettings();
            createChoice = getTagInt(jobText, "CreateChoice", -1);
            processChoice();
            // Must follow readStartSettings: FormClose writes the folder members back, and without
            // that read their empty start values would replace the remembered folders.
            FormClose();
            // A page handed to the browser is said when it cannot be shown, before the engine ends.
            platform::waitForOpeners();
        }
    }
    applicationend::request();
}

// The && leaves the queue alone once runJob ends the run. With jobs A, B and C, a false from B
// means C is never taken from jobQueue.
void TMainForm::processChoice()
{
    while (runJob() && takeNextJob()) {
    }
}

// Each job of the run has the same kind, which shapes the two refusals. An unknown kind is noted
// silently and the loop goes on through the queue; a missing driver returns false, so its message
// appears once and not again for each queued job.
bool TMainForm::runJob()
{
    const std::optional<JobRoute> route = routeOf(createChoice);
    if (!route) {
        // A list that names no kind of output (or no list at all: an unreadable file) makes nothing.
        noteJobEnd(JobEnd::refused);
        return true;
    }
    JobDriver* driver = drivers.find(route->driver);
    if (!driver) {
        showJobEnd(notAvailableMessage(createChoice), JobEnd::refused);
        return false;
    }
    const bool goOn = driver->run(*this, route->argument);
    return goOn && !route->endsRun;
}

// jobFile changes along with jobText, since saveDialogFolder derives a start folder from it. With
// a vanished path and then an existing one in the queue, the first gives a message and a refused
// end, the second is loaded and the result is true.
bool TMainForm::takeNextJob()
{
    while (!jobQueue.empty()) {
        jobFile = std::move(jobQueue.front());
        jobQueue.pop_front();
        if (jobqueue::isJobText(jobFile)) {
            jobText = jobFile;
            return true;
        }
        if (paths::isExistingFile(jobFile)) {
            jobText = ovOpen(jobFile);
            return true;
        }
        // A list that has gone is skipped; the lists queued after it are still made.
        showJobEnd(noJobFileMessage + jobFile, JobEnd::refused);
    }
    return false;
}

// The value names must match those in readStartSettings. A dialog at 300 across and 200 down is
// stored as "300x200".
void TMainForm::FormClose()
{
    if (!registry.openKey(enginekeys::engine, true))
        return;
    registry.writeString("lastBankOutputDir", lastBankOutputDir);
    registry.writeString("lastWebOutputDir", lastWebOutputDir);
    registry.writeString("lastActiveWebOutputDir", lastActiveWebOutputDir);
    registry.writeString("lastScormOutputDir", lastScormOutputDir);
    if (Scorm)
        registry.writeString("ScormPosition", std::to_string(Scorm->x()) + "x" + std::to_string(Scorm->y()));
    registry.closeKey();
}

QString TMainForm::saveDialogFolder(const std::string& remembered) const
{
    std::error_code error;
    // With the error_code argument, a folder that cannot be reached counts as false instead of
    // throwing, and the next choice is tried.
    if (!remembered.empty() && std::filesystem::is_directory(paths::nativePath(remembered), error))
        return codepage::toQString(remembered);
    if (!jobqueue::isJobText(jobFile) && paths::isExistingFile(jobFile))
        return codepage::toQString(paths::folderOf(jobFile));
    return QDir::homePath();
}

bool TMainForm::chooseOutputFile(DialogComponent& dialog)
{
    if (!dialog.execute(this)) {
        noteJobEnd(JobEnd::cancelled);
        return false;
    }
    // A name the language's code page cannot hold would be written elsewhere, its letters as "?".
    if (!codepage::fromUtf8Exactly(dialog.fileName.toStdString())) {
        ovDlg->showListMessage(messageText(nameOutsideCodePageText), {dialog.fileName}, TovDlg::modeOk, TovDlg::defaultYes);
        noteJobEnd(JobEnd::refused);
        return false;
    }
    return true;
}

void TMainForm::showJobEnd(const std::string& message, JobEnd end)
{
    ovDlg->showMessageBox(message, TovDlg::modeOk, TovDlg::defaultYes);
    noteJobEnd(end);
}

void TMainForm::noteJobEnd(JobEnd end)
{
    // std::max goes by the declared order of the enumerators, so JobEnd must list its ends from
    // made up to the gravest. A job that succeeds after a refused one leaves refused in place.
    gravestEnd = std::max(gravestEnd, end);
}

void TMainForm::showOpenFailure(const std::string& pathOrLink, platform::OpenFailure failure)
{
    // The engine opens only web pages: the browser could not start, is missing, or failed.
    const int text = failure == platform::OpenFailure::NoOpener    ? browserNotStartedText
                     : failure == platform::OpenFailure::NoProgram ? noBrowserText
                                                                   : browserFailedText;
    showJobEnd(messageText(text) + "\r\n" + pathOrLink, JobEnd::failed);
}

void TMainForm::readStartSettings()
{
    const filetypes::ExamProgram exam = filetypes::findExamProgram(registry, platform::programFolder());
    examProgramPath = exam.path;
    examProgramRegistered = exam.registered;

    if (registry.openKey(enginekeys::engineVersion, true)) {
        registry.writeString("", fileVersion);
        registry.closeKey();
    }
    std::string scormText;
    if (registry.openKey(enginekeys::engine, true)) {
        lastBankOutputDir = registry.readString("lastBankOutputDir", "");
        lastWebOutputDir = registry.readString("lastWebOutputDir", "");
        lastActiveWebOutputDir = registry.readString("lastActiveWebOutputDir", "");
        lastScormOutputDir = registry.readString("lastScormOutputDir", "");
        scormText = registry.readString("ScormPosition", "");
        registry.closeKey();
    }
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    scormPosition = enginesettings::scormPlace(scormText, screen.width(), screen.height());
    // Without a stored place the dialog stays where its constructor centred it. keepOnScreen comes
    // after the move because it works on the new place.
    if (scormPosition && Scorm) {
        Scorm->move(scormPosition->left, scormPosition->top);
        keepOnScreen(*Scorm);
    }
    rememberedPasswords = pagepasswords::Remembered::read(registry);
}

bool TMainForm::loadLanguage()
{
    languageName = languagechoice::storedChoice(registry).value_or("");
    // A stored name of fewer than two characters counts as no choice.
    if (languageName.size() < 2)
        languageName = languagechoice::standardLanguage;
    const std::string file = languagechoice::languageFile(platform::programFolder(), languageName);
    if (!paths::isExistingFile(file)) {
        showJobEnd(noLanguageFileMessage, JobEnd::refused);
        return false;
    }
    const EngineLanguage language = readEngineLanguage(languagefile::section(ovOpen(file), "output"));
    charSet = language.charSet;
    // Set before applyFonts and applyLanguage, which put the file's texts into widgets; converted
    // under another code page, letters outside ASCII could come out wrong.
    codepage::setCurrent(codepage::fromCharacterSet(charSet));
    QApplication::setLayoutDirection(language.direction == 0 ? Qt::LeftToRight : Qt::RightToLeft);
    htmlLanguageTag = language.htmlLanguageTag;
    fontName = language.fontName;
    fontSize = language.fontSize;
    messageTexts = language.messageText;
    applyFonts();
    for (const languagefile::ComponentLine& line : language.formLines)
        applyLanguage(line);
    return true;
}

void TMainForm::applyFonts()
{
    // An empty font name, or a size of 0 or less, leaves that part of the widget's own font
    // unchanged.
    const auto withLanguageFont = [this](QFont font, int size) {
        if (!fontName.empty())
            font.setFamily(codepage::toQString(fontName));
        if (size > 0)
            font.setPointSize(size);
        return font;
    };
    for (QWidget* form : {static_cast<QWidget*>(this), static_cast<QWidget*>(ovDlg), static_cast<QWidget*>(ovProg),
                           static_cast<QWidget*>(Scorm)})
        if (form)
            form->setFont(withLanguageFont(form->font(), fontSize));
    // The message is two points larger than the forms: a language size of 10 gives 12. Without a
    // language size, 0 is passed so that the size is left alone; 0 + 2 would set a font of 2
    // points.
    ovDlg->ovMessage->setFont(withLanguageFont(ovDlg->ovMessage->font(), fontSize > 0 ? fontSize + 2 : 0));
}

void TMainForm::applyLanguage(const languagefile::ComponentLine& line)
{
    // Captions belong to whole windows, so they are not looked up as components. A caption line
    // for a name other than these two is ignored.
    if (line.property == "FormCaption") {
        if (line.component == "ovDlg")
            componenttext::setWindowCaption(ovDlg, line.text);
        else if (line.component == "Scorm")
            componenttext::setWindowCaption(Scorm, line.text);
        return;
    }
    // A property whose name merely contains "Hint" is set as "Hint": "ButtonHint" becomes "Hint",
    // while "Caption" passes unchanged.
    const std::string property = line.property.find("Hint") != std::string::npos ? "Hint" : line.property;
    QObject* component = componenttext::findInWindows({this, Scorm, ovDlg}, line.component);
    componenttext::setComponentProperty(component, property, line.text);
}
