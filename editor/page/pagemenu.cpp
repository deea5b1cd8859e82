// The page window's own menu QuestionMenu, in the order the author knows it. Items that run a
// main window's command are bound to that action (its shortcut stays the action's); the page's
// own items carry their shortcuts. Captions come from the language file.
#include "tmdichild.h"

#include "boundmenuitem.h"
#include "objectsmenu.h"
#include "pageeditorhost.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

namespace {

// The owner becomes the Qt parent and deletes the menu with itself. The name serves both as the
// first caption and as the object name, by which the menu can still be found once its caption
// changes.
QMenu* namedMenu(QWidget* owner, const char* name)
{
    auto* menu = new QMenu(QString::fromLatin1(name), owner);
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

QMenu* subMenu(QMenu* in, const char* name)
{
    // Being a child of the outer menu does not show it there; addMenu does that.
    QMenu* menu = namedMenu(in, name);
    in->addMenu(menu);
    return menu;
}

QAction* namedItem(QMenu* menu, const char* name, const QKeySequence& shortcut = {})
{
    QAction* item = menu->addAction(QString::fromLatin1(name));
    item->setObjectName(QString::fromLatin1(name));
    // The default is an empty key sequence, which leaves the item without a shortcut.
    item->setShortcut(shortcut);
    return item;
}

QKeySequence ctrl(Qt::Key key)
{
    return QKeySequence(Qt::CTRL | key);
}

QKeySequence ctrlShift(Qt::Key key)
{
    return QKeySequence(Qt::CTRL | Qt::SHIFT | key);
}

// Item name and the main window's action it runs.
struct Bound {
    const char* item;
    const char* action;
};

} // namespace

void TMDIChild::buildQuestionMenu()
{
    QuestionMenu = new QMenuBar(this);
    QuestionMenu->setObjectName(QStringLiteral("QuestionMenu"));
    // The bar starts hidden; building it does not put it on show.
    QuestionMenu->hide();
    const auto bind = [this](QMenu* menu, std::initializer_list<Bound> items) {
        // Each row becomes one item in the order listed, so the order of a list is the order on
        // the menu. The action names must match those the host knows, since they are looked up as
        // text.
        for (const Bound& row : items)
            addBoundItem(menu, row.item, host.mainAction(row.action));
    };

    // The top menus are built here as children of the bar but join it only in the loop near the
    // end, which fixes their order from left to right.
    QMenu* file = namedMenu(QuestionMenu, "File1");
    bind(file, {{"FileNewItem", "FileNew1"}});
    QAction* newTest = namedItem(file, "NewTest1");
    file->addSeparator();
    bind(file, {{"Open1", "FileOpen1"}});
    // Reopen is left empty at this point and is handed to WindowMenus further down, as are the
    // test styles, window and language menus.
    Reopen = subMenu(file, "Reopen");
    QAction* close = namedItem(file, "Close1", ctrl(Qt::Key_W));
    QAction* save = namedItem(file, "Save1", ctrl(Qt::Key_S));
    QAction* saveAs = namedItem(file, "SaveAs1", ctrlShift(Qt::Key_S));
    bind(file, {{"SaveAll1", "SaveAllA"}});
    bind(subMenu(file, "ZipMIC"), {{"Pckage1", "PackageA"}, {"UnZipA1", "UnZipA"}});
    file->addSeparator();
    QMenu* security = subMenu(file, "SecurityMIC");
    bind(security, {{"PProtectA1", "PProtectA"}});
    // Enabled while the page has a password, whatever the main window's action shows.
    PRemoveMIC = namedItem(security, "PRemoveMIC");
    PRemoveMIC->setEnabled(false);
    // Only the click is passed on to the main window's action. The item is not bound like its
    // neighbours, so its enabled state remains the page's own.
    connect(PRemoveMIC, &QAction::triggered, host.mainAction("PRemoveA"), &QAction::trigger);
    security->addSeparator();
    bind(security, {{"PProtectAllOpenA1", "PProtectAllOpenA"}, {"PRemoveAllOpenA1", "PRemoveAllOpenA"}});
    file->addSeparator();
    bind(file, {{"CreateCustom1", "CreateCustomA"},
                {"CW1", "CreateWebPagesA"},
                {"csp1", "CreateServerPack"},
                {"CB1", "CreateBankA"},
                {"CreateExeTest1", "CreateExeTest"}});
    QMenu* course = subMenu(file, "BuildCourseMIC");
    bind(course, {{"CourseBuildWebSimpleA1", "CourseBuildWebSimpleA"}, {"CourseBuildWebQuestionA1", "CourseBuildWebQuestionA"}});
    course->addSeparator();
    bind(course, {{"CourseBuildExamSimpleA1", "CourseBuildExamSimpleA"}, {"CourseBuildExamQuestionA1", "CourseBuildExamQuestionA"}});
    QMenu* exports = subMenu(file, "ExprtCMI");
    bind(exports, {{"CAW1", "CreateActWebPagesA"},
                   {"CScrm1", "CreateScorm12"},
                   {"ExportQXMLCMI", "ExportXML"},
                   {"ExportQTextCMI", "ExportQAsText"}});
    // This item belongs to the page, unlike the bound exports above it, and reaches
    // GeneralMenuCall through the loop below.
    QAction* webPreview = namedItem(exports, "ExWebPgMIC");
    file->addSeparator();
    QAction* pageSetup = namedItem(file, "PageSetup1");
    QAction* print = namedItem(file, "Print1");
    QAction* printAll = namedItem(file, "PrintAllMIC");
    file->addSeparator();
    bind(file, {{"Exit1", "FileExit1"}});

    QMenu* edit = namedMenu(QuestionMenu, "Edit1");
    // Undo and Redo are not made here but added as they are, so both must exist before this method
    // runs. They are the same objects wherever they appear, so enabling one shows on this menu
    // too.
    edit->addAction(Undo);
    edit->addAction(Redo);
    edit->addSeparator();
    Delete1 = namedItem(edit, "Delete1");
    edit->addSeparator();
    bind(edit, {{"FindCallMI1", "FindCallMI"}, {"FindNext1", "FindNextMI"}, {"FindReplaceMI", "FindReplaceMI"}});
    edit->addSeparator();
    bind(edit, {{"Spell1", "SpellAct"}});
    edit->addSeparator();
    GroupMC = namedItem(edit, "GroupMC", ctrl(Qt::Key_G));
    UngroupMC = namedItem(edit, "UngroupMC", ctrl(Qt::Key_U));
    edit->addSeparator();
    Cut = namedItem(edit, "Cut", ctrl(Qt::Key_X));
    Copy = namedItem(edit, "Copy", ctrl(Qt::Key_C));
    // Paste is bound to the main window's action, while Cut and Copy beside it are the page's own
    // items with their own shortcuts.
    bind(edit, {{"Paste", "EditPaste1"}});
    Duplicate = namedItem(edit, "Duplicate", ctrl(Qt::Key_D));
    SelectAll = namedItem(edit, "SelectAll", ctrl(Qt::Key_A));

    Create1 = namedMenu(QuestionMenu, "Create1");
    // The position in this list decides the shortcut, so moving a row changes the keys of those
    // around it.
    const std::pair<const char*, void (TMDIChild::*)()> creations[] = {
        {"TextArea1", &TMDIChild::CreateNewTextArea},   {"CreateShape1", &TMDIChild::CreateNewShape},
        {"CreatePicture1", &TMDIChild::CreateNewPicture}, {"Field1", &TMDIChild::CreateNewTextField},
        {"CreateButton1", &TMDIChild::CreateNewButton},
    };
    // The keys count up from Ctrl+1: the text area gets 1, the shape 2, the picture 3, the field 4
    // and the button 5. The items after the bound pair go on at 8, so a sixth row would take
    // Ctrl+6.
    int key = Qt::Key_1;
    for (const auto& [name, command] : creations) {
        // clang 14 cannot capture a structured binding: the command is copied first.
        const auto create = command;
        connect(namedItem(Create1, name, ctrl(static_cast<Qt::Key>(key++))), &QAction::triggered, this,
                [this, create] { (this->*create)(); });
    }
    // The video and drag item commands keep their shortcuts on the main window's actions.
    bind(Create1, {{"Video2", "VideoCreate"}, {"DragCreate1", "DragCreate"}});
    // The lambda takes no argument, so the checked flag that triggered carries never reaches the
    // creation command.
    connect(namedItem(Create1, "MenuMI", ctrl(Qt::Key_8)), &QAction::triggered, this, [this] { CreateNewMenu(); });
    connect(namedItem(Create1, "Feedback1", ctrl(Qt::Key_9)), &QAction::triggered, this, [this] { CreateNewFeedback(); });

    QMenu* control = namedMenu(QuestionMenu, "Control1");
    Play1 = namedItem(control, "Play1", ctrl(Qt::Key_P));
    Pause1 = namedItem(control, "Pause1", ctrl(Qt::Key_L));
    FeedbackMIC = namedItem(control, "FeedbackMIC", ctrl(Qt::Key_E));
    Text1 = namedItem(control, "Text1", ctrl(Qt::Key_T));
    control->addSeparator();
    Mark1 = namedItem(control, "Mark1", ctrl(Qt::Key_M));
    Cheat1 = namedItem(control, "Cheat1", ctrl(Qt::Key_B));
    // Ctrl+R is find and replace's too: Reset is enabled only while the page plays, and find and
    // replace only while it does not, so the key always does what the enabled item shows.
    Reset1 = namedItem(control, "Reset1", ctrl(Qt::Key_R));

    TestStylesCW = namedMenu(QuestionMenu, "TestStylesCW");
    WindowMIC = namedMenu(QuestionMenu, "WindowMIC");
    ObjectsMI = namedMenu(QuestionMenu, "ObjectsMI");
    // The menu is filled each time it is about to open, so it lists the objects as they are then
    // and needs no update while closed.
    connect(ObjectsMI, &QMenu::aboutToShow, this, [this] { objectsmenu::fill(*this); });

    QMenu* view = namedMenu(QuestionMenu, "View1");
    QAction* history = namedItem(view, "History1", ctrl(Qt::Key_H));
    bind(view, {{"TestInspector1", "ShowTestInspector"},
                {"ShowSimpleEditor1", "SimpleEditorShow"},
                {"CharWin1", "ShowCharacterA"},
                {"ShowColourWin1", "ShowColourWin"},
                {"Capture1", "CaptureMI"}});
    view->addSeparator();
    bind(view, {{"Pref1", "PrefA"}, {"ShowAllToolbars1", "ShowAllToolbars"}});
    // LangChoices must exist before WindowMenus is made, which takes it by reference.
    LangChoices = subMenu(view, "LangChoices");
    view->addSeparator();
    bind(view, {{"SwGrid1", "SwGrid"}, {"Snap1", "Snap"}});

    QMenu* help = namedMenu(QuestionMenu, "Help1");
    bind(help, {{"About1", "HelpAbout1"}, {"Help2", "Help"}, {"TutA1", "TutorialA"}});
    help->addSeparator();
    bind(help, {{"DsplyWebSite", "DisplayOrvandelWebSite"},
                {"DspSupport", "DisplayOrvandelSupport"},
                {"Howtos1", "DisplayOrvandelHowTos"},
                {"DisplyExmples", "DisplayOrvandelExamples"},
                {"DspDwnlds", "DisplayOrvandelDownloads"},
                {"DispFeedBck", "DisplayOrvandelFeedback"}});

    // This list sets the order on the bar. The pointers are the ones made above, so each menu must
    // be built before this loop.
    for (QMenu* menu : {file, edit, Create1, control, TestStylesCW, WindowMIC, ObjectsMI, view, help})
        QuestionMenu->addMenu(menu);

    // The pop-ups hold the edit commands, and lend Edit their alignment submenus.
    pagePopUps = std::make_unique<PagePopUps>(page(), tables, document_, host, *this, PagePopUps::EditCommands{Cut, Copy, Duplicate, SelectAll});
    // Each call inserts directly before GroupMC, so the alignment menu comes first, then the
    // distribution menu, then Group. pagePopUps must exist by now, since it supplies both menus.
    edit->insertMenu(GroupMC, pagePopUps->AlgnM);
    edit->insertMenu(GroupMC, pagePopUps->DistM);
    menuLists = std::make_unique<WindowMenus>(document_, *this, host, WindowMenus::Menus{*TestStylesCW, *WindowMIC, *Reopen, *LangChoices},
                                              [this] {
                                                  // The open pages are asked for whenever the function
                                                  // is called, so the list follows windows opened and
                                                  // closed later. The vector is copied because a
                                                  // vector of page windows does not convert to one of
                                                  // plain widgets.
                                                  const std::vector<TMDIChild*> pages = host.openPageWindows();
                                                  return std::vector<QWidget*>(pages.begin(), pages.end());
                                              });

    // These items share one handler, which is told which item was chosen; the item is captured by
    // value because the loop variable ends with each turn.
    for (QAction* item : {newTest, close, webPreview, pageSetup, print, printAll, Undo, Redo, history})
        connect(item, &QAction::triggered, this, [this, item] { GeneralMenuCall(item); });
    connect(save, &QAction::triggered, this, [this] { pageFile().SaveQuestion(); });
    connect(saveAs, &QAction::triggered, this, [this] { pageFile().SaveAsQuestion(); });
    connect(Delete1, &QAction::triggered, this, [this] { pageSelection.DeleteObjects(); });
    connect(Cut, &QAction::triggered, this, [this] { CutClick(); });
    connect(Copy, &QAction::triggered, this, [this] { CopyClick(); });
    connect(Duplicate, &QAction::triggered, this, [this] { DuplicateClick(); });
    connect(SelectAll, &QAction::triggered, this, [this] { SelectAllClick(); });
    // Group and Ungroup go to the same method, which tells them apart by the item it is given.
    for (QAction* item : {GroupMC, UngroupMC})
        connect(item, &QAction::triggered, this, [this, item] { pageSelection.GroupUngroup(item); });
    // One state checked at a time: choosing the checked item again leaves it checked.
    auto* states = new QActionGroup(this);
    for (QAction* item : {Play1, Pause1, FeedbackMIC, Text1}) {
        // The items must be checkable, or the group would have no checked state to keep.
        item->setCheckable(true);
        states->addAction(item);
        // triggered comes from the user's choice or from trigger(), not from setChecked, so code
        // can check an item to show the state without starting another StateChange.
        connect(item, &QAction::triggered, this, [this, item] { StateChange(item); });
    }
    connect(Mark1, &QAction::triggered, this, [this] { pagePreview.MarkAnswer(); });
    connect(Reset1, &QAction::triggered, this, [this] { pagePreview.ResetQuestion(); });
}
