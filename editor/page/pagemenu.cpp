// The page window's own menu QuestionMenu and its pop-up menus: the items whose handlers the
// page window serves itself. Captions come from the language file.
#include "tmdichild.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

namespace {

QMenu* namedMenu(QWidget* owner, const char* name)
{
    auto* menu = new QMenu(QString::fromLatin1(name), owner);
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

QAction* namedItem(QMenu* menu, const char* name, const QKeySequence& shortcut = {})
{
    QAction* item = menu->addAction(QString::fromLatin1(name));
    item->setObjectName(QString::fromLatin1(name));
    item->setShortcut(shortcut);
    return item;
}

} // namespace

void TMDIChild::buildQuestionMenu()
{
    QuestionMenu = new QMenuBar(this);
    QuestionMenu->setObjectName(QStringLiteral("QuestionMenu"));
    QuestionMenu->hide();

    QMenu* file = namedMenu(QuestionMenu, "File1");
    QMenu* security = namedMenu(file, "SecurityMIC");
    PRemoveMIC = namedItem(security, "PRemoveMIC");
    PRemoveMIC->setEnabled(false);
    file->addMenu(security);

    QMenu* edit = namedMenu(QuestionMenu, "Edit1");
    Delete1 = namedItem(edit, "Delete1");
    edit->addSeparator();
    GroupMC = namedItem(edit, "GroupMC", QKeySequence(Qt::CTRL | Qt::Key_G));
    UngroupMC = namedItem(edit, "UngroupMC", QKeySequence(Qt::CTRL | Qt::Key_U));
    edit->addSeparator();
    Cut = namedItem(edit, "Cut", QKeySequence(Qt::CTRL | Qt::Key_X));
    Copy = namedItem(edit, "Copy", QKeySequence(Qt::CTRL | Qt::Key_C));
    Duplicate = namedItem(edit, "Duplicate", QKeySequence(Qt::CTRL | Qt::Key_D));
    SelectAll = namedItem(edit, "SelectAll", QKeySequence(Qt::CTRL | Qt::Key_A));

    Create1 = namedMenu(QuestionMenu, "Create1");

    QMenu* control = namedMenu(QuestionMenu, "Control1");
    Play1 = namedItem(control, "Play1", QKeySequence(Qt::CTRL | Qt::Key_P));
    Pause1 = namedItem(control, "Pause1", QKeySequence(Qt::CTRL | Qt::Key_L));
    FeedbackMIC = namedItem(control, "FeedbackMIC", QKeySequence(Qt::CTRL | Qt::Key_E));
    Text1 = namedItem(control, "Text1", QKeySequence(Qt::CTRL | Qt::Key_T));
    control->addSeparator();
    Mark1 = namedItem(control, "Mark1", QKeySequence(Qt::CTRL | Qt::Key_M));
    Cheat1 = namedItem(control, "Cheat1", QKeySequence(Qt::CTRL | Qt::Key_B));
    Reset1 = namedItem(control, "Reset1", QKeySequence(Qt::CTRL | Qt::Key_R));

    TestStylesCW = namedMenu(QuestionMenu, "TestStylesCW");
    WindowMIC = namedMenu(QuestionMenu, "WindowMIC");
    ObjectsMI = namedMenu(QuestionMenu, "ObjectsMI");
    for (QMenu* menu : {file, edit, Create1, control, TestStylesCW, WindowMIC, ObjectsMI})
        QuestionMenu->addMenu(menu);

    WinPop = namedMenu(this, "WinPop");
    buildPopUpMenus();

    connect(PRemoveMIC, &QAction::triggered, this, [this] { changeSetting("ovpsswrdremove", ""); });
    connect(Delete1, &QAction::triggered, this, [this] { DeleteObjects(); });
    connect(Cut, &QAction::triggered, this, [this] { CutClick(); });
    connect(Copy, &QAction::triggered, this, [this] { CopyClick(); });
    connect(Duplicate, &QAction::triggered, this, [this] { DuplicateClick(); });
    connect(SelectAll, &QAction::triggered, this, [this] { SelectAllClick(); });
    for (QAction* item : {GroupMC, UngroupMC})
        connect(item, &QAction::triggered, this, [this, item] { GroupUngroup(item); });
    // One state checked at a time: choosing the checked item again leaves it checked.
    auto* states = new QActionGroup(this);
    for (QAction* item : {Play1, Pause1, FeedbackMIC, Text1}) {
        item->setCheckable(true);
        states->addAction(item);
        connect(item, &QAction::triggered, this, [this, item] { StateChange(item); });
    }
    connect(Mark1, &QAction::triggered, this, [this] { MarkAnswer(); });
    connect(Reset1, &QAction::triggered, this, [this] { ResetQuestion(); });
}
