// The start of the run, at the main window's first showing: the language, the programs it hands
// sets to, the settings of the last run, the sets to open, and the checks of a first start.
#include "tmainform.h"

#include "applicationend.h"
#include "codepage.h"
#include "examprogram.h"
#include "filetypecheck.h"
#include "filetypes.h"
#include "folders.h"
#include "helppages.h"
#include "helptopics.h"
#include "messagebroadcast.h"
#include "onceonscreen.h"
#include "paths.h"
#include "programfolder.h"
#include "runsettings.h"
#include "sleeper.h"
#include "suiteprograms.h"
#include "taboutbox.h"
#include "toolwindowplace.h"
#include "tdatreeview.h"
#include "textoperations.h"
#include "tovdlg.h"
#include "ttemplatedialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidgetItem>

#include <filesystem>

namespace {

// How long the splash stays once the window is ready.
constexpr int splashPause = 400;

enum StartText {
    buttonFoldersMissing = 10,
    templatesMissing = 11,
    oldSetsNotLinked = 12,
    installPageMissing = 13,
};

constexpr const char* exampleSet = "Examples/Simple/";
constexpr const char* exampleSetFile = "Simple.ovl";

bool isFolder(const std::string& path)
{
    std::error_code error;
    return !path.empty() && std::filesystem::is_directory(paths::nativePath(path), error);
}

// The example set's folder in the user's data folder, copied from the program folder when the
// user has none yet (an existing copy, perhaps changed, is kept), so that it can be tried out
// and changed there. "" when neither exists.
std::string userExampleSet()
{
    const std::filesystem::path from = paths::nativePath(platform::programFolder()) / exampleSet;
    const std::filesystem::path to = platform::appDataFolder() / exampleSet;
    std::error_code error;
    if (!std::filesystem::exists(to / exampleSetFile, error) && std::filesystem::exists(from / exampleSetFile, error)) {
        std::filesystem::create_directories(to, error);
        std::filesystem::copy(from, to,
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing,
                              error);
        // The program folder's files may be read-only; the user's copy is to be changed.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(to, error))
            std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_write,
                                         std::filesystem::perm_options::add, error);
    }
    const std::filesystem::path set = to / exampleSetFile;
    return std::filesystem::exists(set, error) ? paths::storedPath(set) : std::string();
}

} // namespace

void TMainForm::startCall()
{
    if (started)
        return;
    started = true;
    listLanguages();
    setWindowTitle(codepage::toQString(model.fileDescription + " " + model.productVersion));

    const std::string programFolder = platform::programFolder();
    const filetypes::ExamProgram exam = filetypes::findExamProgram(model.registry, programFolder);
    model.examProgramPath = exam.path;
    model.examProgramRegistered = exam.registered;
    // The remembered page passwords were read as digests when the window was made.

    TestPages->setCurrentWidget(TestDetails);
    OptionTabs->setCurrentIndex(0);
    checkRequiredFolders(programFolder);

    model.recentFiles = runsettings::readRecentFiles(model.registry);
    const runsettings::StartValues values = runsettings::read(model.registry);
    applyStartValues(values);
    runsettings::writeFirstLaunchDone(model.registry);
    if (model.registry.openKey("Software\\Orvandel\\All\\Lightdeck Version", true)) {
        model.registry.writeString("", model.fileVersion);
        model.registry.closeKey();
    }
    if (forms.TemplateDialog)
        forms.TemplateDialog->expandedFolders = values.openTFolders;
    placeMainWindow(values);
    model.lastSetFolder = proposedFolder(model.lastSetFolder);
    model.lastPictureFolder = proposedFolder(model.lastPictureFolder);
    applyToolWindowPlaces(values);

    model.editorPath = runsettings::findEditorProgram(
        filetypes::readClassesDefault(model.registry, filetypes::iconKey(filetypes::page)), programFolder);
    for (std::string& recent : model.recentFiles)
        if (!recent.empty() && !paths::isExistingFile(recent))
            recent.clear();
    buildReopenMenu();

    openStartSets(values.lastFiles);
    installHints();
    installShortCutHook();

    // Later starts hand their sets over from now on; those that came before are taken at once.
    // Every set handed over is taken.
    handOverListener = std::make_unique<platform::MessageListener>(suiteprograms::lightdeck.handOverMessage, [this] {
        appMessageHook();
        return true;
    });
    receiveShellFiles();

    if (model.holdsSet(0)) {
        model.currentSet = 0;
        showListSettings();
        selectSetRoot(0);
    }
    platform::sleepMs(splashPause);
    forms.AboutBox->close();

    if (values.firstLaunch) {
        helppages::open(helptopics::lightdeckStart);
        if (const std::string example = userExampleSet(); !example.empty())
            openList(example);
    }
    updateListControls();
    // Asked with the window on the screen: asked now, in its showing, it would show alone.
    onceOnScreen(*this, [this, warningNeeded = values.registryWarningNeeded] {
        filetypes::checkOwnTypeOnce(model.registry, filetypes::lightdeck, suiteprograms::lightdeck.key, warningNeeded,
                                    [this] {
                                        if (askYesNo(messageText(oldSetsNotLinked), TovDlg::defaultYes)
                                            && !helppages::open(helptopics::install))
                                            showMessage(messageText(installPageMissing));
                                    });
    });
}

void TMainForm::checkRequiredFolders(const std::string& programFolder)
{
    // The program ends when its message loop next runs; the start goes on to its end until then.
    if (!isFolder(paths::join(programFolder, "buttons")) || !isFolder(paths::join(programFolder, "cbuttons"))) {
        showMessage(messageText(buttonFoldersMissing));
        applicationend::request();
    }
    if (!isFolder(paths::join(programFolder, "TemplatesSimple"))) {
        showMessage(messageText(templatesMissing));
        applicationend::request();
    }
}

void TMainForm::applyStartValues(const runsettings::StartValues& values)
{
    if (values.autoNameQFiles)
        model.autoNameQuestionFiles = *values.autoNameQFiles;
    model.lastSetFolder = values.lastDir;
    model.lastPictureFolder = values.lastPictureDir;
}

void TMainForm::placeMainWindow(const runsettings::StartValues& values)
{
    if (runsettings::mainPlaceKept(values)) {
        const QRect own = geometry();
        const windowplace::Rect stored{*values.mainLeft, values.mainTop.value_or(own.y()),
                                       values.mainWidth.value_or(own.width()), values.mainHeight.value_or(own.height())};
        // A place this screen cannot show leaves the form's own.
        if (const std::optional<windowplace::Rect> place = windowplace::usable(stored, placesScreen()))
            setGeometry(place->left, place->top, place->width, place->height);
    } else if (runsettings::mainWasMaximised(values)) {
        setWindowState(windowState() | Qt::WindowMaximized);
    }
    const int tree = runsettings::treeWidth(values, TestTree->width());
    TestTree->resize(tree, TestTree->height());
    // The splitter and the buttons follow the tree's width.
    placeControls();
}

void TMainForm::openStartSets(const std::string& lastFiles)
{
    std::vector<std::string> arguments;
    if (startArguments)
        arguments = *startArguments;
    else
        for (const QString& argument : QCoreApplication::arguments())
            arguments.push_back(codepage::fromUtf8(argument.toStdString()));
    if (arguments.size() > 2) {
        const std::string& path = arguments[2];
        if (arguments[1] == "openShellCall" && lowerAscii(paths::extension(path)) == ".ovl") {
            openList(path);
            if (setRoots[0])
                setRoots[0]->setExpanded(true);
        }
        return;
    }
    for (const runsettings::OpenSet& set : runsettings::setsToReopen(lastFiles)) {
        if (!paths::isExistingFile(set.path))
            continue;
        openList(set.path);
        // The set just opened is the current one.
        if (model.currentSet >= 0 && setRoots[model.currentSet] && model.setPaths[model.currentSet] == set.path)
            setRoots[model.currentSet]->setExpanded(set.expanded);
    }
}
