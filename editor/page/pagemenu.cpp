// The page window's own menu QuestionMenu and its pop-up menu WinPop: the items whose handlers
// the page window serves itself. Captions come from the language file.
#include "tmdichild.h"

#include <QAction>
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

    ObjectsMI = namedMenu(QuestionMenu, "ObjectsMI");
    for (QMenu* menu : {file, edit, ObjectsMI})
        QuestionMenu->addMenu(menu);

    WinPop = namedMenu(this, "WinPop");

    connect(PRemoveMIC, &QAction::triggered, this, [this] { changeSetting("ovpsswrdremove", ""); });
    connect(Delete1, &QAction::triggered, this, [this] { DeleteObjects(); });
    for (QAction* item : {GroupMC, UngroupMC})
        connect(item, &QAction::triggered, this, [this, item] { GroupUngroup(item); });
}
