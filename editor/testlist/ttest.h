#pragma once
// The test list window (TTest): a tool window beside the main window that keeps up to 100 test
// lists open. Its tree shows every open list with its pages; one list is current, and its
// read-only mark, caption and commands follow it. The file format is testlistfile.h; the
// reordering rules are questionorder.h. Handlers keep their names; the form's controls are
// built in ttestform.cpp and, for the settings tabs, ttestsettingsform.cpp; the list commands
// are in ttestlists.cpp, the tree's in ttesttree.cpp and the settings panel in ttestsettings.cpp
// (the controls stand for the settings as settingsbinding.h says).

#include "formcalls.h"
#include "pagestates.h"
#include "questionorder.h"
#include "testlistfile.h"

#include <QWidget>

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class ColourList;
class DialogComponent;
class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QTabWidget;
class QTextDocument;
class QToolButton;
class QTreeWidgetItem;
class RadioGroup;
class TDATreeView;
class TestListHost;
class TMainForm;

// One open list.
struct ListSlot {
    testlistfile::List list;
    std::string listPath; // "" for a list never saved
    int changeCount = 0;  // above 0: modified since it was read or written
};

class TTest : public QWidget, public TestListCalls {
    Q_OBJECT
public:
    static constexpr int maxLists = 100;

    TTest(std::unique_ptr<TestListHost> host, QWidget* owner);
    ~TTest() override;

    // --- Calls of the main window (TestListCalls) ---
    void reopenTestLists(const std::string& lists, int selected) override;
    void openTestList(const std::string& path, const std::string& mode) override;
    bool RememberOpenLists() override;
    void languageChanged() override;
    void NewFile() override;
    // Converts an old simple set into pages and a list, which then opens here.
    void convertLegacySet(const std::string& path) override;
    std::string currentListSettings() const override;
    int activeTabIndex() const override;
    std::optional<std::vector<std::string>> currentListPages() const override;
    void storeOutputChoice(int kind) override;

    // --- Lists (ttestlists.cpp) ---
    void DefaultListSettings();
    void OpenTest();
    void LoadTestList(const std::string& path);
    // Writes the list of that slot (0-99) to its file; an empty slot writes nothing.
    bool WriteTestList(int slot);
    void saveChangedLists() override;
    // Whether the list of that slot has changes not saved (a list never saved always has): what
    // closing a list and Save all go by.
    bool hasChangesToSave(int slot) const;
    void SaveTest();
    void SaveTestAs();
    std::string pickListPath(int slot);
    void CloseFile();
    void addRecentList(const std::string& path);

    // --- Old simple sets (ttestconversion.cpp) ---
    // Converts the sets the author picks, one after the other.
    void ConvertLightdeckFile();
    // The list a conversion wrote, loaded and its node expanded.
    void showConvertedList(const std::string& path);

    // --- Sets of open lists (ttestsets.cpp) ---
    // A click on a Sets menu item (sender) stores the open lists under the set that was current,
    // saves and closes them and opens the chosen set's lists; any other sender only rebuilds the
    // Sets menu.
    void ChangeSet(QObject* sender);

    // --- Commands of a list node (ttestlistcommands.cpp); none does anything without a current
    // list. ---
    // The number of pages and, for each category, of the pages in it.
    void ShowListStats();
    // Opens the text file beside the list that the engine takes further settings from.
    void ShowSettingsFile();
    // Each saves the list first, as SaveTest does. A paste keeps the list's own name, examiner
    // and categories and shows the settings.
    void CopyListSettings();
    void PasteListSettings();

    // --- The window (ttest.cpp) ---
    void positionTestInspector() override;
    // The caption: language text 312, and with a current list ": " and its name (language text 313
    // for a list never saved) with the read-only mark. A window manager may cut a long one.
    void updateTestCaption();
    void updateControlStates();
    void updateListMenu();

    // --- The settings panel (ttestsettings.cpp) ---
    // Puts the current list's settings into the controls of every tab and sets which are enabled;
    // nothing is written but the output choice, which counts as one change.
    void ShowSettings();
    // Takes the text boxes and the users grid back into the settings of list (nothing for a
    // negative index); a value holding a tag marker is refused and its box shows the stored value
    // again.
    void ReadSettingsFromControls(int list);
    void GrabTextFieldEntries();

    // --- The handlers of the settings tabs (ttestoptions.cpp, ttestcategories.cpp,
    // ttestfilepickers.cpp). Each writes into the current list and counts one change; none does
    // anything without a current list, and those of ticks, radio buttons, the colour box and the
    // user list file do nothing while the controls are being filled (updating). ---
    // A check box that stores its tick under its own name.
    void OptionClick(QCheckBox* box);
    void ColourChange();
    void isExamClick();
    void isSurveyCall();
    // The five user options, all stored at every click; then the users tab's enabling.
    void switchPHP();
    // Never leave allowCheating and ShowAnswer both ticked.
    void allowCheatingClick();
    void ShowAnswerClick();
    void showResultsDetailedClick();
    void showResultsSummaryClick();
    void ResultsSummaryPriorityClick();
    // The author edited one of the text boxes: only counted, the text is read back later.
    void actionCountKeyPress();
    void TestStyleChange();
    void ControlStyleChange();
    void sliderStatusChange();
    void takephotochange();
    void vResultsChange();
    void OutputOptionsButtonClick();
    // The category that row shows takes the row's text.
    void CategoriesSetEditText(int row);
    void TestPagesChange();
    // The ticked categories go into every selected question.
    void SelectedCategoriesClickCheck();
    void LogoFileAddCall();
    void LogoFileMinCall();
    void usrLstFileAddClick();
    void usrLstFileMinClick();
    // Enabling and visibility of the users tab, from usersLogOn, phpResults and loadUserList.
    void updateUserControls();
    // The two priority buttons are enabled only while both kinds of results are shown.
    void updateResultsPriority();

    // --- Jobs for the engine (ttestjobs.cpp) ---
    // Asks for the kind of output in the export choice window and, unless the author cancels,
    // makes it for the current list; for every list when the sender is TICrtAll, after the first
    // list became current. Nothing while the editor has no export choice window.
    void CreateClick(QObject* sender);
    // Makes the lists ready, saves them, leaves the job for the engine and starts it: the
    // current list, or with allLists every list from the first up to the first never saved.
    // Kinds are the engine's (0 question bank, 6 standalone test program, 1 to 5 web outputs,
    // 7 zip package, 8 version 4 package); any other kind makes a question bank. The export
    // choice window shows the kind, and its expert review box goes with the job.
    void CreateOutput(int kind, bool allLists) override;
    void ZipTest(bool allLists);
    void Exportv4Test();
    // Offers to save the current list's pages that are open with unsaved changes (message is
    // the question's language text); false when the author cancels.
    bool checkOpenPagesSaved(int message);
    // The preview of a page in the browser (job 600).
    void PreviewFile(const std::string& page) override;
    // Contents pages and CD images (jobs 101 to 104); 103 and 104 take the active page.
    void RunEngineJob(int kind) override;

    // --- The approval report (ttestapprovalreport.cpp) ---
    // Prints every page of the current list with its title and approvals; nothing without a
    // current list or when the author cancels the save question or the print dialog.
    void PrintApprovalReport();

    // --- The question tree (ttesttree.cpp) ---
    void TestTreeMouseDown(Qt::MouseButton button, const QPoint& position);
    void TestTreeDblClick();
    void OpenAllQuestions();
    void AddQuestions();
    void addQuestionFile(const std::string& path) override;
    void DeleteQuestion();
    void MoveToListTopBottom(bool toTop);
    void CopyQuestions(int targetSlot);
    void TestTreeDragNodeEvent(QTreeWidgetItem* source, QTreeWidgetItem* destination);
    void ShowQPath();
    void fillListTree(const questionorder::Marks& marks);
    void moveMarkedRefs(std::size_t insertAt, const questionorder::Marks& marks);
    void showQuestionCategories(int position);
    int firstSelectedIndex() const;

    // Language text n.
    std::string text(int n) const;

    // --- State ---
    const std::vector<ListSlot>& lists() const { return listSlots; }
    std::vector<ListSlot>& lists() { return listSlots; }
    int currentList = -1;
    bool readOnly = false;
    bool updating = false;
    std::string defaultSettings;
    std::vector<std::string> openPagePaths;
    std::string currentSetName; // "" when no set is current
    std::string copiedSettings; // "" until the first copy

    // --- Controls, by their form names ---
    QMenuBar* MainMenu1 = nullptr;
    QMenu* TestMenu = nullptr;
    QAction* NewTestInsp = nullptr;
    QAction* OpenTest1 = nullptr;
    QAction* SaveTest1 = nullptr;
    QAction* SaveTestAs1 = nullptr;
    QAction* CloseTest1 = nullptr;
    QAction* TICrtMi = nullptr;
    QAction* TICrtAll = nullptr;
    QAction* ExportTV4 = nullptr;
    QAction* TIZipMI = nullptr;
    QAction* TIZipAllMi = nullptr;
    QMenu* TISetsMI = nullptr;
    QAction* PrintApprovalReportMI = nullptr;
    QAction* ConvertLightdeckFile1 = nullptr;
    QMenu* QuestionsMenu = nullptr;
    QTabWidget* TestPages = nullptr;
    QWidget* Questions = nullptr;
    TDATreeView* TestTree = nullptr;
    QLabel* TestNameLabel = nullptr;
    QLineEdit* TestName = nullptr;
    QLabel* ExaminerNameLabel = nullptr;
    QLineEdit* ExaminerName = nullptr;
    QLabel* SelectCategoriesLabel = nullptr;
    QListWidget* SelectedCategories = nullptr;
    QPushButton* CreateButton = nullptr;

    QWidget* LIOptionsTab = nullptr;
    QLineEdit* NumberOfQuestions = nullptr;
    QCheckBox* PresentInRandomOrder = nullptr;
    QLineEdit* BankPassword = nullptr;
    QCheckBox* isSurvey = nullptr;
    QCheckBox* popUpWindow = nullptr;
    QCheckBox* srtAuto = nullptr;
    QCheckBox* isExam = nullptr;
    QLineEdit* TimeLimit = nullptr;
    QLineEdit* TimeLimitPerQ = nullptr;
    QCheckBox* ShowFeedback = nullptr;
    QCheckBox* showBackgroundCover = nullptr;
    QCheckBox* shuffle = nullptr;
    QCheckBox* representFailedQs = nullptr;
    QLineEdit* reviewQmin = nullptr;
    QLineEdit* reviewQmax = nullptr;
    QLineEdit* representextramins = nullptr;
    QCheckBox* reviewwipeanswers = nullptr;
    QComboBox* takephoto = nullptr;

    QWidget* LIButtons = nullptr;
    QCheckBox* allowMarking = nullptr;
    QCheckBox* allowCheating = nullptr;
    QCheckBox* ShowAnswer = nullptr;
    QCheckBox* helpButton = nullptr;
    QCheckBox* backButton = nullptr;
    QCheckBox* resetSButton = nullptr;
    QCheckBox* finishButton = nullptr;
    QCheckBox* forwardButton = nullptr;
    QCheckBox* subTbutton = nullptr;
    ColourList* BlankPageColour = nullptr;
    QComboBox* TestStyle = nullptr;
    QComboBox* sliderStatus = nullptr;
    QComboBox* controlStyle = nullptr;
    QCheckBox* unfinishedMenu = nullptr;
    QCheckBox* timerDisplay = nullptr;
    QCheckBox* insertCorrectAnswers = nullptr;

    QWidget* ResultsOptions = nullptr;
    QPushButton* OutputOptionsButton = nullptr;
    QWidget* LogoPanel = nullptr;
    QLabel* LogoFile = nullptr;
    QToolButton* LogoFileAdd = nullptr;
    QToolButton* LogoFileMin = nullptr;
    QLabel* LogoFileDisplay = nullptr;
    QGroupBox* ResultsPriority = nullptr;
    QRadioButton* ResultsSummaryPriority = nullptr;
    QRadioButton* ResultsSummaryPriorityOff = nullptr;
    QCheckBox* showResultsSummary = nullptr;
    QCheckBox* showResults = nullptr;
    QCheckBox* allowSaving = nullptr;
    QCheckBox* allowPrinting = nullptr;
    QCheckBox* allowFinishedQuestionViewing = nullptr;
    QCheckBox* UseMinimumAsPercentageBaseline = nullptr;
    QPlainTextEdit* LogoText = nullptr;
    QCheckBox* createPDF = nullptr;
    QComboBox* VerboseResults = nullptr;

    QWidget* Active = nullptr;
    QLineEdit* ResultsPassword = nullptr;
    QCheckBox* phpResults = nullptr;
    QCheckBox* usersLogOn = nullptr;
    QCheckBox* usersCanRestart = nullptr;
    QCheckBox* usersCanRetakeTests = nullptr;
    RadioGroup* loadUserList = nullptr;
    QLabel* usrLstFileLabel = nullptr;
    QWidget* userLstPanel = nullptr;
    QLabel* usrLstFile = nullptr;
    QToolButton* usrLstFileAdd = nullptr;
    QToolButton* usrLstFileMin = nullptr;
    QTableWidget* usrList = nullptr;

    QWidget* Categories = nullptr;
    QTableWidget* QuestionCategories = nullptr;

    DialogComponent* SaveDialog = nullptr;
    DialogComponent* OpenTestDialog = nullptr;
    DialogComponent* OpenLightdeckDialog = nullptr;
    DialogComponent* OpenLDialog = nullptr;
    DialogComponent* OpenTextDialog = nullptr;
    // The logo's picture dialog while the editor has no inspector to lend its own.
    DialogComponent* OpenPDialog = nullptr;
    // The last approval report, kept until the next one is composed.
    QTextDocument* PrintArea = nullptr;
    QMenu* ListPopUp = nullptr;
    QAction* LIOpen = nullptr;
    QAction* LIShowPath = nullptr;
    QAction* LIMoveToTop = nullptr;
    QMenu* CopySrnTo = nullptr;
    QAction* LIMoveToBottom = nullptr;
    QAction* LIDelete = nullptr;
    QMenu* ListParentPopup = nullptr;
    QAction* LIPCreateAsMI = nullptr;
    QAction* LIPSaveMI = nullptr;
    QAction* LIPSaveAsMI = nullptr;
    QAction* LIPCloseMI = nullptr;
    QAction* LIPAddQMI = nullptr;
    QAction* LIPOpenAllMI = nullptr;
    QAction* LIPStatsMI = nullptr;
    QAction* LIPSettingsMI = nullptr;
    QAction* LIPcpSettingsMI = nullptr;
    QAction* LIPpstSettingsMI = nullptr;

private:
    void buildForm();
    void buildSettingsTabs();
    void connectHandlers();
    void connectSettingsHandlers();
    void connectOptionHandlers();
    void connectJobCommands();

    int answer(const std::string& message, int mode, int defaultButton) const;
    void showMessage(const std::string& message) const;

    // The current list changes: the edits of the list left are kept, the mark recomputed.
    void selectList(int index);
    // The current list's node selected, its settings, caption, states and menu shown.
    void showCurrentList();
    bool isReadOnly(int slot) const;
    // False, after a message, for a path that would break the tag text it is stored in.
    bool usablePath(const std::string& path) const;
    // False, after a message naming the file, for a page that every output would leave out
    // (questionpage::fileFault): damaged, or made by a newer version. Every road into a list asks.
    bool admitsPage(const std::string& path) const;
    // The caption of a question node of the current list (questioncaption::caption).
    std::string pageCaption(const std::string& reference) const;
    QTreeWidgetItem* listNode(int slot) const;
    std::string listCaption(int slot) const;
    // Writes a list before it is closed; false when it could not and the author keeps it open.
    bool writeBeforeClosing(int slot);
    // writeBeforeClosing for a modified list with a writable file; for a list never saved, the
    // save dialog first. False when the author keeps the list open.
    bool saveBeforeClosing(int slot);
    // After lists were taken out: next (or none, -1) becomes current and is shown.
    void showAfterClosing(int next);
    // saveBeforeClosing for every list; false as soon as one is kept open.
    bool saveOpenLists();
    // The open-lists text: "<f>" path "</f><e>" 1 or 0 "</e>" for each list that has a file.
    std::string openListsText() const;
    // The open-lists text in the current set's file, else in lastTestFiles; false (after a message
    // with the reason) when the set's file could not be written.
    bool storeOpenLists() const;
    void fillSetsMenu();
    // Takes every list out of the window without saving.
    void closeAllLists();
    // After a refused read: the first list is current, or none.
    void fallBackToFirstList();
    // The positions of the selected question nodes of the current list, in selection order.
    std::vector<std::size_t> selectedPositions() const;
    questionorder::Marks selectedMarks() const;
    // The page of the current list's reference at position, found by the author when it is
    // missing (then the reference names it and the list is modified); "" when not found.
    std::string pageToOpen(std::size_t position, bool& located);
    std::string locateMissingPage(const std::string& reference);
    void addReferences(int targetSlot, const std::vector<std::string>& references, std::size_t insertAt);
    // The steps of ShowSettings (ttestsettings.cpp).
    void showOutputChoice(const std::string& settings);
    void showOwnStep(int step, const std::string& settings);
    void showControlStyle(const std::string& settings);
    void showCategories();
    void showLogo(const std::string& settings);
    void showExamAndSurvey(const std::string& settings);
    // The users grid (ttestusers.cpp): its delegate and events, its title row, the users and the
    // user list file of the current list shown, and the typed users as a usrList value.
    void prepareUsersGrid();
    void titleUsersGrid();
    void showUsers(const std::string& settings);
    std::string typedUsers() const;
    // The display rules window's rules of list (the current one) as its displayRules value, ""
    // when there is no such window or the list is not current.
    std::string displayRulesOf(int list) const;
    // The category check list refilled from the current list, nothing ticked.
    void fillCategoryCheckList();
    // The controls that follow exam and survey mode, enabled as the modes ask.
    void enableForExamAndSurvey(bool exam, bool survey);
    // enableForExamAndSurvey for the modes the current list's settings hold.
    void showModes();
    // The handlers' frame: the current list's slot, nullptr when there is none or, with
    // guarded, while the controls are being filled.
    ListSlot* editedList(bool guarded);
    // Stores values in the list and counts one change.
    void storeSettings(ListSlot& slot, std::initializer_list<std::pair<std::string_view, std::string>> values);
    // Ticks each box as its tag in the current list reads 1; a changed tick runs its handler.
    void restoreTicks(std::initializer_list<QCheckBox*> boxes);
    // The file the author picks with dialog, starting in folder; "" when cancelled or refused.
    std::string pickFile(DialogComponent& dialog, const std::string& folder);
    // Stores a picked file's path pair in the current list.
    void storeFilePair(ListSlot& slot, std::string_view absoluteTag, std::string_view relativeTag, const std::string& path);
    // The logo at path in LogoFileDisplay; nothing when it cannot be loaded.
    void showLogoPicture(const std::string& path);
    // Fills the drop-downs whose entries are language texts, test styles and style folders.
    void fillStyleLists();

    std::unique_ptr<TestListHost> host;
    std::vector<ListSlot> listSlots;
    // What the tree last read of each page file: a caption reads again only a file that changed.
    mutable PageStates pageStates;
};

// Makes the test list window and the display rules window of the main window and registers them
// there (forms.Test and forms.OutputOptions and their calls).
TTest* installTestListWindow(TMainForm& mainForm);
