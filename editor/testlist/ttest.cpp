/*
 * Connects the window's menus and tree to their handlers, tracks which list is current and derives
 * what is shown about it. The methods share listSlots, currentList, readOnly and updating; a slot
 * number indexes both listSlots and the tree's top-level nodes, so the two must keep the same
 * order. A change of list goes through selectList, which stores pending edits of the list being
 * left, and is shown by showCurrentList, which refreshes panel, caption, enabling and menu.
 * Wording is fetched from the host by text number, so a change of language means composing
 * captions and menus again.
 */
#include "ttest.h"

#include "codepage.h"
#include "mainformlisthost.h"
#include "messageboxes.h"
#include "onscreen.h"
#include "toolwindowplace.h"
#include "paths.h"
#include "readonlyprobe.h"
#include "tagescape.h"
#include "tagtext.h"
#include "tdatreeview.h"
#include "tinspector.h"
#include "testlisthost.h"
#include "tmainform.h"
#include "toutputoptions.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>

// The controls must exist before their signals are connected, and both steps come before the
// refresh calls, which dereference the controls. No list is open at this point, so currentList is
// still -1 and the refresh shows the empty state.
TTest::TTest(std::unique_ptr<TestListHost> listHost, QWidget* owner) : QWidget(owner), host(std::move(listHost))
{
    buildForm();
    connectHandlers();
    TestPages->setCurrentIndex(0);
    showQuestionCategories(-1);
    positionTestInspector();
    updateTestCaption();
    updateControlStates();
    updateListMenu();
}

// Members such as listSlots and host are destroyed before the QWidget base deletes the child
// controls, so a focus handler running that late would work on dead members.
TTest::~TTest()
{
    // Closing the window takes the focus from its boxes: their handlers run while it is still whole.
    hide();
}

void TTest::connectHandlers()
{
    connect(NewTestInsp, &QAction::triggered, this, &TTest::NewFile);
    connect(OpenTest1, &QAction::triggered, this, &TTest::OpenTest);
    connect(ConvertLightdeckFile1, &QAction::triggered, this, &TTest::ConvertLightdeckFile);
    connect(SaveTest1, &QAction::triggered, this, &TTest::SaveTest);
    connect(SaveTestAs1, &QAction::triggered, this, &TTest::SaveTestAs);
    connect(CloseTest1, &QAction::triggered, this, &TTest::CloseFile);
    connect(LIPSaveMI, &QAction::triggered, this, &TTest::SaveTest);
    connect(LIPSaveAsMI, &QAction::triggered, this, &TTest::SaveTestAs);
    connect(LIPCloseMI, &QAction::triggered, this, &TTest::CloseFile);
    connect(LIPAddQMI, &QAction::triggered, this, &TTest::AddQuestions);
    connect(LIPOpenAllMI, &QAction::triggered, this, &TTest::OpenAllQuestions);
    connect(LIPStatsMI, &QAction::triggered, this, &TTest::ShowListStats);
    connect(LIPSettingsMI, &QAction::triggered, this, &TTest::ShowSettingsFile);
    connect(LIPcpSettingsMI, &QAction::triggered, this, &TTest::CopyListSettings);
    connect(LIPpstSettingsMI, &QAction::triggered, this, &TTest::PasteListSettings);
    connect(LIOpen, &QAction::triggered, this, &TTest::TestTreeDblClick);
    connect(LIShowPath, &QAction::triggered, this, &TTest::ShowQPath);
    // The signal carries the action's checked flag, which would land in the bool parameter if the
    // method were connected directly; the lambdas fix the direction instead.
    connect(LIMoveToTop, &QAction::triggered, this, [this] { MoveToListTopBottom(true); });
    connect(LIMoveToBottom, &QAction::triggered, this, [this] { MoveToListTopBottom(false); });
    connect(LIDelete, &QAction::triggered, this, &TTest::DeleteQuestion);
    connectJobCommands();

    TestTree->OnMouseDown = [this](Qt::MouseButton button, const QPoint& position) { TestTreeMouseDown(button, position); };
    TestTree->OnDragNodeEvent = [this](TDATreeView*, QTreeWidgetItem* source, QTreeWidgetItem* destination) {
        TestTreeDragNodeEvent(source, destination);
    };
    // Only a node with a parent is a page; a double click on a list node opens nothing here.
    connect(TestTree, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* node) {
        if (node && node->parent())
            TestTreeDblClick();
    });
    // A list node shows an open or a closed folder.
    connect(TestTree, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* node) {
        if (!node->parent())
            TestTree->setNodeImages(node, 1, 1);
    });
    connect(TestTree, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* node) {
        if (!node->parent())
            TestTree->setNodeImages(node, 0, 0);
    });

    connectSettingsHandlers();
}

// --- Texts and questions ---

std::string TTest::text(int n) const
{
    return host->messageText(n);
}

int TTest::answer(const std::string& message, int mode, int defaultButton) const
{
    return messageBoxes().showMessageBox(message, mode, defaultButton);
}

void TTest::showMessage(const std::string& message) const
{
    answer(message, MessageBoxes::modeOk, 1);
}

// --- The current list ---

QTreeWidgetItem* TTest::listNode(int slot) const
{
    // The tree itself gives nullptr past its last node, so callers need only test the result for
    // any slot number.
    return slot >= 0 ? TestTree->topLevelItem(slot) : nullptr;
}

// The slot must be a valid index, as it is not checked here. The answer is worked out anew from
// the file system at each call; readOnly keeps it for the current list only.
bool TTest::isReadOnly(int slot) const
{
    // A list whose file has gone is written again where it was.
    const std::string& path = listSlots[static_cast<std::size_t>(slot)].listPath;
    return paths::isExistingFile(path) && isFolderReadOnly(path);
}

bool TTest::usablePath(const std::string& path) const
{
    if (!holdsTagMarker(path))
        return true;
    showMessage(text(336) + "\r\n" + path);
    return false;
}

std::string TTest::listCaption(int slot) const
{
    const std::string& path = listSlots[static_cast<std::size_t>(slot)].listPath;
    if (path.empty())
        return text(304);
    // The mark is asked for this slot rather than taken from readOnly, because the caption may be
    // that of a list that is not current.
    return testlistfile::shownName(path) + (isReadOnly(slot) ? " (" + text(333) + ")" : "");
}

void TTest::selectList(int index)
{
    // Selecting the current list again stores nothing but still recomputes readOnly. When another
    // list is chosen, the slot being left must still be in listSlots at its old index, since its
    // settings are written there.
    if (index != currentList && currentList >= 0) {
        ReadSettingsFromControls(currentList);
        // Rules edited in the display rules window belong to the list left; their edits were
        // counted as its changes.
        const TOutputOptions* rules = host->outputOptionsWindow();
        // WriteDisplayRules gives the rules only for the current list and "" for another, so this
        // must run before currentList changes.
        if (rules && rules->rulesEdited()) {
            std::string& settings = listSlots[static_cast<std::size_t>(currentList)].list.settingsText;
            settings = setTag(settings, "displayRules", rules->WriteDisplayRules(currentList));
        }
    }
    currentList = index;
    // With index -1 no slot is looked up and readOnly becomes false; code that needs a writable
    // list must therefore test currentList as well.
    readOnly = index >= 0 && isReadOnly(index);
}

void TTest::showCurrentList()
{
    if (QTreeWidgetItem* node = listNode(currentList)) {
        // Guarded handlers stay quiet while the selection is moved by code. Putting back the
        // former value, not plain false, keeps the guard up when a caller had already set it.
        const bool wasUpdating = std::exchange(updating, true);
        TestTree->clearSelection();
        TestTree->setCurrentItem(node);
        updating = wasUpdating;
    }
    ShowSettings();
    showQuestionCategories(-1);
    updateTestCaption();
    updateControlStates();
    updateListMenu();
}

void TTest::positionTestInspector()
{
    // Beside the Properties window, clear of its labels.
    resize(240, 570);
    placeAtRight(*this, host->besideProperties());
}

void TTest::updateTestCaption()
{
    std::string caption = text(312);
    if (currentList >= 0) {
        const std::string& path = listSlots[static_cast<std::size_t>(currentList)].listPath;
        caption += ": " + (path.empty() ? text(313) : testlistfile::shownName(path));
        if (readOnly)
            caption += " (" + text(333) + ")";
    } else {
        TestName->clear();
        ExaminerName->clear();
    }
    setWindowTitle(codepage::toQString(caption));
}

void TTest::updateControlStates()
{
    const bool wasUpdating = std::exchange(updating, true);
    const bool aList = currentList >= 0;
    // Two levels of enabling follow: commands that need only a list, such as Save As and Close,
    // and those that change the list or its file, which also need it not to be read-only.
    const bool writable = aList && !readOnly;
    if (!aList)
        TestPages->setCurrentIndex(0);
    for (QWidget* control : std::initializer_list<QWidget*>{TestPages, TestNameLabel, ExaminerNameLabel})
        control->setEnabled(aList);
    for (QAction* command : {SaveTestAs1, CloseTest1, LIPSaveAsMI, LIPCloseMI})
        command->setEnabled(aList);
    for (QWidget* edit : std::initializer_list<QWidget*>{TestName, ExaminerName})
        edit->setEnabled(writable);
    for (QAction* command : {SaveTest1, LIPSaveMI, LIPAddQMI, LIDelete})
        command->setEnabled(writable);
    if (!aList) {
        SelectCategoriesLabel->setEnabled(false);
        SelectedCategories->setEnabled(false);
        SelectedCategories->clear();
        // Reached without a list, this also empties the name and examiner boxes, still under the
        // updating guard.
        updateTestCaption();
    }
    updating = wasUpdating;
}

void TTest::updateListMenu()
{
    // Clearing deletes the actions the menu owns, and their connections with them, so repeated
    // rebuilding does not pile up handlers.
    QuestionsMenu->clear();
    const bool aList = currentList >= 0;
    const auto command = [&](int textNumber, void (TTest::*handler)()) {
        QAction* action = QuestionsMenu->addAction(codepage::toQString(text(textNumber)));
        action->setEnabled(aList);
        connect(action, &QAction::triggered, this, handler);
    };
    command(306, &TTest::AddQuestions);
    QuestionsMenu->addSeparator();
    command(49, &TTest::TestTreeDblClick);
    command(331, &TTest::OpenAllQuestions);
    QuestionsMenu->addSeparator();
    command(307, &TTest::DeleteQuestion);
    if (!aList)
        return;
    QuestionsMenu->addSeparator();
    // The paths are fetched in the same pass that builds the entries, because each entry refers to
    // its page by position in this vector. Without a current list the method has already returned
    // and the vector keeps its former content.
    openPagePaths = host->pageFilePaths();
    if (openPagePaths.size() > maxLists)
        openPagePaths.resize(maxLists);
    const std::vector<std::string>& references = listSlots[static_cast<std::size_t>(currentList)].list.references;
    for (std::size_t i = 0; i < openPagePaths.size(); ++i) {
        const std::string& page = openPagePaths[i];
        // A page counts as held only when its path equals the stored absolute path character for
        // character.
        const bool held = std::any_of(references.begin(), references.end(),
                                      [&](const std::string& reference) { return getTag(reference, "ovFileAbs") == page; });
        if (held)
            continue;
        QAction* add = QuestionsMenu->addAction(codepage::toQString(text(308) + " " + testlistfile::shownName(page)));
        // The entry captures the position, not the path. With pages A, B and C open and B already
        // in the list, the entries are A with 0 and C with 2. The position is checked again at the
        // click, as the public vector may have become shorter since.
        connect(add, &QAction::triggered, this, [this, i] {
            if (i < openPagePaths.size())
                addQuestionFile(openPagePaths[i]);
        });
    }
}

// --- Calls of the main window ---

void TTest::languageChanged()
{
    // The default settings are renewed before the caption and menu; the settings of lists already
    // open are not touched in this method.
    DefaultListSettings();
    updateTestCaption();
    updateListMenu();
}

int TTest::activeTabIndex() const
{
    return TestPages->currentIndex();
}

// Gives the stored text as it stands: typing in the text boxes is missing until
// ReadSettingsFromControls has taken it back. The result is empty when no list is current.
std::string TTest::currentListSettings() const
{
    if (currentList < 0 || currentList >= static_cast<int>(listSlots.size()))
        return {};
    return listSlots[static_cast<std::size_t>(currentList)].list.settingsText;
}

// No value means that no list is current, while an empty vector means a current list without
// pages; callers can tell the two apart.
std::optional<std::vector<std::string>> TTest::currentListPages() const
{
    if (currentList < 0 || currentList >= static_cast<int>(listSlots.size()))
        return std::nullopt;
    std::vector<std::string> pages;
    for (const std::string& reference : listSlots[static_cast<std::size_t>(currentList)].list.references)
        pages.push_back(getTag(reference, "ovFileAbs"));
    return pages;
}

// The inspector window must already exist, since its colour provider is taken here. The list
// window is made first because the rules window is constructed with a reference to it. The main
// form is passed as Qt parent and deletes the list window, so the returned pointer is not the
// caller's to delete.
TTest* installTestListWindow(TMainForm& mainForm)
{
    auto* window = new TTest(std::make_unique<MainFormListHost>(mainForm), &mainForm);
    mainForm.forms.Test = window;
    mainForm.setTestListCalls(window);
    // The list's blank page colour offers the author's colours, as the inspector's lists do.
    window->BlankPageColour->setUserColours(mainForm.inspectorWindow->userColourProvider());
    auto* rules = new TOutputOptions(*window, &mainForm);
    mainForm.forms.OutputOptions = rules;
    mainForm.setOutputOptionsCalls(rules);
    return window;
}
