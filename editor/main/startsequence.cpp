/*
 * Carries out the editor's start as one fixed series of steps on a main window it borrows by
 * reference. Settings are read once into values and common; later steps take them from there or
 * from the copies placed in the window. The order matters: language texts come before the checks
 * that show messages, the stored settings before the menus and folders built from them, and the
 * pages before the tool windows. A step that requests the application's end doesn't stop the
 * series, since run goes on to the next step and the caller looks at the request afterwards.
 */
#include "startsequence.h"

#include "applicationend.h"
#include "capturecalls.h"
#include "codepage.h"
#include "examprogram.h"
#include "filetypecheck.h"
#include "helptopics.h"
#include "listsetsfolder.h"
#include "messagebroadcast.h"
#include "messageboxes.h"
#include "onceonscreen.h"
#include "paths.h"
#include "programfolder.h"
#include "shellrequests.h"
#include "ovfile.h"
#include "showontop.h"
#include "suitekeys.h"
#include "suiteprograms.h"
#include "taboutbox.h"
#include "teststyles.h"
#include "tinspector.h"
#include "tmainform.h"
#include "toolwindowplace.h"
#include "toolwindowsettings.h"
#include "versioncheck.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QScreen>
#include <QStandardPaths>

#include <filesystem>

namespace {

// The error code overload keeps a file system error from throwing: a missing or unreadable path
// simply counts as no folder.
bool isFolder(const std::string& path)
{
    std::error_code ignored;
    return std::filesystem::is_directory(paths::nativePath(path), ignored);
}

// Lower case, so that "TEST.OVQ" is matched by the comparison with ".ovq".
std::string lowerExtension(const std::string& path)
{
    return codepage::lowerCase(paths::extension(path));
}

std::string desktopFolder()
{
    return paths::withTrailingSeparator(
        codepage::fromUtf8(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation).toStdString()));
}

} // namespace

// Holds the window by reference, so it must outlive this object; the parameters are moved in and
// belong to it.
StartSequence::StartSequence(TMainForm& mainForm, std::vector<std::string> commandLine)
    : form(mainForm), parameters(std::move(commandLine))
{
}

void StartSequence::splash(int n)
{
    if (form.aboutBox)
        form.aboutBox->setSplashProgress(n);
}

// Steps may open message boxes and so process events while they run. The numbers passed to splash
// are widths of the progress bar in pixels, not percentages.
void StartSequence::run()
{
    splash(30);
    loadTestStyles();
    splash(40);
    listsets::makeFolder(); // before the language, whose loading reads the current set
    form.findLanguageFiles();
    splash(100);
    splash(90);
    splash(100);
    checkDataFolders();
    checkScreen();
    splash(130);
    editorsettings::readRecentFiles(form.registry, form.recentPages, form.recentLists);
    splash(145);
    readSettings();
    form.showAllTools();
    applySettings();
    splash(180);
    applyFolders();
    splash(200);
    // A vanished file empties its slot instead of closing the gap, so the other paths keep their
    // slot numbers. This has to come before the menu is built, which skips empty slots.
    for (std::string& path : form.recentPages)
        if (!paths::isExistingFile(path))
            path.clear();
    for (std::string& path : form.recentLists)
        if (!paths::isExistingFile(path))
            path.clear();
    // Needs showFullPathNames from readSettings, which decides between full paths and bare names
    // in the captions.
    form.rebuildReopenMenu();
    form.inspectorWindow->fillStylePictureList();
    findExamProgram();
    form.installShortCutHook();
    // The editor queues every request it is handed: each is taken.
    form.alreadyRunning = std::make_unique<platform::MessageListener>(suiteprograms::editor.handOverMessage, [&editor = form] {
        // The call goes to the captured main window, not to this object: the listener is kept by
        // the window and lives on after the start sequence is gone.
        editor.mainWindowHook();
        return true;
    });
    splash(220);
    // Comes before the command line is carried out, so that a page opened there can switch its
    // tools on again.
    form.disableObjectTools();
    carryOutCommandLine();
    // Stored values 0 and 1 open the welcome page in addition to what the command line or the last
    // run brought; from 2 on it is left out.
    if (values.previousLaunches < 2)
        form.openPageFile(paths::join(platform::programFolder(), "Examples/Welcome to Orvandel Editor.ovq"), false);
    // Picks up requests that were queued before the listener above existed and that no message
    // will announce any more.
    form.processShellFiles();
    // Comes after the three possible sources of pages, so a blank page appears just when none of
    // them opened one.
    if (form.pageWindows().count() == 0)
        form.pageWindows().openNewPage();
    showToolWindows();
    closeSplash();
    checkPageFileType();
    startVersionCheck();
}

// Fills names and texts as parallel lists, one index for both. The bar moves on from 32 by one
// pixel for each index reported, so index 5 gives 37.
void StartSequence::loadTestStyles()
{
    form.styles.folder = paths::withTrailingSeparator(paths::join(platform::programFolder(), "Styles"));
    teststyles::Listing listing =
        teststyles::list(form.styles.folder, [this](std::size_t i) { splash(32 + static_cast<int>(i)); });
    form.styles.names = std::move(listing.names);
    form.styles.texts = std::move(listing.texts);
}

// The two checks are independent: with button folders and templates both missing, two messages
// appear. Either one requests the end of the application.
void StartSequence::checkDataFolders()
{
    const std::string program = platform::programFolder();
    if (!isFolder(paths::join(program, "buttons")) || !isFolder(paths::join(program, "cbuttons"))) {
        messageBoxes().showMessageBox(form.messageText(63), MessageBoxes::modeOk, 1);
        applicationend::request();
    }
    if (!isFolder(paths::join(program, "Templates"))) {
        messageBoxes().showMessageBox(form.messageText(64), MessageBoxes::modeOk, 1);
        applicationend::request();
    }
}

// Measures the whole virtual desktop, so two 640 by 600 screens side by side count as 1280 by 600
// and pass. Without a primary screen the empty rectangle has width 0 and the question is asked.
// Cancel requests the end, Yes shows the help topic, and No simply goes on.
void StartSequence::checkScreen()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect desktop = screen ? screen->virtualGeometry() : QRect();
    if (desktop.height() >= 600 && desktop.width() >= 800)
        return;
    const int answer = messageBoxes().showMessageBox(form.messageText(69), MessageBoxes::modeYesNoCancel, 1);
    if (answer == MessageBoxes::resultCancel)
        applicationend::request();
    else if (answer == MessageBoxes::resultYes)
        form.showHelpTopic(helptopics::screenSize);
}

// Reads the registry into values and common, then copies into the window what it needs beyond the
// start. The callback reopens the test lists while the values are still being read, so it can't
// rely on the copies made further down.
void StartSequence::readSettings()
{
    values = editorsettings::readEditorValues(form.registry, [this](const std::string& lists, int selected) {
        if (form.testList)
            form.testList->reopenTestLists(lists, selected);
    });
    common = editorsettings::readCommonValues(form.registry);
    form.storedPasswords = pagepasswords::Remembered::read(form.registry);
    editorsettings::writeEditorVersion(form.registry, form.fileVersion);

    form.showEditRollovers = values.showEditRollovers;
    form.showDragTargets = values.showDragTargets;
    form.prefAnEndPoints = values.prefAnEndPoints;
    form.prefAnPathDots = values.prefAnPathDots;
    form.showGrid = values.showGrid;
    form.snapToGrid = values.snapToGrid;
    form.showFullPathNames = values.showFullPathNames;
    form.textEdFontName = values.textEdFontName;
    form.textEdFontSize = values.textEdFontSize;
    form.thumbNailsPerPage = values.thumbNailsPerPage;
    form.lastVersionChecked = values.lastVersionChecked;
    form.openTemplateFolders = values.openTFolders;
    form.styles.masterName = common.masterStyleName;
}

// Brings the controls into line with the values readSettings placed in the window. The grid
// switches exist twice, as menu actions and as inspector boxes, and both are set here so that they
// agree.
void StartSequence::applySettings()
{
    form.resource.action("SwGrid")->setChecked(form.showGrid);
    form.resource.action("Snap")->setChecked(form.snapToGrid);
    form.inspectorWindow->controlAs<QCheckBox>("ShowGrid")->setChecked(form.showGrid);
    form.inspectorWindow->controlAs<QCheckBox>("SnapToGrid")->setChecked(form.snapToGrid);
    if (form.textEdFontName.empty())
        form.textEdFontName = "Tahoma";
    // findText gives -1 when the stored font isn't in the box, which leaves no entry chosen while
    // textEdFontName keeps its value; the size box below behaves the same way.
    form.resource.TextEdFont->setCurrentIndex(
        form.resource.TextEdFont->findText(QString::fromStdString(codepage::toUtf8(form.textEdFontName)), Qt::MatchExactly));
    form.resource.TextEdFontSize->setCurrentIndex(
        form.resource.TextEdFontSize->findText(QString::number(form.textEdFontSize), Qt::MatchExactly));
    // The capture window takes its height before its place, which is kept inside the screen for
    // the height it shows.
    if (form.captureCalls() && !values.captureExpanded)
        form.captureCalls()->ExpandContract();
    toolwindowsettings::applyAtStart(form.forms, values, common);
    // Joins two earlier steps: the name comes from readSettings, the names and texts from
    // loadTestStyles.
    form.styles.masterText = teststyles::textOf(form.styles.names, form.styles.texts, form.styles.masterName);
    // Built once the stored master style is known, so that its item is the one checked.
    form.buildTestStylesMenu();
}

// Pairs each folder of the window with its stored value. A value that was never stored, or whose
// folder is gone, falls back to the desktop, so the file dialogs start in a folder that can be
// opened.
void StartSequence::applyFolders()
{
    const std::pair<std::string*, const std::optional<std::string>*> folders[] = {
        {&form.lastFolders.page, &values.lastQuestionDir},
        {&form.lastFolders.picture, &values.lastPictureDir},
        {&form.lastFolders.sound, &values.lastSoundDir},
        {&form.lastFolders.video, &values.lastVideoDir}};
    for (const auto& [field, stored] : folders)
        *field = stored->has_value() && isFolder(**stored) ? **stored : desktopFolder();
}

// An empty path means that no exam program was found; the three commands that depend on it are
// then greyed out for this run.
void StartSequence::findExamProgram()
{
    form.examProgramPath = filetypes::findExamProgram(form.registry, platform::programFolder()).path;
    if (form.examProgramPath.empty())
        for (const char* name : {"CreateExeTest", "CourseBuildExamSimpleA", "CourseBuildExamQuestionA"})
            form.resource.action(name)->setEnabled(false);
}

// Once per user: a page type that is not ours is worth a warning and the page on setting it up.
// Asked with the main window on the screen: asked in its showing, it would show alone.
void StartSequence::checkPageFileType()
{
    // The warning flag is copied and the window captured directly, because the call may come when
    // this object no longer exists.
    onceOnScreen(form, [&editor = form, warningNeeded = values.registryWarningNeeded] {
        filetypes::checkOwnTypeOnce(editor.registry, filetypes::page, suitekeys::editor, warningNeeded, [&editor] {
            if (messageBoxes().showMessageBox(editor.messageText(60), MessageBoxes::modeYesNo, 1) == MessageBoxes::resultYes)
                editor.showHelpTopic(helptopics::install);
        });
    });
}

// Expects a call word and a path. With fewer than two parameters, a lone file name included, the
// pages of the last run are reopened instead. Parameters beyond the second are ignored here.
void StartSequence::carryOutCommandLine()
{
    if (parameters.size() < 2) {
        form.reopenLastPages(values.lastQFiles);
        return;
    }
    const std::string& call = parameters[0];
    const std::string& path = parameters[1];
    const std::string extension = lowerExtension(path);
    if (call == shellrequests::openCall) {
        if (!form.shellFileExists(path))
            return;
        if (extension == ".ovq")
            form.openPageFile(path, false);
        else if (extension == ".ovl" && form.testList)
            form.testList->openTestList(path, "x");
    } else if (call == shellrequests::printCall) {
        // The result is kept rather than returned on, unlike in the open branch: a print start has
        // to reach the close below even when the file is missing.
        const bool there = form.shellFileExists(path);
        if (there && extension == ".ovq") {
            form.openPageFile(path, false);
            form.pageWindows().printAndCloseActivePage();
        } else if (there && extension == ".ovl" && form.testList) {
            form.testList->openTestList(path, "print");
        }
        // Closes through the window's close event, so unsaved changes are still asked about and
        // the settings are written.
        form.close();
    }
}

// Shows Properties always, the others by their stored flags. A window that was not built is a null
// pointer and is passed over, whatever its flag says.
void StartSequence::showToolWindows()
{
    showOnTop(*form.forms.Inspector);
    splash(300);
    if (values.showTestInspector && form.forms.Test)
        showOnTop(*form.forms.Test);
    splash(310);
    const std::pair<bool, QWidget*> shown[] = {
        {values.showHistory, form.forms.History},   {values.showOutput, form.forms.OutputOptions},
        {values.showFindWindow, form.forms.ovFind}, {values.showSimple, form.forms.Simple},
        {values.showColourWin, form.forms.ColourWin}, {values.showCharacter, form.forms.Character}};
    for (const auto& [show, window] : shown)
        if (show && window)
            showOnTop(*window);
    // Without clicks heard anywhere on the screen (no X server, or no input extension) there is
    // nothing to capture with.
    if (!form.forms.ovCapture || !form.captureCalls() || !form.captureCalls()->captureAvailable()) {
        form.resource.action("CaptureMI")->setVisible(false);
        if (form.forms.ovCapture)
            notShownThisRun(*form.forms.ovCapture);
    } else if (values.showCaptureWindow)
        showOnTop(*form.forms.ovCapture);
}

// The same box serves later as the About window, so the progress bar and its frame are hidden for
// good once the start is over.
void StartSequence::closeSplash()
{
    if (!form.aboutBox)
        return;
    form.aboutBox->close();
    form.aboutBox->Bar->hide();
    form.aboutBox->PBevel->hide();
}

// Does nothing when the setting is off or no server is given. The window's version and the last
// version checked go along as the values to compare with.
void StartSequence::startVersionCheck()
{
    if (!values.prefCheckForVersions)
        return;
    if (const std::optional<VersionCheck::Server> server = VersionCheck::server())
        (new VersionCheck(form.fileVersion, form.lastVersionChecked, form.registry, &form))->start(*server);
}
