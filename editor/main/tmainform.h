#pragma once
// The editor's main window (TMainForm): an MDI frame whose child windows are the question
// pages, with the main menu, the tool bars and the state that the rest of the editor reads.
// Its handlers keep their names and hand the work to a class per concern: the start sequence,
// the settings, the language, the hand-over of other starts.

#include "editorforms.h"
#include "editorlanguage.h"
#include "formcalls.h"
#include "hintresolution.h"
#include "inspectorcalls.h"
#include "launcher.h"
#include "editormainwindow.h"
#include "mainformresource.h"
#include "masterstyle.h"
#include "openfiles.h"
#include "ovsound.h"
#include "pageeditorhost.h"
#include "pagepasswords.h"
#include "pagewindows.h"
#include "registry.h"
#include "toolhost.h"

#include <QMainWindow>
#include <QPixmap>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class HintTexts;
class TAboutBox;
class THistory;
class TTemplateDialog;
class TovDlg;
class TovPWord;
class CaptureCalls;
class ExportChoiceCalls;
class OutputOptionsCalls;
class TestListCalls;
class InspectorCalls;
class QKeyEvent;
class QSessionManager;
class TInspector;
namespace platform { class MessageListener; }

// The test styles of the Styles folder (at most 50) and the master style.
struct TestStyles {
    std::string folder;
    std::vector<std::string> names, texts;
    std::string masterName = masterstyle::defaultName;
    std::string masterText;
};

// The folders the file choosers last used.
struct LastFolders {
    std::string page, picture, sound, video;
};

class TMainForm : public QMainWindow, public EditorMainWindow, public PageEditorHost, public GridSwitches,
                  public ToolHost {
    Q_OBJECT
public:
    // Builds the window, shows the splash, ensures the registry keys and reads
    // Settings/Config.ovc (a missing one ends the program after the fixed message).
    explicit TMainForm(QWidget* owner = nullptr);
    ~TMainForm() override;

    // The services the shared forms and the page objects use (installed as the main window).
    std::string messageText(int n) const override { return language.text(n); }
    const std::string& configText() const override { return configurationText; }
    void HelpExecute() override;
    ovSound& soundPlayer() override { return player; }

    // What the page objects use of the editor's main window.
    std::string hintText(int n) const override;
    // What the hints draw on now: the inspector's last shown settings, the current test list's
    // settings, the active page's settings.
    HintSources hintSources() const;
    int charSet() const override { return language.languageCharset; }
    std::string textEditorFontName() const override { return textEdFontName; }
    int textEditorFontSize() const override { return textEdFontSize; }
    bool SnapToGrid() const override { return snapToGrid; }
    bool ShowEditRollovers() const override { return showEditRollovers; }
    bool PrefAnEndPoints() const override { return prefAnEndPoints; }
    bool PrefAnPathDots() const override { return prefAnPathDots; }
    bool ShowDragTargets() const override { return showDragTargets; }
    std::string pasteboardText() const override { return pendingPasteboardText; }
    void setPasteboardText(const std::string& text) override { pendingPasteboardText = text; }
    const std::vector<std::string>& styleNames() const override { return styles.names; }
    const std::vector<std::string>& styleTexts() const override { return styles.texts; }
    std::string stylesFolder() const override { return styles.folder; }
    std::string masterStyleName() const override { return styles.masterName; }
    std::string lastPictureFolder() const override { return lastFolders.picture; }
    void setLastPictureFolder(const std::string& folder) override { lastFolders.picture = folder; }
    std::string lastVideoFolder() const override { return lastFolders.video; }
    void setLastVideoFolder(const std::string& folder) override { lastFolders.video = folder; }
    std::string lastSoundFolder() const override { return lastFolders.sound; }
    void setLastSoundFolder(const std::string& folder) override { lastFolders.sound = folder; }
    PageWindow* activePageWindow() override;
    void showLanguageMessage(int n) override;

    // What the page windows use of the main window.
    int showMessageBox(const std::string& text, int mode, int defaultButton) override;
    void setMessageHelpTopic(int topic) override;
    bool showNotesChoice() const override { return showNotes; }
    bool showGridChoice() const override { return showGrid; }
    int stateOfNextPage() const override { return nextPageState; }
    bool fullPathsInCaptions() const override { return showFullPathNames; }
    std::string lastPageFolder() const override { return lastFolders.page; }
    void setLastPageFolder(const std::string& folder) override { lastFolders.page = folder; }
    bool confirmPagePassword(const std::string& stored, const std::string& pageName) override;
    std::string pagePasswordValue(const std::string& password) override;
    std::optional<questionpage::PageSize> pageSizeEntry(int n) const override;
    void setFeedbackListRow(int row, const std::string& id, const std::string& name, const std::string& mark) override;
    void showMarkingReport(const std::string& report) override;
    void styleSaved(const std::string& styleName, const std::string& pageText) override;
    std::string masterStyleText() const override { return styles.masterText; }
    THistory* historyWindow() override { return history; }
    void pageWindowClosed(TMDIChild& page) override;
    void takeInOpenEdits(TMDIChild& page) override;
    std::vector<TMDIChild*> openPageWindows() const override;
    void showToolbarsForState(int state) override;
    // The find and spelling windows and their commands, enabled or greyed: greyed while the active
    // page plays, when Ctrl+R is the page's Reset.
    void enableFindTools(bool enabled);
    void selectMasterStyle(const std::string& name) override;
    std::string objectClipboard() const override { return copiedObjects; }
    void setObjectClipboard(const std::string& text) override { copiedObjects = text; }
    QWidget* pasteboardWindow() override { return forms.Simple; }
    QAction* mainAction(const char* name) override { return resource.action(name); }
    void addQuestionFile(const std::string& path) override;
    void newTestList() override;
    void previewPageFile(const std::string& path) override;
    void setShowNotesChoice(bool shown) override { showNotes = shown; }
    void fillReopenMenu(QMenu& menu) override;
    void fillLanguageMenu(QMenu& menu) override;
    // The page options window (when built) lets the author choose thumbNailsPerPage.
    std::optional<int> thumbnailsPerPage() override;

    // The grid switches (gridswitches.cpp), set through the inspector's ShowGrid and SnapToGrid
    // boxes.
    void showGridOnPages(bool on) override;
    void setSnapToGrid(bool on) override;

    // --- Commands of the menus, tool bars and combo boxes (generalmenucall.cpp and beside) ---
    // Runs the command of the sender's class and name; an unknown one does nothing.
    void GeneralMenuCall(QObject* sender);
    void SwGridExecute();
    void SnapExecute();
    // The find window in find or replace mode, on top, the focus in its FindString box.
    void showFindWindow(bool replace);
    // The find window on top and its next occurrence shown (as F3 in the window).
    void findNext();
    // Ctrl+V: into the find window's focused box, else into the active page.
    void PasteMainCall();
    // The correct answers show while CheatButton is held down.
    void CheatButtonMouseDown();
    void CheatButtonMouseUp();
    // The tool bar of the active page's state, and every tool window at its home place.
    void showAllTools();
    // Where the frames of the tool windows beside the Properties window end at the right (screen x).
    int besideProperties() const;
    // The Properties window at the right of the screen below the menus, the test list window beside
    // it and the undo history window beside that: their own places.
    void placeToolColumn();
    // The creation and marking buttons disabled and the inspector emptied (no page to serve).
    void disableObjectTools();
    void showHistoryWindow() override;
    // The tool window of that form name on top; nothing while it is not built.
    void toolWindowOnTop(std::string_view name);
    // Every page saved, then every open test list written.
    void saveAll();
    // Protects the active page (or every open page) with a password the author types, or
    // removes the protection.
    void protectPages(bool allOpen);
    void removePageProtection(bool allOpen);
    // The text panel's font and size from the TextEd tool bar, on every page window.
    void TextEdFontChange();
    void TextEdFontSizeChange();
    // The project's page of language text n; without a project address a message says there is none.
    void openProjectLink(int n);
    // The message for a document or link that could not be opened (the launcher's failure handler).
    void showOpenFailure(const std::string& pathOrLink, platform::OpenFailure failure);
    // Starts the tutorial program of the program folder (its command shows only when it is there).
    void startTutorial();
    // Unpacks a zip archive the author picks into its folder.
    void unzipArchive();
    // The active page as an XML document or as plain text, into a file the author picks
    // (pageexports.cpp); nothing without an active page.
    void ConvertQToXML();
    void ConvertQToText();
    TestListCalls* testListCalls() const { return testList; }

    // --- Start and close (handlers of the form's events) ---
    void startCall();          // first OnShow: the start sequence
    void showInspectors();     // OnActivate and later showings: tool windows back on top
    // Every page window with unsaved changes asks whether to save them (Cancel keeps the editor
    // open); then the test list window saves its lists.
    bool FormCloseQuery();
    void FormClose();          // writes the settings back
    void savePasteboard();     // the pasteboard's text into its file (a message when it cannot be)
    // The desktop session is ending (logout): the same questions as a close; Cancel holds the
    // session's end up.
    void commitSessionData(QSessionManager& manager);
    void FormDestroy();        // stops hearing other starts

    // --- The logo behind the page windows (backgroundlogo.cpp) ---
    void FormPaint();
    void FormBackgroundResize();
    void FormBackgroundPaint();

    // --- Hand-over and open-file exclusion ---
    void mainWindowHook();     // another start asked for the window: front, then its requests
    void processShellFiles();
    // Whether a file named by another start or on the command line exists; a missing one is said
    // with its path (a new untitled page would stand in for it without a word).
    bool shellFileExists(const std::string& path);
    void writeFileStatus(const std::string& oldText, const std::string& newText) override;
    bool openInOtherEditor(const std::string& path) override;

    // --- Language ---
    bool findLanguageFiles();  // false when no language file exists (the program then ends)
    void chooseLanguage();
    void loadLanguage();
    void LanguageSelection(QAction* item);
    void applyLanguageToForm(QWidget* form) override;

    // --- Opening documents (through the page editor and the test list window) ---
    void openPageFile(const std::string& path, bool asTemplate);
    void reopenLastPages(const std::string& lastQFiles);
    void FileNew1Execute();
    void FileOpen1Execute();
    void FileReopenCall(int slot);
    void ListReopenCall(int slot);
    void addRecentPage(const std::string& path) override;
    void rebuildReopenMenu();

    // --- Test styles (masterstyle.cpp) ---
    // TestStylesM from the styles table, the master style checked; every page window's styles
    // menu likewise; then the styles laid over the open pages again.
    void buildTestStylesMenu();
    // Every page window but the active one, in window order, then the active one: its style
    // resolved and laid over it (the view rebuilt in editing and preview); the inspector's
    // style pictures refilled.
    void reapplyStylesToPages();
    void writeRecentFiles();

    // --- Help (helpcommand.cpp) ---
    // Opens the help page of the topic; message 75 when the page is missing.
    void showHelpTopic(const std::string& topic);
    // The application's key hook: F1 anywhere, also over the message dialog, which a topic of its
    // own closes as by OK first. True when the key was handled.
    bool ApplicationShortCut(const QKeyEvent& key);
    // Puts ApplicationShortCut in front of every window's keys (at start).
    void installShortCutHook();
    // The help topic of the window in front (HelpExecute's choice).
    std::string helpTopicOfActiveWindow();

    // The parameters after the program's name; the start sequence carries them out.
    std::vector<std::string> commandLine;

    // Forms made by other parts of the editor (empty until they are built) and the services
    // of the page windows and the test list window.
    EditorForms forms;
    void setPageWindows(std::unique_ptr<PageWindows> pages);
    PageWindows& pageWindows() override { return *pages; }
    void setTestListCalls(TestListCalls* calls) { testList = calls; }
    // What the main window and the page windows use of the property inspector.
    InspectorCalls& inspectorCalls();
    // The export choice window, once it is built (nullptr until then).
    void setExportChoiceCalls(ExportChoiceCalls* calls) { exportChoice = calls; }
    ExportChoiceCalls* exportChoiceCalls() const { return exportChoice; }
    // The display rules window, once it is built.
    void setOutputOptionsCalls(OutputOptionsCalls* calls) { outputOptions = calls; }
    // The capture window, once it is built (nullptr until then).
    void setCaptureCalls(CaptureCalls* calls) { capture = calls; }
    CaptureCalls* captureCalls() const { return capture; }
    // What the tool windows use of the main window.
    QWidget& mainWindow() override { return *this; }
    QWidget* editorForm(std::string_view name) const override { return forms.form(name); }
    TInspector& objectInspector() override { return *inspectorWindow; }
    std::optional<std::vector<std::string>> testListPages() const override;
    platform::Registry& settingsStore() override { return registry; }

    MainFormResource resource;
    TAboutBox* aboutBox = nullptr;
    TovDlg* ovDlg = nullptr; // the message dialog
    TovPWord* passwordWindow = nullptr; // the page password window (forms.ovPWord)
    EditorLanguage language;
    platform::Registry registry;

    // Members other parts of the editor read, with their start values.
    std::string fileDescription, productVersion, fileVersion, legalText;
    openfiles::List fileStatus;
    // 0 before the first paint, 2 while the logo is painted, 1 when there is none (or at close).
    int paintState = 0;
    std::optional<QPixmap> logoImage; // loaded at the first background paint
    bool snapToGrid = false, showGrid = false;
    bool showFullPathNames = false;
    bool prefAnEndPoints = true;
    bool showEditRollovers = false, prefAnPathDots = false, showDragTargets = false;
    TestStyles styles;
    std::string textEdFontName = "Tahoma";
    int textEdFontSize = 8;
    int nextPageState = 2;
    int thumbNailsPerPage = 2;
    bool showNotes = true;
    std::string examProgramPath;
    // "<p>" password "</p>" per password the page password window took in this run, newest first.
    std::string rememberedPasswords;
    // The remembered passwords as digests: those of earlier runs and those typed or set now.
    pagepasswords::Remembered storedPasswords;
    // Whether the remembered passwords open a page whose ovpsswrd holds stored.
    bool passwordRemembered(const std::string& stored) const;
    std::string openTemplateFolders; // the template chooser's expanded folders ("<e>" caption "</e>")
    std::array<std::string, 20> recentPages;
    std::array<std::string, 10> recentLists;
    LastFolders lastFolders;
    std::string lastVersionChecked;
    std::string pendingPasteboardText;
    // The page objects last copied or cut in any page window (objectClipboard).
    std::string copiedObjects;
    THistory* history = nullptr;
    TTemplateDialog* templateDialog = nullptr;
    TInspector* inspectorWindow = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    friend class StartSequence;

    void readConfiguration();
    void showToolWindowsAgain();
    // The tool windows that float above this window.
    std::vector<QWidget*> toolWindows() const;
    void connectGeneralMenuCall();
    void watchBackground();

    std::string configurationText;
    ovSound player{false};
    std::unique_ptr<PageWindows> pages;
    TestListCalls* testList = nullptr;
    ExportChoiceCalls* exportChoice = nullptr;
    OutputOptionsCalls* outputOptions = nullptr;
    CaptureCalls* capture = nullptr;
    std::unique_ptr<HintTexts> hints;
    std::unique_ptr<platform::MessageListener> alreadyRunning;
    std::unique_ptr<QObject> shortCutHook;
    bool installedInspector = false; // the page objects use inspectorWindow (not a test's own)
    bool started = false;
};

// The one main window of the editor (set by its constructor).
extern TMainForm* MainForm;
