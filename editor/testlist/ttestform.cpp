// The test list window's form: its menus, tabs, tree, edits, dialogs and pop-up menus under
// their form names. Captions here are placeholders; the language file gives the real ones.
#include "ttest.h"

#include "dialogcomponent.h"
#include "mediakinds.h"
#include "namedcontrol.h"
#include "ownshortcuts.h"
#include "tdatreeview.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {

// The object name doubles as the placeholder caption. The menu is the action's parent and deletes
// it; the returned pointer is for later changes such as a shortcut or the enabled state.
QAction* item(QMenu* menu, const char* name)
{
    auto* action = named(new QAction(QString::fromLatin1(name), menu), name);
    menu->addAction(action);
    return action;
}

// Only creates the menu under its parent. The caller must still pass it to addMenu, or no entry
// for it appears in the menu or bar above.
QMenu* menu(QWidget* parent, const char* name)
{
    return named(new QMenu(QString::fromLatin1(name), parent), name);
}

} // namespace

// Creates the controls from the outside in, since each needs its parent to exist, and keeps them
// in the members that the other methods use without a null check. It must therefore run once,
// before any of those methods. Qt's parent ownership deletes everything made here together with
// the window.
void TTest::buildForm()
{
    setObjectName(QStringLiteral("Test"));
    // A tool window floats above its parent window. Naming the hints one by one gives it a title
    // bar and a close button but no minimize or maximize button.
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    giveOwnShortcutsPrecedence(*this);
    setMinimumSize(240, 350);

    MainMenu1 = named(new QMenuBar(this), "MainMenu1");
    TestMenu = menu(MainMenu1, "TestMenu");
    MainMenu1->addMenu(TestMenu);
    NewTestInsp = item(TestMenu, "NewTestInsp");
    // An action that gets a shortcut here also belongs in the addActions call below, as these four
    // do.
    NewTestInsp->setShortcut(QKeySequence(QStringLiteral("Ctrl+N")));
    OpenTest1 = item(TestMenu, "OpenTest1");
    OpenTest1->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
    TestMenu->addSeparator();
    SaveTest1 = item(TestMenu, "SaveTest1");
    SaveTest1->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
    SaveTestAs1 = item(TestMenu, "SaveTestAs1");
    CloseTest1 = item(TestMenu, "CloseTest1");
    CloseTest1->setShortcut(QKeySequence(QStringLiteral("Ctrl+W")));
    TestMenu->addSeparator();
    TICrtMi = item(TestMenu, "TICrtMi");
    TICrtAll = item(TestMenu, "TICrtAll");
    ExportTV4 = item(TestMenu, "ExportTV4");
    TIZipMI = item(TestMenu, "TIZipMI");
    TIZipAllMi = item(TestMenu, "TIZipAllMi");
    TestMenu->addSeparator();
    TISetsMI = menu(TestMenu, "TISetsMI");
    TestMenu->addMenu(TISetsMI);
    // A submenu appears in its parent menu through its menuAction, so that action is what has to
    // be hidden; hiding the QMenu itself would leave the entry visible.
    TISetsMI->menuAction()->setVisible(false); // until there is a set
    PrintApprovalReportMI = item(TestMenu, "PrintApprovalReportMI");
    TestMenu->addSeparator();
    ConvertLightdeckFile1 = item(TestMenu, "ConvertLightdeckFile1");
    // The keys work anywhere in this window, not only while its menu is open.
    addActions({NewTestInsp, OpenTest1, SaveTest1, CloseTest1});
    QuestionsMenu = menu(MainMenu1, "QuestionsMenu");
    MainMenu1->addMenu(QuestionsMenu);

    TestPages = named(new QTabWidget(this), "TestPages");
    TestPages->setTabPosition(QTabWidget::East);
    Questions = named(new QWidget, "Questions");
    // Questions must stay the first tab: TestPagesChange takes index 0 to mean this page and
    // refreshes the check list and tree only there.
    TestPages->addTab(Questions, QStringLiteral("Questions"));

    TestTree = named(new TDATreeView(Questions), "TestTree");
    TestTree->setImages(TDATreeView::listIcons());
    TestTree->setIndentation(20);
    TestTree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    TestTree->setSelectionBehavior(QAbstractItemView::SelectRows);
    TestTree->setSiblingsOnlySelection(true);
    // Top-level nodes get no expand arrow, so a list has to be opened in another way, as
    // showConvertedList does with setExpanded.
    TestTree->setRootIsDecorated(false);
    TestTree->setEditTriggers(QAbstractItemView::NoEditTriggers); // TestTreeEditing refuses every edit
    TestTree->setMouseTracking(true);                              // hot tracking
    TestTree->setDragDropEnabled(true);

    TestNameLabel = named(new QLabel(QStringLiteral("TestNameLabel"), Questions), "TestNameLabel");
    TestName = named(new QLineEdit(Questions), "TestName");
    // QLineEdit cuts longer text, whether typed, pasted or set by code. The limit counts UTF-16
    // units, not the bytes of the stored text, so a character outside the basic plane uses two of
    // the 200.
    TestName->setMaxLength(200);
    ExaminerNameLabel = named(new QLabel(QStringLiteral("ExaminerNameLabel"), Questions), "ExaminerNameLabel");
    ExaminerName = named(new QLineEdit(Questions), "ExaminerName");
    ExaminerName->setMaxLength(200);
    SelectCategoriesLabel = named(new QLabel(QStringLiteral("SelectCategoriesLabel"), Questions), "SelectCategoriesLabel");
    SelectedCategories = named(new QListWidget(Questions), "SelectedCategories");
    // The cap leaves the height to the tree; a longer set of categories scrolls inside these 90
    // pixels.
    SelectedCategories->setMaximumHeight(90);
    CreateButton = named(new QPushButton(QStringLiteral("CreateButton"), Questions), "CreateButton");

    auto* questionsLayout = new QVBoxLayout(Questions);
    questionsLayout->setContentsMargins(4, 4, 4, 4);
    // Only the tree has a stretch factor, so it takes the extra height when the window grows.
    questionsLayout->addWidget(TestTree, 1);
    // The order of this list is the order on screen from top to bottom, so each label must stand
    // directly before its field.
    for (QWidget* below : std::initializer_list<QWidget*>{TestNameLabel, TestName, ExaminerNameLabel, ExaminerName,
                                                          SelectCategoriesLabel, SelectedCategories, CreateButton})
        questionsLayout->addWidget(below);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    // This window is a plain widget without a main window's menu area, so the layout has to place
    // the bar above its contents.
    layout->setMenuBar(MainMenu1);
    layout->addWidget(TestPages);
    // Called only now because TestPages must exist and already hold Questions at index 0.
    buildSettingsTabs();

    SaveDialog = new DialogComponent(DialogComponent::Kind::Save, QStringLiteral("SaveDialog"), this);
    OpenTestDialog = new DialogComponent(DialogComponent::Kind::Open, QStringLiteral("OpenTestDialog"), this);
    OpenLightdeckDialog = new DialogComponent(DialogComponent::Kind::Open, QStringLiteral("OpenLightdeckDialog"), this);
    OpenLightdeckDialog->title = QStringLiteral("Select a Lightdeck file to convert...");
    // A filter is a label and a file pattern with a bar between them, here "Lightdeck files" and
    // "*.ovs".
    OpenLightdeckDialog->filter = QStringLiteral("Lightdeck files|*.ovs");
    OpenLightdeckDialog->defaultExt = QStringLiteral("ovs");
    // ConvertLightdeckFile loops over all chosen paths, so several sets can be converted in one
    // go.
    OpenLightdeckDialog->multiSelect = true;
    OpenLDialog = new DialogComponent(DialogComponent::Kind::Open, QStringLiteral("OpenLDialog"), this);
    OpenTextDialog = new DialogComponent(DialogComponent::Kind::Open, QStringLiteral("OpenTextDialog"), this);
    // Stands in for the logo when the host lends no picture dialog; LogoFileAddCall prefers the
    // lent one.
    OpenPDialog = new DialogComponent(DialogComponent::Kind::Open, QStringLiteral("OpenPDialog"), this);
    OpenPDialog->title = QStringLiteral("Import Picture...");
    OpenPDialog->filter = QString::fromLatin1(mediakinds::pictureFilter);

    // Never displayed: PrintApprovalReport clears and refills it for each report, so its content
    // does not last from one print to the next.
    PrintArea = new QTextDocument(this);
    PrintArea->setObjectName(QStringLiteral("PrintArea"));

    // Being a child of the window settles ownership only. No menu bar holds this menu, so it
    // appears only when code pops it up.
    ListPopUp = named(new QMenu(this), "ListPopUp"); // a pop-up: no title
    LIOpen = item(ListPopUp, "LIOpen");
    LIShowPath = item(ListPopUp, "LIShowPath");
    ListPopUp->addSeparator();
    LIMoveToTop = item(ListPopUp, "LIMoveToTop");
    // The submenu starts without entries; its place between the two moves is fixed here by the
    // order of the calls.
    CopySrnTo = menu(ListPopUp, "CopySrnTo");
    ListPopUp->addMenu(CopySrnTo);
    LIMoveToBottom = item(ListPopUp, "LIMoveToBottom");
    ListPopUp->addSeparator();
    LIDelete = item(ListPopUp, "LIDelete");

    ListParentPopup = named(new QMenu(this), "ListParentPopup"); // a pop-up: no title
    LIPCreateAsMI = item(ListParentPopup, "LIPCreateAsMI");
    ListParentPopup->addSeparator();
    LIPSaveMI = item(ListParentPopup, "LIPSaveMI");
    LIPSaveAsMI = item(ListParentPopup, "LIPSaveAsMI");
    LIPCloseMI = item(ListParentPopup, "LIPCloseMI");
    ListParentPopup->addSeparator();
    LIPAddQMI = item(ListParentPopup, "LIPAddQMI");
    LIPOpenAllMI = item(ListParentPopup, "LIPOpenAllMI");
    ListParentPopup->addSeparator();
    LIPStatsMI = item(ListParentPopup, "LIPStatsMI");
    LIPSettingsMI = item(ListParentPopup, "LIPSettingsMI");
    LIPcpSettingsMI = item(ListParentPopup, "LIPcpSettingsMI");
    LIPpstSettingsMI = item(ListParentPopup, "LIPpstSettingsMI");
    // A disabled action cannot be triggered at all, so the code that makes the first copy also has
    // to enable this one.
    LIPpstSettingsMI->setEnabled(false); // until the first copy
}
