#pragma once
// The simple set editor's main window (TMainForm): the tree of open sets, a set's settings or a
// page's editors beside it, and the state the rest of the program reads and writes (model).
// Its constructor shows the about box as the splash and sets the defaults; its first showing
// starts the run; it takes the sets that later starts of the program hand over.

#include "languagefile.h"
#include "lightdeckforms.h"
#include "mainformcontrols.h"
#include "mainformmodel.h"
#include "mainwindowservices.h"
#include "ovsound.h"

#include <QMainWindow>

#include <array>
#include <memory>
#include <optional>
#include <utility>
#include <string>
#include <vector>

class PageEditors;
class PageMemo;
class PagePanel;
class QAction;
class QCheckBox;
class QKeyEvent;
class QMenu;
class QTreeWidgetItem;
namespace platform { class MessageListener; }
namespace runsettings { struct StartValues; }

class TMainForm : public QMainWindow, public MainFormControls, public MainWindowServices {
    Q_OBJECT
public:
    static constexpr int clientWidth = 714, clientHeight = 454;

    // Builds the window, shows the about box as the splash and sets the defaults.
    explicit TMainForm(QWidget* owner = nullptr);
    ~TMainForm() override;

    // The services the shared forms use.
    std::string messageText(int n) const override;
    const std::string& configText() const override { return model.configText; }
    // F1 and the Help menu's Help: the help page of the window in front (helpandlinks.cpp).
    void HelpExecute() override;
    ovSound& soundPlayer() override { return player; }

    // --- Start and close ---
    void startCall(); // the first showing: the start of the run
    // The command line the run starts with (the program's name first): the process's unless a
    // test gives one.
    std::optional<std::vector<std::string>> startArguments;
    // The main window's close: the settings kept for the next run (runsettings.h), the find
    // histories and the remembered page passwords, the pasteboard text in its file.
    void FormClose();
    // The first column of each grid of the page panel anchored to the left: the grid's width
    // less 64.
    void FormResize();
    void FormDestroy(); // stops hearing other starts
    // Keys that act whatever window is in front: F1 opens the help; true when handled.
    bool ApplicationShortCut(const QKeyEvent& key);

    // --- Hand-over from later starts ---
    // Another start asked for this window: it comes to the front; the requests are taken once
    // the other start has its answer, so that it ends at once.
    void appMessageHook();
    // Takes the queued requests and opens the sets they name (sethandover.h).
    void receiveShellFiles();

    // --- Sets (sets.cpp, setsettingstab.cpp, oldsets.cpp) ---
    // Opens the set file at path in the first free slot and makes it current, or makes it current
    // when it is open already; an old set (".ovs") is converted, and the list made of it opened.
    void openList(const std::string& path);
    // Fills the settings tab from the current set's settings.
    void showListSettings();
    // The main form's edit named like tag (in any letter case) shows the tag's value, or nothing
    // when the value is marker.
    void showSettingText(const std::string& settings, const std::string& tag, const std::string& marker);
    // Builds the current set's page nodes again under its root, and expands the root.
    void refreshSetQuestions();
    // Writes the set of slot (see MainFormModel::saveSet); a set whose changes cannot be written
    // is reported and stays changed.
    void saveList(int slot);
    // Writes the current set and closes it.
    void closeList();
    // Asks for a file name and creates a set of the settings of a new set in a folder of its own
    // (made with the folders above it): the set joins the tree once its file is written; a set
    // that cannot be made is reported and leaves nothing behind.
    void newList();
    // OnChange of the text and number edits of the settings tab: the typed value is stored.
    void TextChange(QObject* control);
    // Converts the old set at path into pages and a set, which is then opened.
    void convertLegacySet(const std::string& path);
    // The close query: the page being edited and every changed set are saved.
    void CloseSaveChangesQuery();

    // --- Language (languages.cpp) ---
    // Lists the languages and decides the one to use (without any, says so and asks the program
    // to end), fills LangChoices, and loads the language.
    void listLanguages();
    // Reads the language's section and applies it: the font and reading direction on every form
    // (the message text 2 points larger), then the caption lines. Nothing when its file is gone.
    void loadLanguage();
    // One caption line: "FormCaption" captions one of the nine named forms; any other property
    // goes, by the component's kind, to the first component of that name in the main form, the
    // about box, the find, spelling and password windows, the template chooser, the message
    // dialog, the pasteboard, the character picker and the preferences window.
    void applyLanguage(const languagefile::ComponentLine& line);
    // OnClick of the items of LangChoices: the language is stored, checked and loaded.
    void LanguageSelection(QAction* item);

    // The test styles in MasterStyle, the master style's entry chosen (none when it is no style).
    void fillMasterStyle();

    // The about box, modally (the Help menu's About): a click shows the credits, the next closes it.
    void showAboutBox();

    // --- The page being edited (questionpages.cpp) ---
    // Makes page q of the current set the page being edited, after the page left is saved; with
    // messages, a page refused (missing, unreadable, damaged, of a newer version, or open in the
    // editor) says so, naming its file. True for a page protected by a password (also once the
    // password is accepted) and for a page refused; false when the page opened as usual or is the
    // page being edited already.
    bool loadQuestion(int q, bool messages);
    // Writes the page being edited when it has changed: the editors first store what they hold.
    // A page that cannot be written is reported and stays changed.
    void saveQuestion();
    // Whether the page at path whose ovpsswrd holds stored may be opened: remembered, or its
    // password typed now in the password window (then remembered for this run and later ones).
    bool confirmPagePassword(const std::string& stored, const std::string& path);

    // --- The page panel (pagepanel.cpp) ---
    // Builds the page panel again for the page being edited, on the question sheet; nothing
    // without a page being edited.
    void showQuestion();
    // The controls on TextPanel, in the order the panel made them.
    QList<QWidget*> panelControls() const;
    // A text a tool window stops on, selected in a memo of the panel, shown: the panel scrolls
    // the selected lines into view, and the tool window moves off them.
    void showSelection(const PageMemo& memo, QWidget& toolWindow);
    // OnChange of the number-of-selections box: the page's numSelections is its entry's index.
    void numSelectionsChange(QObject* sender);
    // OnClick of the buttons that remove and add the last choice: the page text changed and
    // written, and the panel rebuilt at the next paint (the button clicked must outlive its click).
    void changeChoiceCount(QObject* sender);
    // The start of every paint of the window: the panel rebuilt when a choice command asked for it.
    void FormPaint();

    // --- Question commands (questioncommands.cpp) ---
    // A new page from a template of the chooser, written into the set's folder (named after the
    // template, or as typed in SaveQDialog), added to the current set, loaded and shown. A
    // template that cannot be read is reported and makes no page.
    void NewQMICall();
    // Existing pages chosen in OpenQDialog added to the current set in the dialog's order; the
    // last one added is loaded and shown.
    void AddQuestionCall();
    // The page being edited leaves the current set (its file stays); the set's settings are shown.
    void DeleteQuestion();

    // --- Enabled commands and the tool windows of the Edit menu (listcontrols.cpp) ---
    // The one place that enables the set and page commands: those that change a set only for a
    // set in a writable folder, those on a page only while a page is current.
    void updateListControls();
    // The find window in its find-only or find-and-replace layout, shown with the search box
    // focused; the layout changes only when it is not the one asked for.
    void FindCall();
    void FindReplaceCall();
    // The next match of the find window's search.
    void FindNextCall();
    void SpellActExecute();

    // --- Printing (printlist.cpp) ---
    // Prints the current set after the print dialog Printy: laid out in PrintArea, the page being
    // edited saved first; nothing without a set or printer, or when the dialog is cancelled.
    void PrintList();

    // --- Menus, recent sets, help and hand-over to the other programs ---
    // (menus.cpp) The items of the main menu and of the tree's two pop-ups, and the buttons under
    // the page area, joined to their handlers.
    void buildMenus();
    // OnClick of the menu items that carry no handler of their own: the command of the item's
    // name; nothing for a sender that is no menu item.
    void GeneralCall(QObject* sender);
    // (recentsets.cpp) Opens the sets chosen in OpenDialog, in the dialog's order, each that
    // opened put at the head of the recent sets; a set open already becomes current instead.
    void FileOpen1Execute();
    // Puts a set file (".ovl" in any letter case) at the head of the recent sets; then, whatever
    // the file, rebuilds Reopen and writes the recent sets.
    void rememberListFile(const std::string& path);
    // Reopen again from the recent sets: one item per set, captioned with its shown name (and its
    // folder, when another recent set has the same name).
    void buildReopenMenu();
    // All recent sets under "Recent Files" in one step; false (the store reports why) when they
    // could not be written.
    bool saveRecentFiles();
    // OnClick of Reopen's items: the recent set of the item's Tag opened, its root expanded.
    void FileReopenCall(QObject* sender);
    // (helpandlinks.cpp) The shell folder of a kind: desktopFolderKind the user's desktop folder,
    // without a trailing separator; "" for any other kind.
    static constexpr int desktopFolderKind = 12;
    std::string specialFolderPath(int kind) const;
    // Where a file dialog starts: the folder remembered when it exists, else the first that exists
    // of the desktop and documents folders, else the home folder.
    std::string proposedFolder(const std::string& remembered) const;
    // The page of the project's web site that language text n names; nothing while the project
    // has no address or the text is no plain relative path.
    void openProjectLink(int n);
    // Starts the tutorial program "Tutor" of the program folder.
    void startTutorial();
    // The project's web address (the build's), which the web items lead to.
    std::string projectAddress;
    // (editorhandover.cpp) The page being edited handed to the editor and let go here (also the
    // tree's double click).
    void OpenQuestionInEditor();
    // (enginehandover.cpp) Jobs for the engine: a preview of the page being edited, the current
    // set's output (its kind by the sender), and a course of kind 101 or 102.
    void PreviewQuestion();
    void CreateCall(QObject* sender);
    void buildCourse(int kind);
    // (unzipfile.cpp) A zip package chosen in OpenZipDialog unpacked into its folder, waiting for
    // the end; says whether it worked.
    void UnZipFile();
    QMenu* Reopen = nullptr;

    // --- Set options, tree events, splitter and wheel (setoptions.cpp, treeevents.cpp,
    // setdragdrop.cpp, treesplit.cpp) ---
    // OnClick of an option check box: the current set's tag of the box's name is "1" or "0", the
    // rules between options run, and the set counts one change.
    void CheckBoxChange(QCheckBox* box);
    // The rules between options, with the box just clicked (or none): cheating and showing the
    // answer exclude each other; a survey unticks the exam option and disables it and the answer
    // options, an exam unticks the survey option and disables it and the answer options. Boxes
    // that are disabled keep their ticks and stored values.
    void optionDependencies(const QCheckBox* sender = nullptr);
    // OnChange of sliderStatus: the entry's index stored, one change of the set.
    void sliderStatusChange();
    // OnChange of MasterStyle: the suite's master style stored, and its preview shown. No change
    // of the set.
    void MasterStyleChange();
    // The preview of the style called name in StyleImage; hidden when it has none.
    void showStylePreview(const std::string& name);
    // The tree's selection: a set's root shows the set's settings (the page being edited written
    // first); a page node makes its set current. Attaches the press handling again.
    void TestTreeChange(QTreeWidgetItem* node);
    // The tree's press (after its selection): the set or page pressed made current, a page not
    // being edited loaded and shown, dragging allowed unless the page was refused or protected,
    // and with the right button the set's or the page's pop-up.
    void TestTreeMouseDown(Qt::MouseButton button, const QPoint& position);
    // A set's node shows an open set while expanded, a closed one while collapsed.
    void TestTreeExpanding(QTreeWidgetItem* node);
    void TestTreeCollapsing(QTreeWidgetItem* node);
    // A page dropped onto a node: moved within its set, or (after asking) copied into another.
    void TestTreeDragNodeEvent(QTreeWidgetItem* source, QTreeWidgetItem* destination);
    // Moves page from of the current set behind page to (first for -1); its node rebuilt and
    // selected, one change of the set.
    void moveQuestionRef(int from, int to);
    // OnMoved of TreeSplit: at least 100 pixels of tree, the halves and the buttons placed, and
    // the width remembered as TreeWidth.
    void TreeSplitMoved();
    // The window's wheel: on the page sheet the page panel scrolls 20 pixels a step and the event
    // is handled (true); elsewhere it is left to the control.
    bool FormMouseWheelDown();
    bool FormMouseWheelUp();

    // A tool window of the Options menu shown (not modal) on top; nothing before it is made.
    void showToolWindow(QWidget* window);

    // --- Messages (in the message dialog) ---
    void showMessage(const std::string& text);
    // A Yes/No question with TovDlg's default button; true for Yes.
    bool askYesNo(const std::string& question, int defaultButton);

    MainFormModel model;
    LightdeckForms forms;
    // The editors on TextPanel of the page being edited.
    PageEditors* pageEditors = nullptr;
    // The generator of the editors on TextPanel.
    PagePanel* pagePanel = nullptr;
    // Selects node without the tree's selection handler acting on it.
    void selectQuietly(QTreeWidgetItem* node);
    // The root node of each set slot in TestTree.
    std::array<QTreeWidgetItem*, MainFormModel::setLimit> setRoots{};

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // A paint of the window begins with FormPaint, before anything is drawn: the panel's
    // controls are never freed or made while they are painted.
    bool event(QEvent* event) override;

private:
    // Saves the page being edited, takes it off the open-file list and ends it, its editors
    // freed: before another page is loaded, its set closes or another set becomes current.
    void leavePage();
    // No page is being edited: a page refused leaves the panel empty and the tree without drag
    // and drop until its next press.
    void refusePage();
    // What a page refused says: why, and its file.
    std::string refusalMessage(const MainFormModel::PageOpening& opening) const;
    // A new set at path in slot, its folder made: written, or (the reason returned) no slot and
    // no folder made for it left.
    std::string makeNewSet(int slot, const std::string& folder, const std::string& path);
    // A root node for slot at the end of the tree.
    void addSetRoot(int slot, const std::string& label);
    // Slot's root node labelled label, and every root's label followed by what tells sets of the
    // same name apart.
    void labelSetRoot(int slot, const std::string& label);
    void showSetRootLabels();
    // Removes slot's root node and its page nodes from the tree; later roots move down a slot.
    void removeSetRoot(int slot);
    // Selects slot's root node in the tree (the tree's selection handler runs unless
    // updatingControls is set).
    void selectSetRoot(int slot);
    void connectSetControls();
    void fillLanguageMenu(const std::vector<std::string>& names);
    // A page node labelled label at the end of slot's root.
    QTreeWidgetItem* addPageNode(int slot, const std::string& label);
    void showFindWindow(bool replace);
    void connectOptionControls();
    void connectTreeEvents();
    void connectSplitterAndWheel();
    // The press handling of the tree, which the hand-over to the editor takes away.
    void attachTreePress();
    // The set slot whose root node is root, -1 when none.
    int slotOfRoot(const QTreeWidgetItem* root) const;
    // slot is the current set; its folder is probed for writing when it was not current.
    void makeSetCurrent(int slot);
    void popUpTreeMenu(const QPoint& at);
    void copyQuestionRef(const std::string& reference, int slot, int behind);
    bool scrollPagePanel(int pixels);

    // --- Steps of the start of the run (startcall.cpp, toolwindowplaces.cpp, helpcall.cpp) ---
    // Without "buttons", "cbuttons" or "TemplatesSimple" in the program folder: says so and asks
    // the program to end.
    void checkRequiredFolders(const std::string& programFolder);
    void applyStartValues(const runsettings::StartValues& values);
    // The stored place of the main window, when it was kept, and the tree's width.
    void placeMainWindow(const runsettings::StartValues& values);
    // The set of the command line, or the sets of the last run with their expansion.
    void openStartSets(const std::string& lastFiles);
    // Each tool window that exists at its stored place, with the find lists and the preferences'
    // check box; the windows that were shown are shown again.
    void applyToolWindowPlaces(const runsettings::StartValues& values);
    // The values of the tool windows that exist, in the order the close writes them.
    std::vector<std::pair<std::string, platform::Registry::Value>> toolWindowValues() const;
    // "FindStrings" and "ReplaceStrings" from the find window's two boxes.
    std::pair<std::string, std::string> findListValues() const;
    // Hints appear after 1.5 seconds and stay for 12.
    void installHints();
    // Puts ApplicationShortCut in front of every window's keys.
    void installShortCutHook();
    // The pasteboard's text into its file; a failure is reported.
    void savePasteboard();

    ovSound player{false};
    std::unique_ptr<QObject> shortCutHook;
    std::unique_ptr<QObject> hintPauses;
    std::unique_ptr<platform::MessageListener> handOverListener;
    bool started = false;
};
